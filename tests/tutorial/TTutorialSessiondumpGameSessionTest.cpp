/*
 * Runs tutorial sessions against fake collaborators, ticking the playback by hand and comparing
 * the game actions, signals and uploads that come out with exact expectations. A test first fills
 * the fake files, because dump and hints are loaded before the session is connected, then builds
 * the session, which also attaches a recorder to its router. From there connecting enters tutorial
 * mode, ticks move the replay, and actions published for the player go through the same internal
 * router that the recorder listens to. Several tests clear the recorder between phases, so that
 * the next comparison covers one phase alone.
 */
#include <map>
#include <set>
#include <stdexcept>
#include <thread>
#include <gtest/gtest.h>
#include <QJsonObject>
#include <QSignalSpy>
#include "TutorialTestSupport.h"
#include "support/TGeneratedAppearances.h"
#include "support/THttpResponder.h"
#include "support/TLogCapture.h"
#include "support/TTempBaseLayout.h"
#include "support/TWire.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "config/TClientOptions.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChangeContextMenuEnabled.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionFinishedTutorialForCharacter.h"
#include "input/actions/TGameActionSwitchClientOptions.h"
#include "input/actions/TGameActionCreature.h"
#include "shared/TFileSystemHelper.h"
#include "game/TGameActionRouter.h"
#include "game/TPlayerData.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "game/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondumpwriter/TSessiondumpWriter.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"

namespace velmo::tutorial {
namespace {

using namespace input;
using sessiondumpwriter::TSessiondumpWriter;
using sessiondumpwriter::TSessiondumpWriterMetadata;
using test::TActionRecorder;

// Swaps in a factory that remembers the outfit descriptions it is asked for, so a test can read
// which outfit the session chose for the character. The override takes effect only once the base
// constructor has returned: a virtual call made inside that constructor would not reach it.
class TTestSession : public TTutorialSessiondumpGameSession
{
public:
    using TTutorialSessiondumpGameSession::TTutorialSessiondumpGameSession;
    std::shared_ptr<creatures::ICreatureOutfitFactory> getOutfitFactory() const override { return m_pOutfitFactory; }
    // Public so that tests can read m_Outfits after the replay. The default initializer gives the
    // inherited constructors a factory too.
    std::shared_ptr<test::TFakeOutfitFactory> m_pOutfitFactory = std::make_shared<test::TFakeOutfitFactory>();
};

/// A creature health message: the code, the creature id and the health in percent.
QByteArray creatureHealth(quint32 creatureId, quint8 percent)
{
    // The percent is one byte after a four-byte id, so a message is six bytes long.
    return testsupport::TWire().u8(140).u32(creatureId).u8(percent);
}

// The keys are replay times in milliseconds: the replay halts at 1000 until creature 7 is
// attacked, and the next hint is due at 2000. The two sexes differ in every outfit value except
// that each has its own addons as well, so a mixed-up choice would show.
constexpr const char *OneConditionHints = R"({
    "outfit": { "male": { "id": 128, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0 },
                "female": { "id": 136, "head": 5, "torso": 6, "legs": 7, "detail": 8, "addons": 3 } },
    "actions": {
        "1000": [ { "type": "CONDITION", "conditiontype": "ATTACK", "conditiondata": { "creatureid": 7 } } ],
        "2000": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialEnd" } ]
    } })";

// Holds the collaborators that a session shares with its test. Sessions are locals of the test
// bodies, so they are gone before the responder, the files and the temporary directory are
// destroyed.
class TTutorialSessiondumpGameSessionTest : public ::testing::Test
{
protected:
    TTutorialSessiondumpGameSessionTest()
    {
        // Progress uploads get a 200 with an empty JSON object unless a test sets another answer.
        m_Responder.setDefaultResponse({200, QByteArrayLiteral("{}")});
        TSessiondumpWriterMetadata metadata;
        metadata.m_Timestamp = 1700000000;
        TSessiondumpWriter writer(metadata);
        // Packets at 0 and 3000 leave a gap around the hint times 1000 and 2000, so a halt at a
        // hint cannot be confused with the arrival of a packet.
        writer.packet(0).serverMessage(creatureHealth(1, 100));
        writer.packet(3000).serverMessage(creatureHealth(3, 100));
        // This is only a template. A test that wants it copies it into m_pFiles->m_Data before
        // makeSession; with m_Data left empty, the fake loads the built-in tutorial instead.
        m_OwnData.m_Sessiondump = writer.data();
        m_OwnData.m_Hints = test::jsonDocument(OneConditionHints);
    }

    // Describes a female character, which decides the outfit that the end-to-end test expects. The
    // name and the session key come back in the upload bodies checked there, so a change here must
    // be made in those expectations too.
    std::shared_ptr<game::TTutorialSessiondumpGameSessionMetaInfo> metaInfo(double factor = 1.0) const
    {
        auto pMetaInfo = std::make_shared<game::TTutorialSessiondumpGameSessionMetaInfo>();
        pMetaInfo->m_DumpFileName = QStringLiteral("tutorial-sessiondump.dmp");
        pMetaInfo->m_TimeLapseFactor = factor;
        pMetaInfo->m_CharacterName = QStringLiteral("Lady Ariane");
        pMetaInfo->m_IsMale = false;
        pMetaInfo->m_ProgressUploadUrl = m_Responder.url(QStringLiteral("/progress"));
        pMetaInfo->m_SessionKey = QStringLiteral("session-key");
        return pMetaInfo;
    }
    // Builds an initialized but unconnected session and a fresh recorder for it. A second call
    // replaces the recorder, so in the tests that loop over cases each pass starts with an empty
    // list.
    std::shared_ptr<TTestSession> makeSession(double factor = 1.0)
    {
        auto pSession = std::make_shared<TTestSession>(m_pFiles, m_pAppearances,
            velmo::testsupport::generatedAppearanceInstanceFactory(m_pAppearances),
            m_pOptions, nullptr, nullptr);
        pSession->initializeWithMetaInfo(metaInfo(factor));
        // Attached after initialization and before connectSession, so the actions that enter
        // tutorial mode are recorded while anything published during initialization is not.
        m_pRecorder = std::make_unique<TActionRecorder>(pSession->getGameActionRouter());
        return pSession;
    }
    // Sends an action the way the player's input would arrive. The recorder listens to this same
    // internal router, so published actions appear in its list next to the session's own.
    static void publish(TTestSession &session, std::shared_ptr<IGameAction> pAction)
    {
        session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    /// Ticks as the client's timer does until the condition holds, at most ~5 s of real time.
    static bool tickUntil(TTestSession &session, const std::function<bool()> &condition)
    {
        // The condition is checked before each tick and once more on return, so after it first
        // holds it is called a second time. A condition with side effects, like the one that
        // follows the hints below, has to bear that.
        for (int i = 0; i < 1000 && !condition(); ++i) {
            session.advanceSessiondumpPlayback();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }
    // Gives the current hint only if the replay is really held by it. It returns null for no hint,
    // for a hint of another kind, and for a condition that is not in its waiting state.
    static std::shared_ptr<TSessiondumpHintCondition> waitingCondition(const TTestSession &session)
    {
        auto pCondition =
            std::dynamic_pointer_cast<TSessiondumpHintCondition>(session.getHintsProcessor()->getCurrentHint());
        return pCondition && pCondition->getState() == TSessiondumpHintCondition::StateWaiting ? pCondition : nullptr;
    }

    // Shared by the sessions of makeSession and the tests, which lets a test compare appearance
    // types by address.
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances = velmo::testsupport::loadGeneratedAppearances();
    testsupport::TTempBaseLayout m_Layout;
    testsupport::THttpResponder m_Responder;
    // Members are initialized in the order of their declaration: the files need the directory of
    // m_Layout, and m_pOptions needs the files. Moving one above what it depends on would read an
    // unconstructed member.
    std::shared_ptr<test::TFakeTutorialFiles> m_pFiles = std::make_shared<test::TFakeTutorialFiles>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    shared::TTutorialSessiondumpData m_OwnData;
    // Null until makeSession runs, so a test that builds its session directly has no recorder.
    std::unique_ptr<TActionRecorder> m_pRecorder;
};

// The type check comes late in initialization: the call throws, yet the player is already there.
TEST_F(TTutorialSessiondumpGameSessionTest, rejectsTheMetaInfoOfAPlainReplayAfterBuildingIt)
{
    TTestSession session(m_pFiles, velmo::testsupport::loadGeneratedAppearances(), velmo::testsupport::generatedAppearanceInstanceFactory(), m_pOptions, nullptr, nullptr);
    auto pMetaInfo = std::make_shared<game::TSessiondumpGameSessionMetaInfo>();
    try {
        session.initializeWithMetaInfo(pMetaInfo);
        // Reached only if nothing was thrown; FAIL leaves the test at once, so the check on the
        // player is not run.
        FAIL() << "no exception";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    EXPECT_TRUE(session.getSessiondumpPlayer());
}

// Covers two ways of failing to load: hints that are valid JSON but lack the outfits, and files
// that cannot be read at all. Neither may throw out of makeSession, and both must end the session
// with one disconnected signal.
TEST_F(TTutorialSessiondumpGameSessionTest, unreadableTutorialDataEndsTheSessionWithoutTutorialMode)
{
    struct TCase
    {
        const char *m_Name;
        std::optional<QJsonDocument> m_Hints;
    };
    // The missing data must stay the last case. It sets m_Unreadable, which is not reset and which
    // the fake checks before m_Data, so a case after it would never see its own hints.
    const TCase cases[] = {{"malformed hints", test::jsonDocument(R"({"outfit": {}, "actions": {}})")},
                           {"missing data", std::nullopt}};
    for (const TCase &testCase : cases) {
        SCOPED_TRACE(testCase.m_Name);
        if (testCase.m_Hints) {
            m_pFiles->m_Data = m_OwnData;
            m_pFiles->m_Data->m_Hints = *testCase.m_Hints;
        } else {
            m_pFiles->m_Unreadable = true;
        }
        // Capturing starts before the session is built, so the message is seen whether loading or
        // connecting logs it.
        testsupport::TLogCapture log;
        std::shared_ptr<TTestSession> pSession;
        ASSERT_NO_THROW(pSession = makeSession());
        // A spy counts only what is emitted after its construction, so both must exist before
        // connectSession.
        QSignalSpy connectedSpy(pSession.get(), &game::IGameSession::connected);
        QSignalSpy disconnectedSpy(pSession.get(), &game::IGameSession::disconnected);

        pSession->connectSession();
        // A tick after the failed connect must not end the session a second time; the count below
        // stays at 1.
        pSession->advanceSessiondumpPlayback();

        EXPECT_FALSE(pSession->getLoadError().isEmpty());
        EXPECT_EQ(connectedSpy.count(), 0);
        EXPECT_EQ(disconnectedSpy.count(), 1);
        // No tutorial mode, and no end of the tutorial: the character stays due for it.
        EXPECT_TRUE(m_pRecorder->types().empty());
        EXPECT_FALSE(log.messages().filter(QStringLiteral("the tutorial cannot run")).isEmpty());
    }
}

TEST_F(TTutorialSessiondumpGameSessionTest, haltsAtAConditionUntilThePlayerMeetsIt)
{
    m_pFiles->m_Data = m_OwnData;
    auto pSession = makeSession();
    QSignalSpy pausedSpy(pSession->getSessiondumpPlayer().get(), &sessiondump::TSessiondumpPlayer::paused);
    pSession->connectSession();
    // What the mode switch publishes reaches the router while it still delivers the switch.
    EXPECT_EQ(m_pRecorder->types(),
              (std::vector<int>{GameActionTypeSwitchClientOptions, GameActionTypeChangeContextMenuEnabled,
                                GameActionTypeChangeTutorialModeEnabled}));
    m_pRecorder->clear();

    // The next packet lies past the hint, so the replay jumps to the hint at once.
    pSession->advanceSessiondumpPlayback();
    // The first tick goes from 0 to the hint at 1000, neither staying at the first packet nor
    // running on to the one at 3000.
    EXPECT_EQ(pSession->getSessiondumpPlayer()->getElapsedTime(), 1000);
    ASSERT_TRUE(waitingCondition(*pSession));
    EXPECT_EQ(m_pRecorder->types(),
              (std::vector<int>{GameActionTypeAddGUITutorialMarker, GameActionTypeAddGUITutorialMarker,
                                GameActionTypeAddHintAtTutorialMarker}));

    // Waiting: the replay stands still while the session's own time runs on.
    const qint64 sessionTimeBefore = pSession->getCurrentTime().count();
    const int pausesBefore = pausedSpy.count();
    // Lets the clock move by a measurable amount; without it the two session times could be equal.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    pSession->advanceSessiondumpPlayback();
    EXPECT_EQ(pSession->getSessiondumpPlayer()->getElapsedTime(), 1000);
    EXPECT_GT(pSession->getCurrentTime().count(), sessionTimeBefore);
    EXPECT_GT(pausedSpy.count(), pausesBefore);

    m_pRecorder->clear();
    // The right action on the wrong creature: the condition asks for 7, so attacking 8 has to
    // leave it waiting.
    publish(*pSession, std::make_shared<TGameActionCreature>(GameActionTypeAttack, 8));
    pSession->advanceSessiondumpPlayback();
    EXPECT_TRUE(waitingCondition(*pSession)) << "another creature does not meet it";

    publish(*pSession, std::make_shared<TGameActionCreature>(GameActionTypeAttack, 7));
    pSession->advanceSessiondumpPlayback();
    // Both attacks are listed because publish goes through the recorded router. The markers are
    // removed once, after the second attack; a removal caused by the wrong creature would stand
    // between the two.
    EXPECT_EQ(m_pRecorder->types(),
              (std::vector<int>{GameActionTypeAttack, GameActionTypeAttack, GameActionTypeRemoveAllTutorialMarkers}));
    // Meeting the condition at 1000 makes the hint at 2000 the current one.
    EXPECT_EQ(pSession->getHintsProcessor()->getCurrentHint()->getTimestamp(), 2000);
}

TEST_F(TTutorialSessiondumpGameSessionTest, channelSwitchHintsOpenTheServerLogOrTheLocalChat)
{
    m_pFiles->m_Data = m_OwnData;
    // Two hints share the time 1000 and are expected in array order: 131070 gives the server log,
    // 0 the local chat.
    m_pFiles->m_Data->m_Hints = test::jsonDocument(R"({
        "outfit": { "male": { "id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 },
                    "female": { "id": 2, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 } },
        "actions": { "1000": [ { "type": "SWITCH_CHANNEL", "channelid": 131070 },
                               { "type": "SWITCH_CHANNEL", "channelid": 0 } ] } })");
    auto pSession = makeSession();
    pSession->connectSession();
    m_pRecorder->clear();

    // One tick is enough for both hints, since neither waits for the player.
    pSession->advanceSessiondumpPlayback();

    const auto switches = m_pRecorder->ofType<TGameActionChatChannel>(GameActionTypeOpenChatChannel);
    // The size and the null checks are assertions that stop the test, because the lines after them
    // index the list and dereference the identifiers.
    ASSERT_EQ(switches.size(), 2u);
    ASSERT_TRUE(switches[0]->getChannelIdentifier() && switches[1]->getChannelIdentifier());
    EXPECT_EQ(*switches[0]->getChannelIdentifier(), chat::TServerLogChannelIdentifier());
    EXPECT_EQ(*switches[1]->getChannelIdentifier(), chat::TLocalChatChannelIdentifier());
}

// Whether the replay plays to its end or is let go before it (a Cancel, another session in its
// place: neither emits disconnected()), tutorial mode is left, once.
TEST_F(TTutorialSessiondumpGameSessionTest, theEndOfTheReplayOrLettingItGoLeavesTutorialModeOnce)
{
    m_pFiles->m_Data = m_OwnData;
    // Without actions no hint can halt the replay, so it runs to its last packet with no input
    // from the test.
    m_pFiles->m_Data->m_Hints = test::jsonDocument(R"({
        "outfit": { "male": { "id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 },
                    "female": { "id": 2, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 } },
        "actions": {} })");
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go" : "played to its end");
        auto pSession = makeSession(50.0);
        QSignalSpy disconnectedSpy(pSession.get(), &game::IGameSession::disconnected);
        pSession->connectSession();
        // Drops the actions that entered tutorial mode, leaving only those that leave it for the
        // comparison below.
        m_pRecorder->clear();

        if (letGo) {
            // One tick first, so that the replay is let go while under way, not before it has
            // started.
            pSession->advanceSessiondumpPlayback();
            pSession->disconnectSession();
        } else {
            ASSERT_TRUE(tickUntil(*pSession, [&] { return disconnectedSpy.count() > 0; }));
            // Further ticks of the client's timer neither resume nor end the replay again.
            for (int i = 0; i < 5; ++i) {
                pSession->advanceSessiondumpPlayback();
            }
        }
        // For the replay let go this is the second call, and for the finished one it comes after
        // its own end. Either way the list below must still hold a single set of leaving actions.
        pSession->disconnectSession();
        EXPECT_EQ(disconnectedSpy.count(), letGo ? 0 : 1);
        EXPECT_EQ(m_pRecorder->types(),
                  (std::vector<int>{GameActionTypeChangeContextMenuEnabled, GameActionTypeSwitchClientOptions,
                                    GameActionTypeChangeTutorialModeEnabled}));
        const auto switches = m_pRecorder->ofType<TGameActionSwitchClientOptions>(GameActionTypeSwitchClientOptions);
        // The type codes are the same on entering and on leaving, so the target mode is what
        // proves the direction of the switch.
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches.at(0)->getTargetMode(), config::ClientOptionsModeNormal);
    }
}

// The recorded tutorial sends the player's values as a server does at login, in keeping with the
// recorded creature: the newcomer starts at full health, with a level, mana, capacity and soul.
TEST_F(TTutorialSessiondumpGameSessionTest, theBuiltInTutorialsPlayerStartsAtFullHealthWithALevel)
{
    // m_Data is left empty here, so the session plays the built-in tutorial.
    auto pSession = makeSession();
    pSession->connectSession();
    // Stopping at the first condition means the opening packets have been played and the player
    // has not acted yet.
    ASSERT_TRUE(tickUntil(*pSession, [&] { return waitingCondition(*pSession) != nullptr; }));

    const auto pPlayer = pSession->getCreatureStorage()->getPlayerCreature();
    ASSERT_TRUE(pPlayer);
    const auto pData = pSession->getPlayerData();
    EXPECT_GT(pData->getMaxHealth(), 0);
    EXPECT_EQ(pData->getHealth(), pData->getMaxHealth());
    // The player data and the stored creature hold the health separately; the two must agree.
    EXPECT_EQ(pData->getHealthPercent(), pPlayer->getHealthPercent());
    EXPECT_GT(pData->getLevel(), 0);
    EXPECT_GT(pData->getMaxMana(), 0);
    EXPECT_GT(pData->getFreeCapacity(), 0U);
    EXPECT_GT(pData->getSoulPoints(), 0);
}

// Plays the whole built-in tutorial by answering each halt with the very action it expects, then
// checks what the recording left behind: figures, chest, name, outfit, finishing action and
// uploaded progress.
TEST_F(TTutorialSessiondumpGameSessionTest, theBuiltInTutorialPlaysToItsEndForAPlayerWhoFollowsEveryHint)
{
    auto pSession = makeSession(100.0);
    // The hints are there before connectSession, and a load error is printed as the reason if they
    // are not.
    ASSERT_TRUE(pSession->getHints()) << pSession->getLoadError().toStdString();
    // A set, so repeated kinds count once and their order does not matter.
    std::set<int> conditionKinds;
    for (const auto &pHint : pSession->getHints()->getHints()) {
        if (const auto pCondition = std::dynamic_pointer_cast<TSessiondumpHintCondition>(pHint)) {
            conditionKinds.insert(pCondition->getExpectedGameAction()->getType());
        }
    }
    // A multi-use object's use always becomes a use-with, so the knife has no plain-use step.
    EXPECT_EQ(conditionKinds,
              (std::set<int>{GameActionTypeUseWith, GameActionTypeOpenInNewWindow,
                             GameActionTypeAttack, GameActionTypeMoveObject, GameActionTypePlayerMovementIntent,
                             GameActionTypeStartTalkingToNPC, GameActionTypeSendChatMessageToNpc}));
    QSignalSpy connectedSpy(pSession.get(), &game::IGameSession::connected);
    QSignalSpy disconnectedSpy(pSession.get(), &game::IGameSession::disconnected);

    // The outfit type each creature of the recording is drawn with.
    const auto figureOf = [&](quint32 creatureId) -> const appearances::TAppearanceType * {
        const auto pCreature = pSession->getCreatureStorage()->getCreature(creatureId);
        const auto pOutfit = pCreature ? std::dynamic_pointer_cast<appearances::TAppearanceInstance>(
                                             pCreature->getOutfitInstance())
                                       : nullptr;
        return pOutfit ? pOutfit->getAppearanceType() : nullptr;
    };
    // Both ids have to match those in the built-in dump; otherwise no figure is found and the
    // check on figures fails.
    constexpr quint32 Guide = 0x40000001;
    constexpr quint32 Rat = 0x40000002;
    std::map<quint32, const appearances::TAppearanceType *> figures;

    pSession->connectSession();
    int conditionsMet = 0;
    ASSERT_TRUE(tickUntil(*pSession, [&] {
        if (const auto pCondition = waitingCondition(*pSession)) {
            // The figures are looked up at the first halt, since later packets may change or
            // remove a creature.
            if (conditionsMet == 0) {
                figures = {{Guide, figureOf(Guide)}, {Rat, figureOf(Rat)}};
            }
            // The expected action itself is published, so it meets the condition by construction.
            // If the condition were still waiting after the next tick, it would be counted again
            // and the total of 7 would not hold.
            publish(*pSession, pCondition->getExpectedGameAction());
            ++conditionsMet;
        }
        return disconnectedSpy.count() > 0;
    }));
    EXPECT_EQ(connectedSpy.count(), 1);
    EXPECT_EQ(conditionsMet, 7);

    // Every creature has a figure of the catalogue, none the invisible stand-in for an unknown one.
    for (const auto &[creatureId, pFigure] : figures) {
        bool known = false;
        try {
            // Having an id is not enough: the figure must be the catalogue's own entry, hence the
            // comparison by address. A lookup that throws leaves known false.
            known = pFigure &&
                    &m_pAppearances->getAppearanceType(appearances::EAppearanceCategory::Outfit, pFigure->getId()) ==
                        pFigure;
        } catch (const std::invalid_argument &) {
        }
        EXPECT_TRUE(known) << "creature " << creatureId << " has no figure";
    }

    // The knife, dragged into the hand, has left the opened chest.
    const auto pChest = pSession->getContainerStorage()->getContainer(0);
    ASSERT_TRUE(pChest);
    EXPECT_TRUE(pChest->getObjects().empty()) << pChest->getObjects().size() << " objects left in the chest";
    // The character's outfit for her sex is in the catalogue too.
    for (const auto &outfit : pSession->m_pOutfitFactory->m_Outfits) {
        EXPECT_NO_THROW(m_pAppearances->getAppearanceType(appearances::EAppearanceCategory::Outfit,
                                                          outfit.outfit_type_id()));
    }

    // The recorded character carries the player's name and the outfit for her sex.
    const auto pPlayer = pSession->getCreatureStorage()->getPlayerCreature();
    ASSERT_TRUE(pPlayer);
    EXPECT_EQ(pPlayer->getName(), QStringLiteral("Lady Ariane"));
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(pSession->m_pOutfitFactory->m_Outfits.empty());
    // The meta info says the character is not male, so 136 is the female outfit of the built-in
    // hints.
    EXPECT_EQ(pSession->m_pOutfitFactory->m_Outfits.back().outfit_type_id(), 136u);
    EXPECT_EQ(pPlayer->getOutfitInstance() != nullptr, true);

    const auto finished =
        m_pRecorder->ofType<TGameActionFinishedTutorialForCharacter>(GameActionTypeFinishedTutorialForCharacter);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished.at(0)->getCharacterName(), QStringLiteral("Lady Ariane"));

    // Every step up to the end is reported; the one the skip jumps over is not.
    ASSERT_TRUE(m_Responder.waitForRequests(5));
    // A list and not a set, so a step reported twice would show in the joined text.
    QStringList reported;
    for (const auto &request : m_Responder.requests()) {
        const QJsonObject body = QJsonDocument::fromJson(request.m_Body).object();
        EXPECT_EQ(body.value(QStringLiteral("clientsessionid")).toString(), QStringLiteral("session-key"));
        EXPECT_EQ(body.value(QStringLiteral("charactername")).toString(), QStringLiteral("Lady Ariane"));
        reported << body.value(QStringLiteral("progress")).toString();
    }
    // Each report travels on a request of its own, so they may arrive in any order.
    reported.sort();
    EXPECT_EQ(reported.join(QLatin1Char(' ')).toStdString(),
              "DefeatedRat TalkedToGuide TutorialEnd TutorialStart UsedObjects");
}

} // namespace
} // namespace velmo::tutorial
