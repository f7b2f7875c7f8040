/*
 * Covers the bug report dialog from game action to sent message. The session double plays the
 * server: it grants the permission through its game handler's signal and collects the reports
 * sent. An action opens the dialog with a matching classification preselected, and the
 * classification chosen on sending then decides the category and details of the message.
 * Permission and open dialog are tied to the connected session, so a change of session drops both.
 * Without permission, an action yields only a status line, caught in the list of published
 * actions.
 */
#include "TDialogTestFixture.h"
#include "TReportSessionDouble.h"
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionReportMapBug.h"
#include "input/actions/TGameActionReportTypo.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
using namespace velmo;
using namespace velmo::gamewindow;
using BugReport = protobuf::protocol::GameclientMessageBugReport;

namespace {

class TBugReportDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pController = std::make_unique<TBugReportDialogController>(&m_Engine, m_pRoot.get());
        // Recording begins before the session is connected, so anything published from then on is
        // seen.
        testsupport::recordPublishedActions(*m_pController, m_Published);
        m_pController->connectToGameSession(m_pSession);
    }

    void TearDown() override
    {
        // Released ahead of the base fixture, whose engine and root item the controller was given.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    // Emits the signal as if the server's setting had just arrived. The session is a parameter so
    // that a test can also speak through one that has been replaced.
    void allowBugReports(testsupport::TReportSessionDouble &session, bool allowed)
    {
        Q_EMIT session.m_pGameHandler->canReportBugsSettingReceived(allowed);
    }

    // Carries neither a position nor a typo, so it opens the dialog on the last classification,
    // index 3.
    static std::shared_ptr<input::IGameAction> otherAction()
    {
        return std::make_shared<input::TGameActionSimple>(input::GameActionTypeBugreport);
    }
    static std::shared_ptr<input::IGameAction> mapBugAction()
    {
        // These coordinates must come back unchanged as the position of a map report.
        return std::make_shared<input::TGameActionReportMapBug>(shared::TCoordinate(32100, 32200, 6));
    }
    static std::shared_ptr<input::IGameAction> typoAction()
    {
        // The first text is expected in the report's typo field and the second in its correction
        // field.
        return std::make_shared<input::TGameActionReportTypo>(QStringLiteral("Old Man"), QStringLiteral("Welcom"));
    }

    bool isOpen() const { return m_pController->getDialogItem() != nullptr; }

    // Its m_BugReports list grows with each report sent, so tests that loop have to clear it
    // between rounds.
    std::shared_ptr<testsupport::TReportSessionDouble> m_pSession =
        std::make_shared<testsupport::TReportSessionDouble>();
    std::unique_ptr<TBugReportDialogController> m_pController;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TBugReportDialogControllerTest, WithoutTheServersPermissionOnlyTheStatusLineAnswers)
{
    for (const auto &pAction : {otherAction(), mapBugAction(), typoAction()}) {
        // Emptied for each action, so the size check below means exactly one answer per action.
        m_Published.clear();
        m_pController->handleGameAction(pAction);
        EXPECT_FALSE(isOpen()) << pAction->getType();
        ASSERT_EQ(m_Published.size(), 1u) << pAction->getType();
        ASSERT_EQ(m_Published[0]->getType(), input::GameActionTypeSetStatusLine);
        // The cast is valid only because the assertion before it ends the test for any other
        // action type.
        EXPECT_EQ(static_cast<const input::TGameActionSetStatusLine &>(*m_Published[0]).getText(),
                  "bugreport_not_authorised");
    }
    m_Published.clear();
    // An action that has nothing to do with bug reports must not even produce the status line.
    m_pController->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowQuestlog));
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TBugReportDialogControllerTest, EachActionPreselectsItsClassification)
{
    allowBugReports(*m_pSession, true);
    // The position in this list is the classification index used throughout: 0 map, 1 typo, 2
    // technical, 3 other.
    EXPECT_EQ(m_pController->classifications(),
              (QStringList{"bugreport_type_map", "bugreport_type_typo", "bugreport_type_technical",
                           "bugreport_type_other"}));
    struct TCase
    {
        std::shared_ptr<input::IGameAction> m_pAction;
        int m_Index;
    };
    // The map bug first: closing it must reset the category for the "other" dialog after it.
    const TCase cases[] = {{mapBugAction(), 0}, {otherAction(), 3}, {typoAction(), 1}, {otherAction(), 3}};
    for (const TCase &reportCase : cases) {
        m_pController->handleGameAction(reportCase.m_pAction);
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(m_pController->preselectedClassificationIndex(), reportCase.m_Index);
        EXPECT_EQ(m_pController->getDialogItem()->property("controller").value<QObject *>(), m_pController.get());
        m_pController->requestClose();
        EXPECT_FALSE(isOpen());
    }
    // With the permission granted, none of the four openings may have published the refusal.
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TBugReportDialogControllerTest, ViewSendsTheChosenClassificationAndComment)
{
    allowBugReports(*m_pSession, true);
    m_pController->handleGameAction(typoAction());
    ASSERT_TRUE(isOpen());
    QQuickItem *pView = m_pController->getDialogItem();
    // The controller sets itself after creating the view: the typo kind is selected all the same.
    QObject *pSelection = pView->findChild<QObject *>(QStringLiteral("classificationTable"))->property("selection").value<QObject *>();
    ASSERT_NE(pSelection, nullptr);
    EXPECT_EQ(pSelection->property("count").toInt(), 1);
    // The preselected typo row is cleared first, so that selecting the range from 2 to 2 leaves
    // technical as the only choice. The arguments are wrapped as QVariant because that is how
    // functions written in QML take untyped parameters.
    EXPECT_TRUE(QMetaObject::invokeMethod(pSelection, "clear"));
    EXPECT_TRUE(QMetaObject::invokeMethod(pSelection, "select", Q_ARG(QVariant, 2), Q_ARG(QVariant, 2)));
    pView->findChild<QObject *>(QStringLiteral("commentTextArea"))->setProperty("text", QStringLiteral("crash on login"));
    // Emits the button's signal directly, which runs the view's own handler without simulating a
    // mouse press.
    QMetaObject::invokeMethod(pView->findChild<QObject *>(QStringLiteral("sendButton")), "clicked");
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(m_pSession->m_BugReports.size(), 1u);
    EXPECT_EQ(m_pSession->m_BugReports[0].category(), protobuf::protocol::EBugReportCategory_Technical);
    EXPECT_EQ(m_pSession->m_BugReports[0].comment(), "crash on login");
}

TEST_F(TBugReportDialogControllerTest, ChosenClassificationDecidesWhatIsSent)
{
    allowBugReports(*m_pSession, true);
    // Pairs the action that opens the dialog with the index chosen on sending, and gives the
    // category and details expected from the two together.
    struct TCase
    {
        std::shared_ptr<input::IGameAction> m_pAction;
        int m_ClassificationIndex;
        protobuf::protocol::EBugReportCategory m_Category;
        BugReport::DetailsCase m_Details;
    };
    // The chosen index wins over the opening action: a map bug sent with index 2 becomes a
    // technical report without its position. Indices outside the list, here 7 and -1, fall back to
    // "other" and drop the details as well.
    const TCase cases[] = {
        {mapBugAction(), 0, protobuf::protocol::EBugReportCategory_Map, BugReport::kPosition},
        {typoAction(), 1, protobuf::protocol::EBugReportCategory_Typo, BugReport::kTypo},
        {mapBugAction(), 2, protobuf::protocol::EBugReportCategory_Technical, BugReport::DETAILS_NOT_SET},
        {otherAction(), 3, protobuf::protocol::EBugReportCategory_Other, BugReport::DETAILS_NOT_SET},
        {typoAction(), 7, protobuf::protocol::EBugReportCategory_Other, BugReport::DETAILS_NOT_SET},
        {otherAction(), -1, protobuf::protocol::EBugReportCategory_Other, BugReport::DETAILS_NOT_SET},
    };
    for (const TCase &reportCase : cases) {
        m_pSession->m_BugReports.clear();
        m_pController->handleGameAction(reportCase.m_pAction);
        // The umlaut and the sharp s take more than one byte in UTF-8, so a wrong text conversion
        // would show up in the comment.
        m_pController->requestSendBugReport(reportCase.m_ClassificationIndex, QStringLiteral("Grüße"));
        EXPECT_FALSE(isOpen());
        ASSERT_EQ(m_pSession->m_BugReports.size(), 1u) << reportCase.m_ClassificationIndex;
        const BugReport &report = m_pSession->m_BugReports[0];
        EXPECT_EQ(report.category(), reportCase.m_Category) << reportCase.m_ClassificationIndex;
        EXPECT_EQ(QString::fromStdString(report.comment()), QStringLiteral("Grüße"));
        EXPECT_EQ(report.details_case(), reportCase.m_Details) << reportCase.m_ClassificationIndex;
        // Details are read only in the cases that carry them; which kind is present has already
        // been checked against the table.
        if (report.has_position()) {
            EXPECT_EQ(report.position().x(), 32100u);
            EXPECT_EQ(report.position().y(), 32200u);
            EXPECT_EQ(report.position().z(), 6u);
        }
        if (report.has_typo()) {
            EXPECT_EQ(report.typo().typo(), "Old Man");
            EXPECT_EQ(report.typo().correction(), "Welcom");
        }
    }
}

TEST_F(TBugReportDialogControllerTest, MapBugWithoutFieldIsReportedWhereThePlayerStands)
{
    allowBugReports(*m_pSession, true);
    m_pController->handleGameAction(otherAction());
    // The opening action had no coordinate and no player has been placed, so the map report goes
    // out with position 0, 0, 0.
    m_pController->requestSendBugReport(0, QStringLiteral("no player yet"));
    // From here on the session knows a position, so the same steps must now report 100, 200, 7.
    m_pSession->placePlayerAt(worldmap::TWorldMapCoordinate(100, 200, 7));
    m_pController->handleGameAction(otherAction());
    m_pController->requestSendBugReport(0, QStringLiteral("here"));

    ASSERT_EQ(m_pSession->m_BugReports.size(), 2u);
    const protobuf::protocol::Coordinate &nowhere = m_pSession->m_BugReports[0].position();
    EXPECT_EQ(std::make_tuple(nowhere.x(), nowhere.y(), nowhere.z()), std::make_tuple(0u, 0u, 0u));
    const protobuf::protocol::Coordinate &here = m_pSession->m_BugReports[1].position();
    EXPECT_EQ(std::make_tuple(here.x(), here.y(), here.z()), std::make_tuple(100u, 200u, 7u));
}

TEST_F(TBugReportDialogControllerTest, SessionChangeClosesTheDialogAndForgetsThePermission)
{
    allowBugReports(*m_pSession, true);
    m_pController->handleGameAction(mapBugAction());
    ASSERT_TRUE(isOpen());

    auto pNewSession = std::make_shared<testsupport::TReportSessionDouble>();
    m_pController->connectToGameSession(pNewSession);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(m_pController->canReportBugs());
    // The map bug had preselected index 0; the change of session puts it back to 3.
    EXPECT_EQ(m_pController->preselectedClassificationIndex(), 3);

    allowBugReports(*m_pSession, true); // the old session no longer speaks for this one
    EXPECT_FALSE(m_pController->canReportBugs());
    // The new session has to grant the permission itself before an action opens the dialog again.
    allowBugReports(*pNewSession, true);
    m_pController->handleGameAction(otherAction());
    ASSERT_TRUE(isOpen());
    m_pController->requestSendBugReport(3, QStringLiteral("x"));
    // The report must go to the session connected now, and the replaced one must receive nothing.
    EXPECT_TRUE(m_pSession->m_BugReports.empty());
    EXPECT_EQ(pNewSession->m_BugReports.size(), 1u);

    // The dialog is opened once more so that disconnecting with a null session has something to
    // close.
    m_pController->handleGameAction(otherAction());
    m_pController->connectToGameSession(nullptr);
    EXPECT_FALSE(isOpen());
    m_pController->requestSendBugReport(3, QStringLiteral("no session")); // nothing to send to
    EXPECT_EQ(pNewSession->m_BugReports.size(), 1u);
}

} // namespace
