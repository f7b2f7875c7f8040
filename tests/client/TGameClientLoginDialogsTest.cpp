/*
 * Plays server and player against a running client: raw messages go out through the test game
 * server, keys and mouse clicks go into the client's window, and the results are read from the
 * dialogs, the panels or the bytes the client sent back. Messages travel asynchronously, so a test
 * polls with waitUntil until a dialog, the focus or a value has arrived before it goes on. What
 * happens inside a simulated key press or click, such as a dialog closing, is mostly checked
 * straight afterwards. The dialog stack and the server's growing record of client messages are
 * shared by the steps of a test, so the order of the steps matters.
 */
#include <functional>
#include <gtest/gtest.h>
#include "TGameClientLoginTest.h"
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QKeyEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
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
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using clienttest::TGameClientLoginTest;
using testsupport::TTestGameServer;
using testsupport::waitUntil;

namespace {

// After the login: the server's texts, dialogs and offers answered with the player's keys and
// clicks, and the screens the player reaches from there.
TEST_F(TGameClientLoginTest, ServerTextsAndDialogsAreAnsweredByThePlayersKeysAndClicks)
{
    using Catalogue = tools::TSyntheticAppearanceCatalogue;
    constexpr quint8 NoExtraByte = 0xFF;
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());

    // Polls the top of the dialog stack until it is a shown edit-text dialog and gives null on a
    // timeout. It takes whichever such dialog is on top, so the one before must have closed first,
    // or the checks would look at the wrong dialog.
    const auto shownText = [&]() -> gamewindow::TEditTextController * {
        gamewindow::TEditTextController *shown = nullptr;
        const bool found = waitUntil([&] {
            const auto &open = gamewindow::instances::DialogStack->getDialogs();
            shown = open.empty() ? nullptr : dynamic_cast<gamewindow::TEditTextController *>(open.back());
            return isShown(shown);
        });
        return found ? shown : nullptr;
    };
    // findChild gives null for an unknown object name. Most callers use the result at once, so a
    // renamed item in the dialog ends in a null access there and not in a neat test failure.
    const auto child = [](gamewindow::TDialogControllerBase *dialog, const char *name) {
        return dialog->getDialogItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
    };
    // The ASSERT leaves only this lambda, so after a missing item the test runs on and fails at
    // the answer it then waits for.
    const auto click = [&](QQuickItem *item) {
        ASSERT_NE(item, nullptr);
        // The mouse event needs window coordinates, hence the mapping: an item 80 wide and 20 high
        // is hit at its own point (40, 10), wherever it sits in the scene.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    };
    // The answers of the dialogs among what the client sends from here on.
    const int before = m_Server.clientMessages().size();
    // Builds the list anew from the server's record at each call, leaving out what was sent before
    // the dialogs began. The first byte is the message type: 0x89, 0x8a, 0x9c and 0xf9 are the
    // 137, 138, 156 and 249 expected below.
    const auto answers = [&] {
        QList<QByteArray> found;
        for (const QByteArray &message : m_Server.clientMessages().mid(before)) {
            if (QByteArray("\x89\x8a\x9c\xf9").contains(message.left(1))) { // text, list, guild, dialog
                found.append(message);
            }
        }
        return found;
    };
    // Hands out the answers one by one in the order they were sent. The counter lives in the
    // lambda itself, which is why it is mutable. On a timeout the result is an empty array, which
    // matches no expected message, and the counter stays where it was.
    auto nextAnswer = [&, answered = 0]() mutable -> QByteArray {
        if (!waitUntil([&] { return answers().size() > answered; })) {
            return QByteArray();
        }
        return answers().at(answered++);
    };
    // A writable book opens editable with its picture; the text typed with its line break goes back whole.
    m_Server.sendMessages(testsupport::TWire{150}.u32(0x0A0B0C0D).u16(Catalogue::WritableObject).u8(NoExtraByte)
                              .u16(512).str("Day 1").str("Olaf").str(""));
    auto *book = shownText();
    ASSERT_NE(book, nullptr);
    // The expected texts are identifiers and not English words, because no translator is installed
    // in this test.
    EXPECT_EQ(book->getDialogItem()->property("caption").toString(), "edit_text_caption");
    EXPECT_EQ(child(book, "confirmButton")->property("text").toString(), "ok");
    EXPECT_EQ(child(book, "cancelButton")->property("text").toString(), "cancel");
    auto *picture = qobject_cast<qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *>(
        child(book, "appearanceInstanceViewer"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(waitUntil([&] { return picture->isVisible() && picture->isFilled(); }));
    EXPECT_FALSE(child(book, "editListLogo")->isVisible());
    // Keys go to the item with the focus, and the typed text lands at the cursor. Without both
    // waits the line break could be lost or end up in front of "Day 1".
    ASSERT_TRUE(waitUntil([&] { return child(book, "editTextArea")->hasActiveFocus(); }));
    ASSERT_TRUE(waitUntil([&] { return child(book, "editTextArea")->property("cursorMovedToEnd").toBool(); }));
    QTest::keyClick(&window(), Qt::Key_Return);
    testsupport::typeText(&window(), "rain");
    // An answer that arrives later than this check is still noticed: nextAnswer would return it in
    // place of the confirmed text.
    EXPECT_TRUE(answers().isEmpty()) << "Return in the text sends nothing";
    click(child(book, "confirmButton"));
    // The answer repeats the number 0x0A0B0C0D from the offer, which ties the text to its book,
    // and carries the old and the new text together, not just what was typed.
    EXPECT_EQ(nextAnswer(), QByteArray(testsupport::TWire{137}.u32(0x0A0B0C0D).str("Day 1\nrain")));

    // A letter written once shows its text read-only; its one button only closes it.
    m_Server.sendMessages(testsupport::TWire{150}.u32(0x51).u16(Catalogue::WriteOnceObject).u8(NoExtraByte)
                              .u16(256).str("Signed").str("").str(""));
    auto *letter = shownText();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->getDialogItem()->property("caption").toString(), "edit_text_show_text");
    EXPECT_TRUE(child(letter, "editTextArea")->property("readOnly").toBool());
    EXPECT_FALSE(child(letter, "confirmButton")->isVisible());
    // The cancel button serves as the single button here and is labelled "ok" while the confirm
    // button is hidden.
    EXPECT_EQ(child(letter, "cancelButton")->property("text").toString(), "ok");
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(isShown(letter)) << "Return does nothing on a read-only text";
    // Closing the letter must send nothing. No check stands here, but an answer would turn up in
    // the next nextAnswer call and in the count at the end.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(isShown(letter));

    // A list and the guild message are edited and confirmed the same way.
    m_Server.sendMessages(testsupport::TWire{151}.u8(2).u32(31).str("Anna"));
    auto *list = shownText();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return child(list, "editTextArea")->property("cursorMovedToEnd").toBool(); }));
    // Key_Enter is the key on the number pad, where the book used Key_Return; both must break the
    // line.
    QTest::keyClick(&window(), Qt::Key_Enter);
    testsupport::typeText(&window(), "Bert");
    click(child(list, "confirmButton"));
    // Both numbers of the offer, 2 and 31, come back in front of the text.
    EXPECT_EQ(nextAnswer(), QByteArray(testsupport::TWire{138}.u8(2).u32(31).str("Anna\nBert")));

    m_Server.sendMessages(testsupport::TWire{174}.str("Welcome"));
    auto *guild = shownText();
    ASSERT_NE(guild, nullptr);
    ASSERT_TRUE(waitUntil([&] { return child(guild, "editTextArea")->property("cursorMovedToEnd").toBool(); }));
    testsupport::typeText(&window(), "!");
    click(child(guild, "confirmButton"));
    // The guild message has no number to repeat, so type and text make up the whole answer.
    EXPECT_EQ(nextAnswer(), QByteArray(testsupport::TWire{156}.str("Welcome!")));

    // A server dialog: the second choice by the arrow key and the default button by Return; the
    // next one by Escape, with the preselected first choice.
    const auto serverDialog = [&](quint32 id) {
        testsupport::TWire dialog{250};
        dialog.u32(id).str("Ferry").str("Where to?");
        // Two buttons, then three choices, each a label followed by its id. The ids differ from
        // the positions on purpose of the check: "South" is at index 1 but has id 3, so an answer
        // with positions in place of ids would not match.
        dialog.u8(2).str("Stay").u8(5).str("Go").u8(9);
        dialog.u8(3).str("North").u8(12).str("South").u8(3).str("East").u8(40);
        dialog.u8(0).u8(1).u8(0); // Escape takes the first button, Return the second; not persistent
        m_Server.sendMessages(dialog);
        EXPECT_TRUE(waitUntil([&] {
            const auto &open = gamewindow::instances::DialogStack->getDialogs();
            return !open.empty() && isShown(dynamic_cast<gamewindow::TServerModalDialogController *>(open.back()));
        }));
    };
    serverDialog(77);
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Return);
    // Down moves from "North" to "South", id 3, and Return takes the button at index 1, "Go" with
    // id 9. The answer names the button before the choice: 77, 9, 3.
    EXPECT_EQ(nextAnswer(), QByteArray(testsupport::TWire{249}.u32(77).u8(9).u8(3)));
    serverDialog(78);
    QTest::keyClick(&window(), Qt::Key_Escape);
    // Escape takes the button at index 0, "Stay" with id 5, and still reports a choice: the
    // untouched first one, "North" with id 12.
    EXPECT_EQ(nextAnswer(), QByteArray(testsupport::TWire{249}.u32(78).u8(5).u8(12)));
    // Leaves time for a surplus answer to reach the server, since the count below does not wait.
    testsupport::processEventsFor(100);
    // The five are the book, the list, the guild message and the two server dialogs; the letter
    // has none.
    EXPECT_EQ(answers().size(), 5) << "one answer per dialog";
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

// Return also confirms a login in the character list, so a focus left in the wrong place after a
// dialog could start a second login. The test presses Return with the line empty and filled, with
// the chat mode on and off, and then checks that session and connection are still the first ones.
TEST_F(TGameClientLoginTest, ReturnInTheGameScreenAfterADialogClosedTalksAndKeepsTheSession)
{
    constexpr quint32 PlayerId = 0x10000001;
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    // The id given in the login success must be the one placed on the ground below, so that the
    // creature there is the player's own.
    enterWorldWithMap(103, TTestGameServer::loginSuccessMessage(PlayerId, {100, 10, 0}));
    ASSERT_TRUE(waitUntil([&] {
        const auto pSession = m_pClient->getCurrentGameSession();
        return pSession && pSession->getWorldMapStorage()->hasField({103, 101, 7});
    }));
    placePlayerOnGround(PlayerId);
    ASSERT_TRUE(waitUntil([&] {
        return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame;
    }));
    ASSERT_TRUE(testsupport::activateWindow(window()));
    const auto pSession = m_pClient->getCurrentGameSession();
    QQuickItem *chat = m_pClient->getGameWindowController()->getGameWindowItem()->findChild<QQuickItem *>("chat");
    ASSERT_NE(chat, nullptr);
    const auto chatPart = [chat](const char *name) { return chat->findChild<QQuickItem *>(QString::fromLatin1(name)); };
    // Keys reach no item of an inactive window; another test's window may take the activation.
    const auto activate = [&] { EXPECT_TRUE(testsupport::activateWindow(window())); };
    const auto press = [&](Qt::Key key) {
        activate();
        QTest::keyClick(&window(), key);
    };
    const auto type = [&](const char *text) {
        activate();
        testsupport::typeText(&window(), text);
    };
    // Searches all messages so far, so each text must be used once in the test. 0x96 is 150, the
    // same number the server uses for the letter below; the two directions number their messages
    // separately.
    const auto talked = [&](const QByteArray &text) {
        for (const QByteArray &message : m_Server.clientMessages()) {
            if (message.startsWith('\x96') && message.contains(text)) {
                return true;
            }
        }
        return false;
    };

    // The chat mode is on as a new player's options have it: the line holds the keys.
    ASSERT_TRUE(waitUntil([&] { return chatPart("chatInput")->hasActiveFocus(); }));
    press(Qt::Key_Return);
    // A letter from the server, read and closed with Escape.
    m_Server.sendMessages(testsupport::TWire{150}.u32(0x51).u16(tools::TSyntheticAppearanceCatalogue::WriteOnceObject)
                              .u8(0xFF).u16(256).str("Signed").str("").str(""));
    ASSERT_TRUE(waitUntil([&] { return !gamewindow::instances::DialogStack->getDialogs().empty(); }));
    press(Qt::Key_Escape);
    // The next Return must find neither the letter nor a focus still on its way back, or it would
    // miss the chat line.
    ASSERT_TRUE(waitUntil([&] { return gamewindow::instances::DialogStack->getDialogs().empty(); }));
    ASSERT_TRUE(waitUntil([&] { return chatPart("chatInput")->hasActiveFocus(); }));

    press(Qt::Key_Return);
    type("hello");
    press(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return talked("hello"); }));

    // With the chat mode off Return opens the line for one message only.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      chatPart("chatEnabledButton")->mapToScene(QPointF(5, 5)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return chatPart("chatInputLayout")->hasActiveFocus(); }));
    press(Qt::Key_Return);
    // Typing has to wait for the line to take the focus; until then the layout around it holds the
    // keys.
    ASSERT_TRUE(waitUntil([&] { return chatPart("chatInput")->hasActiveFocus(); }));
    type("again");
    press(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return talked("again"); }));
    // The focus back on the layout shows that the line has closed again after its one message.
    EXPECT_TRUE(waitUntil([&] { return chatPart("chatInputLayout")->hasActiveFocus(); }));
    press(Qt::Key_Return);
    press(Qt::Key_Return);

    testsupport::processEventsFor(200);
    // pSession keeps the first session alive, so a new session cannot have the same address and
    // pass for it.
    EXPECT_EQ(m_pClient->getCurrentGameSession(), pSession) << "the session goes on";
    EXPECT_EQ(m_Server.connectionCount(), 1) << "no second login";
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        window().grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/game-screen-with-chat.png");
    }
    m_Server.closeClient();
}

TEST_F(TGameClientLoginTest, TheServersOutfitOfferOpensTheOutfitDialogAndReturnDressesThePlayer)
{
    using Catalogue = tools::TSyntheticAppearanceCatalogue;
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
    // The outfit with addons in colours 1 to 4 with its first addon: worn, and sent back.
    const auto outfit = [](testsupport::TWire Message) -> testsupport::TWire {
        // The offer and the expected reply are built by the same code, so they cannot differ in
        // the outfit by a slip in the test. The message is taken by value, and the fields are
        // added behind the type it already holds.
        return Message.u16(Catalogue::OutfitWithAddons).u8(1).u8(2).u8(3).u8(4).u8(1);
    };
    // No mount on offer.
    m_Server.sendMessages(outfit(testsupport::TWire{200})
                              .u16(0)
                              .u8(1)
                              .u16(Catalogue::OutfitWithAddons)
                              .str("Hunter")
                              .u8(3)
                              .u8(0));
    gamewindow::TSelectOutfitDialogController *pOutfits = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        pOutfits = open.empty() ? nullptr : dynamic_cast<gamewindow::TSelectOutfitDialogController *>(open.back());
        return isShown(pOutfits);
    }));
    auto *pPreview = pOutfits->getDialogItem()->findChild<qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *>(
        QStringLiteral("outfitSpriteViewer"));
    ASSERT_NE(pPreview, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pPreview->isFilled(); }));

    EXPECT_TRUE(testsupport::activateWindow(window()));
    QTest::keyClick(&window(), Qt::Key_Return);
    // The closing zero stands for no mount, as in the offer. The search in the record compares
    // whole messages, so one extra or missing byte fails it.
    const QByteArray dressed = outfit(testsupport::TWire{211}).u16(0).data();
    EXPECT_TRUE(waitUntil([&] { return m_Server.clientMessages().contains(dressed); }));
    EXPECT_FALSE(isShown(pOutfits));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

// The local world tells the player its values as a server does: the bars and the inventory panel
// show them, the capacity in whole ounces.
TEST_F(TGameClientLoginTest, TheLocalWorldsPlayerValuesShowInTheBarsAndTheInventoryPanel)
{
    using World = tools::TLocalWorld;
    ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
    m_Server.sendMessages(World::playerData());
    const auto *pBars = m_pClient->getSidebarPanelsManager()->getHitpointManabarController();
    const auto *pInventory = m_pClient->getSidebarPanelsManager()->getInventoryAndStatusController();
    // Waiting for the hit points is enough for the values below, as they are all sent by the one
    // call above.
    EXPECT_TRUE(waitUntil([&] { return pBars->getCurrentHitpoints() == World::PlayerHitPoints; }));
    EXPECT_EQ(pBars->getMaxHitpoints(), World::PlayerMaxHitPoints);
    EXPECT_EQ(pBars->getCurrentMana(), World::PlayerMana);
    EXPECT_EQ(pBars->getMaxMana(), World::PlayerMaxMana);
    EXPECT_EQ(pInventory->soulpoints(), World::PlayerSoul);
    // The server counts in hundredths of an ounce and the panel drops the rest: 12345 would show
    // as 123.
    EXPECT_EQ(pInventory->capacity(), static_cast<int>(World::PlayerFreeCapacity / 100));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

// A new player's first look at the options: the login screen's button opens them, Escape closes
// them and the options file is written.
TEST_F(TGameClientLoginTest, LoginScreensOptionsButtonOpensTheOptionsAndEscapeClosesThem)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    QQuickItem *button = m_pClient->getGameWindowController()->getGameWindowItem()->findChild<QQuickItem *>(
        QStringLiteral("optionsButton"));
    ASSERT_NE(button, nullptr);
    // A button without a width has not been laid out yet, and a click at its centre would go to
    // the wrong place.
    ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->width() > 0; }));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    const auto options = m_pClient->getOptionMenuController();
    ASSERT_TRUE(isShown(options));
    EXPECT_EQ(options->getDialogItem()->property("currentTabIndex").toInt(), 0);

    const QString file = m_Layout.path(QStringLiteral("conf/clientoptions.json"));
    // Removed while the options are open, so that the file found at the end can only have been
    // written by closing them and not by an earlier save.
    QFile::remove(file);
    ASSERT_TRUE(testsupport::activateWindow(window()));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(isShown(options));
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
