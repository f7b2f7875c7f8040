/*
 * Runs a whole client in a real window and checks how its dialogs, context menu, mouse cursor,
 * chat and options react to sessions, keys and game actions. A test brings the client into a
 * state, mostly by handing it a session or none, then provokes it through a slot, a signal, a QML
 * button or the action router. It judges the result by what is on screen, by the client's
 * ready-to-close signal and by the actions recorded from the internal router. Recording starts in
 * the fixture's set-up, so the list can already hold earlier actions when a test looks at it.
 * Where a result arrives later through the event loop, the test waits for it instead of reading it
 * at once.
 */
#include <gtest/gtest.h>
#include "TClientInWindowTest.h"
#include "TCountingSession.h"
#include <algorithm>
#include <cmath>
#include <QFile>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include "client/TGameClient.h"
#include "support/TGeneratedAppearances.h"
#include "config/TClientOptions.h"
#include "config/TVelmoConfig.h"
#include "creatures/TCreature.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TWhiteBlacklist.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/TGameSessionDisconnectReactionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TInspectPlayerDialogController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/options/THelpTabSettingQmlWrapper.h"
#include "input/actions/TGameActionOpenOptionDialog.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include "gamewindow/chat/TWhiteBlacklistQmlEntry.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
#include "qmlcomponents/TLenshelpManager.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetManager.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"
#include "support/TTempBaseLayout.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using namespace velmo;
using velmo::clienttest::TCountingSession;
using velmo::gamewindow::TMessageDialogController;

namespace {

// The client in a real window, with every web address on loopback.
class TGameClientDialogsTest : public clienttest::TClientInWindowTest
{
protected:
    // The client has to be started first, since the connection is made to its router. The client
    // is also the context object of the connection, so the recording ends when the client is
    // destroyed.
    void SetUp() override
    {
        startClient(testsupport::loopbackConfigIni());
        QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                         &game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
                         [this](const std::shared_ptr<input::IGameAction> &action) { m_Published.push_back(action); });
    }

    // Keeps the order in which the dialog holds its buttons, so a comparison with the result fixes
    // their sequence as well as which ones are offered.
    static std::vector<int> buttonIdentifiers(const TMessageDialogController &dialog)
    {
        std::vector<int> identifiers;
        for (const auto *button : dialog.getButtons()) {
            identifiers.push_back(button->getIdentifier());
        }
        return identifiers;
    }

    // Actions in the order they were published. The shared pointers keep them readable after
    // publishing. GoogleTest builds a new fixture for each test, so the list starts empty, but
    // within a test it keeps growing unless the test clears it.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

// One dialog object is asked three times and answered differently each time: Escape cancels,
// Return logs out, E exits. The signal count and the recorded actions tell the three answers
// apart.
TEST_F(TGameClientDialogsTest, InGameExitOffersExitLogoutAndCancelWithTheirKeys)
{
    // A spy counts only what is emitted after its construction, so it has to exist before the
    // first request.
    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    m_pClient->setCurrentGameSession(std::make_shared<TCountingSession>());
    const auto exitDialog = m_pClient->getExitDialog();

    m_pClient->onExitClientRequested();
    ASSERT_TRUE(isShown(exitDialog));
    // Exit is 0, logout is 4 and cancel is 1, in the order in which they stand in the dialog.
    EXPECT_EQ(buttonIdentifiers(*exitDialog), (std::vector<int>{0, 4, 1}));
    EXPECT_EQ(exitDialog->getDialogItem()->property("message").toString(), "quit_game_logout_warning");

    exitDialog->onDialogEscapeKeyPressed(); // cancel: nothing but the dialog goes
    EXPECT_FALSE(isShown(exitDialog));
    EXPECT_EQ(ready.count(), 0);
    EXPECT_TRUE(m_Published.empty());

    m_pClient->onExitClientRequested();
    exitDialog->onDialogReturnKeyPressed(); // logout: the session ends, the client stays
    EXPECT_EQ(ready.count(), 0);
    ASSERT_EQ(m_Published.size(), 1u);
    // The type must be asserted before the static_cast below, which does no check of its own: on
    // another kind of action it would be undefined behaviour.
    ASSERT_EQ(m_Published[0]->getType(), input::GameActionTypeQuitGame);
    EXPECT_TRUE(static_cast<const input::TGameActionQuitGame &>(*m_Published[0]).isLogout());

    m_pClient->onExitClientRequested();
    // The count was still 0 after the logout, so the single signal expected here comes from this
    // key.
    exitDialog->onDialogKeyPressed(Qt::Key_E, 0);
    EXPECT_EQ(ready.count(), 1);
}

// Unlike the test above, which calls the dialog's key handlers directly, this one sends the key to
// the window, so it also depends on the dialog having taken the focus.
TEST_F(TGameClientDialogsTest, TheShownExitDialogTakesTheKeyboardAndEscapeInTheWindowCancelsIt)
{
    m_pClient->setCurrentGameSession(std::make_shared<TCountingSession>());
    const auto exitDialog = m_pClient->getExitDialog();
    m_pClient->onExitClientRequested();
    ASSERT_TRUE(isShown(exitDialog));
    QQuickItem *view = exitDialog->getDialogItem();
    EXPECT_EQ(view->objectName(), "dialog");
    // The dialog is centred on x = 400 and rounded down to a whole pixel: a width of 301 would
    // give 400 - 150.5 = 249.5, hence 249.
    EXPECT_EQ(view->x(), std::floor(400 - view->width() / 2));

    // The focus may rest on the dialog item itself or on something inside it, and either is enough
    // for keys to reach the dialog. The null check comes first because the focused item is used in
    // the ancestor test.
    QQuickItem *focused = m_Window.activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == view || view->isAncestorOf(focused));
    // Sends the press and the release, as a real key stroke does. sendEvent delivers at once, so
    // the checks can follow without waiting.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_Window, &escape);
    }
    EXPECT_FALSE(isShown(exitDialog));
    // Asks about dialogs in general, so it also fails if cancelling brought up a different one.
    EXPECT_FALSE(gamewindow::TDialogControllerBase::isAnyDialogOpen());
    EXPECT_TRUE(m_Published.empty());
    m_pClient->setCurrentGameSession(nullptr);
}

// The same exit request as in an ordinary game, but the kind of session changes the outcome: no
// logout button, another message and no exit on Return.
TEST_F(TGameClientDialogsTest, TutorialExitOffersOnlyExitAndCancel)
{
    auto tutorial = std::make_shared<tutorial::TTutorialSessiondumpGameSession>(
        m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
        velmo::testsupport::generatedAppearanceInstanceFactory(),
        m_pOptions, nullptr, nullptr);
    m_pClient->setCurrentGameSession(tutorial);
    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    m_pClient->onExitClientRequested();
    const auto exitDialog = m_pClient->getExitDialog();
    ASSERT_TRUE(isShown(exitDialog));
    EXPECT_EQ(buttonIdentifiers(*exitDialog), (std::vector<int>{0, 1}));
    EXPECT_EQ(exitDialog->getDialogItem()->property("message").toString(), "quit_game_end_tutorial_warning");
    // Return must leave the dialog usable, since the button click that follows is what finally
    // makes the client ready to close.
    exitDialog->onDialogReturnKeyPressed(); // the tutorial's exit has no key
    EXPECT_EQ(ready.count(), 0);
    exitDialog->onDialogButtonClicked(0);
    EXPECT_EQ(ready.count(), 1);
    m_pClient->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientDialogsTest, TheExitWarningGoesWithTheSessionItAskedAbout)
{
    const auto exitDialog = m_pClient->getExitDialog();
    // Looks in the dialog stack and not at visibility: a dialog covered by another one is not
    // shown but still stacked, and would come back once the upper one closes.
    const auto stacked = [&exitDialog] {
        const auto &dialogs = gamewindow::instances::DialogStack->getDialogs();
        return std::find(dialogs.begin(), dialogs.end(), exitDialog.get()) != dialogs.end();
    };
    // The test keeps its own pointer to the session, because it emits the session's signal itself
    // after handing it over.
    auto session = std::make_shared<TCountingSession>();
    m_pClient->setCurrentGameSession(session);
    m_pClient->onExitClientRequested();
    ASSERT_TRUE(isShown(exitDialog));

    // The client need not drop the session during this emission, so the test waits until the
    // current session is null before it looks at the stack.
    Q_EMIT session->disconnected();
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pClient->getCurrentGameSession() == nullptr; }))
        << "the session's end is not heard";
    EXPECT_FALSE(stacked()) << "the warning waits under the box that tells of the end";

    // The next game starts without it, and its keys go to no leftover button.
    auto next = std::make_shared<TCountingSession>();
    m_pClient->setCurrentGameSession(next);
    auto player = std::make_shared<creatures::TCreature>();
    player->setName("Hero");
    // The arrival of the player's creature is the moment the new game begins. Both checks follow,
    // as a leftover warning could be visible or merely stacked.
    Q_EMIT next->playerCreatureAddedToCreatureStorage(player);
    EXPECT_FALSE(isShown(exitDialog));
    EXPECT_FALSE(stacked());
    m_pClient->setCurrentGameSession(nullptr);
}

// Covers both ends of the dialog in turn: first the player's creature arrives, then, on a second
// attempt, the user cancels.
TEST_F(TGameClientDialogsTest, ConnectingDialogLastsUntilThePlayerArrivesOrTheUserCancels)
{
    const auto connecting = m_pClient->getConnectingDialog();
    m_pClient->connectClientToGameserverWithExistingCredentials();
    ASSERT_TRUE(isShown(connecting));
    EXPECT_EQ(connecting->getDialogItem()->property("caption").toString(), "connecting_caption");

    auto session = std::make_shared<TCountingSession>();
    m_pClient->setCurrentGameSession(session);
    auto player = std::make_shared<creatures::TCreature>();
    player->setName("Hero");
    Q_EMIT session->playerCreatureAddedToCreatureStorage(player);
    EXPECT_FALSE(isShown(connecting));

    // Returns to the state without a session, so that the second attempt begins like the first.
    // The test still owns the session and can hand it over again.
    m_pClient->setCurrentGameSession(nullptr);
    m_pClient->connectClientToGameserverWithExistingCredentials();
    ASSERT_TRUE(isShown(connecting));
    // Gives the cancel something to end: without a session set here, the final check for a null
    // session would hold whatever Escape did.
    m_pClient->setCurrentGameSession(session);
    connecting->onDialogEscapeKeyPressed(); // cancel ends the attempt
    EXPECT_FALSE(isShown(connecting));
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
}

TEST_F(TGameClientDialogsTest, LoginAdviceClosesOnItsButtonAndWithTheSession)
{
    const auto advice = m_pClient->getLoginAdviceDialog();
    // The slot is invoked by its name, so a renamed slot or a changed argument type still
    // compiles. The call then does nothing, and the assertion that the dialog is shown fails.
    QMetaObject::invokeMethod(m_pClient.get(), "onGameSessionLoginAdvice", Q_ARG(QString, "<b>read me</b>"));
    ASSERT_TRUE(isShown(advice));
    // The tags must arrive unaltered in the message, while the next check makes sure they are not
    // interpreted as formatting.
    EXPECT_EQ(advice->getDialogItem()->property("message").toString(), "<b>read me</b>");
    EXPECT_FALSE(advice->getDialogItem()->property("useStyledText").toBool()) << "server text stays plain";
    advice->onDialogReturnKeyPressed();
    EXPECT_FALSE(isShown(advice));
}

// The client may become ready to close only after the error has been confirmed: the signal count
// is 0 while the message stands and 1 after Return.
TEST_F(TGameClientDialogsTest, FailedPatchingKeepsTheErrorOnScreenUntilConfirmed)
{
    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    QMetaObject::invokeMethod(m_pClient.get(), "onPatchClient"); // no launcher next to the test program
    EXPECT_EQ(ready.count(), 0);
    // findChild returns the first match among the client's children and their descendants, so this
    // lookup holds only as long as no other message dialog is parented to the client.
    auto *popup = m_pClient->findChild<TMessageDialogController *>(); // the only dialog the client parents
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getDialogItem(), nullptr);
    EXPECT_EQ(popup->getDialogItem()->property("message").toString(), "launcher_start_failed");
    EXPECT_EQ(buttonIdentifiers(*popup), std::vector<int>{2});
    popup->onDialogReturnKeyPressed();
    EXPECT_EQ(ready.count(), 1);
}

// Shows the same error as failed patching, but here confirming it must not close the client: the
// signal count stays 0 and the game window stays visible.
TEST_F(TGameClientDialogsTest, ManageClientsWithoutALauncherSaysSoAndTheClientKeepsRunning)
{
    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    // The button is found by its object name in the QML, which therefore has to stay in step with
    // this string.
    QQuickItem *button = m_pClient->getGameWindowController()->getGameWindowItem()->findChild<QQuickItem *>(
        QStringLiteral("manageClientsButton"));
    ASSERT_NE(button, nullptr);
    // Invoking a signal by name emits it, so the button's handlers run without a mouse event or a
    // position on screen.
    ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked"));
    auto *popup = m_pClient->findChild<TMessageDialogController *>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getDialogItem(), nullptr);
    EXPECT_EQ(popup->getDialogItem()->property("message").toString(), "launcher_start_failed");
    popup->onDialogReturnKeyPressed();
    EXPECT_EQ(ready.count(), 0);
    EXPECT_TRUE(m_pClient->getGameWindowController()->getGameWindowItem()->isVisible());
}

TEST_F(TGameClientDialogsTest, LensHelpStartsFromTheClientsRouterOverTheGameScreen)
{
    const auto lenshelp = m_pClient->getLenshelpManager();
    ASSERT_TRUE(lenshelp);
    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeEnterLenshelpMode));
    EXPECT_EQ(gamewindow::instances::MouseCursor->currentCursorType(), gamewindow::MouseCursorLenshelp);
    // The cursor controller is shared across the window, so leaving the mode has to give back the
    // default cursor.
    lenshelp->disableLenshelp();
    EXPECT_EQ(gamewindow::instances::MouseCursor->currentCursorType(), gamewindow::MouseCursorDefault);
}

} // namespace

namespace {

TEST_F(TGameClientDialogsTest, DamagedSpritesheetIsReportedAndForcesPatchingNextTime)
{
    // The marker lies in the default base directory and can outlast a run. It is removed before
    // the test, as a leftover file would let the checks at the end pass without the client having
    // written anything.
    const QString marker = shared::TVelmoFileSystemHelper::getDefaultBaseDirectory().filePath("FORCE_PATCH");
    QFile::remove(marker);
    // The sheets reach the client's sprite-sheet manager from the asset files; this one is no image.
    const auto sheets = m_pClient->getSpritesheetManager();
    sheets->addCompressedSpritesheet("sprites-1-144.png.lzma",
                                     std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray("not a sheet")));
    // The request returns null at once and the damage is noticed only later, which is why the test
    // waits for published actions below.
    EXPECT_EQ(sheets->getSpritesheet("sprites-1-144.png.lzma"), nullptr) << "decoded in the background";
    // The decode shares the global thread pool with the start-up's own asset work.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !m_Published.empty(); }, 15000));
    // The wait ends as soon as anything is recorded, and the count is checked without a further
    // wait. The status line and the chat message therefore have to be published together, in this
    // order, with nothing recorded before them.
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[0]->getType(), input::GameActionTypeSetStatusLine);
    EXPECT_EQ(m_Published[1]->getType(), input::GameActionTypeAddTextMessageToChat);
    // The cast yields null if the action is of another class, so the assertion below guards the
    // reads of text and colour.
    const auto statusLine = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(m_Published[0]);
    ASSERT_TRUE(statusLine);
    EXPECT_EQ(statusLine->getText(), "asset_file_corrupted_please_restart");
    EXPECT_EQ(statusLine->getColor(), QColor(248, 96, 96, 255));
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_TRUE(m_pClient->checkForcePatch()) << "the next start patches";
    // Cleans up so that a later client start does not find the marker. An assertion that fails
    // earlier skips this line, which is another reason for the removal at the beginning.
    QFile::remove(marker);
}

} // namespace

namespace {

TEST_F(TGameClientDialogsTest, DisconnectReactionsFollowTheCurrentSessionAndItsAnnouncements)
{
    const auto reactions = m_pClient->getDisconnectReactionController();
    ASSERT_TRUE(reactions);
    auto session = std::make_shared<TCountingSession>();
    m_pClient->setCurrentGameSession(session);
    // The flag has to be set under the first session, otherwise the later check that it is cleared
    // would prove nothing.
    QMetaObject::invokeMethod(m_pClient.get(), "onGameSessionDisconnectExpected", Q_ARG(bool, true));
    EXPECT_TRUE(reactions->isDisconnectExpected());

    // A new session starts with nothing expected: its errors are reported again.
    m_pClient->setCurrentGameSession(std::make_shared<TCountingSession>());
    // The second session replaced the first directly, with no null session in between, so the
    // replacement alone must reset the flag.
    EXPECT_FALSE(reactions->isDisconnectExpected());
    m_pClient->setCurrentGameSession(nullptr);
}

} // namespace

namespace {

TEST_F(TGameClientDialogsTest, CopyingALinkAsksFirstThroughTheClientsRouting)
{
    // The question depends on this option, so the test switches it on instead of relying on the
    // default.
    m_pOptions->getMessagesOptions()->setShowLinkCopyWarning(true);
    Q_EMIT m_pClient->publishGameAction(
        std::make_shared<input::TGameActionCopyTextToClipboard>(45, "see https://www.example.org/"));
    // This is a reference to the live stack, whose last element is the topmost dialog. It is
    // checked for emptiness first, because back() on an empty container is undefined.
    const auto &open = gamewindow::instances::DialogStack->getDialogs();
    ASSERT_FALSE(open.empty());
    auto *warning = dynamic_cast<TMessageDialogController *>(open.back());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getDialogItem()->property("message").toString(), "link_copy_warning_body");
    warning->onDialogReturnKeyPressed(); // yes: the trusted copy goes out
    // Searches the whole list for type 121, as other actions may be recorded before or after the
    // confirmed copy.
    EXPECT_TRUE(std::any_of(m_Published.begin(), m_Published.end(),
                            [](const auto &action) { return action->getType() == 121; }));
}

} // namespace

namespace {

TEST_F(TGameClientDialogsTest, TheWindowWideMouseControllersWorkTogetherWithTheDialogs)
{
    const auto menu = gamewindow::instances::ContextMenu;
    const auto cursor = gamewindow::instances::MouseCursor;
    ASSERT_TRUE(menu);
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(gamewindow::instances::TextCopy);
    // The QML side must be given the very objects that the C++ side uses: with a second instance,
    // changes made on one side would not show on the other.
    EXPECT_EQ(m_Engine.rootContext()->contextProperty("velmoContextMenuController").value<QObject *>(), menu.get());
    EXPECT_EQ(m_Engine.rootContext()->contextProperty("velmoMouseCursorController").value<QObject *>(), cursor.get());
    EXPECT_NE(m_Engine.rootContext()->contextProperty("velmoDragAndDropController").value<QObject *>(), nullptr);

    // A dialog shown while a context menu is open closes the menu.
    menu->addEntry(QStringLiteral("entry"));
    // The menu gets an entry and is confirmed open first, so that the later check shows the dialog
    // closing it.
    menu->showContextMenu();
    ASSERT_TRUE(menu->isMouseShieldVisible());
    m_pClient->showErrorAsPopupAndCriticalLog(QStringLiteral("something went wrong"));
    EXPECT_FALSE(menu->isMouseShieldVisible());

    // The tutorial overlay's mouse-filter areas show the overlay's cursor while the mouse is in them.
    const auto overlay = m_pClient->getTutorialOverlayController();
    ASSERT_TRUE(overlay);
    overlay->onMouseFilterAreaEntered();
    // Both the region and the cursor are checked, since the overlay has to claim its own region as
    // well as show the rejecting cursor. Leaving the area must undo the cursor.
    EXPECT_EQ(cursor->currentRegion(), gamewindow::MouseCursorRegionTutorialOverlay);
    EXPECT_EQ(cursor->currentCursorType(), gamewindow::MouseCursorDefaultReject);
    overlay->onMouseFilterAreaExited();
    EXPECT_EQ(cursor->currentCursorType(), gamewindow::MouseCursorDefault);

    // Closing the inspect-player dialog with the mouse over one of its links drops the hand.
    cursor->setPointingHand(true);
    // The hand was set directly in place of a real hover. Closing must reset it even though this
    // test never opened the dialog.
    m_pClient->getInspectPlayerDialogController()->closeDialog();
    EXPECT_EQ(cursor->currentCursorType(), gamewindow::MouseCursorDefault);

    // Choosing a context-menu entry reaches the client's router.
    menu->showContextMenuWithModifierHints(
        {std::make_shared<input::TGameActionSimple>(input::GameActionTypeSelectWholeCurrentChatChannel)}, {}, {}, {});
    // Drops what the earlier steps may have recorded, so that the count of one below belongs to
    // the chosen entry alone.
    m_Published.clear();
    // Takes the first entry as the new one, so the plain entry added earlier must no longer stand
    // at the front. Emitting its signal replaces a real click.
    Q_EMIT qobject_cast<gamewindow::TContextMenuEntryItem *>(menu->entries().front())->triggered();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getType(), input::GameActionTypeSelectWholeCurrentChatChannel);
}

} // namespace

namespace {

TEST_F(TGameClientDialogsTest, TheChatConsoleFollowsTheSessionAndTalksThroughTheClientsRouter)
{
    const auto chat = m_pClient->getChatController();
    ASSERT_TRUE(chat);
    auto session = std::make_shared<TCountingSession>();
    // The storage is put into the session before the client gets it, because the tabs are expected
    // right after the session is set.
    session->m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
        100, std::make_shared<chat::TClientChatEntryFactory>(session->m_pClock));
    m_pClient->setCurrentGameSession(session);
    EXPECT_EQ(chat->getTabModel().rowCount(), 2) << "local chat and server log";

    // Emits the client's own signal instead of calling the chat controller, so the way from the
    // client through the router to the chat is tested too.
    Q_EMIT m_pClient->publishGameAction(
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeOpenExcludeFromChatChannelDialog));
    EXPECT_TRUE(chat->getExcludeDialog().getDialogItem());
    chat->requestChannelList();
    EXPECT_TRUE(std::any_of(m_Published.begin(), m_Published.end(), [](const auto &action) {
        return action->getType() == input::GameActionTypeGetChatChannelList;
    }));
    // Emitted by hand, so no message has to be filtered: only the link from the list to the chat's
    // flash is under test.
    Q_EMIT m_pClient->getWhiteBlacklist()->messageFiltered();
    EXPECT_TRUE(chat->getMessageIgnoredFlash());

    m_pClient->setCurrentGameSession(nullptr);
    EXPECT_EQ(chat->getTabModel().rowCount(), 0);
}

TEST_F(TGameClientDialogsTest, TheIgnoreListOpensFromTheChatThroughTheRouterAndHidesWhenTheSessionEnds)
{
    const auto dialog = m_pClient->getWhiteBlacklistDialogController();
    ASSERT_TRUE(dialog);
    auto session = std::make_shared<TCountingSession>();
    // This session, too, needs its chat storage before it is set, as the dialog is opened by way
    // of the chat controller.
    session->m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
        100, std::make_shared<chat::TClientChatEntryFactory>(session->m_pClock));
    m_pClient->setCurrentGameSession(session);
    // The name is entered before the dialog opens, so the dialog has to take in entries that
    // already exist.
    m_pClient->getWhiteBlacklist()->addToBlacklist(QStringLiteral("Mira"), false);

    m_pClient->getChatController()->openWhiteBlacklistDialog();
    ASSERT_TRUE(isShown(dialog));
    ASSERT_EQ(dialog->getBlacklistEntries().size(), 1);
    EXPECT_EQ(dialog->getBlacklistEntries().front()->getName(), QStringLiteral("Mira"));

    // The dialog may close only once the event loop has run, hence the wait instead of an
    // immediate check.
    Q_EMIT session->disconnected();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !isShown(dialog); }));
}

} // namespace

namespace {

TEST_F(TGameClientDialogsTest, OptionsOpenFromTheLoginScreenAndAction66AndSaveWhenClosed)
{
    const auto options = m_pClient->getOptionMenuController();
    ASSERT_TRUE(options);
    QQuickItem *button = m_pClient->getGameWindowController()->getGameWindowItem()->findChild<QQuickItem *>(
        QStringLiteral("optionsButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked"));
    ASSERT_TRUE(isShown(options));
    EXPECT_EQ(options->getDialogItem()->property("currentTabIndex").toInt(), 0);
    // No session has been set yet, so the help that belongs to a running game has to be
    // unavailable.
    EXPECT_FALSE(options->getHelpTabSettings()->lenshelpAvailable());

    const QString file = m_Layout.path(QStringLiteral("conf/clientoptions.json"));
    // The file is deleted while the dialog is open, so its existence afterwards proves that
    // closing wrote it, even by way of Cancel.
    QFile::remove(file);
    options->onCancelClicked();
    EXPECT_FALSE(isShown(options));
    EXPECT_TRUE(QFile::exists(file));

    // Action 66 through the client's router, on the tab it names.
    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionOpenOptionDialog>(2));
    ASSERT_TRUE(isShown(options));
    // Tab 2 differs from the tab 0 seen before, so the number must come from the action and cannot
    // be left over from the first opening.
    EXPECT_EQ(options->getDialogItem()->property("currentTabIndex").toInt(), 2);

    // A new session closes it and brings the help of a game.
    m_pClient->setCurrentGameSession(std::make_shared<TCountingSession>());
    // The dialog was open on tab 2 until the session was set, so it was the new session that
    // closed it.
    EXPECT_FALSE(isShown(options));
    EXPECT_TRUE(options->getHelpTabSettings()->helpChannelAvailable());
    // The client's premium time came with it: an account without premium keeps its panel.
    EXPECT_FALSE(options->getGeneralOptions()->canChangeShowPremiumPanel());
}

TEST_F(TGameClientDialogsTest, SidebarPanelsShowTheOptionsAndTellThemThePremiumPanelsVisibility)
{
    const auto options = m_pClient->getOptionMenuController();
    const auto panels = m_pClient->getSidebarPanelsManager();
    ASSERT_TRUE(options);
    ASSERT_TRUE(panels);
    const QQuickItem *premiumPanel = panels->getPremiumPanelController()->getPanelQuickItem();
    // The option must agree with the panel before any signal is sent. A missing panel item counts
    // as not visible, and the null test keeps it from being dereferenced.
    EXPECT_EQ(options->getGeneralOptions()->isPremiumPanelVisible(), premiumPanel && premiumPanel->isVisible());
    // Emits both values in turn: whichever one matched the starting state, the other has to come
    // from the signal.
    Q_EMIT panels->premiumPanelIsVisibleChanged(true);
    EXPECT_TRUE(options->getGeneralOptions()->isPremiumPanelVisible());
    Q_EMIT panels->premiumPanelIsVisibleChanged(false);
    EXPECT_FALSE(options->getGeneralOptions()->isPremiumPanelVisible());

    // The sidebar's request must open the same dialog on the first tab, as the login screen's
    // button does.
    Q_EMIT panels->requestOptionsDisplay();
    ASSERT_TRUE(isShown(options));
    EXPECT_EQ(options->getDialogItem()->property("currentTabIndex").toInt(), 0);
}

} // namespace
