/*
 * Checks the dialog that shows a tutorial hint, from the game action that asks for it to the view
 * on screen. The tests hand actions to a TTutorialHintDialogController and compare what its
 * getters return, what it announces with displayDataChanged or closedDialog, and what the QML view
 * shows. Hint ids 0 to 5 have a caption and a picture; an id outside that range, an action of
 * another class and null open nothing.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/dialogs/TTutorialHintDialogController.h"
#include "input/actions/TGameActionShowTutorialHint.h"
#include "input/actions/TGameActionSimple.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TTutorialHintDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void showHint(TTutorialHintDialogController &dialog, int hintId)
    {
        dialog.handleGameAction(std::make_shared<input::TGameActionShowTutorialHint>(hintId));
    }
};

TEST_F(TTutorialHintDialogControllerTest, EachHintOpensItsCaptionAndPicture)
{
    struct TCase
    {
        int m_HintId;
        const char *m_Caption;
        const char *m_ImagePath;
    };
    // Ids count from 0 but the picture files from 1, so id 3 belongs to hint_04. Ids 2 to 5 share
    // one caption, and only the picture tells them apart.
    const TCase cases[] = {
        {0, "tutorialhintdialog_caption_alternative_controls", "/images/tutorialhints/hint_01_alternativecontrols.png"},
        {1, "tutorialhintdialog_caption_welcome_to_ebbmoor", "/images/tutorialhints/hint_02_welcometoebbmoor.png"},
        {2, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_03_vocationknight.png"},
        {3, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_04_vocationpaladin.png"},
        {4, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_05_vocationsorcerer.png"},
        {5, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_06_vocationdruid.png"},
    };
    for (const TCase &test : cases) {
        // A fresh controller for each case, so that exactly one signal is expected and no view is
        // left over from the case before.
        TTutorialHintDialogController dialog(&m_Engine, m_pRoot.get());
        QSignalSpy changed(&dialog, &TTutorialHintDialogController::displayDataChanged);
        showHint(dialog, test.m_HintId);
        EXPECT_EQ(dialog.getCaption(), test.m_Caption) << test.m_HintId;
        EXPECT_EQ(dialog.getImagePath(), test.m_ImagePath) << test.m_HintId;
        EXPECT_EQ(changed.count(), 1);
        QQuickItem *view = dialog.getDialogItem();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->property("controller").value<QObject *>(), &dialog);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->property("caption").toString(), test.m_Caption);
        // path() leaves out the URL's scheme, so only the resource path is compared.
        EXPECT_EQ(view->findChild<QObject *>("contentImage")->property("source").toUrl().path(), test.m_ImagePath);
        EXPECT_TRUE(TDialogControllerBase::isAnyDialogOpen());
    }
}

TEST_F(TTutorialHintDialogControllerTest, UnknownHintOpensNothingAndLeavesAnOpenViewAlone)
{
    TTutorialHintDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy changed(&dialog, &TTutorialHintDialogController::displayDataChanged);
    // 6 and -1 are the nearest ids outside the known range of 0 to 5.
    showHint(dialog, 6);
    showHint(dialog, -1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());

    showHint(dialog, 1);
    QQuickItem *view = dialog.getDialogItem();
    showHint(dialog, 6);
    // Still the one signal of hint 1. For id 6 the getters turn empty, but nothing is announced,
    // so the view keeps the caption it already shows.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(dialog.getCaption().isEmpty());
    EXPECT_TRUE(dialog.getImagePath().isEmpty());
    EXPECT_EQ(dialog.getDialogItem(), view);
    EXPECT_EQ(view->property("caption").toString(), "tutorialhintdialog_caption_welcome_to_ebbmoor");
}

TEST_F(TTutorialHintDialogControllerTest, ANewHintChangesTheOpenViewAndCloseEndsIt)
{
    TTutorialHintDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy closed(&dialog, &TTutorialHintDialogController::closedDialog);
    showHint(dialog, 0);
    QQuickItem *view = dialog.getDialogItem();
    showHint(dialog, 5);
    // The same item as before: a second hint changes the open view instead of making a new one.
    EXPECT_EQ(dialog.getDialogItem(), view);
    QObject *picture = view->findChild<QObject *>("contentImage");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->property("source").toUrl().path(), "/images/tutorialhints/hint_06_vocationdruid.png");

    // The view's OK button ends in the controller's requestClose().
    QObject *okButton = view->findChild<QObject *>("okButton");
    ASSERT_NE(okButton, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(okButton, "clicked"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
}

TEST_F(TTutorialHintDialogControllerTest, OtherActionsAreIgnored)
{
    TTutorialHintDialogController dialog(&m_Engine, m_pRoot.get());
    // This action has the right type but is not a TGameActionShowTutorialHint, so it carries no
    // hint id. The type alone must not open the dialog.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowTutorialHint));
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeRemoveAllTutorialMarkers));
    dialog.handleGameAction(nullptr);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

} // namespace
