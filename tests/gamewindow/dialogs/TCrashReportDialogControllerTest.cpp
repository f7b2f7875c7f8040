/*
 * Checks the dialog that shows the collected crash data and asks whether to send it. Both buttons
 * close the view and emit requestSendCrashReport, with true for sending and false for declining.
 * The fixture shares the data object with the dialog, so a comment added on sending is visible in
 * m_pData.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/dialogs/TCrashReportDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TCrashReportDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pDialog = std::make_unique<TCrashReportDialogController>(&m_Engine, m_pRoot.get());
        m_pDialog->showDialog(m_pData);
    }
    void TearDown() override
    {
        // Destroyed before the base fixture takes down the engine and root item it was built on.
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }

    // The keys are deliberately out of alphabetical order, so the sorted lines in the view test
    // cannot come from the input order.
    std::shared_ptr<shared::TCrashReportData> m_pData =
        std::make_shared<shared::TCrashReportData>(R"({"Version": "1.2", "Build": "77", "Ptime": "5"})");
    std::unique_ptr<TCrashReportDialogController> m_pDialog;
};

TEST_F(TCrashReportDialogControllerTest, ViewShowsOneLinePerEntryInKeyOrder)
{
    const QString expected = "Build: 77\nPtime: 5\nVersion: 1.2";
    EXPECT_EQ(m_pDialog->getSubmittedInformation(), expected);
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    QObject *shown = view->findChild<QObject *>("submittedInformation");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("text").toString(), expected);
}

TEST_F(TCrashReportDialogControllerTest, SendAddsTheCommentAndAsksToSend)
{
    QSignalSpy requested(m_pDialog.get(), &TCrashReportDialogController::requestSendCrashReport);
    m_pDialog->sendButtonClicked("it froze <again>");
    ASSERT_EQ(requested.count(), 1);
    EXPECT_TRUE(requested.at(0).at(0).toBool());
    // The comment is stored verbatim, angle brackets included.
    EXPECT_EQ(m_pData->data().at("Comment"), "it froze <again>");
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
}

TEST_F(TCrashReportDialogControllerTest, CloseDeclinesWithoutTouchingTheData)
{
    QSignalSpy requested(m_pDialog.get(), &TCrashReportDialogController::requestSendCrashReport);
    m_pDialog->closeButtonClicked();
    ASSERT_EQ(requested.count(), 1);
    EXPECT_FALSE(requested.at(0).at(0).toBool());
    // Counting the key tests for its absence, whereas at() would throw if it were missing.
    EXPECT_EQ(m_pData->data().count("Comment"), 0u);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
}

} // namespace
