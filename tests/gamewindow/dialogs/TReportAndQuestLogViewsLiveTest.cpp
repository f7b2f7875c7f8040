/*
 * Plays the report and quest log dialogs end to end: simulated keys and clicks go into the views,
 * and the bytes that reach a test game server are compared with messages built by hand. The
 * fixture puts three controllers on one window and one session, connects them and then logs in.
 * For the quest log the server also answers with raw messages, and the test waits until the view
 * has taken them in.
 */
#include <memory>
#include "TLiveDialogTestFixture.h"
#include "support/TManualClock.h"
#include "support/TWire.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionReportMapBug.h"
#include "input/actions/TGameActionReportStatement.h"
#include "input/actions/TGameActionSimple.h"
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include "gamewindow/dialogs/TQuestLogController.h"
#include "gamewindow/dialogs/TReportViolationController.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

/// The report and quest-log dialogs on a session logged in to the test game server.
class TReportAndQuestLogViewsLiveTest : public testsupport::TLiveDialogTestFixture
{
protected:
    void SetUp() override
    {
        TLiveDialogTestFixture::SetUp();
        m_pReportController = std::make_unique<TReportViolationController>(m_pClock, &m_Engine, m_Window.contentItem());
        m_pBugController = std::make_unique<TBugReportDialogController>(&m_Engine, m_Window.contentItem());
        m_pQuestController = std::make_unique<TQuestLogController>(&m_Engine, m_Window.contentItem());
        // All three are connected before the login, so none can miss what the login answer brings.
        // If the bug report permission is absent afterwards, the assertion ends SetUp and the test
        // body does not run.
        m_pReportController->connectToGameSession(m_pSession);
        m_pBugController->connectToGameSession(m_pSession);
        m_pQuestController->connectToGameSession(m_pSession);
        logIn(TTestGameServer::loginSuccessMessage(0x10000001, {}, true));
        ASSERT_TRUE(m_pBugController->canReportBugs());
    }
    void TearDown() override
    {
        // The controllers hold pointers to the engine and the window's content item, so they go
        // before the base class tears down.
        m_pReportController.reset();
        m_pBugController.reset();
        m_pQuestController.reset();
        TLiveDialogTestFixture::TearDown();
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::unique_ptr<TReportViolationController> m_pReportController;
    std::unique_ptr<TBugReportDialogController> m_pBugController;
    std::unique_ptr<TQuestLogController> m_pQuestController;
};

TEST_F(TReportAndQuestLogViewsLiveTest, aStatementReportTypedIntoTheWizardReachesTheServer)
{
    m_pReportController->handleGameAction(std::make_shared<input::TGameActionReportStatement>(
        QStringLiteral("Spammer"), 77, QStringLiteral("buy gold")));
    ASSERT_NE(m_pReportController->getDialogItem(), nullptr);

    // The second reason of a statement, "racist", is sent as the code of insulting statements.
    clickRow(part(*m_pReportController, "ruleViolationTypeTable"), 1);
    // Return accepts the reason and leads on to the comment, where the typing lands next.
    key(Qt::Key_Return);
    type("gold seller  ");
    key(Qt::Key_Tab);
    type(" compre ouro");
    click(part(*m_pReportController, "nextButton"));
    // The summary shows the comment as typed, with its two trailing spaces. The message below
    // carries it without them, and the translation without its leading space.
    EXPECT_EQ(part(*m_pReportController, "summaryComment")->property("text").toString(), "gold seller  ");
    key(Qt::Key_Return);

    // After the message number come report type 1 for a statement, the reason code 5, the name,
    // the comment, the translation and the statement id 77. The code is not the row: row 1 was
    // clicked.
    EXPECT_EQ(nextClientMessage(242), QByteArray(TWire{242}
                                                  .u8(1)
                                                  .u8(5)
                                                  .str("Spammer")
                                                  .str("gold seller")
                                                  .str("compre ouro")
                                                  .u32(77)));
    EXPECT_EQ(m_pReportController->getDialogItem(), nullptr);
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

TEST_F(TReportAndQuestLogViewsLiveTest, aBugReportOfTheKindChosenInTheTableReachesTheServer)
{
    m_pBugController->handleGameAction(
        std::make_shared<input::TGameActionReportMapBug>(shared::TCoordinate(32100, 32200, 6)));
    ASSERT_NE(m_pBugController->getDialogItem(), nullptr);

    type("the screen froze");
    // Tab leaves the text for the table of kinds. Two steps down from the kind the dialog opened
    // with lead to kind 2, and Return sends the report.
    key(Qt::Key_Tab);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);

    // The bytes are compared as a whole, so the message must end after the text: the coordinate of
    // the action is not sent with this kind.
    EXPECT_EQ(nextClientMessage(230), QByteArray(TWire{230}.u8(2).str("the screen froze")));
    EXPECT_EQ(m_pBugController->getDialogItem(), nullptr);
}

TEST_F(TReportAndQuestLogViewsLiveTest, theQuestLogAsksForItsLinesAndTheChosenLinesMissions)
{
    m_pQuestController->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowQuestlog));
    EXPECT_EQ(nextClientMessage(240), QByteArray(TWire{240}));
    QQuickItem *pLines = part(*m_pQuestController, "questLinesTable");
    // The count 2 is followed by id, name and completed flag of each line. The view sorts by name,
    // so "Abbey" is row 0 and "Mine", though sent first, is row 1.
    m_Server.sendMessages(TWire{240}.u16(2).u16(12).str("Mine").u8(0).u16(5).str("Abbey").u8(1));
    // The answer arrives some time after sending, so the row count is polled before a row is
    // clicked.
    ASSERT_TRUE(waitUntil([&] { return pLines->property("rowCount").toInt() == 2; }));

    // Row 1 is "Mine", hence the request for id 12 below.
    clickRow(pLines, 1);
    click(part(*m_pQuestController, "showButton"));
    EXPECT_EQ(nextClientMessage(241), QByteArray(TWire{241}.u16(12)));
    EXPECT_EQ(part(*m_pQuestController, "questLineName")->property("text").toString(), "Mine");

    QQuickItem *pMissions = part(*m_pQuestController, "questFlagsTable");
    // Line id 12 is followed by the count 2 and a name and description for each mission.
    // "Entrance" sorts ahead of "Shaft", so row 1 is "Shaft" with "Go down.".
    m_Server.sendMessages(TWire{241}.u16(12).u8(2).str("Shaft").str("Go down.").str("Entrance").str("Find it."));
    ASSERT_TRUE(waitUntil([&] { return pMissions->property("rowCount").toInt() == 2; }));
    clickRow(pMissions, 1);
    QQuickItem *pDescription = part(*m_pQuestController, "questFlagDescription");
    EXPECT_TRUE(waitUntil([&] { return pDescription->property("text").toString() == "Go down."; }))
        << "the chosen mission's description is not shown: \""
        << pDescription->property("text").toString().toStdString() << '"';

    // The first Escape only leads back from the missions to the lines; the second closes the
    // dialog. pLines belongs to the view and must not be used after that.
    key(Qt::Key_Escape);
    EXPECT_TRUE(pLines->isVisible());
    key(Qt::Key_Escape);
    EXPECT_EQ(m_pQuestController->getDialogItem(), nullptr);
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

} // namespace
