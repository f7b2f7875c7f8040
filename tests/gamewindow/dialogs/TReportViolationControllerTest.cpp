/*
 * Tests the rule violation dialog without a server: which kinds of report open, what reaches the
 * session and when a new report may start. Actions open the dialog, selectReportReason and
 * submitReport complete it, and the session double records the message sent. A sent report blocks
 * the next one until its session confirms it or 600 seconds pass on a manual clock, so a test that
 * reports repeatedly has to call confirmBy or advance the clock in between. Cancelling closes the
 * dialog without starting that wait.
 */
#include <stdexcept>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "support/TManualClock.h"
#include "TReportSessionDouble.h"
#include "gamewindow/dialogs/TReportViolationController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionReportCharacter.h"
#include "input/actions/TGameActionReportStatement.h"
#include "input/actions/TGameActionSimple.h"
using namespace velmo;
using namespace velmo::gamewindow;
using Report = protobuf::protocol::GameclientMessageRuleViolationReport;

namespace {

class TReportViolationControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // A fixed start in UTC. Time moves only when a test calls advanceSeconds, so the limits
        // can be hit to the second.
        m_pClock->m_DateTime = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        m_pController = std::make_unique<TReportViolationController>(m_pClock, &m_Engine, m_pRoot.get());
        // Connected before the session is, so an action published while connecting would be
        // recorded too.
        testsupport::recordPublishedActions(*m_pController, m_Published);
        m_pController->connectToGameSession(m_pSession);
    }

    void TearDown() override
    {
        // m_Published is declared after m_pController and would be destroyed before it. Ending the
        // controller here also ends the recording while the list still exists.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    // Name and statement contain HTML tags. The view must show them as literal text, and the name
    // must reach the report unchanged.
    void reportStatement(quint32 statementId = 77)
    {
        m_pController->handleGameAction(std::make_shared<input::TGameActionReportStatement>(
            QStringLiteral("<b>Spammer</b>"), statementId, QStringLiteral("buy gold at <i>x</i>")));
    }

    void advanceSeconds(qint64 seconds) { m_pClock->m_DateTime = m_pClock->m_DateTime.addSecs(seconds); }

    // A message of mode 38 without any text is enough to confirm a report. The session is a
    // parameter so that a test can also confirm from one that did not take the report.
    void confirmBy(testsupport::TReportSessionDouble &session)
    {
        protobuf::protocol::GameserverMessageMessage message;
        message.set_mode(static_cast<protobuf::protocol::EMessageMode>(38));
        session.m_pRuleViolationHandler->handleMessageMessage(message);
    }

    bool isOpen() const { return m_pController->getDialogItem() != nullptr; }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<testsupport::TReportSessionDouble> m_pSession =
        std::make_shared<testsupport::TReportSessionDouble>();
    std::unique_ptr<TReportViolationController> m_pController;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TReportViolationControllerTest, EachReportActionOpensItsOwnKindOfReport)
{
    struct TCase
    {
        std::shared_ptr<input::IGameAction> m_pAction;
        const char *m_DialogType;
        int m_ReasonCount;
        const char *m_Statement;
    };
    // The kind of report decides the list of reasons: 28 for a statement, 15 for a name and 1 for
    // a bot. Both character reports use the same action class, so only the action type tells name
    // from bot.
    const TCase cases[] = {
        {std::make_shared<input::TGameActionReportStatement>(QStringLiteral("Abc"), 5, QStringLiteral("hi")),
         "statement", 28, "hi"},
        {std::make_shared<input::TGameActionReportCharacter>(input::GameActionTypeReportCharacterFromChat,
                                                             QStringLiteral("Abc")),
         "name", 15, ""},
        {std::make_shared<input::TGameActionReportCharacter>(input::GameActionTypeReportCharacterFromObject,
                                                             QStringLiteral("Abc")),
         "bot", 1, ""},
    };
    for (const TCase &reportCase : cases) {
        m_pController->handleGameAction(reportCase.m_pAction);
        ASSERT_TRUE(isOpen()) << reportCase.m_DialogType;
        QObject *pView = m_pController->getDialogItem();
        EXPECT_EQ(pView->property("controller").value<QObject *>(), m_pController.get());
        EXPECT_EQ(m_pController->dialogType(), reportCase.m_DialogType);
        EXPECT_EQ(m_pController->ruleViolationReasons().size(), reportCase.m_ReasonCount) << reportCase.m_DialogType;
        EXPECT_EQ(m_pController->reportedCharacterName(), "Abc");
        EXPECT_EQ(m_pController->reportedStatement(), reportCase.m_Statement);
        // -1 means that no reason is chosen. 0 could not serve for this, since it is the code of a
        // real reason.
        EXPECT_EQ(m_pController->getSelectedReasonCode(), -1);
        // Nothing was sent, so the next case can open at once.
        m_pController->cancelReport();
        EXPECT_FALSE(isOpen());
    }

    m_pController->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowQuestlog));
    EXPECT_FALSE(isOpen());
    // Covers the three cases as well: none of them was refused with a message.
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TReportViolationControllerTest, ViewShowsNamesAndStatementsAsPlainText)
{
    reportStatement();
    ASSERT_TRUE(isOpen());
    QObject *pName = m_pController->getDialogItem()->findChild<QObject *>(QStringLiteral("summaryName"));
    QObject *pStatement = m_pController->getDialogItem()->findChild<QObject *>(QStringLiteral("statementTextArea"));
    ASSERT_NE(pName, nullptr);
    ASSERT_NE(pStatement, nullptr);
    // Read from the view's own items, because the controller's strings would not show what the
    // user sees.
    EXPECT_EQ(pName->property("text").toString(), "<b>Spammer</b>");
    EXPECT_EQ(pStatement->property("text").toString(), "buy gold at <i>x</i>");
    // The text alone does not prove a plain display, since another format could interpret the
    // tags.
    EXPECT_EQ(pStatement->property("textFormat").toInt(), 0); // TextEdit.PlainText
}

TEST_F(TReportViolationControllerTest, ViewHandsTheTrimmedCommentAndTranslationToTheController)
{
    reportStatement();
    ASSERT_TRUE(isOpen());
    QQuickItem *pView = m_pController->getDialogItem();
    m_pController->selectReportReason(1);
    EXPECT_EQ(pView->findChild<QObject *>(QStringLiteral("ruleViolationTypeDescription"))->property("text").toString(),
              "racist_statement_example");

    // Only the ends are trimmed: "my  comment \n" becomes "my  comment" with its inner double
    // space, and "\tmy words " becomes "my words".
    pView->findChild<QObject *>(QStringLiteral("commentTextArea"))->setProperty("text", QStringLiteral("my  comment \n"));
    pView->findChild<QObject *>(QStringLiteral("translationTextArea"))->setProperty("text", QStringLiteral("\tmy words "));
    // Calls the view's function and not submitReport, so the way from the text areas to the sent
    // message is covered.
    QMetaObject::invokeMethod(pView, "sendRuleViolationReport");
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(m_pSession->m_RuleViolationReports.size(), 1u);
    EXPECT_EQ(m_pSession->m_RuleViolationReports[0].comment(), "my  comment");
    EXPECT_EQ(m_pSession->m_RuleViolationReports[0].detail_text(), "my words");
}

TEST_F(TReportViolationControllerTest, SubmitSendsTheSelectedReasonWithTheStoredSubject)
{
    struct TCase
    {
        int m_ActionType;
        int m_ReasonIndex;
        int m_ReportType;
        quint32 m_Reason;
        const char *m_DetailText;
        quint32 m_StatementId;
    };
    // The sent reason is a code and not the position in the list: index 9 of a statement gives 7,
    // index 5 of a name gives 0 and the only bot reason gives 13. The statement id 77 goes out
    // only with the statement report; the others send 0.
    const TCase cases[] = {
        {input::GameActionTypeReportStatement, 9, 1, 7, "translated", 77},
        {input::GameActionTypeReportCharacterFromChat, 5, 0, 0, "translated", 0},
        {input::GameActionTypeReportCharacterFromObject, 0, 2, 13, "", 0}, // a bot report has no translation
    };
    for (const TCase &reportCase : cases) {
        if (reportCase.m_ActionType == input::GameActionTypeReportStatement) {
            reportStatement();
        } else {
            m_pController->handleGameAction(std::make_shared<input::TGameActionReportCharacter>(
                reportCase.m_ActionType, QStringLiteral("<b>Spammer</b>")));
        }
        ASSERT_TRUE(isOpen());
        m_pController->selectReportReason(reportCase.m_ReasonIndex);
        // A translation is passed in each case, so the empty detail text expected for the bot
        // report shows that it is dropped there.
        m_pController->submitReport(QStringLiteral("comment"), QStringLiteral("translated"));
        EXPECT_FALSE(isOpen());
        // Stops the test here if nothing was sent, because the next line reads the first entry.
        ASSERT_EQ(m_pSession->m_RuleViolationReports.size(), 1u) << reportCase.m_ActionType;
        const Report &report = m_pSession->m_RuleViolationReports[0];
        EXPECT_EQ(static_cast<int>(report.report_type()), reportCase.m_ReportType);
        EXPECT_EQ(report.reason(), reportCase.m_Reason);
        EXPECT_EQ(report.character_name(), "<b>Spammer</b>");
        EXPECT_EQ(report.comment(), "comment");
        EXPECT_EQ(report.detail_text(), reportCase.m_DetailText);
        EXPECT_EQ(report.chat_message_id(), reportCase.m_StatementId);
        // Ends the life of the entry that "report" refers to, so this follows the last check on
        // it. It also lets the next case expect exactly one report.
        m_pSession->m_RuleViolationReports.clear();
        confirmBy(*m_pSession); // lets the next case open at once
    }
}

TEST_F(TReportViolationControllerTest, ReasonOutsideTheListOrMissingChangesNothing)
{
    m_pController->handleGameAction(std::make_shared<input::TGameActionReportCharacter>(
        input::GameActionTypeReportCharacterFromChat, QStringLiteral("Abc")));
    QSignalSpy changed(m_pController.get(), &TReportViolationController::selectedReportReasonChanged);
    // The name list has 15 reasons with indexes 0 to 14, so 15 is the first one past the end and
    // -1 the first one before it.
    for (const int index : {15, -1, 100}) {
        m_pController->selectReportReason(index);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_pController->getSelectedReasonCode(), -1);

    // Without a reason the server would get an invalid report: nothing is sent, the dialog stays.
    m_pController->submitReport(QStringLiteral("comment"), QString());
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(m_pSession->m_RuleViolationReports.empty());

    // The last valid index. Its code is 4, and it is the first choice that raises the change
    // signal.
    m_pController->selectReportReason(14);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pController->selectedReportReasonName(), "supporting_rule_violation_reason_caption");
    EXPECT_EQ(m_pController->selectedReportReasonDescription(), "supporting_rule_violation_name_example");
    EXPECT_EQ(m_pController->getSelectedReasonCode(), 4);
}

TEST_F(TReportViolationControllerTest, NewReportWaitsForTheConfirmationOrTenMinutes)
{
    // A failed ASSERT inside the lambda leaves only the lambda; the test itself goes on.
    const auto submitOne = [this] {
        reportStatement();
        ASSERT_TRUE(isOpen());
        m_pController->selectReportReason(0);
        m_pController->submitReport(QStringLiteral("c"), QString());
        ASSERT_FALSE(isOpen());
    };
    submitOne();

    // One second short of the 600 that end the wait.
    advanceSeconds(599);
    reportStatement();
    EXPECT_FALSE(isOpen());
    // A refused report tells the player twice with the same text, first in the chat and then in
    // the map window.
    ASSERT_EQ(m_Published.size(), 2u);
    const int expectedTypes[] = {input::GameActionTypeAddTextMessageToChat,
                                 input::GameActionTypeAddTextMessageToMapwindow};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(m_Published[i]->getType(), expectedTypes[i]);
        // The cast is valid because the type was asserted just above.
        EXPECT_EQ(static_cast<const input::TGameActionAddTextMessage &>(*m_Published[i]).getText(),
                  "new_report_too_soon_error");
    }

    // 599 + 1 = 600 seconds, so the limit itself already allows a new report.
    advanceSeconds(1);
    reportStatement();
    EXPECT_TRUE(isOpen()); // 600 seconds after the report
    m_pController->cancelReport();

    // Starts a second wait. The clock stands still from here on, so only the confirmation can let
    // the next report open.
    submitOne();
    confirmBy(*m_pSession);
    reportStatement();
    EXPECT_TRUE(isOpen());
}

TEST_F(TReportViolationControllerTest, SessionChangeClosesTheDialogAndMovesTheConfirmation)
{
    reportStatement();
    ASSERT_TRUE(isOpen());
    const auto pOldSession = m_pSession;
    auto pNewSession = std::make_shared<testsupport::TReportSessionDouble>();
    m_pController->connectToGameSession(pNewSession);
    EXPECT_FALSE(isOpen());

    // Opens at once, because the report begun on the old session was closed and never sent.
    reportStatement();
    m_pController->selectReportReason(0);
    // Comment and translation may both be empty; the chosen reason is enough for sending.
    m_pController->submitReport(QString(), QString());
    EXPECT_TRUE(pOldSession->m_RuleViolationReports.empty());
    EXPECT_EQ(pNewSession->m_RuleViolationReports.size(), 1u);

    // Only the session that took the report can confirm it, and the wait outlives a session change.
    confirmBy(*pOldSession);
    auto pThirdSession = std::make_shared<testsupport::TReportSessionDouble>();
    m_pController->connectToGameSession(pThirdSession);
    // Refused although this session never took a report: the wait belongs to the controller. The
    // old session's confirmation has not ended it either.
    reportStatement();
    EXPECT_FALSE(isOpen());
    // Going back to the session that took the report makes its confirmation count again.
    m_pController->connectToGameSession(pNewSession);
    confirmBy(*pNewSession);
    reportStatement();
    EXPECT_TRUE(isOpen());

    // Connecting to no session closes the open dialog, like any other session change.
    m_pController->connectToGameSession(nullptr);
    EXPECT_FALSE(isOpen());
}

TEST_F(TReportViolationControllerTest, UnknownReportTypeIsRefused)
{
    try {
        // The reports above use the types 0, 1 and 2, so 3 is the first value outside them.
        m_pController->showReportDialog(3, reporting::TRuleViolationReportSubject(QStringLiteral("Abc")));
        // FAIL records the failure and returns from the test without throwing a
        // std::invalid_argument, so the handler below cannot hide it.
        FAIL() << "report type 3 accepted";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Invalid enumeration value");
    }
    // The refusal must come without leaving a dialog behind.
    EXPECT_FALSE(isOpen());
}

} // namespace
