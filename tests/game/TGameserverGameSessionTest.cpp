/*
 * Drives the live game session over a real socket against a test server owned by the fixture.
 * Helpers write server messages byte by byte, the server sends them, and the session's connection
 * decodes them and passes them to the handlers, which update the storages and emit signals; the
 * tests then check those and the client messages the server recorded. Two kinds of time run side
 * by side: the session reads a manual clock that moves only when told, while network traffic needs
 * the event loop, which the waiting helpers turn. The fixture builds an initialised session, and a
 * test then logs it in, sends the login success and only afterwards the map and player data. Spies
 * have to be in place before the step they watch, since they record nothing from before their
 * construction.
 */
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTcpSocket>
#include "support/TGeneratedAppearances.h"
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TSpecialObjectsOnWire.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTestGameserverKey.h"
#include "support/TTestServerMetaInfo.h"
#include "support/TWire.h"
#include "config/TClientOptions.h"
#include "network/TGameserverEncryptedConnection.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementTween.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionToggleMounted.h"
#include "input/actions/TGameActionLook.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "game/TGameActionRouter.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TPlayerData.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "store/TStoreStorage.h"

namespace velmo::game {
namespace {

using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;
using worldmap::TWorldMapCoordinate;

// The login success and the map must both name this id: that is how the session knows which
// creature on the map is its player.
constexpr quint32 PlayerId = 0x10000001;
constexpr quint32 OtherId = 0x40000002;

// Client message types as the test server records them.
constexpr int EnterWorld = 15;
// Ping is what the client sends of its own accord, PingBack its answer to a ping of the server.
// The server's ping is byte 29 as well, but the two directions number their messages separately.
constexpr int Ping = 29;
constexpr int PingBack = 30;
constexpr int GoNorth = 101;
constexpr int SetTactics = 160;
constexpr int Attack = 161;
constexpr int InspectPlayer = 206;
constexpr int Mount = 212;
constexpr int Look = 140;
constexpr int QuitGame = 20;
constexpr int Cancel = 190;

/// A creature the client has not seen: removal id 0, then every field of the record.
TWire &newCreature(TWire &wire, quint32 id, const std::string &name)
{
    // The order and width of these fields are the wire format. Nothing separates the fields, so
    // one left out or written too wide shifts everything behind it, up to the rest of the map.
    wire.u16(97).u32(0).u32(id).u8(0).str(name);
    wire.u8(100).u8(2);                          // health, direction
    wire.u16(128).u8(0).u8(0).u8(0).u8(0).u8(0); // outfit: type, head, torso, legs, detail, addons
    wire.u16(0).u8(0).u8(0).u16(220);            // mount, light intensity and colour, speed
    wire.u8(0).u8(0).u8(0).u8(0);                // skull, party, guild, type
    wire.u8(0).u8(0).u8(0).u16(0);               // speech category, mark colour, inspection, PvP helpers
    return wire.u8(1);                           // unpassable
}

/// Fields the server leaves undescribed (the map keeps no field for them), each run up to 256.
void skippedFields(TWire &wire, int count)
{
    // Each pair of bytes covers skip + 1 fields, which is why the count drops by one more than the
    // byte written. For 1876 fields that makes seven pairs with skip 255 (1792 fields) and one
    // with skip 83 for the last 84. A count of 0 writes nothing.
    while (count > 0) {
        const int skip = qMin(count - 1, 255);
        wire.u8(static_cast<quint64>(skip)).u8(0xFF);
        count -= skip + 1;
    }
}

/// The full map around (100, 100, 7): 18 x 14 fields on floors 7 down to 0, the deepest read
/// first and x outer, y inner from (92, 94). The columns x 100 and 101 of floor 7 are described
/// (empty), with the player on the centre and another creature south of it; the rest is skipped.
QByteArray fullMap()
{
    // Field indexes within the first floor written, floor 7. Eight columns of 14 lie west of x
    // 100, so that column starts at 112; y 100 is six below y 94, so the player is at 118 and the
    // field south of it is 119. Ten columns, 140 fields, reach to the end of x 101.
    constexpr int ColumnX100 = 8 * 14;
    constexpr int PlayerField = ColumnX100 + 6;
    constexpr int AfterColumnX101 = 10 * 14;
    constexpr int FieldCount = 18 * 14 * 8;
    TWire wire{100};
    wire.coord(100, 100, 7);
    skippedFields(wire, ColumnX100);
    for (int field = ColumnX100; field < AfterColumnX101; ++field) {
        // Every described field opens with these two zero bytes, also when no object follows, so
        // an empty field differs from a skipped one.
        wire.u16(0);
        if (field == PlayerField) {
            newCreature(wire, PlayerId, "Tester");
        } else if (field == PlayerField + 1) {
            newCreature(wire, OtherId, "Rat");
        }
        // The same end mark as in skippedFields() with a skip of 0: the next field follows
        // directly.
        wire.u16(0xFF00);
    }
    // All that is left of the 2016 fields, 2016 - 140 = 1876: the rest of floor 7 and the seven
    // floors above it. The total has to come out exactly, or the reader would take bytes of the
    // next message for fields.
    skippedFields(wire, FieldCount - AfterColumnX101);
    return wire;
}

// Only health, experience and level vary, since these are what the tests read back; the other
// values are fixed fillers that keep the layout complete. The code 160 is a server message here
// and has nothing to do with the client's SetTactics, which has the same number.
QByteArray playerDataCurrent(quint16 health, quint64 experience, quint16 level)
{
    TWire wire{160};
    wire.u16(health).u16(200).u32(40000).u32(45000).u64(experience).u16(level).u8(37);
    wire.u16(100).u16(100).u16(100).u16(100).u16(100); // experience gain components
    wire.u16(50).u16(60).u8(3).u8(3).u8(10).u8(100);   // mana, max mana, magic level, soul
    wire.u16(2520).u16(220).u16(0).u16(0).u16(0).u8(0);
    return wire;
}

QByteArray moveCreature(quint32 id, quint64 x, quint64 y, quint64 z)
{
    // The creature is named by its id behind the 0xFFFF, so a test gives only the destination and
    // need not say where the creature stands now.
    return TWire{109}.u16(0xFFFF).u32(id).coord(x, y, z);
}

/// The walk, telling which pings it hears of going out and answered.
class TPingHearingWalk : public input::TPlayerMovementIntentHandler
{
public:
    using TPlayerMovementIntentHandler::TPlayerMovementIntentHandler;
    // Notes the call before passing it on, so the list keeps the order in which the session calls,
    // whatever the base class does in response. The base is still called, so the walk works as
    // usual.
    void onPingSent(shared::TMilliseconds At) override
    {
        m_Heard.push_back("sent@" + std::to_string(At.count()));
        TPlayerMovementIntentHandler::onPingSent(At);
    }
    void onPingAnswered(shared::TMilliseconds SentAt, shared::TMilliseconds EndsUpTo) override
    {
        // Records when the answered ping was sent, not when the answer came. A pair such as
        // "sent@100" and "answered:100" therefore belongs to the same ping.
        m_Heard.push_back("answered:" + std::to_string(SentAt.count()));
        TPlayerMovementIntentHandler::onPingAnswered(SentAt, EndsUpTo);
    }
    std::vector<std::string> m_Heard;
};

/// The live session on a clock the test moves, with its inner parts in reach.
class TTestSession : public TGameserverGameSession
{
public:
    using TGameserverGameSession::getProtocolMessageQueue;
    using TGameserverGameSession::m_MovementTimer;
    using TGameserverGameSession::m_pAuthenticationInfo;
    using TGameserverGameSession::m_pConnection;
    using TGameserverGameSession::m_pLoginProtocolMessageHandler;
    using TGameserverGameSession::requestMovementCallback;
    using TGameserverGameSession::TGameserverGameSession;
    std::shared_ptr<shared::IClockService> getClockService() const override { return m_pClock; }
    // Replaces only the class of the walk: it gets the session's own clock, options and storages.
    // The session receives the same object that the test keeps in m_pWalk, so signals emitted on
    // it by a test take the session's real connections.
    std::shared_ptr<input::TPlayerMovementIntentHandler>
    makePlayerMovementIntentHandler(const input::TPlayerMovementIntentHandlerConfiguration &Configuration) override
    {
        m_pWalk = std::make_shared<TPingHearingWalk>(Configuration, m_pClientOptions, getClockService(),
                                                          m_pWorldMapStorage, m_pTextStorage, m_pCreatureStorage,
                                                          m_pCreatureMovementSpeedCalculator);
        return m_pWalk;
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TPingHearingWalk> m_pWalk;
};

class TGameserverGameSessionTest : public ::testing::Test
{
protected:
    // Points at the fixture's server, so m_Server must exist before this is called. The session
    // key and the version 4242 are recognisable values that the login test expects to find again
    // on the server's side.
    std::shared_ptr<TGameserverGameSessionMetaInfo> metaInfo() const
    {
        auto pMetaInfo = testsupport::testServerMetaInfo(m_Server);
        pMetaInfo->m_LoginCredentials.m_Password = QStringLiteral("secret");
        pMetaInfo->m_LoginCredentials.m_SessionKey = QStringLiteral("session-key-0123456789");
        pMetaInfo->m_ContentCatalogVersion = 4242;
        return pMetaInfo;
    }
    // Returns a session that is already initialised. Meta info of the wrong type makes the
    // initialisation throw, so the test of that case builds its session by hand.
    std::shared_ptr<TTestSession> makeSession(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
    {
        // One catalogue behind the session and its instance factory, as in the client.
        const auto pAppearances = testsupport::loadGeneratedAppearances();
        auto pSession = std::make_shared<TTestSession>(
            m_pFiles, pAppearances, testsupport::generatedAppearanceInstanceFactory(pAppearances), m_pOptions, nullptr,
            nullptr);
        pSession->initializeWithMetaInfo(std::move(pMetaInfo));
        return pSession;
    }
    /// What the client core does with a new live session, up to the server's reading the login.
    void logIn()
    {
        m_pSession->startGameserverLogin();
        m_pSession->connectSession();
        // A failed ASSERT leaves only this helper, not the test that called it, and needs a
        // function returning void; that is why the helpers with such checks return nothing.
        ASSERT_TRUE(m_Server.waitForLogin());
    }
    void logInAndSucceed()
    {
        logIn();
        m_Server.sendMessages(TTestGameServer::loginSuccessMessage(PlayerId));
        // The login handler hears the login success after the creature, player and game handlers,
        // as a test below shows. Once it says logged in, the others have had the message too.
        ASSERT_TRUE(waitUntil([this] { return m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    }
    // Takes an absolute time, not a step, and sets the clock first so that the frame already sees
    // it. Nothing here turns the event loop: what the frame sends is answered only during a later
    // wait.
    void frameAt(qint64 milliseconds)
    {
        m_pSession->m_pClock->setMilliseconds(milliseconds);
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    }
    /// The types of the client messages the server read from the given one on.
    QList<int> clientMessagesFrom(int first) const { return m_Server.clientMessageTypes().mid(first); }
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        // Goes straight to the internal router, so a test needs no key press or mouse click to set
        // off an action.
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    // Gives null as long as the storage has no creature with this id, which lets tests wait for
    // one to appear.
    std::shared_ptr<creatures::TCreature> creature(quint32 id) const
    {
        return m_pSession->getCreatureStorage()->getCreature(id);
    }

    // The server comes first and the session last, because the session's initialiser calls
    // metaInfo() and makeSession(), which use the server, the files and the options. Destruction
    // runs the other way round, so the session is gone before anything it was built from.
    TTestGameServer m_Server;
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    std::shared_ptr<TTestSession> m_pSession = makeSession(metaInfo());
};

TEST_F(TGameserverGameSessionTest, aLiveSessionShouldLogInEnterTheWorldAndKeepItsStoragesCurrent)
{
    QSignalSpy connected(m_pSession.get(), &IGameSession::connected);
    QSignalSpy challenges(m_pSession.get(), &IGameSession::gameLoginChallengeMessage);
    QSignalSpy logins(m_pSession.get(), &IGameSession::gameLoginSuccessful);
    int playersAdded = 0;
    QObject::connect(m_pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage, m_pSession.get(),
                     [&playersAdded] { ++playersAdded; });
    QSignalSpy expected(m_pSession.get(), &IGameSession::expectDisconnect);
    QSignalSpy disconnected(m_pSession.get(), &IGameSession::disconnected);
    QSignalSpy errors(m_pSession.get(), &IGameSession::connectionError);
    // Has to be set before the login, because the client sends both values back in it; the checks
    // below look for exactly these two.
    m_Server.setChallenge(0xDEADBEEF, 7);

    // Connect, world line, challenge, login with the RSA block.
    logIn();
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(challenges.count(), 1);
    EXPECT_EQ(m_Server.worldLine(), QByteArray("Testworld"));
    EXPECT_EQ(m_Server.login().m_CharacterName, QStringLiteral("Tester"));
    EXPECT_EQ(m_Server.login().m_SessionKey, QStringLiteral("session-key-0123456789"));
    EXPECT_EQ(m_Server.login().m_ChallengeWord, 0xDEADBEEFu);
    EXPECT_EQ(m_Server.login().m_ChallengeByte, 7);
    EXPECT_EQ(m_Server.login().m_ContentVersion, 4242);
    // The client passes this key to the server within the login. Both ends must hold the same one,
    // or nothing encrypted after this point could be read.
    EXPECT_EQ(m_Server.login().m_XteaKey, m_pSession->m_pAuthenticationInfo->getXteaKey());

    // Login success and the pending state: the session enters the world, from here on in XTEA.
    m_Server.sendMessages(TWire().bytes(TTestGameServer::loginSuccessMessage(PlayerId)).u8(10));
    ASSERT_TRUE(m_Server.waitForClientMessages(1));
    EXPECT_EQ(m_Server.clientMessageTypes(), QList<int>{EnterWorld});
    EXPECT_EQ(logins.count(), 1);
    ASSERT_EQ(expected.count(), 1);
    EXPECT_FALSE(expected.at(0).at(0).toBool()) << "a disconnect now would come unasked";
    EXPECT_EQ(m_pSession->getCreatureStorage()->getPlayerCreatureId(), PlayerId);

    // The map, the player's data and the world entered.
    m_Server.sendMessages(TWire().bytes(fullMap()).bytes(playerDataCurrent(180, 4200, 8)).u8(15));
    // The server counts from the start of the connection: EnterWorld was the first message, and
    // the tactics and the inspection are the two set off by the world entered, byte 15.
    ASSERT_TRUE(m_Server.waitForClientMessages(3));
    EXPECT_EQ(clientMessagesFrom(1), (QList<int>{SetTactics, InspectPlayer})) << "the tactics of the options";
    EXPECT_EQ(playersAdded, 1);
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getName(), QStringLiteral("Tester"));
    EXPECT_EQ(pPlayer->getPosition(), TWorldMapCoordinate(100, 100, 7));
    ASSERT_NE(creature(OtherId), nullptr);
    EXPECT_EQ(creature(OtherId)->getPosition(), TWorldMapCoordinate(100, 101, 7));
    EXPECT_EQ(m_pSession->getWorldMapStorage()->getStoredVolume().getOrigin(), TWorldMapCoordinate(99, 101, 0));
    EXPECT_TRUE(m_pSession->getWorldMapStorage()->hasField({101, 94, 7}));
    EXPECT_FALSE(m_pSession->getWorldMapStorage()->hasField({92, 95, 7})) << "skipped";
    EXPECT_EQ(m_pSession->getPlayerData()->getHealth(), 180);
    EXPECT_EQ(m_pSession->getPlayerData()->getExperience(), 4200u);
    EXPECT_EQ(m_pSession->getPlayerData()->getLevel(), 8);

    // Creature moves, one of a creature nobody knows, and a text no module listens to yet: the
    // unknown one costs only itself.
    testsupport::TLogCapture log;
    m_Server.sendMessages(TWire()
                              .bytes(moveCreature(OtherId, 101, 101, 7))
                              .bytes(moveCreature(5, 101, 100, 7))
                              .u8(180)
                              .u8(17)
                              .str("Welcome to Testworld.")
                              .bytes(moveCreature(PlayerId, 101, 100, 7)));
    // The player's move is the last message sent, and messages are handled in order. Once it
    // shows, the three before it have been dealt with, so the checks below need no wait of their
    // own.
    ASSERT_TRUE(waitUntil([&] { return pPlayer->getPosition() == TWorldMapCoordinate(101, 100, 7); }))
        << log.warnings().join('\n').toStdString();
    EXPECT_EQ(creature(OtherId)->getPosition(), TWorldMapCoordinate(101, 101, 7));
    // The rat stands on the map through the factory's placeholder and glides with its own tween.
    EXPECT_NE(std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(
                  creature(OtherId)->getPlaceholderInstance()),
              nullptr);
    const auto pTween = std::dynamic_pointer_cast<creatures::TCreatureMovementTween>(creature(OtherId)->getMovementTween());
    ASSERT_NE(pTween, nullptr);
    // The tween runs from the field the map gave the rat to the one the move named, one step east.
    EXPECT_EQ(pTween->getOrigin(), TWorldMapCoordinate(100, 101, 7));
    EXPECT_EQ(pTween->getDestination(), TWorldMapCoordinate(101, 101, 7));
    EXPECT_FALSE(log.warnings().join('\n').contains(QStringLiteral("Placeholder")));
    EXPECT_TRUE(log.criticals().join('\n').contains(QStringLiteral("no creature with id 5 found")));
    // A message that reads well but names an unknown creature ends in the log. Only one that
    // cannot be read raises this signal and ends the connection, as the fault cases further down
    // show.
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(0).toString().toStdString();

    // Requests: a step, an attack and mounting reach the server.
    m_pSession->getPlayerProtocolMessageHandler()->sendGoNorthMessage();
    publish(std::make_shared<input::TGameActionCreature>(input::GameActionTypeAttack, OtherId));
    publish(std::make_shared<input::TGameActionToggleMounted>());
    // Three messages were there before, so six means that all three requests have arrived.
    ASSERT_TRUE(m_Server.waitForClientMessages(6));
    EXPECT_EQ(clientMessagesFrom(3), (QList<int>{GoNorth, Attack, Mount}));

    // The server goes away: disconnected, and no ping is tried into the closed connection.
    m_Server.closeClient();
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
    // Created after the disconnect, so it counts only what the session tries to send from here on.
    // The frame at 30 seconds is the first of this test, and on a live connection a frame is what
    // sends the keep-alive ping.
    QSignalSpy sent(m_pSession->getProtocolMessageQueue().get(),
                    &protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    QSignalSpy timeouts(m_pSession.get(), &IGameSession::pingTimeout);
    frameAt(30000);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(timeouts.isEmpty());
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

// The player's data directly behind the objects is the real check on their length. If one object
// took a byte too many or too few, the next message would begin at the wrong place, and level 9
// would never arrive.
TEST_F(TGameserverGameSessionTest, objectsWithAnExtraByteShouldBeReadByTheCataloguesSetsAndLeaveTheNextMessageIntact)
{
    std::vector<protobuf::protocol::AppearanceInstance> objects;
    // Connected before the login, so no message is missed. The listener sees each message as
    // decoded, before the test looks at any storage.
    QObject::connect(m_pSession->getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::receivedMessage,
                     m_pSession.get(), [&objects](std::shared_ptr<protobuf::protocol::GameserverMessage> pMessage) {
                         const auto read = testsupport::TSpecialObjectsOnWire::objectsOf(*pMessage);
                         objects.insert(objects.end(), read.begin(), read.end());
                     });
    logInAndSucceed();
    m_Server.sendMessages(fullMap());
    // The player exists only once the map has been read, so the field sent next falls into a map
    // that is already known.
    ASSERT_TRUE(waitUntil([this] { return m_pSession->getPlayerCreature().lock() != nullptr; }));

    // One frame: the field and then the player's data.
    const QByteArray field = testsupport::TSpecialObjectsOnWire::fieldData(101, 100, 7);
    m_Server.sendMessages(TWire().bytes(field).bytes(playerDataCurrent(170, 4300, 9)));
    ASSERT_TRUE(waitUntil([this] { return m_pSession->getPlayerData()->getLevel() == 9; }));
    testsupport::TSpecialObjectsOnWire::expectRead(objects);
    EXPECT_EQ(m_pSession->getPlayerData()->getHealth(), 170);
    EXPECT_EQ(m_pSession->getPlayerData()->getExperience(), 4300u);
}

TEST_F(TGameserverGameSessionTest, pingsShouldRunOnlyWhileLoggedInAndTimeTheLatencyFromEachLoginSuccess)
{
    QSignalSpy timeouts(m_pSession.get(), &IGameSession::pingTimeout);
    // Only the login is sent here, not its success, so two frames 20 seconds apart must leave the
    // session without a ping and without a timeout.
    logIn();
    frameAt(0);
    frameAt(20000);
    EXPECT_TRUE(timeouts.isEmpty()) << "no ping check before the login success";

    m_pSession->m_pClock->setMilliseconds(30000);
    m_Server.sendMessages(TTestGameServer::loginSuccessMessage(PlayerId));
    ASSERT_TRUE(waitUntil([this] { return m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    EXPECT_EQ(m_pSession->getLatency().count(), 0);
    frameAt(30000);
    // The ping left with the frame at 30000, but its answer can be read only when the wait turns
    // the event loop. By then the clock shows 30080, so the latency comes out as 80. Moving the
    // clock after the wait would give another figure.
    m_pSession->m_pClock->setMilliseconds(30080);
    ASSERT_TRUE(waitUntil([this] { return m_pSession->getLatency().count() != 0; }));
    EXPECT_EQ(m_pSession->getLatency().count(), 80);
    // A single ping in all: the two frames before the login success sent none.
    EXPECT_EQ(m_Server.clientMessageTypes(), QList<int>{Ping});

    // The next login success starts the reading over.
    m_Server.sendMessages(TTestGameServer::loginSuccessMessage(PlayerId));
    // The reading falls from 80 back to 0 without any new ping, so only the login success can have
    // caused it.
    ASSERT_TRUE(waitUntil([this] { return m_pSession->getLatency().count() == 0; }));
    EXPECT_TRUE(timeouts.isEmpty());
}

// The walk asks for pings behind what it sends, and measures the line and judges the world by
// the answers to every ping: its own and those that keep the connection alive go out on the
// connection in order with its steps, and it hears of each going out and of its answer.
TEST_F(TGameserverGameSessionTest, theWalksPingsShouldGoOutBehindItsStepsAndItShouldHearEveryAnswer)
{
    logInAndSucceed();
    // Tests count from here, so messages the login itself may have sent do not matter.
    const int before = static_cast<int>(m_Server.clientMessages().size());
    // The server answers as soon as a ping arrives, and the answer is read at the time the clock
    // then shows.
    frameAt(0);
    m_pSession->m_pClock->setMilliseconds(100);
    ASSERT_TRUE(waitUntil([this] { return m_pSession->getLatency().count() == 100; }));
    // The test emits the walk's own signals in place of a real step. Both go out at clock 100, and
    // since the clock is at 160 when the answer is read, this ping takes 60.
    Q_EMIT m_pSession->m_pWalk->sendGoNorth();
    Q_EMIT m_pSession->m_pWalk->sendPing();
    m_pSession->m_pClock->setMilliseconds(160);
    // Each ping leaves two entries, one for going out and one for its answer: four after two
    // pings, six after three.
    ASSERT_TRUE(waitUntil([this] { return m_pSession->m_pWalk->m_Heard.size() == 4; }));
    // A ping over pings that look lost goes out on the connection too.
    Q_EMIT m_pSession->m_pWalk->sendPingOverUnanswered();
    m_pSession->m_pClock->setMilliseconds(230);
    ASSERT_TRUE(waitUntil([this] { return m_pSession->m_pWalk->m_Heard.size() == 6; }));
    EXPECT_EQ(clientMessagesFrom(before), (QList<int>{Ping, GoNorth, Ping, Ping}));
    EXPECT_EQ(m_pSession->m_pWalk->m_Heard, (std::vector<std::string>{"sent@0", "answered:0", "sent@100",
                                                                      "answered:100", "sent@160", "answered:160"}));
    // The three answers took 100, 60 and 70 milliseconds. The reading of 70 is that of the last
    // ping (230 - 160), not an average, which would be about 77.
    EXPECT_EQ(m_pSession->getLatency().count(), 70);
}

// Compares whole messages, byte for byte, so a field added, dropped or moved in either report
// shows up here. In the first, the leading arguments 1 and 7 follow the code 242 as single bytes;
// in the second, the position closes the message.
TEST_F(TGameserverGameSessionTest, reportsShouldReachTheServerInTheirWireLayout)
{
    logInAndSucceed();
    const int before = static_cast<int>(m_Server.clientMessages().size());
    m_pSession->getRuleViolationProtocolMessageHandler()->reportRuleViolation(
        1, 7, QStringLiteral("Abc"), QStringLiteral("spam"), QStringLiteral("gold"), 77);
    m_pSession->getBugReportProtocolMessageHandler()->reportMapBug(QStringLiteral("gap"),
                                                                   TWorldMapCoordinate(32000, 31000, 7));
    ASSERT_TRUE(m_Server.waitForClientMessages(before + 2));
    const QList<QByteArray> reports = m_Server.clientMessages().mid(before);
    EXPECT_EQ(reports[0], QByteArray(TWire{242, 1, 7}.str("Abc").str("spam").str("gold").u32(77)));
    EXPECT_EQ(reports[1], QByteArray(TWire{230, 0}.str("gap").coord(32000, 31000, 7)));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

TEST_F(TGameserverGameSessionTest, marketAndStoreShouldFollowTheServerAndReachItWithTheirRequests)
{
    logInAndSucceed();
    // Three messages in one go: the market with 4 offers and one depot entry, 500 of type 3031;
    // the store with one category; and a balance of 90 and 40. The 90 waited for below is in the
    // last one, so by then the first two have been handled.
    m_Server.sendMessages(QByteArray(TWire{246}.u64(0).u8(4).u16(1).u16(3031).u16(500)) +
                          QByteArray(TWire{251, 1}.u32(500).u32(250).u16(1).str("Premium Time").str("").u8(0).u8(0).str("")) +
                          QByteArray(TWire{223, 1}.u32(90).u32(40)));
    const auto pStore = m_pSession->getStoreStorage();
    ASSERT_TRUE(waitUntil([&pStore] { return pStore->getBalance().m_TotalCredits == 90; }));
    EXPECT_NE(pStore->findCategory(QStringLiteral("Premium Time")), nullptr);
    const auto pMarket = m_pSession->getMarketStorage();
    EXPECT_EQ(pMarket->getActiveOfferCount(), 4);
    EXPECT_EQ(pMarket->getDepotCount(3031), 500);
    // This count does not come from the depot list, which named only type 3031. It is the second
    // number of the store's balance message, so the market's storage has to follow the store's
    // messages as well.
    EXPECT_EQ(pMarket->getDepotCount(market::TMarketStorage::StoreCoinTypeID), 40);

    const int before = static_cast<int>(m_Server.clientMessages().size());
    publish(std::make_shared<input::TGameActionOpenStoreWithServiceType>(2));
    m_pSession->getMarketProtocolMessageHandler()->browseObject(3031);
    ASSERT_TRUE(m_Server.waitForClientMessages(before + 2));
    // The store answers the published action with 250, and the market's request for type 3031 is
    // 245. The order is that of the two calls.
    EXPECT_EQ(clientMessagesFrom(before), (QList<int>{250, 245}));
    EXPECT_TRUE(pStore->getCategories().empty()); // opening rebuilds the tree from the answer
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

TEST_F(TGameserverGameSessionTest, sharedMessagesShouldReachTheLiveHandlersAfterTheOthers)
{
    QSignalSpy expected(m_pSession.get(), &IGameSession::expectDisconnect);
    QSignalSpy deaths(m_pSession->getGameProtocolMessageHandler().get(),
                      &TGameProtocolMessageHandler::requestOpenDeathDialog);
    logIn();
    // At the game handler's turn the creature and player handlers have had the login success,
    // the login handler has not.
    std::vector<std::pair<quint32, bool>> atLoginSuccess;
    // Looks at the session from inside the signal, at the moment the game handler has its turn.
    // Looking after the wait would be too late, as every handler has had the message by then.
    QObject::connect(m_pSession.get(), &IGameSession::gameLoginSuccessful, m_pSession.get(), [&] {
        atLoginSuccess.emplace_back(m_pSession->getCreatureStorage()->getPlayerCreatureId(),
                                    m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn());
    });
    m_Server.sendMessages(TTestGameServer::loginSuccessMessage(PlayerId));
    ASSERT_TRUE(waitUntil([this] { return m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    EXPECT_EQ(atLoginSuccess, (std::vector<std::pair<quint32, bool>>{{PlayerId, false}}));

    // A death reaches the game handler: the disconnect to come is announced, and the pending
    // state that follows waits for the player. The ping behind them shows they were handled.
    m_Server.sendMessages(TWire{40, 1, 10, 29});
    ASSERT_TRUE(m_Server.waitForClientMessages(1));
    // PingBack is the only message: after a death the pending state is not answered with
    // EnterWorld, whereas after a plain login it is.
    EXPECT_EQ(m_Server.clientMessageTypes(), QList<int>{PingBack});
    EXPECT_EQ(deaths.count(), 1);
    ASSERT_EQ(expected.count(), 1);
    // True announces a disconnect that is to be expected; after entering the world the same signal
    // carries false.
    EXPECT_TRUE(expected.at(0).at(0).toBool());
}

// One way for the server to go wrong: the injection runs once the session is logged in, and the
// error is the exact text that the connection must report for it.
struct TBrokenServerCase
{
    const char *m_Label;
    std::function<void(TTestGameServer &)> m_Inject;
    QString m_Error;
};
// Googletest finds this by argument-dependent lookup and prints the label instead of raw bytes
// when a case fails, so it has to stay in the namespace of the struct.
void PrintTo(const TBrokenServerCase &broken, std::ostream *os)
{
    *os << broken.m_Label;
}

class TGameserverGameSessionFaultTest : public TGameserverGameSessionTest,
                                        public ::testing::WithParamInterface<TBrokenServerCase>
{
};

TEST_P(TGameserverGameSessionFaultTest, aFrameThatCannotBeReadShouldEndTheConnectionAndNotTheSession)
{
    QSignalSpy errors(m_pSession.get(), &IGameSession::connectionError);
    QSignalSpy disconnected(m_pSession.get(), &IGameSession::disconnected);
    logInAndSucceed();

    GetParam().m_Inject(m_Server);
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
    // One fault gives exactly one error, and the disconnect follows it; waiting for the disconnect
    // therefore covers both.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), GetParam().m_Error);

    // Frames go on, reading nothing and sending nothing.
    QSignalSpy sent(m_pSession->getProtocolMessageQueue().get(),
                    &protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    const int frames = m_pSession->getPreparedFrameCount();
    frameAt(0);
    frameAt(20000);
    // The session still prepares both frames after losing its connection. The second comes 20
    // seconds later, and still neither a ping nor a second error results.
    EXPECT_EQ(m_pSession->getPreparedFrameCount(), frames + 2);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(disconnected.count(), 1);
}

// Each case breaks at another stage: the frame's checksum, the code of a message, the body of a
// message and the stream itself. The map cut to 40 bytes still has a valid code and position but
// ends long before its 2016 fields are covered, so the reader runs out of bytes.
INSTANTIATE_TEST_SUITE_P(
    Faults, TGameserverGameSessionFaultTest,
    ::testing::Values(TBrokenServerCase{"bad checksum",
                                        [](TTestGameServer &s) { s.sendFault(TTestGameServer::EFault::BadChecksum); },
                                        QStringLiteral("Invalid Adler32 Checksum")},
                      TBrokenServerCase{"unknown message code", [](TTestGameServer &s) { s.sendMessages(TWire{7}); },
                                        QStringLiteral("Unknown Gameserver Message: 7")},
                      TBrokenServerCase{"truncated map", [](TTestGameServer &s) { s.sendMessages(fullMap().left(40)); },
                                        QStringLiteral("not enough bytes available")},
                      TBrokenServerCase{"closed in the middle of a frame",
                                        [](TTestGameServer &s) { s.sendFault(TTestGameServer::EFault::CloseMidFrame); },
                                        QStringLiteral("The remote host closed the connection")}));

// The first two keys have the wrong length, none and 64 bytes (512 bits). The third has the full
// 128 bytes, so it passes the check of the length and is turned down only by the validation of the
// key.
TEST_F(TGameserverGameSessionTest, anUnusableGameserverKeyShouldRefuseTheLoginWithoutConnecting)
{
    // Held for the whole test, so that messages come out as their text id and arguments and the
    // comparison below does not depend on any wording.
    const testsupport::TIdTextsTranslation texts;
    const QByteArray modulus = testsupport::TTestGameserverKey::modulus();
    const struct
    {
        QByteArray m_Key;
        const char *m_Reason;
    } unusable[] = {{QByteArray(), "not a 1,024-bit modulus"},
                    {modulus.left(64), "not a 1,024-bit modulus"},
                    {QByteArray(128, '\x02'), "Rsa public key validation failed"}};
    for (const auto &[key, reason] : unusable) {
        auto pMetaInfo = metaInfo();
        pMetaInfo->m_GameserverRsaModulus = key;
        // Building the session with such a key succeeds; the refusal comes with the start of the
        // login. That leaves room to attach the spies in between.
        auto pSession = makeSession(pMetaInfo);
        QSignalSpy errors(pSession.get(), &IGameSession::connectionError);
        QSignalSpy refusals(pSession.get(), &IGameSession::gameLoginErrorMessage);
        QSignalSpy ends(pSession.get(), &IGameSession::disconnected);
        pSession->startGameserverLogin();
        // A retry cannot mend it: told as a refused login, which is not retried, naming the setting.
        EXPECT_TRUE(errors.isEmpty()) << key.size() << " bytes";
        ASSERT_EQ(refusals.count(), 1) << key.size() << " bytes";
        EXPECT_EQ(refusals.at(0).at(0).toString(),
                  QStringLiteral("gameserver_rsa_key_unusable %1 [NETWORK] gameserverRsaModulus").arg(reason));
        EXPECT_EQ(ends.count(), 1) << "the session is over";
        EXPECT_EQ(pSession->m_pConnection->getSocket()->state(), QAbstractSocket::UnconnectedState);
    }
    // Gives a connection opened by mistake the time to reach the server, without which the count
    // of 0 would prove little. The fixture's own session never logs in here, so it adds none.
    testsupport::processEventsFor(50);
    EXPECT_EQ(m_Server.connectionCount(), 0);
}

TEST_F(TGameserverGameSessionTest, theMetaInfoOfAReplayShouldBeRefusedBeforeAnythingIsBuilt)
{
    // Built by hand because the fixture's makeSession() would initialise the session and throw
    // before the test could look at it.
    auto pSession = std::make_shared<TTestSession>(m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
        velmo::testsupport::generatedAppearanceInstanceFactory(),
        m_pOptions, nullptr, nullptr);
    try {
        pSession->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
        FAIL() << "accepted";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // Null storages and a null login controller show that the type is checked before the session
    // creates its parts.
    EXPECT_EQ(pSession->getCreatureStorage(), nullptr);
    EXPECT_EQ(pSession->getGameserverLoginProcessController(), nullptr);
    QSignalSpy errors(pSession.get(), &IGameSession::connectionError);
    pSession->startGameserverLogin();
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    // Counts over both calls: the login reports one error, and the frame after it adds none,
    // although the session has neither storages nor a connection.
    EXPECT_EQ(errors.count(), 1) << "a login without a network stack fails, it does not crash";
}

TEST_F(TGameserverGameSessionTest, disconnectSessionShouldCloseTheConnectionWhetherUpOrStillConnecting)
{
    QSignalSpy disconnected(m_pSession.get(), &IGameSession::disconnected);
    logIn();
    m_pSession->disconnectSession();
    // The server notices the closing only when the event loop runs, so this side needs a wait,
    // while the client's own signal is checked once that is done.
    ASSERT_TRUE(waitUntil([this] { return !m_Server.isClientConnected(); }));
    EXPECT_EQ(disconnected.count(), 1);

    // Given up before the connection is up, it does not come up later.
    auto pConnecting = makeSession(metaInfo());
    QSignalSpy connected(pConnecting.get(), &IGameSession::connected);
    pConnecting->startGameserverLogin();
    // Taken before the disconnect, so the check at the end asks only whether the connection came
    // up afterwards. The 100 milliseconds of events give a late one the chance to show.
    const int connectedBefore = connected.count();
    pConnecting->disconnectSession();
    EXPECT_EQ(pConnecting->m_pConnection->getSocket()->state(), QAbstractSocket::UnconnectedState);
    testsupport::processEventsFor(100);
    EXPECT_EQ(connected.count(), connectedBefore);
}

TEST_F(TGameserverGameSessionTest, objectActionsAndSnapBacksShouldReachTheServerThroughTheSessionsHandlers)
{
    // Done before the login, so the walk is in place when the login success arrives; the snap
    // backs further down rely on it.
    m_pSession->handMovementIntentHandlerToLogin();
    logInAndSucceed();
    m_Server.sendMessages(fullMap());
    ASSERT_TRUE(waitUntil([this] { return creature(OtherId) != nullptr; }));
    const int first = m_Server.clientMessages().size();

    // A look at the map goes out with its field and stack position; quitting says so.
    publish(std::make_shared<input::TGameActionLook>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(shared::TCoordinate(100, 101, 7), 1),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(99)));
    publish(std::make_shared<input::TGameActionQuitGame>(true));
    ASSERT_TRUE(m_Server.waitForClientMessages(first + 2));
    EXPECT_EQ(clientMessagesFrom(first), (QList<int>{Look, QuitGame}));

    // The fifth refusal of a step on one field gives up the walk and tells the server.
    for (int snapBack = 0; snapBack < 5; ++snapBack) {
        m_Server.sendMessages(TWire{181}.u8(0));
    }
    ASSERT_TRUE(m_Server.waitForClientMessages(first + 3));
    EXPECT_EQ(clientMessagesFrom(first + 2), QList<int>{Cancel});

    // The battle list offers what the map offers for a creature.
    input::TGameActionList actions;
    // Adds to the list passed in rather than returning one, and the actions are then looked up by
    // their type.
    m_pSession->getBattleListGameActionProvider()->collectGameActions(actions, OtherId);
    EXPECT_TRUE(input::findGameActionOfType(actions, input::GameActionTypeAttack));
    EXPECT_TRUE(input::findGameActionOfType(actions, input::GameActionTypeContextMenu));
    EXPECT_TRUE(m_pSession->getWorldMapPicker());
    EXPECT_TRUE(m_pSession->getGenericGameActionHandler());
    EXPECT_TRUE(m_pSession->getWorldMapGameActionProvider());
}

// Requests name a time on the session's clock, and the timer gets what is left until then. At
// 1000, a request for 1250 gives 250, and one for 400, already past, gives 0 instead of a negative
// interval.
TEST_F(TGameserverGameSessionTest, movementTimerShouldFireOnceAtTheRequestedSessionTime)
{
    m_pSession->m_pClock->setMilliseconds(1000);
    QTimer &timer = m_pSession->m_MovementTimer;
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(timer.isActive());

    const struct
    {
        qint64 m_When;
        int m_Interval;
    } requests[] = {{1250, 250}, {1300, 300}, {400, 0}, {1000, 0}};
    // All requests go to the same timer, so each replaces the one before. The event loop does not
    // run in between, so the timer stays active even with an interval of 0.
    for (const auto &request : requests) {
        m_pSession->requestMovementCallback(shared::TMilliseconds(request.m_When));
        EXPECT_TRUE(timer.isActive()) << request.m_When;
        EXPECT_EQ(timer.interval(), request.m_Interval) << request.m_When;
    }
}

} // namespace
} // namespace velmo::game
