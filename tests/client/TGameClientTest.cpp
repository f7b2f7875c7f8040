/*
 * Exercises the game client as a whole: its start modes, the frame step and its pacing, the
 * handing of shared storages to sessions, the loading of assets, the import from an older client
 * and the closing. The fixture builds a client on a temporary base folder, and tests replace
 * sessions, configuration or file helpers with their own to see what the client does with them.
 * Initialising is separate from continueStartUp(), so a test can look at the client before its
 * game window and action routing exist. Much of the work finishes on later event loop turns, and
 * tests either wait for it or deliberately leave the loop idle.
 */
#include <vector>
#include <gtest/gtest.h>
#include "TCountingSession.h"
#include "TOlderClientFiles.h"
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QDataStream>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include "chat/TChatModeManager.h"
#include "chat/TWhiteBlacklist.h"
#include "appearances/TAppearancesManager.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "assets/TAssetManager.h"
#include "assets/TContentCatalog.h"
#include "client/TGameClient.h"
#include "config/OptionValueNames.h"
#include "config/TClientOptions.h"
#include "config/THotkeyOptions.h"
#include "config/TVelmoConfig.h"
#include "creatures/CreatureMarkSettings.h"
#include "creatures/TBattleListRenderProvider.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TVipStorage.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TPremiumTimeStorage.h"
#include "creatures/TCreature.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionTryToSwitchHotkeySet.h"
#include "sprites/TSpritesheetManager.h"
#include "support/LoopbackConfig.h"
#include "support/THttpResponder.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "support/TEventLoop.h"
#include "velmoshared/TCrashHandler.h"
#include "velmoshared/TPerformanceReport.h"
#include "gamewindow/TBenchmarkController.h"
#include "input/actions/TGameActionSwitchChatMode.h"
#include "input/actions/TGameActionDeleteMinimapMarker.h"
#include "input/actions/TGameActionSwitchClientOptions.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "shared/TClockService.h"
#include "shared/TFileSystemHelper.h"
#include "support/TGeneratedAssets.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "worldmap/TWorldMapViewport.h"
#include "velmoshared/resourceshelper/ImageProviders.h"

using namespace velmo;
using velmo::clienttest::TCountingSession;

namespace {

class TGameClientTest : public ::testing::Test
{
protected:
    /// The frame-rate limit switched on in the player's graphics options.
    void limitFrameRateTo(quint8 limit)
    {
        // Changes a copy and sets the group as a whole, which leaves the other graphics options as
        // they are. Tests call this before they make the client, so the limit holds from the first
        // step.
        config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
        graphics.m_FrameRateLimitEnabled = true;
        graphics.m_FrameRateLimit = limit;
        m_pOptions->setGraphicsOptions(graphics);
    }
    // Start mode and FPS transmission are set before initGameClient(), which works with them. The
    // second half of the start is left to the test, as is loading assets. The client keeps
    // pointers to the fixture's engine and placeholder item, so it must be destroyed before the
    // fixture, which a local in the test body guarantees.
    std::unique_ptr<client::TGameClient> makeClient(int startMode, bool fps = true)
    {
        auto client =
            std::make_unique<client::TGameClient>(&m_Engine, &m_Placeholder, m_pFiles, m_pConfig, m_pOptions, nullptr);
        client->setStartMode(startMode);
        client->setFpsTransmission(fps);
        client->initGameClient();
        return client;
    }
    /// As the application starts it: the asset manager reads the base folder's assets.
    std::unique_ptr<client::TGameClient> makeClientLoadingAssets(int startMode = 2)
    {
        auto client = makeClient(startMode);
        // Connected before the start, so that no progress or error of the asset manager goes
        // unheard.
        client->connectAssetManager();
        client->getAssetManager()->start();
        return client;
    }
    /// The generated assets in the base folder, read until they are complete.
    void loadGeneratedAssets(client::TGameClient &client)
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return client.getAssetManager()->getState() == assets::TAssetManager::COMPLETE; }));
        // Gives the steps that follow the completion some event loop turns to run; the import of
        // an older configuration is one of them.
        testsupport::processEventsFor(20);
    }

    // The members are initialised from top to bottom and depend on that order: the folder first,
    // then the configuration file in it, then the file helper, and then the configuration and the
    // options that read through the helper. Replacing the helper in a test does not change the
    // configuration and options already built on the old one.
    testsupport::TTempBaseLayout m_Layout;
    const bool m_LoopbackConfig = (m_Layout.writeLoopbackConfig(), true); // before the config reads it
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TVelmoConfig> m_pConfig = std::make_shared<config::TVelmoConfig>(m_pFiles);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    QQmlEngine m_Engine;
    QQuickItem m_Placeholder;
};

TEST_F(TGameClientTest, controlSchemeShouldFollowTheGeneralOptions)
{
    auto client = makeClient(0);
    const auto mapper = client->getMouseInputMapper();
    // Before any change the mapper must already have the scheme from the options, without a signal
    // having been sent.
    EXPECT_EQ(mapper->getControlScheme(), static_cast<int>(m_pOptions->getGeneralOptions()->getControlScheme()));
    for (uint index : {0u, 2u, 1u}) {
        config::TGeneralOptions general;
        // Starts from a copy of the current group so that only the scheme differs. The mapper is
        // compared with what the options return afterwards, not with the index, because an index
        // into the choices need not equal the scheme's own number.
        general.assign(*m_pOptions->getGeneralOptions());
        general.setControlSchemeIndex(index);
        m_pOptions->setGeneralOptions(general);
        EXPECT_EQ(mapper->getControlScheme(), static_cast<int>(m_pOptions->getGeneralOptions()->getControlScheme()));
    }
}

TEST_F(TGameClientTest, startModesShouldDecideImportAndFpsHistory)
{
    {
        // Each client lives in its own block and is gone before the next one is made. The import
        // flag must still be false here, or the second block would prove nothing.
        auto client = makeClient(2, true);
        client->continueStartUp();
        EXPECT_FALSE(m_pOptions->hasConvertedLegacyConfiguration()) << "mode 2 never imports";
        EXPECT_TRUE(client->isFpsHistoryRunning());
    }
    {
        testsupport::copyGeneratedAssets(m_Layout.path("assets"));
        auto client = makeClient(0, false);
        client->connectAssetManager();
        client->getAssetManager()->start();
        client->continueStartUp();
        // Asked before the assets are complete, so the transmission setting alone decides,
        // whatever the import does later.
        EXPECT_FALSE(client->isFpsHistoryRunning()) << "disable-fps-transmission";
        loadGeneratedAssets(*client);
        EXPECT_TRUE(m_pOptions->hasConvertedLegacyConfiguration()) << "the import is tried once the assets are in";
    }
}

TEST_F(TGameClientTest, startMode1ShouldShowTheBenchmarkScreenAndCloseWithIt)
{
    // FPS transmission is passed as false on purpose: the sampling seen below can then come only
    // from the benchmark mode itself.
    auto client = makeClient(1, false);
    client->continueStartUp();
    EXPECT_EQ(client->getGameWindowController(), nullptr) << "no game window in the benchmark";
    const auto benchmark = client->getBenchmarkController();
    ASSERT_TRUE(benchmark);
    QQuickItem *screen = benchmark->getBenchmarkItem();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->parentItem(), &m_Placeholder);
    EXPECT_TRUE(screen->property("showOnlyMapwindow").toBool());
    // The map window controller drives the screen's pane.
    QQuickItem *pane = screen->findChild<QQuickItem *>(QStringLiteral("mapWindowPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(pane->property("mapWindowController").value<QObject *>(), nullptr);
    EXPECT_TRUE(client->isFpsHistoryRunning()) << "the benchmark always samples";

    QSignalSpy ready(client.get(), &client::TGameClient::clientReadyToClose);
    // The benchmark screen ends through the QML engine's quit signal. The client must turn it into
    // its own readiness to close, exactly once.
    Q_EMIT m_Engine.quit();
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(TGameClientTest, fpsHistoryShouldBeUploadedAtDisconnectAndWhenReadyToClose)
{
    testsupport::THttpResponder recipient;
    QByteArray ini = testsupport::loopbackConfigIni();
    // Only the recipient's address is exchanged for the local responder. The text must match the
    // entry in the loopback configuration exactly, since a replacement that finds nothing leaves
    // the old address in place without any error.
    ini.replace("http://127.0.0.1:9/fpsHistoryRecipient", recipient.url("/fps").toEncoded());
    // The periodic upload is an hour away: only the two hooks can post.
    m_Layout.writeFile("conf/config.ini", ini + "\n[FPSHISTORY]\nsampleRateMsec=100\nuploadRateSec=3600\n");
    // The fixture's configuration was read before this file was written, so it has to be built
    // anew before the client is made.
    m_pConfig = std::make_shared<config::TVelmoConfig>(m_pFiles);
    auto client = makeClient(2);
    client->continueStartUp();
    ASSERT_TRUE(client->isFpsHistoryRunning());
    const auto history = client->getFPSHistory();
    // Gives the samples posted in the request with this index. A body that is not valid JSON
    // yields an empty array and makes the size checks fail.
    const auto samplesOf = [&](int request) {
        const auto document = QJsonDocument::fromJson(recipient.requests().at(request).m_Body).object();
        return document.value("FPSHistory").toArray();
    };

    auto session = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(session);
    // At one sample per 100 ms this takes about 200 ms. Two samples make sure that the first
    // upload holds more than one entry.
    ASSERT_TRUE(testsupport::waitUntil([&] { return history->sampleCount() >= 2; }));
    Q_EMIT session->disconnected();
    ASSERT_TRUE(recipient.waitForRequests(1));
    const QJsonArray atDisconnect = samplesOf(0);
    EXPECT_GE(atDisconnect.size(), 2);
    EXPECT_EQ(recipient.requests().at(0).m_Path, "/fps");

    // The upload at the disconnect has emptied the history, so the wait is for a new sample that
    // only the second upload can carry.
    ASSERT_TRUE(testsupport::waitUntil([&] { return history->sampleCount() >= 1; }));
    // Read directly before the exit request, because the history is expected to be empty as soon
    // as that call returns.
    const int pending = history->sampleCount();
    client->onExitClientRequested();
    // Right away: the sampling goes on while the upload travels.
    EXPECT_EQ(history->sampleCount(), 0);
    ASSERT_TRUE(recipient.waitForRequests(2));
    const QJsonArray atClose = samplesOf(1);
    EXPECT_GE(atClose.size(), pending) << "the samples taken since the last upload";
    // The time stamps are compared as text, which follows the order in time only while their
    // format sorts that way. The first sample of the second upload must be later than the last of
    // the first one.
    EXPECT_GT(atClose.first().toObject().value("timeStamp").toString(),
              atDisconnect.last().toObject().value("timeStamp").toString())
        << "nothing sent twice";
}

/// Answers for the force-patch marker as told; every other file is the real one.
class TMarkerFileSystemHelper : public shared::TFileSystemHelper
{
public:
    // The flag stands in for the marker on disk, so both answers can be tested without creating or
    // deleting a file in the base folder.
    explicit TMarkerFileSystemHelper(bool markerPresent) : m_MarkerPresent(markerPresent) {}
    bool fileExists(const QString &path) override
    {
        return path.endsWith(QStringLiteral("FORCE_PATCH")) ? m_MarkerPresent : TFileSystemHelper::fileExists(path);
    }

private:
    bool m_MarkerPresent;
};

TEST_F(TGameClientTest, forcePatchMarkerShouldBeAskedOfTheFileSystemHelper)
{
    // A new helper for each pass, because the client gets its helper when it is made. If the
    // client looked at the disk directly, the answer would be the same in both passes and one of
    // them would fail.
    for (const bool present : {false, true}) {
        m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<TMarkerFileSystemHelper>(present));
        auto client = makeClient(0);
        EXPECT_EQ(client->checkForcePatch(), present);
    }
}

TEST_F(TGameClientTest, startUpShouldRegisterTheImageStripsBeforeTheGameWindow)
{
    auto client = makeClient(0);
    // The spell-icon count is process-wide and an earlier client in this program may have set
    // it, so only this fixture's engine tells what the start-up registers.
    EXPECT_EQ(m_Engine.imageProvider(QStringLiteral("spell-icons")), nullptr);
    client->continueStartUp();
    ASSERT_NE(m_Engine.imageProvider(QStringLiteral("spell-icons")), nullptr);
    const QImage strip(QStringLiteral(":/images/spells/spell-icons.png"));
    // An image that cannot be loaded has height 0, so this check also protects the division below.
    ASSERT_GT(strip.height(), 0);
    // The icons are square and stand in one row, so their number is the width divided by the
    // height: a strip of 320 by 32 would hold 10.
    EXPECT_EQ(shared::spellIconCount(), strip.width() / strip.height());
}

TEST_F(TGameClientTest, frameStepShouldTickOnlyACurrentSession)
{
    auto client = makeClient(0);
    // This call must not count anywhere: the statistics checked below show 3 steps, not 4.
    client->onBeforeRenderFrameMainThread(); // no session: nothing to do

    auto session = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(session);
    for (int i = 0; i < 3; ++i) {
        client->onBeforeRenderFrameMainThread();
    }
    EXPECT_EQ(session->m_Frames, 3);
    // Two wake-ups in each of the three steps make 6. The movement is looked at again after the
    // controllers because they may have changed something since the session's tick.
    EXPECT_EQ(session->m_MovementWakeUps, 6) << "woken after the tick and after the controllers";
    EXPECT_EQ(client->getSessionTickStatistics().m_Count, 3u);
    EXPECT_EQ(client->getWholeFrameStatistics().m_Count, 3u);
    // The FPS counters count the frames that reach the screen, not the steps.
    const auto counter = client->getFPSHistory()->fpsCounter();
    EXPECT_EQ(counter->frameCount(), 0);
    // The slot is called by name, standing in for the render thread's signal. In the same thread
    // this is a direct call, so the counter can be read at once; the assertion fails if the name
    // no longer matches a slot.
    ASSERT_TRUE(QMetaObject::invokeMethod(client.get(), "onRenderThreadFrameSwapped"));
    EXPECT_EQ(counter->frameCount(), 1);

    client->setCurrentGameSession(nullptr);
    // Taking the session away also disconnects it, and does so once.
    EXPECT_EQ(session->m_Disconnects, 1);
}

/// Calls the frame step as a window's afterAnimating would while it draws without pause (about
/// every 5 ms) for half a second, and gives the steps the session saw per second.
double stepsPerSecondWhileDrawing(client::TGameClient &client, const TCountingSession &session)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 500) {
        client.onBeforeRenderFrameMainThread();
        testsupport::processEventsFor(5);
    }
    // Divides by the time really taken, since the last turn of the loop can run past 500 ms: 25
    // steps in 500 ms give 50 per second. The session's whole count is used, so it must stand at 0
    // when the function is called.
    return session.m_Frames * 1000.0 / static_cast<double>(elapsed.elapsed());
}

TEST_F(TGameClientTest, frameStepsShouldKeepToTheFrameRateLimit)
{
    // A limit of 50 gives slots of 20 ms, or 25 steps in half a second. The bound of 55 further
    // down leaves room for about two extra steps, far below the roughly 100 that unpaced drawing
    // could reach.
    limitFrameRateTo(50);
    auto client = makeClient(0);
    auto session = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(session);
    // One step per 20 ms slot: the frames drawn in between show the last step's picture.
    EXPECT_LE(stepsPerSecondWhileDrawing(*client, *session), 55.0);
    EXPECT_GT(session->m_Frames, 0) << "the limiter's timer runs the steps";
    // With nothing drawn at all the timer keeps the steps going.
    const int before = session->m_Frames;
    QElapsedTimer idle;
    idle.start();
    // Nobody calls the frame step during this time; only the event loop runs, so new steps can
    // come only from the limiter's own timer.
    testsupport::processEventsFor(200);
    EXPECT_GT(session->m_Frames, before);
    // 200 ms hold 10 slots, so at most 11 steps are accepted. The extra one stands for a slot that
    // had already begun when the count was taken.
    EXPECT_LE(session->m_Frames - before, idle.elapsed() / 20 + 1);
    client->setCurrentGameSession(nullptr);
}

/// Also notes when each step came.
class TTimedSession : public TCountingSession
{
public:
    // The base class counts the step first and the time is added afterwards, so outside this call
    // the list is as long as the frame count.
    void onPrepareNextFrameToRender(const shared::TMicroseconds &delay) override
    {
        TCountingSession::onPrepareNextFrameToRender(delay);
        m_StepTimesMs.push_back(m_Since.elapsed());
    }
    // Started while the session is constructed, because an elapsed timer that was never started
    // gives no usable time. The noted times are therefore milliseconds since the session was made.
    QElapsedTimer m_Since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    std::vector<qint64> m_StepTimesMs;
};

TEST_F(TGameClientTest, aFrameDrawnForSomethingElseShouldTakeTheNextPacedStepsSlot)
{
    limitFrameRateTo(50);
    auto client = makeClient(0);
    auto session = std::make_shared<TTimedSession>();
    client->setCurrentGameSession(session);
    client->onBeforeRenderFrameMainThread();
    ASSERT_TRUE(testsupport::waitUntil([&] { return session->m_Frames >= 1; }));
    // The last step's own frame and one more (a blinking cursor): the next slot stays empty,
    // and the step after comes two slots (40 ms) after the last one, not one.
    const size_t steps = session->m_StepTimesMs.size();
    // The first swap belongs to the step's own picture, the second to a frame that was drawn for
    // something else. A single swap would not cost the next step its slot.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(QMetaObject::invokeMethod(client.get(), "onRenderThreadFrameSwapped"));
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return session->m_StepTimesMs.size() > steps; }));
    // The bound lies midway between one slot of 20 ms and two slots of 40 ms, so a late timer does
    // not matter but a step in the very next slot is caught.
    EXPECT_GE(session->m_StepTimesMs.at(steps) - session->m_StepTimesMs.at(steps - 1), 30);
    client->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientTest, aSwapThatDoesNotWaitForTheScreenShouldBePacedAtItsRefreshRate)
{
    auto client = makeClient(0); // vertical sync on, no limit: as on a fresh start
    ASSERT_TRUE(m_pOptions->getGraphicsOptions().m_VSync);
    ASSERT_FALSE(m_pOptions->getGraphicsOptions().m_FrameRateLimitEnabled);
    auto session = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(session);
    // Until a swap is seen to return at once, every drawn frame gets its step.
    for (int i = 0; i < 20; ++i) {
        client->onBeforeRenderFrameMainThread();
    }
    EXPECT_EQ(session->m_Frames, 20);

    // Swaps back to back: the driver ignores vertical sync. Nothing runs between them, so a
    // busy machine cannot stretch one interval past the refresh period; eight leave room for
    // the rare one the scheduler still holds up.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(QMetaObject::invokeMethod(client.get(), "onRenderThreadFrameSwapped"));
    }
    // The rate helper uses the session's whole count, so the 20 steps from above have to be
    // cleared first.
    session->m_Frames = 0;
    // Without a screen the refresh rate is taken for 60 Hz.
    EXPECT_LE(stepsPerSecondWhileDrawing(*client, *session), 66.0);
    client->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientTest, frameStepShouldUpdateTheOpenBattleListAfterTheSession)
{
    auto client = makeClient(0);
    auto session = std::make_shared<TCountingSession>();
    session->m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>();
    auto pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    // The viewport is centred on the same floor and only a field or two away from both creatures
    // below, so they lie close enough to be considered for the list.
    pViewport->setCenterField({100, 100, 7});
    session->m_pBattleListRenderProvider =
        std::make_shared<creatures::TBattleListRenderProvider>(session->m_pCreatureStorage, pViewport);
    // Creature 1 is the player's own and must not be listed. Creature 2 stands on the next field,
    // at y 102 beside y 101, and is the one entry expected.
    session->m_pCreatureStorage->setPlayerCreatureId(1);
    for (const quint32 id : {1u, 2u}) {
        session->m_pCreatureStorage->createCreature(id)->setPosition({100, 100 + static_cast<int>(id), 7});
        session->m_pCreatureStorage->markCreatureOnMap(id);
    }
    client->setCurrentGameSession(session);
    auto battleList = std::make_unique<gamewindow::TBattleListController>(&m_Placeholder, &m_Engine, m_pOptions,
                                                                           client->getMouseInputMapper());
    // The battle list was made here and not by a widgets manager, so it has to be given the
    // session by hand, as well as being registered with the client.
    battleList->setGameSession(session);
    client->setOpenBattleList(battleList.get());
    client->onBeforeRenderFrameMainThread();
    EXPECT_EQ(battleList->getEntryObjects().size(), 1) << "the creature beside the player";

    // Destroyed without telling the client. The next frame step must notice this by itself,
    // otherwise it would call into a controller that no longer exists.
    battleList.reset();
    client->onBeforeRenderFrameMainThread(); // a closed list is not asked
    EXPECT_EQ(session->m_Frames, 2);
    client->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientTest, creatureMarkSwitchesShouldFollowTheOptions)
{
    auto client = makeClient(0);
    // These switches are global to the process, not part of a client, so values left by one test
    // reach the next. The test starts from the defaults and puts them back at its end.
    EXPECT_TRUE(creatures::instances::ShowFrames);
    EXPECT_EQ(creatures::instances::TemporaryMarkDisplayDurationMs, 1000) << "the built-in config.ini";

    // Changes single values inside the existing groups; the switches must follow without the group
    // being set anew.
    m_pOptions->getStatusOptions()->setShowFrames(false);
    m_pOptions->getStatusOptions()->setShowFramesPvp(false);
    m_pOptions->getGeneralOptions()->setHighlightMouseTarget(false);
    EXPECT_FALSE(creatures::instances::ShowFrames);
    EXPECT_FALSE(creatures::instances::ShowFramesPvp);
    EXPECT_FALSE(creatures::instances::HighlightMouseTarget);

    config::TStatusOptions shown;
    // A group with default values replaces the old object. The switches must follow the new object
    // too, not only changes made in the one they were first connected to.
    m_pOptions->setStatusOptions(shown);
    EXPECT_TRUE(creatures::instances::ShowFrames) << "a whole group replaced";
    EXPECT_TRUE(creatures::instances::ShowFramesPvp);
    // Puts the global switch back for later tests; the two frame switches were already restored by
    // the default group.
    m_pOptions->getGeneralOptions()->setHighlightMouseTarget(true);
}

TEST_F(TGameClientTest, switchClientOptionsActionShouldReachTheModeSwitcher)
{
    auto client = makeClient(2);
    client->continueStartUp();
    // Goes to the tutorial mode and back again, so that neither result can be just the mode in
    // which the options happened to start.
    Q_EMIT client->publishGameAction(
        std::make_shared<input::TGameActionSwitchClientOptions>(config::ClientOptionsModeTutorial));
    EXPECT_TRUE(m_pOptions->isTutorialMode());
    Q_EMIT client->publishGameAction(
        std::make_shared<input::TGameActionSwitchClientOptions>(config::ClientOptionsModeNormal));
    EXPECT_FALSE(m_pOptions->isTutorialMode());
}

TEST_F(TGameClientTest, theMinimapShouldGoToTheCurrentSessionAndItsMarkersFollowDeleteActions)
{
    auto client = makeClient(2);
    client->continueStartUp();
    auto first = std::make_shared<TCountingSession>();
    auto second = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(first);
    EXPECT_EQ(first->m_pMinimapTileStorage, client->getMinimapTileStorage());
    EXPECT_EQ(first->m_pMinimapMarkerStorage, client->getMinimapMarkerStorage());
    // The second session replaces the first without a logout in between. The first must still lose
    // its storages, or two sessions would write into the same map.
    client->setCurrentGameSession(second);
    EXPECT_EQ(first->m_pMinimapTileStorage, nullptr) << "released";
    EXPECT_EQ(first->m_pMinimapMarkerStorage, nullptr);
    EXPECT_EQ(second->m_pMinimapTileStorage, client->getMinimapTileStorage());

    const auto markers = client->getMinimapMarkerStorage();
    markers->setMarker({{100, 200, 7}, 3, QStringLiteral("cave"), QDateTime::currentDateTimeUtc()});
    // The action names a marker by its coordinate alone, so it must match the one set above in all
    // three numbers.
    Q_EMIT client->publishGameAction(std::make_shared<input::TGameActionDeleteMinimapMarker>(shared::TCoordinate(100, 200, 7)));
    EXPECT_EQ(markers->marker({100, 200, 7}), nullptr);
    client->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientTest, everyStartModeShouldHandTheMinimapToASessionOnceAndTakeItBackOnce)
{
    // 0 and 2 have the game window, whose minimap panel hands the storages on; 1 has none.
    for (const int startMode : {0, 1, 2}) {
        SCOPED_TRACE(startMode);
        // Lives for one pass of the loop, so each mode starts with its own client and its own
        // storages.
        auto client = makeClient(startMode);
        client->continueStartUp();
        ASSERT_EQ(client->getSidebarPanelsManager() != nullptr, startMode != 1);
        auto first = std::make_shared<TCountingSession>();
        client->setCurrentGameSession(first);
        // The count matters because two places could do this work, the client itself and the
        // minimap panel. If both did, it would be 2 here.
        EXPECT_EQ(first->m_MinimapHandOvers, 1);
        EXPECT_EQ(first->m_pMinimapTileStorage, client->getMinimapTileStorage());
        auto second = std::make_shared<TCountingSession>();
        client->setCurrentGameSession(second);
        // Taking back is counted by the same function: one call with the storages and one with
        // null pointers make 2.
        EXPECT_EQ(first->m_MinimapHandOvers, 2) << "once more, to take them back";
        EXPECT_EQ(first->m_pMinimapMarkerStorage, nullptr);
        EXPECT_EQ(second->m_MinimapHandOvers, 1);
        client->setCurrentGameSession(nullptr);
        EXPECT_EQ(second->m_MinimapHandOvers, 2);
        EXPECT_EQ(second->m_pMinimapTileStorage, nullptr);
    }
}

TEST_F(TGameClientTest, actionsShouldReachOnlyTheCurrentSessionsRouter)
{
    auto client = makeClient(2);
    client->continueStartUp();
    auto first = std::make_shared<TCountingSession>();
    auto second = std::make_shared<TCountingSession>();
    // Notes which session's router was reached, in the order of the calls. Plain pointers are
    // enough, since both sessions live until the end of the test.
    std::vector<TCountingSession *> reached;
    // Owns the connections below. It is declared after the list, so it is destroyed earlier and
    // the lambdas are disconnected before the list they write to goes away.
    QObject context;
    for (TCountingSession *session : {first.get(), second.get()}) {
        QObject::connect(session->m_pRouter->getInternalRouter().get(),
                         &game::TInternalGameActionRouter::publishGameActionInternal, &context,
                         [&reached, session](std::shared_ptr<input::IGameAction>) { reached.push_back(session); });
    }
    const auto publish = [&client] {
        Q_EMIT client->publishGameAction(std::make_shared<input::TGameActionSimple>(26));
    };

    client->setCurrentGameSession(first);
    publish();
    client->setCurrentGameSession(second);
    publish();
    client->setCurrentGameSession(nullptr);
    publish();
    // Three actions were published but only two arrive: one per session while it was current, and
    // none after the logout. A connection left on the first session would show up as an additional
    // entry.
    EXPECT_EQ(reached, (std::vector<TCountingSession *>{first.get(), second.get()}));
}

TEST_F(TGameClientTest, premiumTimeStorageShouldBeLentToTheCurrentSessionOnly)
{
    auto client = makeClient(0);
    // Available without continueStartUp(), so a session can be given the storage however far the
    // start has come.
    const auto pStorage = client->getPremiumTimeStorage();
    ASSERT_NE(pStorage, nullptr);
    auto first = std::make_shared<TCountingSession>();
    auto second = std::make_shared<TCountingSession>();

    client->setCurrentGameSession(first);
    EXPECT_EQ(first->m_pPremiumTimeStorage, pStorage);
    client->setCurrentGameSession(second);
    EXPECT_EQ(first->m_pPremiumTimeStorage, nullptr) << "taken back from the released session";
    // The same pointer as before the change of session. The client owns the storage and only lends
    // it, which lets its contents survive a logout.
    EXPECT_EQ(second->m_pPremiumTimeStorage, pStorage) << "the same storage outlives the sessions";
}

TEST_F(TGameClientTest, whiteBlacklistShouldComeFromTheOptionsAndFollowTheCurrentSession)
{
    config::TWhiteBlacklistOptions lists;
    lists.m_BlacklistedNames = QStringList({"Troll"});
    // Set before the client is made, because this test checks that the list takes over the names
    // already present at the start.
    m_pOptions->setWhiteBlacklistOptions(lists);
    auto client = makeClient(0);
    const auto pList = client->getWhiteBlacklist();
    ASSERT_NE(pList, nullptr);
    // Stored as "Troll" and asked for as "troll": names match regardless of upper and lower case.
    EXPECT_TRUE(pList->isBlacklisted("troll"));

    auto first = std::make_shared<TCountingSession>();
    first->m_pVipStorage = std::make_shared<creatures::TVipStorage>();
    first->m_pVipStorage->addOrUpdateVip(4, "Mira", "", 0, false, creatures::EVipState::Online, {});
    // VIPs count as whitelisted only while this is allowed. It stays switched on to the end, so
    // the last check fails only if the client still uses the old session's VIP storage.
    pList->setAllowVips(true);
    client->setCurrentGameSession(first);
    EXPECT_EQ(first->m_pWhiteBlacklist, pList);
    EXPECT_TRUE(pList->isWhitelisted("Mira")) << "the current session's VIPs";
    client->setCurrentGameSession(nullptr);
    EXPECT_EQ(first->m_pWhiteBlacklist, nullptr) << "taken back from the released session";
    EXPECT_FALSE(pList->isWhitelisted("Mira"));
}

TEST_F(TGameClientTest, chatModeShouldFollowTheHotkeyActionsAndEndItsTemporaryModeWithTheSession)
{
    auto client = makeClient(2);
    client->continueStartUp();
    const auto pChatMode = client->getChatModeManager();
    ASSERT_NE(pChatMode, nullptr);
    auto session = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(session);
    EXPECT_EQ(pChatMode->chatMode(), chat::TChatModeManager::ChatModeOn) << "as the chat options keep it";

    // Action 0 comes first so that the temporary mode does not start from the initial On. When the
    // session ends the mode must be Off, which shows that it did not simply return to the value
    // from the options.
    Q_EMIT client->publishGameAction(std::make_shared<input::TGameActionSwitchChatMode>(0));
    Q_EMIT client->publishGameAction(std::make_shared<input::TGameActionSwitchChatMode>(2));
    EXPECT_EQ(pChatMode->chatMode(), chat::TChatModeManager::ChatModeTemporarilyOn);
    Q_EMIT session->disconnected();
    EXPECT_EQ(pChatMode->chatMode(), chat::TChatModeManager::ChatModeOff);
}

TEST_F(TGameClientTest, newCharacterLoginWhileInGameShouldQuitFirstAndWaitForTheDisconnect)
{
    auto client = makeClient(2);
    client->continueStartUp(); // wires the client's publishing to its router
    std::vector<int> published;
    // Listens behind the client's own router, so only actions that really passed through it are
    // noted.
    QObject::connect(
        client->getGameActionRouter()->getInternalRouter().get(),
        &game::TInternalGameActionRouter::publishGameActionInternal, client.get(),
        [&](const std::shared_ptr<input::IGameAction> &action) { published.push_back(action->getType()); });
    auto session = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(session);

    // With a session in play this must not log in directly. It publishes a single quit action and
    // starts waiting for the old session to end.
    client->connectClientToGameserverWithExistingCredentials();
    EXPECT_EQ(published, std::vector<int>{input::GameActionTypeQuitGame});
    EXPECT_TRUE(client->isReloginWaitActive());
    client->connectClientToGameserverWithExistingCredentials(); // the wait runs: nothing more
    EXPECT_EQ(published.size(), 1u);

    Q_EMIT session->disconnected(); // within the wait: the session goes, the login starts
    // The session is released on a later turn of the event loop and not within the signal, so the
    // test has to wait before it looks at the result.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !client->getCurrentGameSession(); }));
    EXPECT_FALSE(client->isReloginWaitActive());
    EXPECT_EQ(session->m_Disconnects, 1);
}

TEST_F(TGameClientTest, sessionEventsShouldUpdateHotkeysAndCrashData)
{
    auto client = makeClient(2);
    client->continueStartUp(); // wires the client's publishing to its router
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(client->getGameActionRouter()->getInternalRouter().get(),
                     &game::TInternalGameActionRouter::publishGameActionInternal, client.get(),
                     [&](const std::shared_ptr<input::IGameAction> &action) { published.push_back(action); });
    auto session = std::make_shared<TCountingSession>();
    client->setCurrentGameSession(session);

    auto player = std::make_shared<creatures::TCreature>();
    player->setName("Hero");
    // The character's name is known only when the player's creature appears, so this is the moment
    // at which a hotkey set for it can be tried. Exactly one action is expected, which also rules
    // out others sent by the login itself.
    Q_EMIT session->playerCreatureAddedToCreatureStorage(player);
    ASSERT_EQ(published.size(), 1u);
    ASSERT_EQ(published[0]->getType(), input::GameActionTypeTryToSwitchHotkeySet);

    // The crash handler is shared by the whole process. The test puts in the values of a character
    // in play itself, so that their absence later shows that the client removed them.
    shared::TCrashHandler::instance().setCrashData("Character", "Someone");
    shared::TCrashHandler::instance().setCrashData("Position", "[1,2,3]");
    Q_EMIT session->disconnected();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !client->getCurrentGameSession(); }));
    const auto crashData = shared::TCrashHandler::instance().crashData();
    EXPECT_EQ(crashData.count("Character"), 0u) << "no character in play";
    EXPECT_EQ(crashData.count("Position"), 0u);
}

TEST_F(TGameClientTest, assetsShouldLoadFromTheBaseFolderWithoutClosingTheClient)
{
    testsupport::copyGeneratedAssets(m_Layout.path("assets"));
    auto client = makeClientLoadingAssets();
    QSignalSpy ready(client.get(), &client::TGameClient::clientReadyToClose);
    const auto assets = client->getAssetManager();
    ASSERT_TRUE(testsupport::waitUntil([&] { return assets->getState() == assets::TAssetManager::COMPLETE; }));
    // A few more turns of the event loop, so that a request to close that comes late would still
    // be counted below.
    testsupport::processEventsFor(20);
    EXPECT_EQ(ready.count(), 0);
    const auto catalog = assets->contentCatalog();
    EXPECT_EQ(catalog->getVersion(), tools::TSyntheticAssetGenerator::ContentVersion);
    EXPECT_EQ(catalog->spritesheetsMetadataManager()->getSpritesheetFiles().size(), 5u);
    // The asset handler gave the catalogue to the appearances manager, which sessions read.
    const auto pAppearances = client->getAppearancesManager();
    EXPECT_TRUE(pAppearances->getSpecialAppearancesForProtocolParsing().isCumulative(
        tools::TSyntheticAppearanceCatalogue::StackableObject));
    EXPECT_FALSE(pAppearances->getSpritesheetMapping()
                     ->getSpritesheets(pAppearances->getAppearanceType(appearances::EAppearanceCategory::Outfit, 0))
                     .empty());
}

TEST_F(TGameClientTest, assetErrorShouldStartPatchingAndClose)
{
    // The catalogue can be read but names a file that is not in the folder, so the error arises
    // while the files are loaded and not while the catalogue is parsed.
    m_Layout.writeFile("assets/catalog-content.json", "[{\"type\": \"client\", \"file\": \"missing.bin\"}]");
    auto client = makeClientLoadingAssets();
    QSignalSpy ready(client.get(), &client::TGameClient::clientReadyToClose);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready.count() > 0; }));
    testsupport::processEventsFor(20);
    // Counted again after some more event loop turns: one error must lead to one request to close,
    // not to several.
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(client->getAssetManager()->getState(), assets::TAssetManager::LOADING_FILES);
}

TEST_F(TGameClientTest, completionAnnouncedBeforeTheLastFileShouldStopLoadingAndClose)
{
    testsupport::copyGeneratedAssets(m_Layout.path("assets"));
    auto client = makeClientLoadingAssets();
    QSignalSpy ready(client.get(), &client::TGameClient::clientReadyToClose);
    const auto assets = client->getAssetManager();
    // Called in the same event loop turn as the start, so no file has been delivered yet and the
    // manager cannot be complete. The client has to check this state and not rely on the
    // announcement.
    client->onAssetsComplete();
    EXPECT_EQ(ready.count(), 1);
    testsupport::processEventsFor(50);
    // Without the stop, the files would go on loading during the 50 ms above and the state could
    // move on.
    EXPECT_EQ(assets->getState(), assets::TAssetManager::LOADING_FILES) << "stopped before the first file";
}

TEST_F(TGameClientTest, spritesheetCacheShouldHoldTheConfiguredNumberOfSheets)
{
    // 1 is below the least the client allows, so it keeps 2 sheets.
    m_Layout.writeFile("conf/config.ini", testsupport::loopbackConfigIni() + "\n[GRAPHICS]\nspritesheetCacheSize=1\n");
    // Built anew, since the fixture's configuration was read before the cache size was written.
    m_pConfig = std::make_shared<config::TVelmoConfig>(m_pFiles);
    auto client = makeClient(2);
    const auto sheets = client->getSpritesheetManager();
    const QDir assets(testsupport::generatedAssetsFolder());
    const QStringList names = assets.entryList({"sprites-*.png.lzma"});
    // Three sheets are needed to overfill a cache of two, and the indexes up to 2 below rely on
    // this check.
    ASSERT_GE(names.size(), 3);
    shared::TFileSystemHelper files;
    for (const QString &name : names.mid(0, 3)) {
        sheets->addCompressedSpritesheet(name, files.getReadOnlyMemoryBlob(assets.filePath(name)));
        // Each sheet is awaited before the next is added. This makes the order certain: when the
        // third arrives the cache holds the first two, and the first is the oldest.
        ASSERT_TRUE(testsupport::waitUntil([&] { return sheets->getSpritesheet(name) != nullptr; })) << name.toStdString();
    }
    EXPECT_EQ(sheets->getSpritesheet(names[0]), nullptr) << "evicted: decoded again in the background";
    EXPECT_NE(sheets->getSpritesheet(names[1]), nullptr);
    EXPECT_NE(sheets->getSpritesheet(names[2]), nullptr);
}

TEST_F(TGameClientTest, exitWithoutSessionShouldCloseAtOnce)
{
    auto client = makeClient(0);
    QSignalSpy ready(client.get(), &client::TGameClient::clientReadyToClose);
    // Without a session there is nothing to ask the player about, so the signal comes within this
    // call and no event loop turn is needed.
    client->onExitClientRequested();
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(TGameClientTest, aMarkerSetJustBeforeClosingShouldBeOnDisk)
{
    auto client = makeClient(0);
    testsupport::processEventsFor(50); // the marker file (none yet) has been read
    client->getMinimapMarkerStorage()->setMarker(
        {{32000, 31000, 7}, 5, QStringLiteral("depot"), QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)});
    client->onExitClientRequested(); // in the same turn of the event loop

    velmo::protobuf::minimap::MinimapMarkerFileContent saved;
    // Read with no event loop turn after the exit request, so the file must have been completely
    // written by the time that call returned. A save that was only scheduled would fail here.
    const QByteArray file = m_Layout.readFile(QStringLiteral("minimap/minimapmarkers.bin"));
    ASSERT_TRUE(saved.ParseFromArray(file.constData(), file.size()));
    ASSERT_EQ(saved.markers_size(), 1);
    EXPECT_EQ(saved.markers(0).description(), "depot");
}

TEST_F(TGameClientTest, theFirstStartImportsTheOlderClientsAutomapIntoTilesAndMarkers)
{
    // Two areas of 256 by 256 bytes, 131072 in all and all zero at first, followed by the markers
    // that the stream appends.
    QByteArray automap(2 * 256 * 256, '\0');
    // Fields are stored column by column: x times 256 plus y, so field (1, 2) is byte 258 of the
    // first area.
    automap[1 * 256 + 2] = char(30); // the colour of field (1, 2) of the tile
    QDataStream stream(&automap, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    // One marker at 32513, 31490. The last number is the length of the text, and the four bytes of
    // "cave" are written raw because the stream operator for strings would put a length of its own
    // in front.
    stream << quint32(1) << quint32(32513) << quint32(31490) << quint32(4) << quint16(4);
    stream.writeRawData("cave", 4);
    // The name holds the place of the tile in units of 256 fields, and the floor: 127 gives x
    // 32512, 123 gives y 31488 and 07 is floor 7. These are the numbers in the name of the
    // imported picture below.
    m_Layout.writeFile(QStringLiteral("legacy/Automap/12712307.map"), automap);
    // Exchanged before the client is made, since the client is given the helper that knows the
    // older client's folder.
    m_pFiles =
        std::make_shared<clienttest::TOlderClientFiles>(m_Layout.baseDirectory(), m_Layout.path("legacy/Automap"));

    testsupport::copyGeneratedAssets(m_Layout.path("assets"));
    auto client = makeClientLoadingAssets(0);
    client->continueStartUp();
    loadGeneratedAssets(*client);

    EXPECT_TRUE(m_pOptions->hasConvertedLegacyConfiguration());
    EXPECT_TRUE(QFileInfo::exists(m_Layout.path(QStringLiteral("minimap/Minimap_Color_32512_31488_7.png"))));
    // The marker's own data has no floor, so the 7 comes from the file name. Its position is the
    // tile's corner plus (1, 2), the same field that was coloured.
    const auto marker = client->getMinimapMarkerStorage()->marker({32513, 31490, 7});
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->m_Description, QStringLiteral("cave"));
}

// The start-up goes on while the asset files are read one by one; the kinds of the objects
// that the older client's hotkeys use are known only once the appearance catalogue is in.
TEST_F(TGameClientTest, theOlderClientsObjectHotkeysShouldKeepTheirKindsWhateverTheAssetsTake)
{
    // Two hotkeys, 0 and 1, which are found again below as F1 and F2. The object numbers come from
    // the generated catalogue, so their kinds are certain to be known once the assets are read.
    m_Layout.writeFile(QStringLiteral("legacy/Velmo.cfg"),
                       QStringLiteral("Hotkey = (0,\"\",%1,0,0)\nHotkey = (1,\"\",%2,5,0)\n")
                           .arg(tools::TSyntheticAppearanceCatalogue::MultiUseObject)
                           .arg(tools::TSyntheticAppearanceCatalogue::LiquidContainerObject)
                           .toUtf8());
    m_pFiles = std::make_shared<clienttest::TOlderClientFiles>(m_Layout.baseDirectory(), QString(),
                                                         m_Layout.path("legacy/Velmo.cfg"));
    testsupport::copyGeneratedAssets(m_Layout.path("assets"));
    auto client = makeClientLoadingAssets(0);
    client->continueStartUp();
    loadGeneratedAssets(*client);

    ASSERT_TRUE(m_pOptions->hasConvertedLegacyConfiguration());
    // Kept in a local variable because the bindings below are reached through pointers obtained
    // from it.
    const config::THotkeySet set = m_pOptions->getHotkeyOptions().getHotkeySet(QStringLiteral("Default"));
    const config::THotkeyActionSetting *pRope = set.findBinding(false, QKeySequence(QStringLiteral("F1")));
    ASSERT_TRUE(pRope);
    EXPECT_EQ(pRope->getUseType(), config::UseTypeSelectUseTarget) << "used on a target";
    const config::THotkeyActionSetting *pFlask = set.findBinding(false, QKeySequence(QStringLiteral("F2")));
    ASSERT_TRUE(pFlask);
    EXPECT_TRUE(pFlask->hasLiquidType());
    // The 5 from the second hotkey line. It means a liquid only because the catalogue says that
    // the object is a liquid container, which is why the import has to wait for the assets.
    EXPECT_EQ(pFlask->getLiquidType(), 5);
}

// The marker file is read in the background; a marker set before that read is handed over must
// be written together with the file's markers when the client closes.
TEST_F(TGameClientTest, aMarkerSetBeforeTheMarkerFileIsReadShouldBeOnDiskWithTheFilesMarkers)
{
    velmo::protobuf::minimap::MinimapMarkerFileContent before;
    auto *pOld = before.add_markers();
    pOld->mutable_position()->set_x(31000);
    pOld->mutable_position()->set_y(32000);
    pOld->mutable_position()->set_z(7);
    pOld->set_description("temple");
    // Written before the client is made, so that its background read finds this marker.
    m_Layout.writeFile(QStringLiteral("minimap/minimapmarkers.bin"),
                       QByteArray::fromStdString(before.SerializeAsString()));
    auto client = makeClient(0);
    // No event loop turn has passed since the client was made, so the storage knows only this
    // marker. Saving it alone would overwrite the file and lose the older one.
    client->getMinimapMarkerStorage()->setMarker(
        {{32000, 31000, 7}, 5, QStringLiteral("depot"), QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)});
    client->onExitClientRequested(); // before the event loop hands the file's markers over

    velmo::protobuf::minimap::MinimapMarkerFileContent saved;
    const QByteArray file = m_Layout.readFile(QStringLiteral("minimap/minimapmarkers.bin"));
    ASSERT_TRUE(saved.ParseFromArray(file.constData(), file.size()));
    // Both markers are there, the file's first and the new one after it. A count of 1 would mean
    // that one side had replaced the other.
    ASSERT_EQ(saved.markers_size(), 2);
    EXPECT_EQ(saved.markers(0).description(), "temple");
    EXPECT_EQ(saved.markers(1).description(), "depot");
}

} // namespace
