/*
 * Checks the controller behind the store button: what its clicks publish, when it glows and which
 * badges it shows. A test session plays the server's messages, and the fixture records each
 * published action from construction on, so a test can compare its clicks as one list at the end.
 * A deep link with a service type other than 0 starts the glow and sets the service for the next
 * clicks; the store's opening, a deep link with 0 or the timer's end returns both to the start.
 */
#include "gamewindow/store/TStoreButtonController.h"
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "TFixedPanelsSession.h"
#include "support/SignalRecording.h"
#include "input/actions/EGameActionType.h"
#include "shared/THighlightTimer.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TStoreButtonControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Button.connectToGameSession(m_Server.m_pSession); }

    /// The service types of the store openings the clicks published.
    std::vector<qint32> openedServiceTypes() const
    {
        std::vector<qint32> types;
        for (const auto &pAction : *m_pPublished) {
            // An EXPECT, since the ASSERT macros return without a value and so cannot be used in a
            // function that returns one.
            EXPECT_EQ(pAction->getType(), input::GameActionTypeOpenStoreWithServiceType);
            const auto *pOpen = dynamic_cast<const input::TGameActionOpenStoreWithServiceType *>(pAction.get());
            // A failed cast adds -1, which keeps one entry per click, so the comparison shows
            // which click went wrong.
            types.push_back(pOpen ? pOpen->getServiceType() : -1);
        }
        return types;
    }

    testsupport::TFixedPanelsSession m_Server;
    TStoreButtonController m_Button;
    // Declared after m_Button, whose address the initialiser needs; members are constructed in the
    // order of declaration.
    std::shared_ptr<std::vector<std::shared_ptr<input::IGameAction>>> m_pPublished =
        testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(&m_Button,
                                                                       &TStoreButtonController::publishGameAction);
};

TEST_F(TStoreButtonControllerTest, AClickOpensTheStoreAtTheServiceOfTheLastDeepLinkUntilTheStoreOpened)
{
    m_Button.onOpenStoreButtonClicked();
    m_Server.sendStoreDeeplink(3);
    EXPECT_TRUE(m_Button.isHighlighted());
    m_Button.onOpenStoreButtonClicked();
    m_Server.sendStoreOpened();
    EXPECT_FALSE(m_Button.isHighlighted()) << "the store's opening ends the glow";
    m_Button.onOpenStoreButtonClicked();
    // 0 before a deep link, 3 after it, and 0 again once the store has opened.
    EXPECT_EQ(openedServiceTypes(), (std::vector<qint32>{0, 3, 0}));
}

TEST_F(TStoreButtonControllerTest, ADeepLinkToThePlainStoreStopsTheBlinkingAndForgetsTheService)
{
    m_Server.sendStoreDeeplink(5);
    ASSERT_TRUE(m_Button.isHighlighted());
    m_Server.sendStoreDeeplink(0);
    EXPECT_FALSE(m_Button.isHighlighted());
    m_Button.onOpenStoreButtonClicked();
    EXPECT_EQ(openedServiceTypes(), (std::vector<qint32>{0}));
}

TEST_F(TStoreButtonControllerTest, TheGlowEndsByItselfAfterTenMinutesAndAnnouncesItself)
{
    QSignalSpy changed(&m_Button, &TStoreButtonController::changed);
    m_Server.sendStoreDeeplink(2);
    EXPECT_GE(changed.count(), 1);
    changed.clear();
    // Ten minutes later the highlight timer runs out.
    auto *pTimer = m_Button.findChild<shared::THighlightTimer *>();
    ASSERT_NE(pTimer, nullptr);
    // Emits the timer's signal by name, so the test need not wait; the direct call returns after
    // the slots have run.
    QMetaObject::invokeMethod(pTimer, "timeout", Qt::DirectConnection);
    EXPECT_FALSE(m_Button.isHighlighted());
    EXPECT_GE(changed.count(), 1);
    m_Button.onOpenStoreButtonClicked();
    EXPECT_EQ(openedServiceTypes(), (std::vector<qint32>{0}));
}

TEST_F(TStoreButtonControllerTest, TheBadgesFollowTheServerAndOnlyRealChangesAreAnnounced)
{
    struct TCase
    {
        bool m_Sale;
        bool m_New;
        int m_Announcements;
    };
    QSignalSpy changed(&m_Button, &TStoreButtonController::changed);
    // Each flag that changes is announced once. Both start as false, so the first pair gives 2,
    // its repetition 0, and the last two change one flag each.
    for (const TCase &c : {TCase{true, true, 2}, TCase{true, true, 0}, TCase{false, true, 1}, TCase{false, false, 1}}) {
        changed.clear();
        m_Server.sendStoreButtonIndicators(c.m_Sale, c.m_New);
        EXPECT_EQ(m_Button.getSaleFlag(), c.m_Sale);
        EXPECT_EQ(m_Button.getNewFlag(), c.m_New);
        EXPECT_EQ(changed.count(), c.m_Announcements) << c.m_Sale << c.m_New;
    }
}

TEST_F(TStoreButtonControllerTest, AnEarlierSessionNoLongerSteersTheButton)
{
    testsupport::TFixedPanelsSession next;
    m_Button.connectToGameSession(next.m_pSession);
    m_Server.sendStoreDeeplink(4);
    m_Server.sendStoreButtonIndicators(true, true);
    EXPECT_FALSE(m_Button.isHighlighted());
    EXPECT_FALSE(m_Button.getSaleFlag());
    next.sendStoreDeeplink(4);
    EXPECT_TRUE(m_Button.isHighlighted());
    m_Button.connectToGameSession(nullptr);
    next.sendStoreOpened();
    // Leaving the session does not end the glow either; it stays as the last message left it.
    EXPECT_TRUE(m_Button.isHighlighted()) << "without a session nothing reaches the button";
}

} // namespace
