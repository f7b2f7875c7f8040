/*
 * Checks the chat controller from the outside: a test types lines, raises input actions or emits
 * session signals, then compares what the controller published, stored or showed. The fixture
 * connects a controller to a QML chat view and a session double, and turns each published action
 * into one line of text that the tests compare. Channels are mostly put straight into the
 * session's storage, as if the server had opened them. The controller outlives a change of session
 * within a test, so several tests connect a second session, or none, and look at what was saved,
 * closed or carried over.
 */
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <QFile>
#include <QQmlComponent>
#include <QTranslator>
#include "support/QStringPrinting.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "support/TGeneratedAppearances.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TTestGameserverKey.h"
#include "TChatSessionDouble.h"
#include "TDialogTestFixture.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "creatures/TCreature.h"
#include "input/actions/EGameActionType.h"
#include "input/MouseBindingTables.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionChatChannelModeration.h"
#include "input/actions/TGameActionContextMenu.h"
#include "input/actions/TGameActionSendChatMessage.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionSendChatMessageWithChannelID.h"
#include "input/actions/TGameActionSendChatMessageWithRecipient.h"
#include "input/actions/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/actions/TGameActionSetCurrentChatChannelInputText.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatModeManager.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TMessageToChatChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TPlayerData.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/base/TContextMenuController.h"

namespace velmo::gamewindow {
namespace {

using namespace input;
using chat::TChatChannelIdentifierBase;
using testsupport::waitUntil;

/// A published action as one line: its code and what it carries.
QString describe(const IGameAction &Action)
{
    // The numeric type code leads each line, so the expected strings in the tests depend on the
    // action type numbers and change if those do.
    const QString code = QString::number(Action.getType());
    // The type code alone picks the class for the static_cast, so a case must name the class that
    // is really published with that code. A type without a case yields the bare number, as with
    // "34" for the channel list request; add a case when a test has to see what a new action
    // carries.
    switch (Action.getType()) {
    case GameActionTypeSendChatMessageWithSpeechVolume: {
        const auto &a = static_cast<const TGameActionSendChatMessageWithSpeechVolume &>(Action);
        // The first arg call fills %1 and %2 together and leaves %3 for the number, so code 168,
        // text hello and volume 1 give "168 hello volume 1".
        return QStringLiteral("%1 %2 volume %3").arg(code, a.getText()).arg(a.getSpeechVolume());
    }
    case GameActionTypeSendChatMessageAsBroadcast:
        return code + QLatin1Char(' ') + static_cast<const TGameActionSendChatMessage &>(Action).getText();
    case GameActionTypeSendChatMessageWithChannelID: {
        const auto &a = static_cast<const TGameActionSendChatMessageWithChannelID &>(Action);
        return QStringLiteral("%1 %2 channel %3 flag %4").arg(code, a.getText()).arg(a.getChannelId()).arg(a.getFlag());
    }
    case GameActionTypeSendChatMessageWithRecipient: {
        const auto &a = static_cast<const TGameActionSendChatMessageWithRecipient &>(Action);
        // The four strings go in with one call, and the two numbers then take the lowest markers
        // left, first %5 and then %6. Level 42 and form 0 thus end the line as "from Tester 42
        // form 0".
        return QStringLiteral("%1 %2 to %3 from %4 %5 form %6")
            .arg(code, a.getText(), a.getRecipientName(), a.getSenderName())
            .arg(a.getSenderLevel())
            .arg(a.getSendingForm());
    }
    case GameActionTypeSendChatMessageToNpc: {
        const auto &a = static_cast<const TGameActionSendChatMessageToNpc &>(Action);
        return QStringLiteral("%1 %2 from %3 %4").arg(code, a.getText(), a.getSenderName()).arg(a.getSenderLevel());
    }
    case GameActionTypeInvitePlayerToChatChannel:
    case GameActionTypeExcludePlayerFromChatChannel: {
        const auto &a = static_cast<const TGameActionChatChannelModeration &>(Action);
        return QStringLiteral("%1 %2 channel %3").arg(code, a.getPlayerName()).arg(a.getChannelId());
    }
    case GameActionTypeSetStatusLine:
        // Joined without arg, so markers still unfilled in a status text stay visible, as in "83
        // chat_invalid_channel %1 %2".
        return code + QLatin1Char(' ') + static_cast<const TGameActionSetStatusLine &>(Action).getText();
    case GameActionTypeOpenChatChannel:
    case GameActionTypeCloseChatChannel:
    case GameActionTypeSubscribeChatChannelToServerLog:
    case GameActionTypeUnsubscribeChatChannelFromServerLog: {
        const auto pChannel = static_cast<const TGameActionChatChannel &>(Action).getChannelIdentifier();
        // Not every channel has a numeric id. The cast gives null for the loot channel, which is
        // then described by its identifier type: a request for channel 5 reads "35 5", one for the
        // loot channel "35 kind 6".
        const auto *pById = dynamic_cast<const chat::TChannelIDChatChannelIdentifier *>(pChannel.get());
        return QStringLiteral("%1 %2").arg(code, pById ? QString::number(pById->getChannelId())
                                                       : QStringLiteral("kind %1").arg(pChannel->getType()));
    }
    default:
        return code;
    }
}

/// A console on the chat view, on the chat session double; texts read "<id> %1 %2".
class TChatControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the QML component below already uses its engine.
        TDialogTestFixture::SetUp();
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/Chat.qml")));
        m_pChatItem.reset(component.create());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // missing view. The error string tells which part of the QML did not load.
        ASSERT_TRUE(m_pChatItem) << component.errorString().toStdString();
        m_pMapper->addControlScheme(0, classicMouseBindings());
        m_pSession = makeSession();
        m_pController = makeController();
        m_pController->connectToGameSession(m_pSession);
    }

    void TearDown() override
    {
        // The controller holds raw pointers to the engine and root item of the base fixture, so it
        // has to go before the base tears down.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    std::unique_ptr<TChatController> makeController()
    {
        // The controller comes back without a session; SetUp connects one afterwards. Root, view
        // and engine are passed as raw pointers and must outlive it, while the other helpers are
        // shared with the fixture.
        auto pController = std::make_unique<TChatController>(100, m_pRoot.get(), m_pChatItem.get(), &m_Engine,
                                                              m_pOptions, m_pMapper, m_pFiles, m_pClock, m_pUrlTools,
                                                              m_pChatModeManager);
        // With the controller as context object too, the connection ends together with it. The
        // slot turns the action into text at once, so no test has to keep the action itself.
        QObject::connect(pController.get(), &TChatController::publishGameAction, pController.get(),
                         [this](const std::shared_ptr<IGameAction> &pAction) {
                             m_Published.push_back(describe(*pAction));
                             // Taken inside the signal, this is the chat mode at the moment of
                             // publishing. Reading the mode after the send returns could not show
                             // which of the two came first.
                             m_ModeWhenPublished = m_pChatModeManager->chatMode();
                         });
        return pController;
    }

    std::shared_ptr<testsupport::TGameSessionDouble> makeSession()
    {
        // Clock, options and URL tools are shared between sessions, so what an old session's end
        // writes to the options is there for the next one.
        return makeChatSessionDouble(m_pClock, m_pOptions, m_pUrlTools);
    }

    // Follows m_pSession and not the controller. A test that connects another session must assign
    // it to m_pSession before it opens channels there, or they land in the old storage.
    chat::TChatChannelStorage &storage() { return *m_pSession->m_pChatChannelStorage; }

    void makeCurrent(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
    {
        // Goes through the tab model, as a request from elsewhere in the client would. The checks
        // after it compare identifiers by value, so a freshly built identifier works as well as
        // the stored one, provided the channel has a tab.
        m_pController->getTabModel().onMakeChannelWithChatChannelIdentifierCurrent(pIdentifier);
        ASSERT_TRUE(m_pController->getTabModel().getCurrentIdentifier());
        ASSERT_EQ(*m_pController->getTabModel().getCurrentIdentifier(), *pIdentifier);
    }

    std::shared_ptr<TChatChannelIdentifierBase> openServerChannel(quint16 Id, const QString &Name, bool Own = false)
    {
        // Writes straight to the storage, so opening a channel here publishes nothing. Own marks
        // the player's own private channel, the one that typed invite and exclude lines look for.
        return storage().openServerChannel(Id, Name, Own, {}, {}, QDateTime())->getIdentifier();
    }

    // Hands over the list and leaves it empty, so each check sees just what was published since
    // the previous call.
    QStringList takePublished() { return std::exchange(m_Published, {}); }

    testsupport::TIdTextsTranslation m_Texts;
    testsupport::TTempBaseLayout m_Layout;
    // Built from m_Layout, which therefore has to stay declared above it: members are initialized
    // in the order of their declaration.
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<TMouseInputToGameActionMapper> m_pMapper = std::make_shared<TMouseInputToGameActionMapper>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools = std::make_shared<shared::TVelmoUrlTools>();
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    std::unique_ptr<QObject> m_pChatItem;
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession;
    std::unique_ptr<TChatController> m_pController;
    QStringList m_Published;
    // Starts at -1 to stand for "nothing published yet".
    int m_ModeWhenPublished = -1;
};

TEST_F(TChatControllerTest, theConsoleViewShouldReachTheControllerAndBothModels)
{
    EXPECT_EQ(m_pChatItem->property("chatController").value<QObject *>(), m_pController.get());
    EXPECT_EQ(m_pChatItem->property("chatChannelModel").value<QObject *>(), &m_pController->getChannelModel());
    EXPECT_EQ(m_pChatItem->property("chatChannelTabModel").value<QObject *>(), &m_pController->getTabModel());
    // Destroying the controller must leave no pointer to it or its tab model in the view, which
    // lives on in m_pChatItem.
    m_pController.reset();
    EXPECT_EQ(m_pChatItem->property("chatController").value<QObject *>(), nullptr);
    EXPECT_EQ(m_pChatItem->property("chatChannelTabModel").value<QObject *>(), nullptr);
}

enum class ETab
{
    Local,
    Trade,
    Npc,
    Bob,
};

// One typed line with its starting tab and speech volume offset, the single action expected, and
// the text the controller returns for the input line.
struct TSendCase
{
    ETab m_Tab;
    const char *m_Line;
    // An offset from normal speech, not the volume sent: -1, 0 and 1 go out as volumes 0, 1 and 2
    // when the line has no prefix of its own.
    int m_Volume;
    const char *m_Published; ///< empty: nothing
    const char *m_InputAfter;
};

TEST_F(TChatControllerTest, aTypedLineShouldBecomeTheChatActionItsGrammarAndTheCurrentChannelAskFor)
{
    // The local chat exists in a new session, so a plain identifier is enough for it. The other
    // three have to be opened first, or makeCurrent would find no tab for them.
    std::map<ETab, std::shared_ptr<TChatChannelIdentifierBase>> tabs{
        {ETab::Local, std::make_shared<chat::TLocalChatChannelIdentifier>()},
        {ETab::Trade, openServerChannel(5, QStringLiteral("Trade"))},
        {ETab::Npc, storage().openChannel(std::make_shared<chat::TNpcChatChannelIdentifier>())->getIdentifier()},
        {ETab::Bob, storage().openPrivateConversation(QStringLiteral("Bob"))->getIdentifier()},
    };
    // A speech prefix beats both tab and offset: "#y word" on the trade tab is spoken at volume 2,
    // "#w psst" with offset 1 at volume 0. A prefix without text is no prefix, so "#y" is spoken
    // as typed. An address such as "*Bob* " is handed back for the next line unless that person's
    // tab is current, and "*Bob*" alone keeps it without sending. An unclosed "*Bob hi" or an
    // empty "**" is dropped. In the last case, the o with umlaut goes out as a question mark.
    const TSendCase cases[] = {
        {ETab::Local, "hello", 0, "168 hello volume 1", ""},
        {ETab::Local, "hello", -1, "168 hello volume 0", ""},
        {ETab::Local, "hello", 1, "168 hello volume 2", ""},
        {ETab::Local, "#q word", 0, "168 word volume 1", ""},
        {ETab::Trade, "#y word", 0, "168 word volume 2", ""},
        {ETab::Local, "#y", 0, "168 #y volume 1", ""},
        {ETab::Local, "#w psst", 1, "168 psst volume 0", ""},
        {ETab::Trade, "#s hi", 1, "168 hi volume 1", ""},
        {ETab::Local, "#b to all", 0, "169 to all", ""},
        {ETab::Trade, "deals", 0, "170 deals channel 5 flag 0", ""},
        {ETab::Trade, "#c deals", 0, "170 deals channel 5 flag 1", ""},
        {ETab::Local, "#c deals", 0, "83 chat_invalid_channel %1 %2", ""},
        {ETab::Npc, "hi", 0, "172 hi from Tester 42", ""},
        {ETab::Bob, "hi", 0, "171 hi to Bob from Tester 42 form 0", ""},
        {ETab::Local, "*Bob* hi", 0, "171 hi to Bob from Tester 42 form 0", "*Bob* "},
        {ETab::Bob, "*Bob* hi", 0, "171 hi to Bob from Tester 42 form 0", ""},
        {ETab::Bob, "*Ann* hi", 0, "171 hi to Ann from Tester 42 form 0", "*Ann* "},
        {ETab::Local, "*Bob*", 0, "", "*Bob* "},
        {ETab::Local, "@Bob@ hi", 0, "171 hi to Bob from Tester 42 form 1", "@Bob@ "},
        {ETab::Local, "*Bob hi", 0, "", ""},
        {ETab::Local, "**", 0, "", ""},
        {ETab::Local, "#i Ann", 0, "", ""},
        {ETab::Local, "see w\xc3\xb6rld.example now", 0, "168 see w?rld.example now volume 1", ""},
    };
    // The cases share one controller and run in order, so each first sets its tab again and takes
    // its own published actions. A failure names the typed line.
    for (const TSendCase &c : cases) {
        makeCurrent(tabs.at(c.m_Tab));
        const QString input = m_pController->sendChatMessage(QString::fromUtf8(c.m_Line), c.m_Volume);
        const QStringList expected =
            *c.m_Published ? QStringList{QString::fromUtf8(c.m_Published)} : QStringList{};
        EXPECT_EQ(takePublished(), expected) << c.m_Line;
        EXPECT_EQ(input, QString::fromUtf8(c.m_InputAfter)) << c.m_Line;
    }
}

TEST_F(TChatControllerTest, inviteAndExcludeLinesShouldGoToTheOwnPrivateChannelOnly)
{
    // Without an own channel the line is swallowed: nothing is published, and it is not spoken
    // aloud either.
    EXPECT_EQ(m_pController->sendChatMessage(QStringLiteral("#i Ann"), 0), QString());
    EXPECT_TRUE(takePublished().isEmpty()) << "no own channel yet";
    openServerChannel(20, QStringLiteral("Tester's Channel"), true);
    EXPECT_EQ(m_pController->sendChatMessage(QStringLiteral("#i Ann"), 0), QString());
    EXPECT_EQ(m_pController->sendChatMessage(QStringLiteral("#x Ann"), 0), QString());
    // The lines reach channel 20 although its tab was never made current. The invite and exclude
    // dialogs differ here, as they go by the current tab.
    EXPECT_EQ(takePublished(), (QStringList{"48 Ann channel 20", "50 Ann channel 20"}));
    // Trimming removes the blanks that would make this an exclude line, and the remaining "#x" is
    // ordinary speech. Like "#y" alone, it is sent rather than dropped.
    m_pController->sendChatMessage(QStringLiteral("#x  "), 0);
    EXPECT_EQ(takePublished(), QStringList{"168 #x volume 1"}) << "trimmed, no prefix is left";
}

TEST_F(TChatControllerTest, sendingShouldEndTheTemporaryChatModeBeforeTheLineGoesOut)
{
    m_pChatModeManager->setChatMode(chat::TChatModeManager::ChatModeTemporarilyOn);
    m_pController->sendChatMessage(QStringLiteral("hello"), 0);
    // The recorded mode was already off when the action went out, so a listener that reacts to the
    // line sees the final mode.
    EXPECT_EQ(m_ModeWhenPublished, chat::TChatModeManager::ChatModeOff);
    EXPECT_EQ(m_pController->getChatMode(), chat::TChatModeManager::ChatModeOff);

    m_pChatModeManager->setChatMode(chat::TChatModeManager::ChatModeOn);
    m_pController->sendChatMessage(QStringLiteral("hello"), 0);
    EXPECT_EQ(m_ModeWhenPublished, chat::TChatModeManager::ChatModeOn) << "only the temporary mode ends";
}

TEST_F(TChatControllerTest, theInputHistoryShouldKeepRepeatsOnceAndNotLoseItsPlaceOnAnEmptyLine)
{
    // The repeated line fills one history entry, leaving first and second.
    for (const char *line : {"first", "second", "second"}) {
        m_pController->sendChatMessage(QString::fromUtf8(line), 0);
    }
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QStringLiteral("second"));
    // Sending an empty line must not move the place in the history. The next older entry is
    // therefore first; a reset would give second again.
    m_pController->sendChatMessage(QString(), 0);
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QStringLiteral("first"));
    // The oldest entry repeats once the end is reached, whereas stepping past the newest one,
    // below, gives an empty line.
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QStringLiteral("first"));
    EXPECT_EQ(m_pController->getNewerChatInputHistoryEntry(), QStringLiteral("second"));
    EXPECT_EQ(m_pController->getNewerChatInputHistoryEntry(), QString());
}

TEST_F(TChatControllerTest, theInputActionsShouldSendReplaceAndSelectTheConsolesInputLine)
{
    m_pChatItem->setProperty("currentChatInput", QStringLiteral("*Bob* hi"));
    m_pChatItem->setProperty("currentSpeechVolumeButtonState", QStringLiteral("yell"));
    // The action carries no text: the controller reads line and volume button from the view's
    // properties, and writes both back after sending. The yell state has no effect on a private
    // message but is still cleared.
    m_pController->handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypePressEnterInChat));
    EXPECT_EQ(takePublished(), QStringList{"171 hi to Bob from Tester 42 form 0"});
    EXPECT_EQ(m_pChatItem->property("currentChatInput").toString(), QStringLiteral("*Bob* "));
    EXPECT_EQ(m_pChatItem->property("currentSpeechVolumeButtonState").toString(), QString());

    // The flag decides between filling and sending. With false the text just replaces the input
    // line; with true, as below, it is sent at normal volume and the line is emptied.
    m_pController->handleGameAction(std::make_shared<TGameActionSetCurrentChatChannelInputText>("hi there", false));
    EXPECT_EQ(m_pChatItem->property("currentChatInput").toString(), QStringLiteral("hi there"));
    EXPECT_TRUE(takePublished().isEmpty());
    // A keyword is not spoken directly. One action with code 57 is published, and chat text goes
    // out only once an input text action with the flag set is handled.
    m_pController->sendKeyword(QStringLiteral("trade"));
    const QStringList keyword = takePublished();
    ASSERT_EQ(keyword, QStringList{"57"});
    m_pController->handleGameAction(std::make_shared<TGameActionSetCurrentChatChannelInputText>("trade", true));
    EXPECT_EQ(takePublished(), QStringList{"168 trade volume 1"});
    EXPECT_EQ(m_pChatItem->property("currentChatInput").toString(), QString());
}

TEST_F(TChatControllerTest, aFilteredMessageShouldFlashForASecondAfterTheLastOne)
{
    int changes = 0;
    QObject::connect(m_pController.get(), &TChatController::messageIgnoredFlashChanged, [&] { ++changes; });
    m_pController->onMessageFiltered();
    // The second call comes while the flash is on, so it must not signal a change again: one
    // signal for on, and after the wait one for off.
    m_pController->onMessageFiltered();
    EXPECT_TRUE(m_pController->getMessageIgnoredFlash());
    EXPECT_EQ(changes, 1);
    // The limit is far above the expected second, so that a slow machine does not fail the test;
    // the exact duration is not checked.
    ASSERT_TRUE(waitUntil([&] { return !m_pController->getMessageIgnoredFlash(); }, 5000));
    EXPECT_EQ(changes, 2);
}

// ---------------------------------------------------------------------------------------------

TEST_F(TChatControllerTest, aNewSessionShouldStoreTheOldChannelsAndStartTheConsoleAfresh)
{
    // The login matters for the end of the test as well, because a session that never logged in
    // leaves the saved channels alone.
    Q_EMIT m_pSession->gameLoginSuccessful(); // nothing saved yet: nothing requested
    EXPECT_TRUE(takePublished().isEmpty());
    openServerChannel(5, QStringLiteral("Trade"));
    openServerChannel(20, QStringLiteral("Ann's Channel"));
    openServerChannel(3, QStringLiteral("Quests"));
    storage().openChannel(std::make_shared<chat::TLootChannelIdentifier>());
    m_pController->sendChatMessage(QStringLiteral("remembered"), 0);
    m_pChatItem->setProperty("currentChatInput", QStringLiteral("half typed"));
    m_pController->getInviteDialog().showDialog(QString());
    ASSERT_TRUE(m_pController->getInviteDialog().getDialogItem());
    // Drops what the preparation published, so that the check after the next login sees only the
    // requests for saved channels.
    takePublished();

    const auto pNext = makeSession();
    m_pController->connectToGameSession(pNext);
    // Channels 5 and 3 are kept in tab order, while the private channel 20 is left out. The loot
    // channel has no id and is kept as a flag of its own.
    EXPECT_EQ(m_pOptions->getChatOptions().m_OpenChannels, (std::vector<quint16>{5, 3}));
    EXPECT_TRUE(m_pOptions->getChatOptions().m_LootChannelOpen);
    EXPECT_FALSE(m_pController->getInviteDialog().getDialogItem());
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QString());
    EXPECT_EQ(m_pChatItem->property("currentChatInput").toString(), QString());
    // The two rows are the local chat and the server log, which a new session has from the start.
    EXPECT_EQ(m_pController->getTabModel().rowCount(), 2);
    EXPECT_EQ(m_pController->getChannelModel().getChatChannel(),
              pNext->m_pChatChannelStorage->findChannel(std::make_shared<chat::TLocalChatChannelIdentifier>()));
    EXPECT_TRUE(m_pController->areNewTabsCurrentTimerRunning());

    Q_EMIT pNext->gameLoginSuccessful();
    // Login asks the server for the saved channels again. These are mere requests, so the tabs
    // appear only when the channels are opened in the storage.
    EXPECT_EQ(takePublished(), (QStringList{"35 5", "35 3", "35 kind 6"}));
    // From here on storage() has to mean the new session, or the channels below would be opened in
    // the old one.
    m_pSession = pNext;
    openServerChannel(5, QStringLiteral("Trade"));
    EXPECT_EQ(m_pController->getTabModel().getCurrentRowId(), 0) << "an early opening keeps the current tab";
    // While the timer runs, restored channels may come in without pulling the player off the
    // current tab. Once it has ended, Quests becomes current in row 3, behind local chat, server
    // log and Trade.
    ASSERT_TRUE(waitUntil([&] { return !m_pController->areNewTabsCurrentTimerRunning(); }, 5000));
    openServerChannel(3, QStringLiteral("Quests"));
    EXPECT_EQ(m_pController->getTabModel().getCurrentRowId(), 3) << "afterwards a new tab becomes current";
}

TEST_F(TChatControllerTest, aNewSessionShouldTakeAwayEveryChatDialogTheOldOneLeftOpen)
{
    // Each box would act on the next session's current channel if it stayed open.
    struct TDialogCase
    {
        const char *m_Name;
        std::function<void()> m_Open;
        // A reference is enough, as the dialogs belong to the controller and that stays the same
        // while sessions change.
        TDialogControllerBase &m_Dialog;
    };
    const auto action = [this](int Type) {
        // Captures the type by value, because the inner function runs long after the outer call
        // has returned.
        return [this, Type] { m_pController->handleGameAction(std::make_shared<TGameActionSimple>(Type)); };
    };
    const TDialogCase cases[] = {
        {"invite", action(GameActionTypeOpenInviteToChatChannelDialog), m_pController->getInviteDialog()},
        {"exclude", action(GameActionTypeOpenExcludeFromChatChannelDialog), m_pController->getExcludeDialog()},
        {"open channel", [this] { m_pController->getOpenChannelDialog().showDialog({}); },
         m_pController->getOpenChannelDialog()},
        {"message",
         [this] {
             m_pController->getMessageDialog().showMessage(QStringLiteral("Caption"), QStringLiteral("Text"),
                                                           TMessageDialogController::okButtons());
         },
         m_pController->getMessageDialog()},
    };
    // Holds for the first case; every later one opens its dialog on the session connected at the
    // end of the case before it.
    makeCurrent(openServerChannel(12, QStringLiteral("Tester's Channel"), true));
    for (const TDialogCase &c : cases) {
        c.m_Open();
        ASSERT_TRUE(c.m_Dialog.getDialogItem()) << c.m_Name;
        m_pController->connectToGameSession(makeSession());
        EXPECT_FALSE(c.m_Dialog.getDialogItem()) << c.m_Name << " outlives its session";
    }
}

TEST_F(TChatControllerTest, aSessionThatNeverLoggedInShouldNotWipeTheSavedChannels)
{
    config::TChatOptions saved;
    saved.m_OpenChannels = {5};
    m_pOptions->setChatOptions(saved);
    // Neither the session from SetUp nor this one signals a login, so their lack of open channels
    // must not be taken for the player's choice. Both changes of session have to leave the saved 5
    // in place.
    m_pController->connectToGameSession(makeSession());
    // Null is a valid argument and means no session: the tabs are gone, and the channel model
    // shows no channel.
    m_pController->connectToGameSession(nullptr);
    EXPECT_EQ(m_pOptions->getChatOptions().m_OpenChannels, std::vector<quint16>{5});
    EXPECT_EQ(m_pController->getTabModel().rowCount(), 0);
    EXPECT_EQ(m_pController->getChannelModel().getChatChannel(), nullptr);
}

TEST_F(TChatControllerTest, theKeptChannelsShouldFollowWhatThePlayerOpensClosesAndMovesNotTheTabsAtTheEnd)
{
    config::TChatOptions kept;
    kept.m_OpenChannels = {3, 5};
    kept.m_LootChannelOpen = true;
    m_pOptions->setChatOptions(kept);
    Q_EMIT m_pSession->gameLoginSuccessful();
    EXPECT_EQ(takePublished(), (QStringList{"35 3", "35 5", "35 kind 6"}));
    const auto pLoot = storage().openChannel(std::make_shared<chat::TLootChannelIdentifier>())->getIdentifier();
    openServerChannel(5, QStringLiteral("Trade")); // the world answers 5, never 3

    // Closing the loot channel moves the tabs behind it up by one, which puts Trade in row 2 and
    // Help, opened next, in row 3.
    storage().removeChannel(pLoot); // the player closes the loot channel,
    openServerChannel(7, QStringLiteral("Help")); // opens Help and his own channel,
    openServerChannel(20, QStringLiteral("Tester's Channel"), true);
    auto &tabs = m_pController->getTabModel();
    const auto pHelp = std::make_shared<chat::TChannelIDChatChannelIdentifier>(7, QStringLiteral("Help"));
    ASSERT_EQ(tabs.indexOfIdentifier(pHelp), 3);
    tabs.moveTab(3, 2); // and drags Help before Trade
    // Ending the session writes the channels. Opened, 7 joins the list, and moved before Trade it
    // comes before 5; the own channel 20 is never stored. Channel 3 was requested but has no tab,
    // so a list built from the tabs alone would lose it.
    m_pController->connectToGameSession(nullptr);

    EXPECT_EQ(m_pOptions->getChatOptions().m_OpenChannels, (std::vector<quint16>{3, 7, 5}))
        << "World Chat, never answered, keeps its place";
    EXPECT_FALSE(m_pOptions->getChatOptions().m_LootChannelOpen);
}

TEST_F(TChatControllerTest, theChannelHotkeysShouldActOnTheCurrentTab)
{
    const auto pTrade = openServerChannel(5, QStringLiteral("Trade"));
    struct TActionCase
    {
        std::shared_ptr<TChatChannelIdentifierBase> m_pCurrent;
        int m_Type;
        QStringList m_Published;
    };
    // Local chat and server log cannot be closed, and the local chat cannot be subscribed, so
    // those cases expect nothing. Closing Trade only publishes a request; its tab stays, which is
    // why the last case can still use it.
    const TActionCase cases[] = {
        {std::make_shared<chat::TLocalChatChannelIdentifier>(), GameActionTypeCloseCurrentChatChannel, {}},
        {std::make_shared<chat::TServerLogChannelIdentifier>(), GameActionTypeCloseCurrentChatChannel, {}},
        {pTrade, GameActionTypeCloseCurrentChatChannel, {"37 5"}},
        {std::make_shared<chat::TLocalChatChannelIdentifier>(),
         GameActionTypeToggleServerLogSubscriptionInCurrentChatChannel,
         {}},
        {pTrade, GameActionTypeToggleServerLogSubscriptionInCurrentChatChannel, {"40 5"}},
    };
    for (const TActionCase &c : cases) {
        makeCurrent(c.m_pCurrent);
        m_pController->handleGameAction(std::make_shared<TGameActionSimple>(c.m_Type));
        EXPECT_EQ(takePublished(), c.m_Published) << c.m_Type << " on " << c.m_pCurrent->getName().toStdString();
    }

    makeCurrent(pTrade);
    // Trade is the last of three tabs, so next goes from row 2 to row 0, and previous goes from
    // there back to row 2.
    m_pController->handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeDisplayNextChatChannelTab));
    EXPECT_EQ(m_pController->getTabModel().getCurrentRowId(), 0) << "wraps around after the last tab";
    m_pController->handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeDisplayPreviousChatChannelTab));
    EXPECT_EQ(m_pController->getTabModel().getCurrentRowId(), 2);
    m_pController->handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeOpenExcludeFromChatChannelDialog));
    EXPECT_TRUE(m_pController->getExcludeDialog().getDialogItem());
}

TEST_F(TChatControllerTest, anInviteOrExcludeShouldOnlyGoToAChannelIdChannel)
{
    // Emits the dialog's signal directly, without opening it, to test just where the name is sent.
    Q_EMIT m_pController->getInviteDialog().textEntered(QStringLiteral("Ann"));
    EXPECT_TRUE(takePublished().isEmpty()) << "the local chat has no id";
    makeCurrent(openServerChannel(12, QStringLiteral("Tester's Channel"), true));
    Q_EMIT m_pController->getInviteDialog().textEntered(QStringLiteral("Ann"));
    Q_EMIT m_pController->getExcludeDialog().textEntered(QStringLiteral("Bob"));
    EXPECT_EQ(takePublished(), (QStringList{"48 Ann channel 12", "50 Bob channel 12"}));
}

/// A provider that offers nothing but the menu itself.
class TMenuOnlyProvider : public chat::TChatGameActionProvider
{
public:
    using chat::TChatGameActionProvider::TChatGameActionProvider;
    std::vector<std::shared_ptr<IGameAction>>
    actionsForChannelTab(const std::shared_ptr<TChatChannelIdentifierBase> &) const override
    {
        // The menu action by itself adds no entry, so this stands for a tab on which nothing can
        // be done.
        return {std::make_shared<TGameActionContextMenu>()};
    }
};

TEST_F(TChatControllerTest, aRightClickOnATabShouldOpenItsMenuUnlessNothingIsLeftToOffer)
{
    const auto pMenu = TContextMenuController::createInstance(&m_Engine, m_pRoot.get(), m_pEventFilterManager);
    const auto pTrade = openServerChannel(5, QStringLiteral("Trade"));
    // Row 2 is Trade, behind the local chat and the server log.
    m_pController->getTabModel().onChannelTabClicked(2, Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(pMenu->entries().isEmpty()) << "close, subscribe, save and clear";
    EXPECT_TRUE(takePublished().isEmpty());
    // Emptied by hand, so that entries left from the first click cannot be mistaken for the result
    // of the second.
    pMenu->clearEntries();

    // Exchanged on the connected session without connecting again, so the controller has to ask
    // the session for its provider at each click.
    m_pSession->m_pChatGameActionProvider = std::make_shared<TMenuOnlyProvider>(m_pSession->m_pChatChannelStorage, nullptr);
    m_pController->getTabModel().onChannelTabClicked(2, Qt::RightButton, Qt::NoModifier);
    EXPECT_TRUE(pMenu->entries().isEmpty());
    EXPECT_TRUE(takePublished().isEmpty());
    // The menu is also held in a global, which would carry one built on this test's engine and
    // root item into the next test.
    instances::ContextMenu.reset();
}

TEST_F(TChatControllerTest, savingAChannelTwiceShouldAppendTwoBlocksAndReportTheFile)
{
    // The header of a saved block contains the current time, so a fixed clock is needed to compare
    // it word for word.
    m_pClock->m_DateTime = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1));
    const auto pTrade = openServerChannel(5, QStringLiteral("Trade"));
    storage().addChannelEntry(m_pClock->getCurrentDateTime(), Qt::white, 5, QStringLiteral("selling rope"),
                              QStringLiteral("Ann"), 20, 1);
    makeCurrent(pTrade);
    const auto save = std::make_shared<TGameActionSimple>(GameActionTypeSaveCurrentChatChannelToFile);
    m_pController->handleGameAction(save);
    // Each save appends the header and the full contents again, so header and entry are both found
    // twice.
    m_pController->handleGameAction(save);

    QFile file(m_Layout.path(QStringLiteral("log/Trade.txt")));
    // Text mode turns line ends into a plain newline on every platform, which the counts below
    // rely on.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("chat_save_contents Trade Sat Mar 07 09:05:01 2026\n\n")), 2)
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("selling rope\n")), 2) << text.toStdString();
    const auto pLog = storage().getServerLogChannel();
    // afterLastEntryId is one past the newest entry, so subtracting one gives the line just
    // logged.
    EXPECT_EQ(pLog->entryAt(pLog->afterLastEntryId() - 1).getText(),
              QStringLiteral("chat_append_contents Trade ") + m_Layout.path(QStringLiteral("log/Trade.txt")));
}

TEST_F(TChatControllerTest, aChannelThatCannotBeSavedShouldSaySoAndClaimNoFile)
{
    // A directory in place of the log file makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkpath(m_Layout.path(QStringLiteral("log/Trade.txt"))));
    makeCurrent(openServerChannel(5, QStringLiteral("Trade")));
    m_pController->handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeSaveCurrentChatChannelToFile));
    const auto pLog = storage().getServerLogChannel();
    ASSERT_GT(pLog->entryCount(), 0);
    // The failure text gets the channel name but no path, so its second marker stays as %2. A file
    // name there would claim a file that was not written.
    EXPECT_EQ(pLog->entryAt(pLog->afterLastEntryId() - 1).getText(), QStringLiteral("chat_append_contents_failed Trade %2"));
}

TEST_F(TChatControllerTest, aLineWithTheLivePasswordShouldNeitherBeSentNorRemembered)
{
    // Uses a real session and a local test server, because the check compares the line with the
    // password of the live login.
    testsupport::TTestGameServer server;
    auto pMetaInfo = std::make_shared<game::TGameserverGameSessionMetaInfo>();
    pMetaInfo->m_LoginCredentials.m_AccountName = QStringLiteral("tester");
    pMetaInfo->m_LoginCredentials.m_Password = QStringLiteral("Secret9");
    pMetaInfo->m_LoginCredentials.m_SessionKey = QStringLiteral("session-key");
    pMetaInfo->m_Character.m_CharacterName = QStringLiteral("Tester");
    pMetaInfo->m_Character.m_GameserverAddress = testsupport::TTestGameServer::address();
    pMetaInfo->m_Character.m_Port = server.port();
    pMetaInfo->m_Character.m_WorldName = QStringLiteral("Testworld");
    pMetaInfo->m_GameserverRsaModulus = testsupport::TTestGameserverKey::modulus();
    pMetaInfo->m_MaximumNumberOfEffects = 200;
    pMetaInfo->m_MaximumChatBacklogLength = 1000;
    const auto pLive = std::make_shared<game::TGameserverGameSession>(
        m_pFiles, testsupport::loadGeneratedAppearances(), testsupport::generatedAppearanceInstanceFactory(),
        m_pOptions, nullptr, m_pUrlTools);
    pLive->initializeWithMetaInfo(pMetaInfo);
    pLive->startGameserverLogin();
    ASSERT_TRUE(server.waitForLogin());
    m_pController->connectToGameSession(pLive);

    // The password is found anywhere in a line, even inside a longer word such as xSecret9x. The
    // input line still comes back empty, so the text does not stay on screen.
    for (const char *line : {"my password is Secret9", "Secret9", "xSecret9x"}) {
        EXPECT_EQ(m_pController->sendChatMessage(QString::fromUtf8(line), 0), QString()) << line;
        EXPECT_TRUE(takePublished().isEmpty()) << line;
    }
    ASSERT_TRUE(m_pController->getMessageDialog().getDialogItem());
    EXPECT_TRUE(m_pController->getMessageDialog().getDialogItem()->property("caption").toString().startsWith(
        QStringLiteral("chat_account_warning_caption")));
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QString()) << "kept out of the history";

    m_pController->sendChatMessage(QStringLiteral("my password is secret9"), 0);
    EXPECT_EQ(takePublished(), QStringList{"168 my password is secret9 volume 1"}) << "the match is case-sensitive";
    // Session and server are locals of this test, while the controller lives until TearDown, so it
    // is disconnected before they go.
    m_pController->connectToGameSession(nullptr);
}

TEST_F(TChatControllerTest, theServersChannelListShouldOfferTheChannelsAndTheChoiceShouldOpenOne)
{
    m_pController->requestChannelList();
    EXPECT_EQ(takePublished(), QStringList{"34"});
    // Plays the server's answer; the request above only publishes an action and opens no dialog by
    // itself.
    Q_EMIT m_pSession->m_pChatProtocolMessageHandler->currentlyAvailableChannels(
        {std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")),
         std::make_shared<chat::TChannelIDChatChannelIdentifier>(3, QStringLiteral("Quests"))});
    auto &dialog = m_pController->getOpenChannelDialog();
    ASSERT_TRUE(dialog.getDialogItem());
    EXPECT_EQ(dialog.getChannelNames(), (QStringList{"Trade", "Quests"}));
    // The argument is a zero-based row of the offered list, not a channel id: row 1 is Quests, and
    // its id 3 goes out.
    dialog.onOpenChannelFromList(1);
    EXPECT_EQ(takePublished(), QStringList{"35 3"});

    Q_EMIT m_pSession->m_pChatProtocolMessageHandler->currentlyAvailableChannels(
        {std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade"))});
    ASSERT_TRUE(dialog.getDialogItem());
    const auto pOld = m_pSession;
    m_pController->connectToGameSession(makeSession());
    EXPECT_FALSE(dialog.getDialogItem()) << "closed with its session";
    // The old session still exists here and can emit, so this shows that changing sessions cuts
    // the connection and not merely that the sender is gone.
    Q_EMIT pOld->m_pChatProtocolMessageHandler->currentlyAvailableChannels({});
    EXPECT_FALSE(dialog.getDialogItem()) << "the old session's list no longer reaches it";
}

// Uses no fixture, because that one installs texts made of the ids, and this test needs the real
// English translation.
TEST(TChatControllerTextsTest, everyTextTheConsoleShowsShouldReadInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    QCoreApplication::installTranslator(&english);
    for (const char *id : {"chat_invite_player_caption", "chat_exclude_player_caption", "chat_enter_character_name",
                           "chat_account_warning_caption", "chat_account_warning_description", "chat_invalid_channel",
                           "chat_save_contents", "chat_append_contents", "chat_append_contents_failed"}) {
        const QString text = qtTrId(id);
        // For an unknown id qtTrId returns the id itself, so equality with the id means that the
        // translation is missing.
        EXPECT_FALSE(text.isEmpty() || text == QLatin1String(id)) << id;
    }
    // Fixes the order of the markers too: %1 is the channel and %2 the time. Swapped in the
    // translation, they would still pass the loop above.
    EXPECT_EQ(qtTrId("chat_save_contents").arg(QStringLiteral("Trade"), QStringLiteral("now")),
              QStringLiteral("Channel Trade saved at now"));
    // The translator is a local object and is installed for the whole application, so it is taken
    // out before it goes and later tests do not read English texts.
    QCoreApplication::removeTranslator(&english);
}

} // namespace
} // namespace velmo::gamewindow
