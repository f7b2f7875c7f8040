#include <functional>
#include <gtest/gtest.h>
#include "TGameClientLoginTest.h"
#include "TGameClientTutorialTest.h"
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QKeyEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationProcessController.h"
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "config/TVelmoConfig.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementTween.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TEditTextUIData.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/base/TTargetSelectionController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "gamewindow/dialogs/TSelectOutfitDialogController.h"
#include "gamewindow/sidebar/THitpointManabarController.h"
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "localworld/TLocalWorld.h"
#include "gamewindow/dialogs/TServerModalDialogController.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/TKeyboardStatusStorage.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapTileStorage.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include "worldmap/TWorldMapStorage.h"
#include "shared/TFileSystemHelper.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "support/THttpResponder.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TTestGameserverKey.h"
#include "support/TypeText.h"
#include "support/TWire.h"
#include "support/TWindowActivation.h"
#include "velmoshared/TCrashHandler.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintsProcessor.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using clienttest::TGameClientLoginTest;
using testsupport::TTestGameServer;
using testsupport::waitUntil;

namespace {

// The login form is sent while the asset files are still to be read.
class TGameClientLoginBeforeAssetsTest : public TGameClientLoginTest
{
protected:
    TGameClientLoginBeforeAssetsTest() : TGameClientLoginTest(false) {}
};

TEST_F(TGameClientLoginBeforeAssetsTest, LoginWaitsForTheAssetsAndSendsTheirContentVersion)
{
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    characterList->loginCharacterByName("Tester");

    // The login says it waits for the game files and does not go to the game server yet.
    const auto waitShown = [] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        const auto *shown = open.empty() ? nullptr : dynamic_cast<gamewindow::TMessageDialogController *>(open.back());
        return shown && shown->getDialogItem() &&
               shown->getDialogItem()->property("message").toString() == "gamefiles_wait_text";
    };
    ASSERT_TRUE(waitUntil(waitShown));
    testsupport::processEventsFor(200);
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(m_Server.connectionCount(), 0);

    // Once every asset file is read, the login goes on by itself with the catalog's version.
    m_pClient->getAssetManager()->start();
    ASSERT_TRUE(m_Server.waitForLogin());
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(m_pClient->getAssetManager()->getState(), assets::TAssetManager::COMPLETE);
    EXPECT_EQ(m_Server.login().m_ContentVersion, tools::TSyntheticAssetGenerator::ContentVersion);
    EXPECT_EQ(m_Server.login().m_CharacterName, "Tester");
}

TEST_F(TGameClientLoginTest, LoginFormToGameWorldAndLogoutBackToTheCharacterList)
{
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    const auto gameWindow = m_pClient->getGameWindowController();
    ASSERT_TRUE(gameWindow);

    // Typed into the login form as a player does it: the account name, Tab, the password and
    // Return reach the login web service, and the form is empty again at once.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const auto field = [&](const char *name) {
        return gameWindow->getGameWindowItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
    };
    ASSERT_NE(field("accountNameTextField"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return field("accountNameTextField")->hasActiveFocus(); }));
    testsupport::typeText(&window(), "tester");
    QTest::keyClick(&window(), Qt::Key_Tab);
    testsupport::typeText(&window(), "secret");
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(field("accountNameTextField")->property("text").toString(), "");
    EXPECT_EQ(field("passwordTextField")->property("text").toString(), "");
    ASSERT_TRUE(m_LoginService.waitForRequests(1));
    const QByteArray loginRequest = m_LoginService.requests().at(0).m_Body;
    EXPECT_TRUE(loginRequest.contains("tester") && loginRequest.contains("secret")) << loginRequest.toStdString();
    ASSERT_TRUE(waitUntil([&] { return gameWindow->isAuthenticated(); }));

    // Choosing the character starts the live session behind the "connecting" dialog.
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_NE(characterList, nullptr);
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    characterList->loginCharacterByName("Tester");
    ASSERT_TRUE(waitUntil([&] { return m_pClient->getCurrentGameSession() != nullptr; }));
    EXPECT_TRUE(isShown(m_pClient->getConnectingDialog().get()));
    ASSERT_TRUE(m_Server.waitForLogin());

    // The server lets the character in: the window title and the crash data name it.
    EXPECT_EQ(window().title(), "Velmo");
    m_Server.sendMessages(TTestGameServer::loginSuccessMessage());
    ASSERT_TRUE(waitUntil([&] { return window().title() == "Velmo - Tester"; })) << window().title().toStdString();
    EXPECT_EQ(shared::TCrashHandler::instance().crashData()["Character"], "Tester");

    // The live session's request for a target switches the mouse to the crosshair until Escape.
    gamewindow::TTargetSelectionController *targetSelection = gameWindow->getTargetSelectionController();
    ASSERT_NE(targetSelection, nullptr);
    Q_EMIT m_pClient->getCurrentGameSession()->startTargetSelection();
    EXPECT_TRUE(targetSelection->isTargetSelectionActive());
    EXPECT_EQ(gamewindow::instances::MouseCursor->currentCursorType(), gamewindow::MouseCursorCrosshair);
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window(), &escape);
    ASSERT_TRUE(waitUntil([&] { return !targetSelection->isTargetSelectionActive(); }));

    // Held movement keys become movement intents on the client's router while the session runs.
    std::vector<std::string> intents;
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                     &game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
                     [&intents](const std::shared_ptr<input::IGameAction> &action) {
                         if (const auto pMove = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(action)) {
                             const auto pWalk = std::dynamic_pointer_cast<input::TMovementIntentDirection>(
                                 pMove->getMovementIntent());
                             intents.push_back(pWalk ? "walk " + std::to_string(pWalk->getDirection()) : "stop");
                         }
                     });
    const auto pKeys = m_pClient->getKeyboardStatusStorage();
    pKeys->keyPressed({Qt::Key_Up, false});
    pKeys->keyPressed({Qt::Key_B, false}); // walks nowhere in any preset
    pKeys->keyReleased({Qt::Key_Up, false});
    EXPECT_EQ(intents, (std::vector<std::string>{"walk 0", "stop"}));

    // Logging out through the exit dialog ends the session and keeps the client open.
    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    m_pClient->onExitClientRequested();
    m_pClient->getExitDialog()->onDialogReturnKeyPressed();
    m_Server.closeClient();
    ASSERT_TRUE(waitUntil([&] { return m_pClient->getCurrentGameSession() == nullptr; }));
    EXPECT_EQ(ready.count(), 0);
    EXPECT_TRUE(gameWindow->gameWindowState().isEmpty()) << "back in the login state";
    EXPECT_EQ(window().title(), "Velmo") << "the character's name goes with the session";
    EXPECT_TRUE(waitUntil([&] { return isShown(characterList); })) << "the character list comes back";
    EXPECT_FALSE(isShown(m_pClient->getConnectingDialog().get()));
    pKeys->keyPressed({Qt::Key_Up, false});
    EXPECT_EQ(intents.size(), 2u) << "no movement without a session";
}

// The chain as a player runs it on the views alone: keys into the login form, keys in the
// character list, and the list again after the logout.
TEST_F(TGameClientLoginTest, KeysAloneLeadFromTheLoginFormThroughTheCharacterListToTheGameServer)
{
    // Aldo's world is far away (nothing listens on port 9) and offers the protected route.
    m_LoginService.setDefaultResponse(
        {200, QByteArray(R"({"session": {"sessionkey": "sk-e2e", "ispremium": false},
            "playdata": {"characters": [{"name": "Aldo", "worldid": 2}, {"name": "Tester", "worldid": 1}],
                         "worlds": [{"id": 1, "name": "Testworld", "externaladdress": "127.0.0.1",
                                     "externaladdressprotected": "127.0.0.1", "externaladdressunprotected": "127.0.0.1",
                                     "externalport": )") +
                  QByteArray::number(m_Server.port()) + R"(, "previewstate": 0, "location": "EUR"},
                                    {"id": 2, "name": "Farworld", "externaladdress": "127.0.0.1",
                                     "externaladdressprotected": "127.0.0.1", "externaladdressunprotected": "127.0.0.1",
                                     "externalport": 9, "previewstate": 0, "location": "BRA"}]}})"});
    // In English, as the program starts (its application loads the texts before the window).
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QCoreApplication::applicationDirPath()));
    QCoreApplication::installTranslator(&english);
    m_Engine.retranslate();
    const auto gameWindow = m_pClient->getGameWindowController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(waitUntil([&] {
        const auto *account = gameWindow->getGameWindowItem()->findChild<QQuickItem *>("accountNameTextField");
        return account && account->hasActiveFocus();
    }));
    testsupport::typeText(&window(), "tester");
    QTest::keyClick(&window(), Qt::Key_Tab);
    testsupport::typeText(&window(), "secret");
    QTest::keyClick(&window(), Qt::Key_Return);

    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    QQuickItem *table = characterList->getDialogItem()->findChild<QQuickItem *>("characterList");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitUntil([&] { return table->hasActiveFocus(); }));
    // The texts of the table's cells as drawn (cells are the table's visual children only).
    QStringList cells;
    const std::function<void(const QQuickItem *)> collectCells = [&](const QQuickItem *item) {
        for (const QQuickItem *child : item->childItems()) {
            if (child->objectName() == "cellText" && child->isVisible()) {
                cells << child->property("text").toString();
            }
            collectCells(child);
        }
    };
    ASSERT_TRUE(waitUntil([&] {
        cells.clear();
        collectCells(table);
        cells.sort();
        return cells.size() == 4;
    })) << cells.join('|').toStdString();
    EXPECT_EQ(cells, (QStringList{"Aldo", "Farworld", "Tester", "Testworld"}));
    EXPECT_EQ(characterList->getDialogItem()->property("caption").toString(), "Select Character");
    const QQuickItem *routeSwitch = characterList->getDialogItem()->findChild<QQuickItem *>("useDosProtection");
    ASSERT_NE(routeSwitch, nullptr);
    EXPECT_EQ(table->property("currentRow").toInt(), 0);
    EXPECT_TRUE(routeSwitch->isVisible()) << "Farworld offers the protected route";

    // T goes to Tester, whose world has no protected route; Return logs Tester in there.
    QTest::keyClick(&window(), Qt::Key_T);
    EXPECT_EQ(table->property("currentRow").toInt(), 1);
    EXPECT_FALSE(routeSwitch->isVisible());
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(m_Server.waitForLogin());
    EXPECT_EQ(m_Server.connectionCount(), 1);
    EXPECT_EQ(m_Server.login().m_CharacterName, "Tester");
    EXPECT_EQ(m_Server.login().m_SessionKey, "sk-e2e");
    EXPECT_EQ(m_Server.login().m_XteaKey.size(), 16) << "the key came in the RSA block, decrypted with the test key";
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join('\n').toStdString();
    m_Server.sendMessages(TTestGameServer::loginSuccessMessage());
    ASSERT_TRUE(waitUntil([&] { return window().title() == "Velmo - Tester"; })) << window().title().toStdString();
    EXPECT_FALSE(isShown(characterList));

    // Logging out with Return in the exit dialog brings the list back on the character played.
    m_pClient->onExitClientRequested();
    ASSERT_TRUE(waitUntil([&] { return isShown(m_pClient->getExitDialog()); }));
    QTest::keyClick(&window(), Qt::Key_Return);
    m_Server.closeClient();
    ASSERT_TRUE(waitUntil([&] { return m_pClient->getCurrentGameSession() == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); })) << "the character list comes back";
    table = characterList->getDialogItem()->findChild<QQuickItem *>("characterList");
    ASSERT_TRUE(waitUntil([&] { return table->hasActiveFocus(); }));
    EXPECT_EQ(table->property("currentRow").toInt(), 1);
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        window().grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/character-list-after-logout.png");
    }
    QSignalSpy secondLogin(&m_Server, &TTestGameServer::loginReceived);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return secondLogin.count() == 1; }));
    EXPECT_EQ(m_Server.connectionCount(), 2);
    EXPECT_EQ(m_Server.login().m_CharacterName, "Tester");
    m_Server.closeClient();
}

TEST_F(TGameClientLoginTest, FieldsSeenInOneRunAreOnDiskAfterClosingAndLoadedByTheNext)
{
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    minimapOnThePlayer();
    enterWorldWithMap(101);
    const auto tiles = m_pClient->getMinimapTileStorage();
    ASSERT_TRUE(waitUntil([&] { return tiles->waypointCosts()->count({101, 107, 7}) == 1; }));
    // The tile's file is missing: the tile may be saved once the disk has said so.
    ASSERT_TRUE(waitUntil([&] { return tiles->tiles()->at({0, 0, 7})->isReadyForSaving(); }));

    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    m_pClient->onExitClientRequested();
    m_pClient->getExitDialog()->onDialogKeyPressed(Qt::Key_E, Qt::NoModifier); // "exit", not "logout"
    ASSERT_EQ(ready.count(), 1);
    // Written before the client reported that it may close.
    const QImage costs(m_Layout.path("minimap/Minimap_WaypointCost_0_0_7.png"));
    ASSERT_FALSE(costs.isNull());
    EXPECT_EQ(costs.pixelIndex(101, 94), 250) << "a field without ground";
    EXPECT_EQ(costs.pixelIndex(99, 94), 254) << "never described";
    EXPECT_TRUE(QFile::exists(m_Layout.path("minimap/Minimap_Color_0_0_7.png")));
    m_Server.closeClient();
    m_pClient.reset();

    // The next run sees only the column x 100 and learns the rest of the tile from its file.
    startClient(m_Layout.readFile("conf/config.ini"));
    minimapOnThePlayer();
    enterWorldWithMap(100);
    const auto nextTiles = m_pClient->getMinimapTileStorage();
    ASSERT_TRUE(waitUntil([&] { return nextTiles->waypointCosts()->count({101, 107, 7}) == 1; }));
    EXPECT_EQ(nextTiles->waypointCosts()->at({101, 107, 7}), 250);
    EXPECT_EQ(nextTiles->waypointCosts()->count({99, 94, 7}), 0u);
    m_Server.closeClient();
}

TEST_F(TGameClientLoginTest, CreaturesWalkFieldByFieldAndAWritableBookOpensItsTextForWriting)
{
    using Catalogue = tools::TSyntheticAppearanceCatalogue;
    constexpr quint32 RatId = 0x40000002;
    constexpr quint8 NoExtraByte = 0xFF;
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    // Effective speed trunc(100 ln(220 + 10) + 0.5) = 544: a step onto the catalogue's ground
    // (150 waypoints) takes floor(150,000 / 544) = 275 ms, rounded up to whole 50 ms beats.
    enterWorldWithMap(103, TTestGameServer::loginSuccessMessage(0x10000001, {100, 10, 0}));
    std::shared_ptr<game::IGameSession> pSession;
    ASSERT_TRUE(waitUntil([&] {
        pSession = m_pClient->getCurrentGameSession();
        return pSession && pSession->getWorldMapStorage()->hasField({103, 101, 7});
    }));
    testsupport::TLogCapture log;

    // Ground under the rat's way, and the rat on its first field.
    testsupport::TWire fields;
    for (const quint16 x : {100, 101, 102, 103}) {
        fields.u8(105).coord(x, 101, 7).u16(0).u16(Catalogue::GroundObject).u8(NoExtraByte);
        if (x == 100) {
            newCreature(fields, RatId, "Rat", 1);
        }
        fields.u16(0xFF00);
    }
    m_Server.sendMessages(fields);
    const auto pCreatures = pSession->getCreatureStorage();
    ASSERT_TRUE(waitUntil([&] { return pCreatures->getCreature(RatId) != nullptr; }))
        << log.warnings().join('\n').toStdString();
    const auto pRat = pCreatures->getCreature(RatId);
    EXPECT_NE(std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(
                  pRat->getPlaceholderInstance()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(pRat->getOutfitInstance()), nullptr);

    const auto pMap = pSession->getWorldMapStorage();
    // Each move glides from the field before, in the time the speed formula gives, and ends on
    // the new field.
    for (const quint16 x : {101, 102, 103}) {
        m_Server.sendMessages(testsupport::TWire{109}.u16(0xFFFF).u32(RatId).coord(x, 101, 7));
        ASSERT_TRUE(waitUntil([&] { return pRat->getPosition() == worldmap::TWorldMapCoordinate(x, 101, 7); }))
            << log.warnings().join('\n').toStdString();
        const auto pTween = std::dynamic_pointer_cast<creatures::TCreatureMovementTween>(pRat->getMovementTween());
        ASSERT_NE(pTween, nullptr);
        EXPECT_EQ(pTween->getOrigin(), worldmap::TWorldMapCoordinate(x - 1, 101, 7));
        EXPECT_EQ(pTween->getDestination(), worldmap::TWorldMapCoordinate(x, 101, 7));
        EXPECT_EQ(pTween->getMode(), 1);
        EXPECT_EQ(pTween->getEndTime() - pTween->getStartTime(), 300) << x;
        // The map is advanced once a frame; here to the middle and to the end of the step.
        pMap->updateForNextFrame(shared::TMilliseconds(pTween->getStartTime() + 150));
        EXPECT_FALSE(pRat->isMovementFinished());
        EXPECT_EQ(pRat->getMovementSubfieldOffset().getX(), -16) << "half a field behind, at " << x;
        EXPECT_EQ(pRat->getMovementSubfieldOffset().getY(), 0);
        pMap->updateForNextFrame(shared::TMilliseconds(pTween->getEndTime()));
        EXPECT_TRUE(pRat->isMovementFinished());
        EXPECT_EQ(pRat->getMovementSubfieldOffset(), worldmap::TWorldMapSubfieldExtent()) << x;
        // The next move comes after this step's time, so it is not chained to it.
        testsupport::processEventsFor(350);
    }
    EXPECT_FALSE(log.warnings().join('\n').contains("Placeholder")) << log.warnings().join('\n').toStdString();

    // The server offers the empty book for writing: the dialog opens editable, with its picture.
    m_Server.sendMessages(testsupport::TWire{150}
                              .u32(0x0A0B0C0D)
                              .u16(Catalogue::WritableObject)
                              .u8(NoExtraByte)
                              .u16(512)
                              .str("")
                              .str("")
                              .str(""));
    gamewindow::TEditTextController *editText = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        editText = open.empty() ? nullptr : dynamic_cast<gamewindow::TEditTextController *>(open.back());
        return isShown(editText);
    }));
    const gamewindow::TEditTextUIData *pText = editText->getUIData();
    EXPECT_TRUE(pText->isTextEditable());
    EXPECT_EQ(pText->getMaximumEditTextLength(), 512);
    ASSERT_NE(pText->getDisplaySpriteWrapper(), nullptr);
    const auto pPicture = pText->getDisplaySpriteWrapper()->getSpriteInfo();
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(pPicture->getSize(), QSize(32, 32));
    m_Server.closeClient();
}

TEST_F(TGameClientLoginTest, ArrowKeysOnTheWindowAndAWalkToAFieldReachTheServerAsSteps)
{
    constexpr quint32 PlayerId = 0x10000001;
    // Client message types as the server records them.
    constexpr int GoPath = 100;
    constexpr int GoNorth = 101;
    constexpr int RotateNorth = 111;
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    enterWorldWithMap(103, TTestGameServer::loginSuccessMessage(PlayerId, {100, 10, 0}));
    std::shared_ptr<game::IGameSession> pSession;
    ASSERT_TRUE(waitUntil([&] {
        pSession = m_pClient->getCurrentGameSession();
        return pSession && pSession->getWorldMapStorage()->hasField({103, 101, 7});
    }));

    placePlayerOnGround(PlayerId);
    ASSERT_TRUE(waitUntil([&] { return !pSession->getPlayerCreature().expired(); }));
    const auto pPlayer = pSession->getPlayerCreature().lock();
    ASSERT_TRUE(waitUntil([&] {
        return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame;
    }));
    const int before = m_Server.clientMessages().size();
    const auto typesSince = [&](int First) { return m_Server.clientMessageTypes().mid(First); };

    // Ctrl+Up turns the character; Up alone steps north at once.
    QTest::keyPress(&m_Window, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyRelease(&m_Window, Qt::Key_Up, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return typesSince(before).contains(RotateNorth); }));
    QTest::keyPress(&m_Window, Qt::Key_Up);
    ASSERT_TRUE(waitUntil([&] { return typesSince(before).contains(GoNorth); }));
    QTest::keyRelease(&m_Window, Qt::Key_Up);
    EXPECT_EQ(typesSince(before).count(GoNorth), 1) << "the server has not moved the player yet";

    // The server carries the step out; a walk to a field three steps east goes as one path.
    m_Server.sendMessages(testsupport::TWire{109}.u16(0xFFFF).u32(PlayerId).coord(100, 99, 7));
    ASSERT_TRUE(waitUntil([&] { return pPlayer->getPosition() == worldmap::TWorldMapCoordinate(100, 99, 7); }));
    const int beforePath = m_Server.clientMessages().size();
    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        input::createTargetCoordinateMovementGameAction(shared::TCoordinate(103, 99, 7), 1));
    // The window is not shown, so the test runs the frames that advance the walk.
    ASSERT_TRUE(waitUntil([&] {
        pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        return typesSince(beforePath).contains(GoPath);
    }));
    const QByteArray path = m_Server.clientMessages().at(beforePath + typesSince(beforePath).indexOf(GoPath));
    EXPECT_EQ(path.toHex(), QByteArray("6403010101")) << "three steps east";
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join('\n').toStdString();
    m_Server.closeClient();
}

TEST_F(TGameClientLoginTest, GameServerRefusingTheLoginShowsItsReasonAndLeadsBackToTheCharacterList)
{
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    m_Server.setLoginAnswer(testsupport::TWire{20}.str("Your account is banished."));
    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    characterList->loginCharacterByName("Tester");

    // The reactions show the server's text as it came.
    gamewindow::TMessageDialogController *shown = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        shown = open.empty() ? nullptr : dynamic_cast<gamewindow::TMessageDialogController *>(open.back());
        return shown && shown->getDialogItem() &&
               shown->getDialogItem()->property("message").toString() == "Your account is banished.";
    }));
    EXPECT_EQ(shown->getDialogItem()->property("caption").toString(), "loginerror_caption");
    m_Server.closeClient(); // as a game server does after a refusal
    ASSERT_TRUE(waitUntil([&] { return m_pClient->getCurrentGameSession() == nullptr; }));
    EXPECT_FALSE(isShown(m_pClient->getConnectingDialog().get()));

    shown->onDialogReturnKeyPressed();
    EXPECT_TRUE(waitUntil([&] { return isShown(characterList); })) << "OK leads to the character list";
}

// The "connecting" box connects one event-loop turn after it came up. An Escape that is already
// waiting (typed on a busy machine) is handled before that turn: nothing may connect after it.
TEST_F(TGameClientLoginTest, CancelBeforeTheConnectTurnConnectsNothing)
{
    ASSERT_NO_FATAL_FAILURE(openCharacterList(loginAnswer()));
    const auto gameWindow = m_pClient->getGameWindowController();
    auto *characterList = m_pClient->getCharacterSelection().get();
    testsupport::TLogCapture log;

    // No event-loop turn between the choice and the Escape: the connect is still to come.
    characterList->loginCharacterByName("Tester");
    const auto connecting = m_pClient->getConnectingDialog();
    ASSERT_TRUE(isShown(connecting));
    ASSERT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(isShown(connecting));

    testsupport::processEventsFor(500);
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(m_Server.connectionCount(), 0);
    EXPECT_TRUE(log.messages().filter("Connection to gameserver").isEmpty()) << log.messages().join('\n').toStdString();
    EXPECT_FALSE(gameWindow->isAuthenticated()) << "Cancel leads back to the login form";
}

// A character flagged for the tutorial replays it first, with its live session queued behind it.
// The "connecting" box stays up until the replay's first step brings the player; a Cancel before
// that ends the tutorial, and the live session queued behind it must not connect either.
TEST_F(TGameClientLoginTest, CancelAsTheTutorialStartsConnectsNothing)
{
    // Two characters, so that the list comes up (an account's only tutorial character skips it).
    QByteArray answer = loginAnswer();
    answer.replace(R"([{"name": "Tester", "worldid": 1}])",
                   R"([{"name": "Newcomer", "worldid": 1, "tutorial": true}, {"name": "Tester", "worldid": 1}])");
    ASSERT_NO_FATAL_FAILURE(openCharacterList(answer));
    const auto gameWindow = m_pClient->getGameWindowController();
    const QQuickItem *table =
        m_pClient->getCharacterSelection()->getDialogItem()->findChild<QQuickItem *>("characterList");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitUntil([&] { return table->hasActiveFocus(); }));
    testsupport::TLogCapture log;

    // The client connects one event-loop turn after the box came up. A timer of the same length,
    // started just after the client's, fires just after the connect, before the replay's first
    // step: Escape then.
    const auto connecting = m_pClient->getConnectingDialog();
    std::weak_ptr<game::IGameSession> replay;
    bool tutorialAtEscape = false;
    bool boxAtEscape = false;
    bool escaped = false;
    QObject context;
    const auto escape = [&] {
        replay = std::dynamic_pointer_cast<tutorial::TTutorialSessiondumpGameSession>(
            m_pClient->getCurrentGameSession());
        tutorialAtEscape = !replay.expired();
        boxAtEscape = isShown(connecting);
        QTest::keyClick(&window(), Qt::Key_Escape);
        escaped = true;
    };
    QObject::connect(m_pClient->getAuthenticationProcessController().get(),
                     &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, &context,
                     [&] { QTimer::singleShot(1, Qt::PreciseTimer, &context, escape); });
    QTest::keyClick(&window(), Qt::Key_N);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return escaped; }));
    ASSERT_TRUE(tutorialAtEscape) << "no tutorial replay at the Escape";
    ASSERT_TRUE(boxAtEscape);

    testsupport::processEventsFor(1000);
    EXPECT_TRUE(replay.expired()) << "the tutorial goes on";
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(m_Server.connectionCount(), 0);
    EXPECT_TRUE(log.messages().filter("Connection to gameserver").isEmpty()) << log.messages().join('\n').toStdString();
    EXPECT_FALSE(isShown(connecting));
    EXPECT_FALSE(gameWindow->isAuthenticated()) << "Cancel leads back to the login form";
}

// However the tutorial replay ends before its recording does, by the "connecting" box's Cancel
// or by the live session queued behind it taking its place, the client is back in its normal
// mode: the context menu is on again and the player's options are in force and saved again.
enum class ETutorialEnding { Cancel, LiveSessionTakesOver };

class TGameClientTutorialEndingTest : public clienttest::TGameClientTutorialTest,
                                      public ::testing::WithParamInterface<ETutorialEnding>
{
};

TEST_P(TGameClientTutorialEndingTest, AnEarlyEndLeavesTutorialModeAndOptionsAreSavedAgain)
{
    ASSERT_NO_FATAL_FAILURE(openCharacterList(answerWithNewcomer()));
    bool tutorialAtEnd = false;
    bool ended = false;
    QObject context;
    if (GetParam() == ETutorialEnding::Cancel) {
        // Escape just after the connect, while the box is still up (see the test above).
        QObject::connect(m_pClient->getAuthenticationProcessController().get(),
                         &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, &context,
                         [&] {
                             QTimer::singleShot(1, Qt::PreciseTimer, &context, [&] {
                                 tutorialAtEnd = tutorialRuns();
                                 QTest::keyClick(&window(), Qt::Key_Escape);
                                 ended = true;
                             });
                         });
    }
    ASSERT_NO_FATAL_FAILURE(chooseNewcomer());
    if (GetParam() == ETutorialEnding::LiveSessionTakesOver) {
        ASSERT_TRUE(waitUntil([&] { return tutorialRuns(); }));
        tutorialAtEnd = true;
        m_pClient->autoconnectNextGameSessionInQueue();
        ASSERT_TRUE(m_Server.waitForLogin());
        ended = true;
    }
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    ASSERT_TRUE(tutorialAtEnd) << "the tutorial did not run in tutorial mode";
    testsupport::processEventsFor(200);

    EXPECT_EQ(m_pOptions->getMode(), config::ClientOptionsModeNormal);
    ASSERT_NE(gamewindow::instances::ContextMenu, nullptr);
    EXPECT_TRUE(gamewindow::instances::ContextMenu->areContextMenusEnabled());
    // The route switch of the character list, as a player turns it off, reaches the file.
    config::TNetworkOptions network = m_pOptions->getNetworkOptions();
    network.m_UseProtectedNetworkRoute = !network.m_UseProtectedNetworkRoute;
    m_pOptions->setNetworkOptions(network);
    m_pOptions->saveToJsonFile();
    EXPECT_EQ(config::TClientOptions(m_pFiles).getNetworkOptions(), network) << "the changed option is not saved";
    m_Server.closeClient();
}

INSTANTIATE_TEST_SUITE_P(Endings, TGameClientTutorialEndingTest,
                         ::testing::Values(ETutorialEnding::Cancel, ETutorialEnding::LiveSessionTakesOver));

// Closing the client in the middle of the tutorial keeps the player's own options in the file;
// the tutorial's never reach it.
TEST_F(TGameClientTutorialEndingTest, ClosingDuringTheTutorialLeavesThePlayersOptionsFile)
{
    ASSERT_NO_FATAL_FAILURE(openCharacterList(answerWithNewcomer()));
    ASSERT_NO_FATAL_FAILURE(chooseNewcomer());
    ASSERT_TRUE(waitUntil([&] { return tutorialRuns(); }));
    const QByteArray before = m_Layout.readFile("conf/clientoptions.json");
    ASSERT_FALSE(before.isEmpty());

    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    m_pClient->onExitClientRequested();
    ASSERT_TRUE(waitUntil([&] { return isShown(m_pClient->getExitDialog()); }));
    m_pClient->getExitDialog()->onDialogButtonClicked(static_cast<int>(gamewindow::MessageDialogButtonOk));
    ASSERT_EQ(ready.count(), 1);
    // As the application ends: the client goes first, then the options are saved.
    m_pClient.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pOptions->saveToJsonFile();
    EXPECT_EQ(m_Layout.readFile("conf/clientoptions.json"), before);
}

class TGameClientFastTutorialTest : public clienttest::TGameClientTutorialTest
{
protected:
    TGameClientFastTutorialTest() : TGameClientTutorialTest(clienttest::FastTutorialIni) {}
};

// A newcomer plays the tutorial to its end while the game server cannot be reached. The live
// session that follows it fails to connect and is tried again: each new try is the live session
// alone, for the tutorial, once ended, never starts again in the same login.
TEST_F(TGameClientFastTutorialTest, ALiveConnectionTriedAgainAfterTheTutorialsEndDoesNotReplayIt)
{
    ASSERT_NO_FATAL_FAILURE(openCharacterList(answerWithNewcomer(9))); // nothing listens on port 9
    testsupport::TLogCapture log;
    const auto tutorialsStarted = [&log] { return log.messages().filter("Start playing sessiondump").size(); };
    const auto liveAttempts = [&log] { return liveAttemptsOnPort9(log); };
    ASSERT_NO_FATAL_FAILURE(chooseNewcomer());
    ASSERT_TRUE(waitUntil([&] { return tutorialRuns(); }));
    ASSERT_TRUE(playTheTutorialToTheLiveTry(log)) << "the tutorial does not end";
    ASSERT_EQ(tutorialsStarted(), 1);

    // The first try fails; after a second's wait the client builds its next queue.
    ASSERT_TRUE(waitUntil([&] { return liveAttempts() >= 2 || tutorialsStarted() >= 2; }, 4000))
        << "no second try";
    EXPECT_EQ(tutorialsStarted(), 1) << "the tutorial plays again";
    EXPECT_GE(liveAttempts(), 2);
    EXPECT_TRUE(m_pClient->getSessionQueue().empty());
    EXPECT_FALSE(std::dynamic_pointer_cast<tutorial::TTutorialSessiondumpGameSession>(
        m_pClient->getCurrentGameSession()));

    ASSERT_NO_FATAL_FAILURE(giveUpTheLiveSession());
}

// A player who presses Return again while the client connects: a second Return in the list, one
// in the connecting box, one in whatever box comes next. One login at a time, and never a second
// login on a connection that already carried one.
TEST_F(TGameClientLoginTest, ReturnsPressedWhileConnectingLogInOnceOnEachConnection)
{
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    m_Server.setLoginAnswer(TTestGameServer::loginSuccessMessage());
    QVector<int> loginsOnConnection;
    QObject::connect(&m_Server, &TTestGameServer::loginReceived, &m_Server, [&] {
        loginsOnConnection.resize(m_Server.connectionCount());
        ++loginsOnConnection[m_Server.connectionCount() - 1];
    });
    testsupport::TLogCapture log;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    QQuickItem *table = characterList->getDialogItem()->findChild<QQuickItem *>("characterList");
    ASSERT_TRUE(waitUntil([&] { return table->hasActiveFocus(); }));

    QTest::keyClick(&window(), Qt::Key_Return);
    QTest::keyClick(&window(), Qt::Key_Return);
    testsupport::processEventsFor(50);
    QTest::keyClick(&window(), Qt::Key_Return);
    testsupport::processEventsFor(300);
    QTest::keyClick(&window(), Qt::Key_Return);
    testsupport::processEventsFor(1000);

    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join('\n').toStdString();
    for (int logins : loginsOnConnection) {
        EXPECT_LE(logins, 1) << "connections " << m_Server.connectionCount();
    }
    EXPECT_TRUE(log.criticals().filter("decrypt").isEmpty()) << log.criticals().join('\n').toStdString();
    // Either the character is in the game or the client has let go of the connection.
    EXPECT_TRUE(window().title() == "Velmo - Tester" || m_pClient->getCurrentGameSession() == nullptr)
        << window().title().toStdString();
    m_Server.closeClient();
}

TEST_F(TGameClientLoginTest, UnreachableGameServerIsRetriedUntilTheUserGivesUp)
{
    m_LoginService.setDefaultResponse({200, loginAnswer(9)}); // nothing listens on port 9
    const auto gameWindow = m_pClient->getGameWindowController();
    gameWindow->loginPressed("tester", "secret");
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));

    testsupport::TLogCapture log;
    const auto attempts = [&log] {
        return log.messages().filter("Connection to gameserver tcp://127.0.0.1:9 requested").size();
    };
    characterList->loginCharacterByName("Tester");
    gamewindow::TWaitDialogController *wait = nullptr;
    const auto findWait = [&] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        wait = open.empty() ? nullptr : dynamic_cast<gamewindow::TWaitDialogController *>(open.back());
        return wait != nullptr;
    };
    ASSERT_TRUE(waitUntil(findWait));
    EXPECT_EQ(wait->getDialogCaption(), "login_wait_please_wait");

    // After the first one-second wait the client connects again with a new session.
    ASSERT_TRUE(waitUntil([&] { return attempts() >= 2; }, 4000));
    ASSERT_TRUE(waitUntil(findWait));
    wait->abortWait(); // giving up returns to the login form
    EXPECT_TRUE(waitUntil([&] { return !gameWindow->isAuthenticated(); }));
    EXPECT_TRUE(gameWindow->gameWindowState().isEmpty());
}

} // namespace
