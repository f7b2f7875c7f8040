/*
 * Runs one scenario against the whole client once per row of a table, each row pairing a function
 * that opens a box with a way the session ends. The scenario enters the game, starts a logout
 * where the row asks for one, opens the box, ends the session, leaves the character list by Escape
 * and types into the login form. Key presses go to the window and not to a chosen item, so a
 * dialog left on the stack would show itself by taking them. Each step waits for the state the
 * next one relies on, and a fatal failure in a helper stops the test.
 */
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>
#include "TGameClientLoginTest.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "game/EEditListType.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TSelectOutfitDialogData.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "input/TEventFilterManager.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/actions/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/DisplayTexts.h"

// What a session leaves behind when it ends with a box open: every box a dialog or a widget of
// the game opened goes with the session, whichever way the session ends; a key recorder stops
// with its popup, so the box that tells of the end and the character list take their keys; and
// the account name typed afterwards lands in the login form, not in a box left over it.

using namespace velmo;
using gamewindow::TDialogControllerBase;
using testsupport::waitUntil;

namespace {

constexpr quint32 PlayerId = 0x10000001;
// Looked for among the message types the test server has read from the client, as proof that a
// logout was sent.
constexpr int QuitGameType = 20;

/// How the session ends while the box is open.
enum class EEnd
{
    /// The world goes away: "Connection Lost" over the box, its Return, then the character list.
    LostLine,
    /// The window's close button: the exit warning over the box, Return for its Logout.
    WindowClosed,
    /// Ctrl+L in the game; the box opened before the world has logged the character out.
    CtrlL,
    /// The button bar's Logout and Yes; the box opened before the world has logged out.
    LogoutButton,
};

// Declared ahead because TBoxEnd names the fixture in a function pointer, while the fixture in
// turn needs TBoxEnd as its parameter type.
class TGameClientSessionEndBoxesTest;

// One row of the table: what to open and how the session ends while it is open.
struct TBoxEnd
{
    // Used only to describe the row in reports, so several rows may share it.
    const char *m_Box;
    // A plain function pointer, so an opener carries no state and reaches the client through the
    // fixture's public members. It is called without a null check.
    void (*m_Open)(TGameClientSessionEndBoxesTest &);
    EEnd m_End;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failed row.
void PrintTo(const TBoxEnd &Row, std::ostream *out)
{
    // Indexed by the enumerator's value, so the order must follow EEnd: CtrlL has the value 2 and
    // gives "Ctrl+L". A new enumerator needs its text here at the same position.
    static const char *const ends[] = {"the line lost", "the window closed", "Ctrl+L", "the Logout button"};
    *out << Row.m_Box << ", " << ends[static_cast<int>(Row.m_End)];
}

// The helpers are public because the openers are free functions outside the class. Those that
// assert return void, and a failed assertion leaves only the helper itself, so callers wrap them
// in ASSERT_NO_FATAL_FAILURE to stop as well.
class TGameClientSessionEndBoxesTest : public clienttest::TGameClientLoginTest,
                                       public ::testing::WithParamInterface<TBoxEnd>
{
public:
    client::TGameClient &client() { return *m_pClient; }
    gamewindow::TOptionMenuController &options() { return *m_pClient->getOptionMenuController(); }
    // Null once the session has ended, which backToTheLoginForm() waits for. The openers
    // dereference it unchecked, so they may run only while the character is in the world.
    std::shared_ptr<game::IGameSession> session() const { return m_pClient->getCurrentGameSession(); }

    /// As the menus, the buttons and the hotkeys publish it for the player.
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        // Handing the action straight to the internal router spares the test from simulating the
        // click or key behind it.
        m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }

    void openHotkeyTab()
    {
        options().showDialog(gamewindow::TOptionMenuController::TabHotkeys);
        // The tab may appear only some time after showDialog() returns, and the openers call the
        // page's slots right after this helper.
        ASSERT_TRUE(waitUntil([&] { return options().getHotkeyTab() != nullptr; }));
    }

    /// The rotation keys all unticked: Apply warns that none is left.
    void applyWithoutARotationKey(void (gamewindow::TOptionMenuController::*Press)())
    {
        // There is no wait here: the general page's controller is used at once, so showDialog()
        // must have created it by the time it returns.
        options().showDialog(gamewindow::TOptionMenuController::TabGeneral);
        auto *general = options().getGeneralOptions();
        // All three have to go, since a single key left ticked would still be a rotation key and
        // the notice would have no cause.
        general->setRotateWithCtrl(false);
        general->setRotateWithShift(false);
        general->setRotateWithAlt(false);
        (options().*Press)();
    }

    void openAbout()
    {
        options().showDialog(gamewindow::TOptionMenuController::TabHelp);
        options().showAboutDialog();
    }

    // The action toggles, so this opens the list only when it is closed beforehand.
    void openVipList() { publish(std::make_shared<input::TGameActionToggleWidget>(config::WidgetTypeVip, 0)); }

    // The last entry of the stack counts as the top one; an empty stack gives null.
    static TDialogControllerBase *topDialog()
    {
        const auto &dialogs = gamewindow::instances::DialogStack->getDialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }

    // A null dialog, or one without an item yet, gives an empty string, so the wait conditions can
    // compare captions without guarding against either.
    static QString captionOf(const TDialogControllerBase *pDialog)
    {
        return pDialog && pDialog->getDialogItem() ? pDialog->getDialogItem()->property("caption").toString()
                                                   : QString();
    }

    /// What stands on the dialog stack, by caption (or class where a dialog has none).
    static QStringList stackedDialogs()
    {
        QStringList names;
        for (const TDialogControllerBase *pDialog : gamewindow::instances::DialogStack->getDialogs()) {
            const QString caption = captionOf(pDialog);
            // The class name stands in for a missing caption, so a failure message still names the
            // dialog.
            names << (caption.isEmpty() ? QString::fromLatin1(pDialog->metaObject()->className()) : caption);
        }
        return names;
    }

    void press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window(), Key, Modifiers);
    }

    bool worldHasTheQuit() const { return m_Server.clientMessageTypes().contains(QuitGameType); }

    /// Logged in, the player on the map and the game screen taking the keys.
    void enterTheGame()
    {
        ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
        placePlayerOnGround(PlayerId);
        // An open dialog would take Ctrl+L in startTheLogout(), or be mistaken for the row's box,
        // so the wait demands an empty screen besides the in-game state.
        ASSERT_TRUE(waitUntil([&] {
            return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame &&
                   !TDialogControllerBase::isAnyDialogOpen();
        }));
    }

    /// A logout the world has read but not carried out yet.
    void startTheLogout(EEnd End)
    {
        // Ctrl+L needs no answer to a question, so the only wait after it is the one for the quit
        // message below.
        if (End == EEnd::CtrlL) {
            press(Qt::Key_L, Qt::ControlModifier);
        } else if (End == EEnd::LogoutButton) {
            auto *buttonBar = m_pClient->getSidebarPanelsManager()->getButtonBarController();
            ASSERT_NE(buttonBar, nullptr);
            buttonBar->onLogoutButtonClicked();
            // Return must not be pressed before the question is on top, or another item would take
            // the key.
            ASSERT_TRUE(waitUntil([&] { return captionOf(topDialog()) == QStringLiteral("warning"); }));
            press(Qt::Key_Return); // Yes
        } else {
            // The other two ends begin only after the box is open, in endTheSession().
            return;
        }
        // The box must open after the quit has been read and before the connection closes; closing
        // is left to endTheSession(), which keeps that gap open.
        ASSERT_TRUE(waitUntil([&] { return worldHasTheQuit(); })) << "the logout reaches the world";
    }

    void endTheSession(EEnd End)
    {
        switch (End) {
        case EEnd::LostLine:
            // Closed with no quit sent beforehand, which is what makes the client report a lost
            // connection.
            m_Server.closeClient();
            // The notice has to be above the row's box before Return is pressed, otherwise the box
            // would receive the key.
            ASSERT_TRUE(waitUntil([&] { return captionOf(topDialog()) == QStringLiteral("connection_lost_caption"); }))
                << stackedDialogs().join(", ").toStdString();
            press(Qt::Key_Return);
            break;
        case EEnd::WindowClosed:
            // What the close-event filter asks of the client when the window's close button is pressed.
            m_pClient->onExitClientRequested();
            // Compared by pointer and not by caption, so no other dialog with the same title can
            // satisfy the wait.
            ASSERT_TRUE(waitUntil([&] { return topDialog() == m_pClient->getExitDialog().get(); }));
            press(Qt::Key_Return); // Logout
            ASSERT_TRUE(waitUntil([&] { return worldHasTheQuit(); }))
                << "the exit warning took no Return: " << stackedDialogs().join(", ").toStdString();
            // The order matters: closed before the quit was read, the connection would look lost
            // instead of logged out.
            m_Server.closeClient();
            break;
        // The client's part was done in startTheLogout(), so the world only has to close the
        // connection. No notice is expected, and the character list should follow directly.
        case EEnd::CtrlL:
        case EEnd::LogoutButton:
            m_Server.closeClient();
            break;
        }
    }

    /// The character list that follows the end, left by Escape.
    void backToTheLoginForm()
    {
        ASSERT_TRUE(waitUntil([&] { return session() == nullptr; }));
        const auto characterList = m_pClient->getCharacterSelection();
        // Being shown is not enough: with another dialog above the list, Escape would go there.
        // The failure message lists the whole stack to name what is in the way.
        ASSERT_TRUE(waitUntil([&] { return topDialog() == characterList.get() && isShown(characterList); }))
            << "on top instead: " << stackedDialogs().join(", ").toStdString();
        press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !isShown(characterList); })) << "the character list took no Escape";
    }

    // Searched by object name below the game window's item; null when there is no such field,
    // which the test asserts against.
    QQuickItem *accountNameField() const
    {
        return m_pClient->getGameWindowController()->getGameWindowItem()->findChild<QQuickItem *>(
            QStringLiteral("accountNameTextField"));
    }
};

TEST_P(TGameClientSessionEndBoxesTest, nothingOfTheSessionShouldOutliveItAndTheAccountNameShouldGoToTheLoginForm)
{
    const TBoxEnd &Row = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterTheGame());
    // Comes before the box is opened, so that for the two logout ends the box appears while the
    // logout is under way.
    ASSERT_NO_FATAL_FAILURE(startTheLogout(Row.m_End));
    ASSERT_NO_FATAL_FAILURE(Row.m_Open(*this));
    // A QPointer turns null when the dialog is destroyed, so the check at the end holds for a box
    // that was deleted as well as for one merely hidden.
    QPointer<TDialogControllerBase> box;
    ASSERT_TRUE(waitUntil([&] {
        // Read anew on every round, because the top of the stack may change while the dialogs are
        // still opening.
        box = topDialog();
        return box && isShown(box.data());
    })) << "the box does not open";

    ASSERT_NO_FATAL_FAILURE(endTheSession(Row.m_End));
    ASSERT_NO_FATAL_FAILURE(backToTheLoginForm());

    // stackedDialogs() gives one entry per dialog, so an empty list means an empty stack, not just
    // that the row's own box is gone.
    EXPECT_TRUE(stackedDialogs().isEmpty()) << "left over the login form: " << stackedDialogs().join(", ").toStdString();
    EXPECT_FALSE(box && isShown(box.data())) << "the box stands";
    EXPECT_FALSE(m_pClient->getEventFilterManager()->isRecordingShortcut()) << "keys are still recorded";
    QQuickItem *field = accountNameField();
    ASSERT_NE(field, nullptr);
    // The letters go to whatever has the focus, so typing before the field has it would lose the
    // first ones.
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); })) << "the account name field has no focus";
    for (const char letter : std::string("newcomer")) {
        QTest::keyClick(&window(), letter);
    }
    // All eight letters must arrive in order; a single one taken elsewhere leaves a shorter text.
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("newcomer"));
}

// ---------------------------------------------------------------------------------------------
// The boxes, opened as the player's clicks and the world's messages open them.

using T = TGameClientSessionEndBoxesTest;

void editHotkey(T &t)
{
    ASSERT_NO_FATAL_FAILURE(t.openHotkeyTab());
    t.options().onEnterNewHotkeyForAction(0, 0);
}
/// A box a button of the hotkey page opens.
template <void (gamewindow::TOptionMenuController::*Button)()> void fromTheHotkeyPage(T &t)
{
    // If the tab never appears, this returns before the slot is called.
    ASSERT_NO_FATAL_FAILURE(t.openHotkeyTab());
    (t.options().*Button)();
}
using Options = gamewindow::TOptionMenuController;
// With the slot as a template argument, each instantiation is an ordinary function without
// captures, which is what m_Open can hold.
constexpr auto addHotkeyPreset = fromTheHotkeyPage<&Options::onAddHotkeyPreset>;
constexpr auto copyHotkeyPreset = fromTheHotkeyPage<&Options::onCloneCurrentHotkeyPreset>;
constexpr auto renameHotkeyPreset = fromTheHotkeyPage<&Options::onRenameCurrentHotkeyPreset>;
constexpr auto deleteHotkeyPreset = fromTheHotkeyPage<&Options::onRemoveCurrentHotkeyPreset>;
constexpr auto resetHotkeyPreset = fromTheHotkeyPage<&Options::onResetCurrentHotkeyPreset>;
// Differs from noticeOfAnOk() only in the slot called once the rotation keys are unticked.
void noticeOfAnApply(T &t) { t.applyWithoutARotationKey(&Options::onApplyClicked); }
void noticeOfAnOk(T &t) { t.applyWithoutARotationKey(&Options::onOkClicked); }
void ruleViolationHelp(T &t)
{
    t.options().showDialog(Options::TabHelp);
    t.options().showRuleViolationsText();
}
void about(T &t) { t.openAbout(); }
void licences(T &t)
{
    // About has to be open first, as the licences are requested from its controller. Two dialogs
    // then lie on the stack, and both must be gone at the end.
    t.openAbout();
    t.options().getAboutDialog()->requestShowLicensesDialog();
}
// Emits the handler's signal directly, as if a message had been read, so no bytes pass through the
// test server. The openers below that use Q_EMIT work the same way.
void storeNotice(T &t) { Q_EMIT t.session()->getStoreProtocolMessageHandler()->requestPurchaseErrorNotification("No coins."); }
void storeNewName(T &t) { Q_EMIT t.session()->getStoreProtocolMessageHandler()->requestCharacterNameChangeInputDialog(7); }
void marketMessage(T &t) { Q_EMIT t.session()->getMarketProtocolMessageHandler()->requestMarketMessageDialog("Sold."); }
void imbuingResult(T &t) { Q_EMIT t.session()->getImbuingProtocolMessageHandler()->requestShowResultDialog("Done."); }
void preyMessage(T &t) { Q_EMIT t.session()->getPreyProtocolMessageHandler()->requestShowMessageDialog("Later."); }
void preyMainlandNotice(T &t) { t.publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowPrey)); }
void addVip(T &t)
{
    // The box belongs to the VIP list, so the list is opened before the action that asks for the
    // box.
    t.openVipList();
    t.publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeOpenAddVipDialog));
}
void addVipGroup(T &t)
{
    t.openVipList();
    t.publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeOpenAddVipGroupDialog));
}
void inviteToChannel(T &t)
{
    t.publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeOpenInviteToChatChannelDialog));
}
void openChannel(T &t)
{
    // An empty list of channels is enough: the test needs the dialog to open, not anything to
    // choose in it.
    Q_EMIT t.session()->getChatProtocolMessageHandler()->currentlyAvailableChannels({});
}
void ignoreList(T &t) { t.client().getChatController()->openWhiteBlacklistDialog(); }
void createMinimapMark(T &t)
{
    t.publish(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(worldmap::TWorldMapCoordinate(100, 100, 7)));
}
void editText(T &t)
{
    Q_EMIT t.session()->getEditTextProtocolMessageHandler()->requestEditListDialog(3, "Mira", game::EEditListType(0));
}
void serverDialog(T &t)
{
    // Filled by hand with an id, a title and one button of id 1; the members not set here keep
    // their defaults.
    game::TServerModalDialogData data;
    data.m_DialogId = 4;
    data.m_Title = QStringLiteral("Quest");
    data.m_Buttons = {{1, QStringLiteral("Ok")}};
    Q_EMIT t.session()->getServerModalDialogProtocolMessageHandler()->openModalDialog(data);
}
void outfits(T &t)
{
    protobuf::protocol::GameserverMessageOutfit message;
    // The outfit worn and the one offered share a type from the synthetic catalogue, so both refer
    // to an appearance the test's assets define.
    message.mutable_outfit()->set_outfit_type_id(tools::TSyntheticAppearanceCatalogue::CreatureOutfit);
    // The new entry is owned by the message, so this reference is valid only as long as the
    // message lives.
    auto &offered = *message.add_outfits();
    offered.set_outfit_type_id(tools::TSyntheticAppearanceCatalogue::CreatureOutfit);
    offered.set_name("Citizen");
    Q_EMIT t.session()->getPlayerProtocolMessageHandler()->showSelectOutfitDialog(
        std::make_shared<game::TSelectOutfitDialogData>(message));
}
void linkCopyWarning(T &t)
{
    // This action type asks for confirmation before the text is copied, and the question it raises
    // is the box under test.
    t.publish(std::make_shared<input::TGameActionCopyTextToClipboard>(
        input::GameActionTypeRequestConformationForCopyingTextToClipboard, QStringLiteral("see example.org")));
}
// The same call as in startTheLogout(), but here the question stays unanswered: no quit is sent,
// and the line is lost while it stands.
void logoutWarning(T &t) { t.client().getSidebarPanelsManager()->getButtonBarController()->onLogoutButtonClicked(); }

// Each row becomes a test of its own, named by its index, so a row inserted in the middle
// renumbers those after it. The Edit Hotkey popup and the Add Hotkey Preset box go through all
// four ends; other boxes take fewer. A new box needs an opener above and at least one row here.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TGameClientSessionEndBoxesTest,
    ::testing::Values(
        // The options' boxes, every way a session ends with one of them open.
        TBoxEnd{"the options' Edit Hotkey popup", editHotkey, EEnd::LostLine},
        TBoxEnd{"the options' Edit Hotkey popup", editHotkey, EEnd::WindowClosed},
        TBoxEnd{"the options' Edit Hotkey popup", editHotkey, EEnd::CtrlL},
        TBoxEnd{"the options' Edit Hotkey popup", editHotkey, EEnd::LogoutButton},
        TBoxEnd{"the options' Add Hotkey Preset box", addHotkeyPreset, EEnd::LostLine},
        TBoxEnd{"the options' Add Hotkey Preset box", addHotkeyPreset, EEnd::WindowClosed},
        TBoxEnd{"the options' Add Hotkey Preset box", addHotkeyPreset, EEnd::CtrlL},
        TBoxEnd{"the options' Add Hotkey Preset box", addHotkeyPreset, EEnd::LogoutButton},
        TBoxEnd{"the options' Delete Hotkey Preset box", deleteHotkeyPreset, EEnd::LostLine},
        TBoxEnd{"the options' Delete Hotkey Preset box", deleteHotkeyPreset, EEnd::WindowClosed},
        TBoxEnd{"the notice of the options' OK", noticeOfAnOk, EEnd::LostLine},
        TBoxEnd{"the notice of the options' OK", noticeOfAnOk, EEnd::WindowClosed},
        TBoxEnd{"the notice of the options' OK", noticeOfAnOk, EEnd::CtrlL},
        TBoxEnd{"the notice of the options' Apply", noticeOfAnApply, EEnd::LostLine},
        TBoxEnd{"the options' Copy Hotkey Preset box", copyHotkeyPreset, EEnd::LostLine},
        TBoxEnd{"the options' Rename Hotkey Preset box", renameHotkeyPreset, EEnd::LostLine},
        TBoxEnd{"the options' Reset Hotkey Preset box", resetHotkeyPreset, EEnd::LostLine},
        TBoxEnd{"the options' rule-violation help", ruleViolationHelp, EEnd::LostLine},
        TBoxEnd{"About", about, EEnd::LostLine},
        TBoxEnd{"the licences over About", licences, EEnd::LostLine},
        TBoxEnd{"the licences over About", licences, EEnd::WindowClosed},
        // Every other dialog or widget that opens a box of its own.
        TBoxEnd{"the store's notice", storeNotice, EEnd::LostLine},
        TBoxEnd{"the store's new name box", storeNewName, EEnd::LostLine},
        TBoxEnd{"the market's message", marketMessage, EEnd::LostLine},
        TBoxEnd{"the imbuing's result", imbuingResult, EEnd::LostLine},
        TBoxEnd{"the prey's message", preyMessage, EEnd::LostLine},
        TBoxEnd{"the prey's mainland notice", preyMainlandNotice, EEnd::LostLine},
        TBoxEnd{"the VIP list's Add VIP box", addVip, EEnd::LostLine},
        TBoxEnd{"the VIP list's Add Group box", addVipGroup, EEnd::WindowClosed},
        TBoxEnd{"the channel's Invite box", inviteToChannel, EEnd::LostLine},
        TBoxEnd{"the channel list", openChannel, EEnd::CtrlL},
        TBoxEnd{"the ignore list", ignoreList, EEnd::LostLine},
        TBoxEnd{"the minimap's new mark", createMinimapMark, EEnd::LostLine},
        TBoxEnd{"the minimap's new mark", createMinimapMark, EEnd::WindowClosed},
        TBoxEnd{"the outfits", outfits, EEnd::LostLine},
        TBoxEnd{"the list of names to edit", editText, EEnd::LostLine},
        TBoxEnd{"the world's own dialog", serverDialog, EEnd::LostLine},
        TBoxEnd{"the question before a link is copied", linkCopyWarning, EEnd::LostLine},
        TBoxEnd{"the logout question", logoutWarning, EEnd::LostLine}));

} // namespace
