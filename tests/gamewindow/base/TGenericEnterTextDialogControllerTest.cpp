/*
 * Checks a dialog that asks for a line of text, from the values handed to its QML view to the
 * answer that comes back. Showing it creates the view with caption, description, length limit and
 * preset text. The view reports through its controller property, and the dialog then closes and
 * signals either the entered text or an abort. An empty text counts as an abort, just as
 * cancelling does.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TGenericEnterTextDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // The 8 is the longest input allowed, which the tests look for again in the view and its
        // text field.
        m_pDialog = std::make_unique<TGenericEnterTextDialogController>("a caption", "a description", 8, &m_Engine,
                                                                        m_pRoot.get());
    }
    void TearDown() override
    {
        // The dialog was given pointers to the engine and the root item, so it is destroyed before
        // the base class tears down.
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }
    std::unique_ptr<TGenericEnterTextDialogController> m_pDialog;
};

TEST_F(TGenericEnterTextDialogControllerTest, ViewGetsCaptionDescriptionLengthAndPresetText)
{
    m_pDialog->showDialog("preset");
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("caption").toString(), "a caption");
    EXPECT_EQ(view->property("description").toString(), "a description");
    EXPECT_EQ(view->property("maxInputLength").toInt(), 8);
    EXPECT_EQ(view->property("enteredText").toString(), "preset");
    // The view calls back through this property, so it must point to this very dialog.
    EXPECT_EQ(view->property("controller").value<QObject *>(), m_pDialog.get());
    QObject *field = view->findChild<QObject *>("enteredTextField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("maximumLength").toInt(), 8);

    QSignalSpy entered(m_pDialog.get(), &TGenericEnterTextDialogController::textEntered);
    // Exactly eight characters, the longest text that fits, so it must arrive uncut.
    field->setProperty("text", "12345678");
    // Called by name because the function lives in QML. A failed call would show up as a missing
    // signal in the next check.
    QMetaObject::invokeMethod(view, "sendEnteredText");
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), "12345678");
}

// One answer to the dialog. m_Entered tells whether textEntered is expected; if not, abort is.
struct TAnswerCase
{
    const char *m_Name;
    bool m_Cancel;
    const char *m_Text;
    bool m_Entered;
};

class TGenericEnterTextAnswerTest : public TGenericEnterTextDialogControllerTest,
                                    public ::testing::WithParamInterface<TAnswerCase>
{
};

TEST_P(TGenericEnterTextAnswerTest, AnswerClosesTheDialogAndReportsTextOrAbort)
{
    const TAnswerCase &answer = GetParam();
    // The preset text makes sure that an empty answer really replaces what stood there before.
    m_pDialog->showDialog("old text");
    QSignalSpy entered(m_pDialog.get(), &TGenericEnterTextDialogController::textEntered);
    QSignalSpy aborted(m_pDialog.get(), &TGenericEnterTextDialogController::abort);
    QSignalSpy closed(m_pDialog.get(), &TGenericEnterTextDialogController::closedDialog);
    if (answer.m_Cancel) {
        m_pDialog->onCancelClicked();
    } else {
        m_pDialog->onOkClicked(answer.m_Text);
    }
    EXPECT_EQ(closed.count(), 1);
    // Closing also drops the view, so nothing may be read from it after an answer.
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(entered.count(), answer.m_Entered ? 1 : 0);
    EXPECT_EQ(aborted.count(), answer.m_Entered ? 0 : 1);
    if (answer.m_Entered) {
        EXPECT_EQ(m_pDialog->getEnteredText(), answer.m_Text);
    } else if (!answer.m_Cancel) {
        // Checked for the empty OK and not for Cancel, so what getEnteredText() returns after
        // cancelling is left open here.
        EXPECT_TRUE(m_pDialog->getEnteredText().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, TGenericEnterTextAnswerTest,
                         ::testing::Values(TAnswerCase{"OkWithText", false, "123456", true},
                                           TAnswerCase{"OkEmpty", false, "", false},
                                           TAnswerCase{"Cancel", true, "", false}),
                         [](const auto &info) { return std::string(info.param.m_Name); });

} // namespace
