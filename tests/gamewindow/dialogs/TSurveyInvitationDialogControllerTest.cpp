/*
 * Tests the survey invitation dialog together with the client options in which it stores its
 * state. The stored pair holds the survey id and a status: 0 for a new survey, 1 after "ask later"
 * and 2 after yes or no. Setting an invitation compares its id with the stored one, so a new id
 * starts over while a repeated one keeps its status and loses the "ask later" choice. The answers
 * are then followed through the published action, the close and abort signals and the stored
 * status.
 */
#include <QDateTime>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "config/TClientOptions.h"
#include "gamewindow/dialogs/TSurveyInvitationDialogController.h"
#include "input/actions/TGameActionOpenSurveyUrl.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TSurveyInvitationDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pDialog = std::make_unique<TSurveyInvitationDialogController>(m_pOptions, &m_Engine, m_pRoot.get());
    }
    void TearDown() override
    {
        // The dialog goes first, because it was built on the engine and root item that belong to
        // the base fixture.
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }
    // Hands over an invitation in which only the id varies, so differences between calls come from
    // the id alone. The markup in the text is there for the plain text check.
    void invite(quint64 id)
    {
        // Noon, so that the day is the same in every time zone the tests might run in.
        const qint64 end = QDateTime(QDate(2027, 3, 5), QTime(12, 0)).toSecsSinceEpoch();
        m_pDialog->setSurveyInvitation({id, "Tell us <b>more</b>", "token-7", static_cast<quint64>(end)});
    }
    int storedStatus() const { return m_pOptions->getSurveyInvitationOptions().m_Status; }

    // Shared with the controller, so a test can preset the stored state and read back what the
    // dialog wrote.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::unique_ptr<TSurveyInvitationDialogController> m_pDialog;
};

TEST_F(TSurveyInvitationDialogControllerTest, ANewSurveyStartsUnansweredAndOffersAskLater)
{
    // Another survey, 41, has already been answered; its status 2 must not carry over to 42.
    m_pOptions->setSurveyInvitationOptions({41, 2});
    QSignalSpy changed(m_pDialog.get(), &TSurveyInvitationDialogController::contentChanged);
    invite(42);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (config::TSurveyInvitationOptions{42, 0}));
    EXPECT_TRUE(m_pDialog->getShowAskLater());
    // A single invitation for a new survey emits the signal twice.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_pDialog->getInvitationText(), "Tell us <b>more</b>");
    EXPECT_EQ(m_pDialog->getDateString(), "March 5, 2027");
}

TEST_F(TSurveyInvitationDialogControllerTest, AskLaterIsOfferedOnceForTheSameSurvey)
{
    invite(42);
    m_pDialog->showDialog();
    QSignalSpy closed(m_pDialog.get(), &TSurveyInvitationDialogController::dialogClosed);
    m_pDialog->onAskLaterClicked();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(storedStatus(), 1);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);

    // The same id arrives again: status 1 is kept, and that is what takes the second postponement
    // away.
    invite(42);
    EXPECT_FALSE(m_pDialog->getShowAskLater());
    EXPECT_EQ(storedStatus(), 1);

    invite(43);
    EXPECT_TRUE(m_pDialog->getShowAskLater());
}

TEST_F(TSurveyInvitationDialogControllerTest, YesOpensTheSurveyAndNoDeclinesIt)
{
    invite(42);
    m_pDialog->showDialog();
    QSignalSpy published(m_pDialog.get(), &TSurveyInvitationDialogController::publishGameAction);
    QSignalSpy closed(m_pDialog.get(), &TSurveyInvitationDialogController::dialogClosed);
    QSignalSpy aborted(m_pDialog.get(), &TSurveyInvitationDialogController::abort);
    m_pDialog->onYesClicked();
    ASSERT_EQ(published.count(), 1);
    // The cast yields null for any other action type, which the assertion below catches before the
    // pointer is used.
    auto pAction = std::dynamic_pointer_cast<input::TGameActionOpenSurveyUrl>(
        published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->getType(), 156);
    EXPECT_EQ(pAction->getSurveyId(), 42u);
    EXPECT_EQ(pAction->getToken(), "token-7");
    // Yes stores the same status as No; the two differ in that Yes publishes the action and No
    // emits abort.
    EXPECT_EQ(storedStatus(), 2);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(aborted.count(), 0);

    // The spies go on counting from the first round, so the totals below cover both answers: one
    // action, two closings and one abort.
    invite(50);
    m_pDialog->showDialog();
    m_pDialog->onNoClicked();
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (config::TSurveyInvitationOptions{50, 2}));
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(aborted.count(), 1);
}

TEST_F(TSurveyInvitationDialogControllerTest, ViewShowsTheInvitationAsPlainText)
{
    invite(42);
    m_pDialog->showDialog();
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    QObject *text = view->findChild<QObject *>("invitationText");
    ASSERT_NE(text, nullptr);
    // The tags must come through literally, since the invitation text is to be displayed and not
    // interpreted as markup.
    EXPECT_EQ(text->property("text").toString(), "Tell us <b>more</b>");
    EXPECT_EQ(text->property("textFormat").toInt(), 0) << "Text.PlainText";
    QObject *askLater = view->findChild<QObject *>("askLaterButton");
    ASSERT_NE(askLater, nullptr);
    EXPECT_TRUE(askLater->property("visible").toBool());
}

} // namespace
