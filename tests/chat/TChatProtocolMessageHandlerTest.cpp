/*
 * Feeds protocol messages into the chat message handler and checks where their texts end up: in a
 * console channel, on the map as bubbles or screen texts, or as numbers over a field. Filters sit
 * in between: the white and blacklist can drop a text altogether, while the display options hide
 * either the map part or the console part. The fixture's parts share one clock and one options
 * object, so a test changes the time or an option and then sends the next message.
 */
#include <memory>
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "support/TIdTextsTranslation.h"
#include "support/TManualClock.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TPersonalizedSpeechBubble.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "chat/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"

namespace velmo::chat {
namespace {

using namespace protobuf::protocol;
const worldmap::TWorldMapCoordinate Field{100, 200, 7};

void setPosition(Coordinate *pPosition)
{
    pPosition->set_x(Field.getX());
    pPosition->set_y(Field.getY());
    pPosition->set_z(Field.getZ());
}

// Level, statement id and position are the same each time. The mode is passed as a plain number
// and cast, so the tests can write the protocol's value directly.
GameserverMessageTalk talk(int Mode, const char *Speaker, const char *Text)
{
    GameserverMessageTalk message;
    message.set_mode(static_cast<EMessageMode>(Mode));
    message.set_speaker_name(Speaker);
    message.set_speaker_level(42);
    message.set_text(Text);
    message.set_statement_id(7);
    setPosition(message.mutable_position());
    return message;
}

GameserverMessageMessage message(int Mode, const char *Text)
{
    GameserverMessageMessage message;
    message.set_mode(static_cast<EMessageMode>(Mode));
    message.set_text(Text);
    return message;
}

/// A session's chat side as the session builds it, with the client's options and list.
class TChatProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Walks the ids from the first up to, but not including, the one after the last. A channel
    // that is not found gives an empty list too, so an empty result does not tell a missing
    // channel from a silent one.
    QStringList textsOf(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
    {
        QStringList texts;
        if (const auto pChannel = m_pChannels->findChannel(pIdentifier)) {
            for (TChatEntryID id = pChannel->firstEntryId(); id < pChannel->afterLastEntryId(); ++id) {
                texts.append(pChannel->entryAt(id).getText());
            }
        }
        return texts;
    }
    // A new identifier object works here because the storage finds a channel by what the
    // identifier stands for, not by its address.
    QStringList localChat() const { return textsOf(std::make_shared<TLocalChatChannelIdentifier>()); }
    QStringList serverLog() const { return textsOf(std::make_shared<TServerLogChannelIdentifier>()); }
    QStringList npcChannel() const { return textsOf(std::make_shared<TNpcChatChannelIdentifier>()); }
    QStringList bubbles() const
    {
        QStringList texts;
        for (qint32 i = 0; i < m_pTexts->speechBubbleCount(); ++i) {
            texts.append(m_pTexts->speechBubbleAt(i)->text());
        }
        return texts;
    }
    std::vector<quint32> numbersOnField() const
    {
        std::vector<quint32> values;
        for (auto it = m_pEffects->getNumericalEffectsBegin(Field); it != m_pEffects->getNumericalEffectsEnd(Field); ++it) {
            // The cast is unchecked and holds only while nothing but numerical effects is put on
            // this field.
            values.push_back(static_cast<const effects::TNumericalEffect &>(**it).getValue());
        }
        return values;
    }
    // The handler holds the same options, so a change made here applies to the next message
    // without building a new handler.
    config::TMessagesOptions &options() { return *m_pOptions->getMessagesOptions(); }

    // Declared first so that it is in place before the handler is built and lives longer than it.
    testsupport::TIdTextsTranslation m_Translation;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<TTextStorage> m_pTexts = std::make_shared<TTextStorage>(m_pClock);
    std::shared_ptr<TChatChannelStorage> m_pChannels =
        std::make_shared<TChatChannelStorage>(1000, std::make_shared<TClientChatEntryFactory>(m_pClock));
    // Not handed to the handler here: until a test calls setWhiteBlacklist, this list filters
    // nothing.
    std::shared_ptr<TWhiteBlacklist> m_pList = std::make_shared<TWhiteBlacklist>(m_pOptions);
    TChatProtocolMessageHandler m_Handler{m_pEffects, m_pTexts, m_pChannels, m_pClock, m_pOptions,
                                          std::make_shared<shared::TVelmoUrlTools>(), {}};
};

struct TYellCase
{
    const char *m_Label;
    bool m_Blacklisted;
    bool m_Whitelisted;
    bool m_IgnoreYelling;
    bool m_Dropped;
};
void PrintTo(const TYellCase &Case, std::ostream *os) { *os << Case.m_Label; }

class TChatYellFilterTest : public TChatProtocolMessageHandlerTest, public ::testing::WithParamInterface<TYellCase>
{
};

TEST_P(TChatYellFilterTest, aFilteredYellShouldLeaveNoConsoleLineAndNoBubble)
{
    const TYellCase &yell = GetParam();
    if (yell.m_Blacklisted)
        m_pList->addToBlacklist("Grim", false);
    // Written in lower case while the speaker is Grim, so the whitelisted rows pass only if names
    // match regardless of case.
    if (yell.m_Whitelisted)
        m_pList->addToWhitelist("grim", false);
    m_pList->setIgnoreYelling(yell.m_IgnoreYelling);
    m_Handler.setWhiteBlacklist(m_pList);

    m_Handler.handleTalkMessage(talk(3, "Grim", "over here"));

    if (yell.m_Dropped) {
        EXPECT_TRUE(localChat().isEmpty());
        EXPECT_FALSE(m_pTexts->hasSpeechBubbles());
    } else {
        EXPECT_EQ(localChat(), QStringList{"OVER HERE"}) << "a yell is logged in capitals";
        EXPECT_EQ(m_pTexts->speechBubbleCount(), 1);
    }
}

// The whitelist wins over both reasons to drop a yell: over ignored yelling in the third row and
// over the blacklist entry in the fourth.
INSTANTIATE_TEST_SUITE_P(Senders, TChatYellFilterTest,
                         ::testing::Values(TYellCase{"blacklisted", true, false, false, true},
                                           TYellCase{"anyone while yelling is ignored", false, false, true, true},
                                           TYellCase{"whitelisted while yelling is ignored", false, true, true, false},
                                           TYellCase{"whitelisted and blacklisted", true, true, false, false},
                                           TYellCase{"nobody special", false, false, false, false}));

TEST_F(TChatProtocolMessageHandlerTest, withoutAListNothingShouldBeFiltered)
{
    m_Handler.handleTalkMessage(talk(1, "Grim", "hello"));
    EXPECT_EQ(localChat(), QStringList{"hello"});
    EXPECT_EQ(bubbles().size(), 1);
}

TEST_F(TChatProtocolMessageHandlerTest, aPrivateMessageShouldShowOnTheMapOnlyWithBothSwitchesOn)
{
    m_Handler.setWhiteBlacklist(m_pList);
    m_Handler.handleTalkMessage(talk(4, "Ann", "psst"));
    EXPECT_EQ(localChat(), QStringList{"psst"}) << "no conversation open: the local chat";
    EXPECT_TRUE(m_pTexts->isPrivateMessageActive());

    // Lets the first message run out on the map; otherwise it would still be active and the check
    // after the second message would fail.
    m_pClock->setMilliseconds(60000);
    m_pTexts->updateForNextFrame(60000);
    options().setShowPrivateMessagesInGameWindow(false);
    m_Handler.handleTalkMessage(talk(4, "Ann", "again"));
    EXPECT_FALSE(m_pTexts->isPrivateMessageActive());

    // Unlike the option above, which hides the map text alone, this drops the message from the
    // console as well.
    m_pList->setIgnorePrivateMessages(true);
    m_Handler.handleTalkMessage(talk(4, "Ann", "dropped"));
    EXPECT_EQ(localChat(), QStringList({"psst", "again"}));
}

TEST_F(TChatProtocolMessageHandlerTest, npcLinesShouldReachTheNpcChannelEvenWithoutMapTexts)
{
    options().setShowMessagesInGameWindow(false);
    m_Handler.handleTalkMessage(talk(10, "Sam", "Welcome!"));
    m_Handler.handleTalkMessage(talk(11, "Sam", "Buy something."));
    EXPECT_EQ(npcChannel(), QStringList({"Welcome!", "Buy something."}));
    EXPECT_FALSE(m_pTexts->isNpcBubbleActive());

    // The same mode with the switch on gives a bubble at the position sent in the message, so the
    // missing bubble before was the option's doing.
    options().setShowMessagesInGameWindow(true);
    m_Handler.handleTalkMessage(talk(10, "Sam", "Hi again"));
    EXPECT_TRUE(m_pTexts->isNpcBubbleActive());
    EXPECT_EQ(m_pTexts->npcBubbleCoordinate(), Field);
}

TEST_F(TChatProtocolMessageHandlerTest, theSpellFilterShouldTellOwnWordsFromOthersIgnoringCase)
{
    auto pPlayer = std::make_shared<creatures::TCreature>();
    pPlayer->setName(QStringLiteral("Ada Lee"));
    // The handler learns the own name from this creature; before that, no speaker counts as the
    // player.
    m_Handler.onPlayerCreatureAddedToCreatureStorage(pPlayer);
    options().setShowOwnSpellsInGameWindow(false);

    // The capitals differ from the creature's name, Ada Lee, yet the spell has to count as an own
    // one.
    m_Handler.handleTalkMessage(talk(9, "ADA LEE", "exura"));
    EXPECT_EQ(localChat(), QStringList{"exura"});
    EXPECT_FALSE(m_pTexts->hasSpeechBubbles()) << "own words without a bubble";

    m_Handler.handleTalkMessage(talk(9, "Bob", "exori"));
    EXPECT_EQ(m_pTexts->speechBubbleCount(), 1) << "others' words keep theirs";
    options().setShowOthersSpellsInGameWindow(false);
    m_Handler.handleTalkMessage(talk(9, "Cid", "exevo"));
    // The one bubble is still Bob's; Cid's words reach just the console, which now holds three
    // lines.
    EXPECT_EQ(m_pTexts->speechBubbleCount(), 1);
    EXPECT_EQ(localChat().size(), 3);
}

TEST_F(TChatProtocolMessageHandlerTest, beforeThePlayerIsKnownEverySpellShouldCountAsAnothersEvenANameless)
{
    // No player creature has been announced and the speaker is empty, so a bare comparison with an
    // empty own name would call the spell an own one, and the switch for others would not apply.
    options().setShowOthersSpellsInGameWindow(false);
    m_Handler.handleTalkMessage(talk(9, "", "exura"));
    EXPECT_FALSE(m_pTexts->hasSpeechBubbles());
}

TEST_F(TChatProtocolMessageHandlerTest, theConsoleSwitchesShouldHideOnlyTheConsoleLine)
{
    options().setShowEventMessagesInConsole(false);
    options().setShowInfoMessagesInConsole(false);
    options().setShowStatusMessagesInConsole(false);
    options().setShowStatusMessagesOfOthersInConsole(false);

    // 17 follows the event switch: hidden here, logged at the end of the test once that switch is
    // on. The status line shows it regardless.
    m_Handler.handleMessageMessage(message(17, "You are poisoned."));
    EXPECT_TRUE(serverLog().isEmpty());
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("You are poisoned."));

    m_Handler.handleMessageMessage(message(18, "Server restart."));
    EXPECT_EQ(serverLog(), QStringList{"Server restart."}) << "18 is always logged";
    EXPECT_EQ(m_pTexts->centreMessageText(), QStringLiteral("Server restart."));

    m_Handler.handleMessageMessage(message(31, "Loot of a rat: nothing."));
    EXPECT_EQ(serverLog().size(), 1) << "no loot channel and info lines off";
    EXPECT_EQ(m_pTexts->infoText(), QStringLiteral("Loot of a rat: nothing."));

    m_Handler.handleMessageMessage(message(21, "Not logged."));
    options().setShowEventMessagesInConsole(true);
    m_Handler.handleMessageMessage(message(17, "Now logged."));
    EXPECT_EQ(serverLog(), QStringList({"Server restart.", "Now logged."}));
}

TEST_F(TChatProtocolMessageHandlerTest, aNumberMessageShouldMakeOneEffectPerNonZeroValueAndOneConsoleLine)
{
    // A time other than zero, so the start time checked below must come from the clock.
    m_pClock->setMilliseconds(5000);
    GameserverMessageMessage damage = message(23, "You lose 5 hitpoints.");
    setPosition(damage.mutable_position());
    // Zero gives no number, which leaves the secondary value alone on the field. The two colours
    // differ, so taking the primary one for the secondary value would show.
    damage.set_primary_value(0);
    damage.set_primary_color(180);
    damage.set_secondary_value(5);
    damage.set_secondary_color(215);

    m_Handler.handleMessageMessage(damage);

    // Has to stop the test on a mismatch, because the next statement dereferences the first
    // effect.
    ASSERT_EQ(numbersOnField(), std::vector<quint32>{5});
    const auto &number = static_cast<const effects::TNumericalEffect &>(**m_pEffects->getNumericalEffectsBegin(Field));
    // 215 is 5 * 36 + 5 * 6 + 5, the last index of a 6 x 6 x 6 colour cube, so red, green and blue
    // are at their maximum.
    EXPECT_EQ(number.getColor(), QColor(255, 255, 255)) << "colour 215 of the cube";
    EXPECT_EQ(number.getStartTime(), 5000);
    EXPECT_EQ(serverLog(), QStringList{"You lose 5 hitpoints."});

    options().setShowTextualEffects(false);
    m_Handler.handleMessageMessage(damage);
    EXPECT_EQ(numbersOnField(), std::vector<quint32>{5}) << "numbers off: no new number";
    EXPECT_EQ(serverLog().size(), 2);
}

TEST_F(TChatProtocolMessageHandlerTest, anInvitationFromABlacklistedPlayerShouldShowNothing)
{
    m_pList->addToBlacklist("Grim", false);
    m_Handler.setWhiteBlacklist(m_pList);
    // No sender is set in the message, so the name has to be found in the text: at its start in an
    // invitation, before the possessive ending of the channel name in an exclusion.
    m_Handler.handleMessageMessage(message(6, "Grim invites you to his private chat channel."));
    m_Handler.handleMessageMessage(message(6, "You have been excluded from the channel Grim's Channel."));
    EXPECT_TRUE(serverLog().isEmpty());

    m_Handler.handleMessageMessage(message(6, "Ann invites you to her private chat channel."));
    EXPECT_EQ(serverLog(), QStringList{"Ann invites you to her private chat channel."})
        << "a notice to an unknown channel goes to the server log";
}

TEST_F(TChatProtocolMessageHandlerTest, theChannelListShouldMarkTheOwnChannelAndEndWithNpcAndLoot)
{
    GameserverMessageChannels message;
    auto *pGuild = message.add_channels();
    pGuild->set_channel_id(0);
    pGuild->set_name("Guild");
    auto *pOwn = message.add_channels();
    // This entry is expected back as the own private channel to open, whereas id 0 above is an
    // ordinary channel and not a missing value.
    pOwn->set_channel_id(65535);
    pOwn->set_name("Private Chat Channel");
    std::vector<int> types;
    // Sender and receiver live in one thread, so the lambda runs inside handleChannelsMessage and
    // the types are filled when that call returns.
    QObject::connect(&m_Handler, &TChatProtocolMessageHandler::currentlyAvailableChannels, &m_Handler,
                     [&types](const TChatChannelIdentifierList &List) {
                         for (const auto &pIdentifier : List)
                             types.push_back(pIdentifier->getType());
                     });

    m_Handler.handleChannelsMessage(message);

    // The message holds two channels; the handler appends the NPC and loot entries itself.
    EXPECT_EQ(types, (std::vector<int>{ChatChannelIdentifierChannelID, ChatChannelIdentifierOwnPrivateChannelToOpen,
                                       ChatChannelIdentifierNpcChat, ChatChannelIdentifierLoot}));
}

TEST_F(TChatProtocolMessageHandlerTest, onlyEnteringAndLeavingShouldLeaveANoticeInTheChannel)
{
    GameserverMessageOpenChannel open;
    open.set_channel_id(20);
    open.set_name("Ann's Channel");
    m_Handler.handleOpenChannelMessage(open);
    const auto pChannel = m_pChannels->findOpenChannelById(20);
    ASSERT_TRUE(pChannel);
    // Counted before the events, so the check does not depend on whether opening the channel
    // leaves lines of its own.
    const qint32 before = pChannel->entryCount();

    GameserverMessageChannelEvent event;
    event.set_channel_id(20);
    event.set_player_name("Bob");
    for (const auto kind : {EChannelEventType_0, EChannelEventType_1, EChannelEventType_2}) {
        event.set_event(kind);
        m_Handler.handleChannelEventMessage(event);
    }

    ASSERT_EQ(pChannel->entryCount(), before + 2);
    // The test translation shows the text id with unfilled placeholders, here directly behind the
    // player's name.
    EXPECT_EQ(pChannel->entryAt(pChannel->afterLastEntryId() - 2).getText(), QStringLiteral("Bobchat_user_entered_channel %1 %2"));
    EXPECT_EQ(pChannel->entryAt(pChannel->afterLastEntryId() - 1).getColor(), QColor(0xf0, 0xf0, 0xf0));
}

} // namespace
} // namespace velmo::chat
