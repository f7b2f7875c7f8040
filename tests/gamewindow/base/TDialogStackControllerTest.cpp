/*
 * Drives message dialogs against the shared dialog stack and checks which one is visible, in what
 * order the stack lists them, and who holds the dialog focus. Showing a dialog puts it on top and
 * covers the one below; closing, hiding or destroying it uncovers that one again. The focus
 * signals are watched on the event filter manager, which is expected to report an open dialog for
 * as long as the stack has an entry. The last test removes the stack and checks that a dialog then
 * shows and hides by itself.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/base/TMessageDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TDialogStackControllerTest : public testsupport::TDialogTestFixture
{
protected:
    // The caller owns the dialog. Several tests rely on that and destroy it while it is still
    // displayed.
    std::unique_ptr<TMessageDialogController> makeShownDialog(const QString &caption)
    {
        auto dialog = std::make_unique<TMessageDialogController>(&m_Engine, m_pRoot.get());
        dialog->showMessage(caption, "text", TMessageDialogController::okButtons());
        return dialog;
    }
    // A dialog counts as shown when both its shield and its item exist and are visible, so one
    // without a view yields false instead of a null access.
    bool isShown(const TDialogControllerBase &dialog)
    {
        return dialog.getMouseShield() && dialog.getMouseShield()->isVisible() && dialog.getDialogItem() &&
               dialog.getDialogItem()->isVisible();
    }
    // Lists the oldest dialog first and the top one last. It dereferences the global stack, so it
    // must not be called once a test has reset that pointer.
    const std::vector<TDialogControllerBase *> &stack() { return instances::DialogStack->getDialogs(); }
};

TEST_F(TDialogStackControllerTest, OnlyTheNewestDialogIsVisibleAndOlderOnesReturn)
{
    auto a = makeShownDialog("a");
    auto b = makeShownDialog("b");
    EXPECT_FALSE(isShown(*a));
    EXPECT_TRUE(isShown(*b));
    EXPECT_EQ(stack(), (std::vector<TDialogControllerBase *>{a.get(), b.get()}));

    a->displayDialog(); // shown again: moves to the top
    EXPECT_TRUE(isShown(*a));
    EXPECT_FALSE(isShown(*b));
    EXPECT_EQ(stack(), (std::vector<TDialogControllerBase *>{b.get(), a.get()}));

    a->closeDialog();
    EXPECT_TRUE(isShown(*b));
    EXPECT_EQ(stack(), (std::vector<TDialogControllerBase *>{b.get()}));
}

TEST_F(TDialogStackControllerTest, DialogFocusFollowsTheStackAndHotkeysRestWhileItIsNotEmpty)
{
    // Both spies exist before the first dialog is shown, otherwise its focus request would be
    // missed.
    QSignalSpy request(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus);
    QSignalSpy release(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus);
    auto a = makeShownDialog("a");
    EXPECT_TRUE(TDialogControllerBase::isAnyDialogOpen());
    EXPECT_TRUE(m_pEventFilterManager->isDialogOpen());
    EXPECT_EQ(request.count(), 1);

    // Hiding a dialog that is not on the stack still re-evaluates it.
    auto never = std::make_unique<TMessageDialogController>(&m_Engine, m_pRoot.get());
    never->hideDialog();
    // The request is repeated because a is still on the stack, so the signal does not mark just
    // the change from empty to filled.
    EXPECT_EQ(request.count(), 2);
    EXPECT_TRUE(isShown(*a));

    a->hideDialog();
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
    EXPECT_FALSE(m_pEventFilterManager->isDialogOpen());
    EXPECT_EQ(release.count(), 1);
}

TEST_F(TDialogStackControllerTest, ClosingWithoutViewStillSignalsAndADeletedDialogLeavesTheStack)
{
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy closed(&dialog, &TDialogControllerBase::closedDialog);
    dialog.closeDialog();
    EXPECT_EQ(closed.count(), 1);

    auto shown = makeShownDialog("gone");
    // Destroyed without being closed first. The stack holds raw pointers, so an entry left behind
    // would dangle.
    shown.reset();
    EXPECT_TRUE(stack().empty());
}

TEST_F(TDialogStackControllerTest, ADialogDestroyedOnTheStackGivesTheFocusBack)
{
    QSignalSpy release(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus);
    auto below = makeShownDialog("below");
    // Displayed without a view of its own, so only the stack knows it.
    auto viewless = std::make_unique<TMessageDialogController>(&m_Engine, m_pRoot.get());
    viewless->displayDialog();
    EXPECT_FALSE(isShown(*below));

    viewless.reset();
    EXPECT_TRUE(isShown(*below));
    EXPECT_EQ(stack(), (std::vector<TDialogControllerBase *>{below.get()}));

    viewless = std::make_unique<TMessageDialogController>(&m_Engine, m_pRoot.get());
    viewless->displayDialog();
    // Removes the lower entry while another dialog covers it, so the stack must cope with losing
    // an entry that is not on top.
    below.reset();
    viewless.reset();
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(m_pEventFilterManager->isDialogOpen());
    // Three dialogs were destroyed, but the first two each left another on the stack. One release
    // is expected, for the last.
    EXPECT_EQ(release.count(), 1);
}

TEST_F(TDialogStackControllerTest, ShieldVeilIsKeptForTheNextView)
{
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.setMouseShieldVisible(true); // no shield yet: no effect
    dialog.showMessage("c", "m", TMessageDialogController::okButtons());
    // The first shield starts without the veil, so the call made before it existed was not
    // remembered.
    EXPECT_FALSE(dialog.getMouseShield()->property("mouseShieldVisible").toBool());

    dialog.setMouseShieldVisible(true);
    EXPECT_TRUE(dialog.getMouseShield()->property("mouseShieldVisible").toBool());
    dialog.closeDialog();
    EXPECT_EQ(dialog.getMouseShield(), nullptr);
    dialog.showMessage("c", "m", TMessageDialogController::okButtons());
    // This is a new shield, since closing dropped the old one. The value set while a shield
    // existed carries over to it.
    EXPECT_TRUE(dialog.getMouseShield()->property("mouseShieldVisible").toBool());
}

TEST_F(TDialogStackControllerTest, WithoutStackDialogsShowAndHideThemselves)
{
    instances::DialogStack.reset();
    auto a = makeShownDialog("a");
    EXPECT_TRUE(isShown(*a));
    // The dialog is visible yet not reported as open, so this answer must not be read as "nothing
    // is on screen".
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
    a->hideDialog();
    // Hiding keeps the shield object, which is why it can be dereferenced here; after
    // closeDialog() the pointer would be null.
    EXPECT_FALSE(a->getMouseShield()->isVisible());
}

} // namespace
