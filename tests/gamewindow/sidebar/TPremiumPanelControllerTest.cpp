/*
 * Drives a premium panel controller with a stand-alone session and a bare QQuickItem, and checks
 * the messages it lists, the glow of its fold-out button and whether it is shown. A test first
 * puts the account into the premium time storage and then connects the session. After that it
 * either lets the server object send premium states, triggers and store deep links or hands game
 * actions to the panel. The storage is shared between server and panel, so a state sent later
 * changes what the panel already shows. Visibility is read from the item, and the rest from the
 * controller's getters, signals and its highlight timer.
 */
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include <memory>
#include <gtest/gtest.h>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include "TFixedPanelsSession.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "input/actions/TGameActionSimple.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "gamewindow/sidebar/TPremiumMessage.h"
#include "gamewindow/store/TStoreButtonController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

/// The account as the login and the basic player data leave it in the premium time storage.
enum class EAccount
{
    // The panel is given no storage at all, unlike the other accounts.
    NoStorage,
    // An end time of 0 is what sets this account apart from one whose premium has ended.
    NeverPremium,
    PremiumFor3Days,
    PremiumFor4Days,
    // The premium flag is still true although the end lies 60 before the session's Now.
    PremiumPastItsEnd,
    // The flag is false, but the end time in the past still tells that there was premium once.
    PremiumEnded,
};

class TPremiumPanelControllerTest : public ::testing::Test
{
protected:
    // The item is adopted before any account or session is set, so tests can also see that the
    // panel hides it from the start.
    void SetUp() override { m_Panel.setPanelQuickItem(&m_Item); }

    // Writes the state into the server's storage and then gives the panel that same storage. A
    // test may call it again for the next account, which overwrites the state in place.
    void setAccount(EAccount account)
    {
        switch (account) {
        case EAccount::NoStorage:
            // Returns instead of breaking out, because the line after the switch would hand over
            // the storage.
            return;
        case EAccount::NeverPremium:
            m_Server.m_pPremiumTimeStorage->updatePremiumTime(false, 0);
            break;
        case EAccount::PremiumFor3Days:
            m_Server.sendPremiumDaysLeft(3);
            break;
        case EAccount::PremiumFor4Days:
            m_Server.sendPremiumDaysLeft(4);
            break;
        case EAccount::PremiumPastItsEnd:
            m_Server.m_pPremiumTimeStorage->updatePremiumTime(true, testsupport::TFixedPanelsSession::Now - 60);
            break;
        case EAccount::PremiumEnded:
            m_Server.m_pPremiumTimeStorage->updatePremiumTime(false, testsupport::TFixedPanelsSession::Now - 86400);
            break;
        }
        m_Panel.setPremiumTimeStorage(m_Server.m_pPremiumTimeStorage);
    }
    // Changes the option alone and tells the panel nothing, so tests set it before they start the
    // session.
    void wantPanel(bool wanted) { m_pOptions->getGeneralOptions()->setDesiredIsPremiumPanelVisible(wanted); }
    void startSession() { m_Panel.connectToGameSession(m_Server.m_pSession); }
    void act(const std::shared_ptr<input::IGameAction> &action) { m_Panel.handleGameAction(action); }
    // Finds the timer by type among the panel's children. A second QTimer in the panel would make
    // the result ambiguous.
    QTimer *highlightTimer() { return m_Panel.findChild<QTimer *>(); }

    // Expected texts are the text id followed by its placeholders. "premium_time_expires_plural 3
    // %2" thus shows which text was chosen, that %1 was filled with 3 and that %2 was left alone.
    testsupport::TIdTextsTranslation m_Texts;
    testsupport::TTempBaseLayout m_Layout;
    // Built from m_Layout's directory, so it has to be declared after m_Layout.
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    testsupport::TFixedPanelsSession m_Server;
    QQuickItem m_Item;
    // Declared last and therefore destroyed first, while the item, the server and the options it
    // was given still exist.
    TPremiumPanelController m_Panel{m_pOptions};
};

TEST_F(TPremiumPanelControllerTest, ARepeatedTriggerIsListedTwiceAsOneObjectAndTheRenewalCountsTheDays)
{
    setAccount(EAccount::PremiumFor3Days);
    startSession();
    QSignalSpy listChanged(&m_Panel, &TPremiumPanelController::premiumMessagesChanged);
    m_Server.sendPremiumTriggers({2, 2, 14});
    // One announcement covers the whole list, however many triggers it holds.
    EXPECT_EQ(listChanged.count(), 1);
    const QList<QObject *> messages = m_Panel.getPremiumMessages();
    ASSERT_EQ(messages.size(), 3);
    // Compares pointers: the repeated trigger 2 fills two places in the list with one message
    // object.
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_EQ(messages[0]->property("message").toString(), QStringLiteral("premium_feature_spells %1 %2"));
    EXPECT_EQ(messages[0]->property("imageUrl").toString(), QStringLiteral("image://premium-icons/2"));
    EXPECT_EQ(messages[2]->property("message").toString(), QStringLiteral("premium_time_expires_plural 3 %2"));

    // A new trigger list replaces the former one, so one message is left instead of four.
    m_Server.sendPremiumTriggers({15});
    ASSERT_EQ(m_Panel.getPremiumMessages().size(), 1);
    EXPECT_EQ(m_Panel.getPremiumMessages()[0]->property("message").toString(),
              QStringLiteral("premium_feature_arena %1 %2"));
}

// The message object is fetched once and kept, so the test also shows that the text changes in
// place while the list stays as it is.
TEST_F(TPremiumPanelControllerTest, TheRenewalMessageFollowsThePremiumTimeWithOneDayInTheSingular)
{
    setAccount(EAccount::PremiumFor4Days);
    startSession();
    m_Server.sendPremiumTriggers({14});
    // value(0) yields a null pointer for an empty list, which the assertion below then reports
    // instead of a crash.
    QObject *pRenewal = m_Panel.getPremiumMessages().value(0);
    ASSERT_NE(pRenewal, nullptr);
    // The list holds plain QObject pointers, so the signal has to be named as a string.
    QSignalSpy textChanged(pRenewal, SIGNAL(messageChanged()));
    struct TCase
    {
        int m_Days;
        const char *m_Text;
    };
    // Only 1 takes the singular text; 0 goes with the plural like 4.
    for (const TCase &c : {TCase{4, "premium_time_expires_plural 4 %2"}, TCase{1, "premium_time_expires 1 %2"},
                           TCase{0, "premium_time_expires_plural 0 %2"}}) {
        m_Server.sendPremiumDaysLeft(c.m_Days);
        EXPECT_EQ(pRenewal->property("message").toString(), QString::fromLatin1(c.m_Text));
    }
    // From 4 to 4 nothing changes; 4 to 1 and 1 to 0 give the two signals.
    EXPECT_EQ(textChanged.count(), 2) << "four days were already shown";
}

TEST_F(TPremiumPanelControllerTest, TheFoldOutButtonGlowsForNewsOnlyWhileThePanelIsFolded)
{
    setAccount(EAccount::NeverPremium);
    startSession();
    m_Panel.maximizePanel();
    m_Server.sendPremiumTriggers({1});
    EXPECT_FALSE(m_Panel.getHighlightMaximizeButton()) << "the list is open: nothing to point at";

    m_Panel.minimizePanel();
    // Created after the folding, so the two signals counted at the end are the glow going on and
    // going off.
    QSignalSpy glow(&m_Panel, &TPremiumPanelController::highlightMaximizeButtonChanged);
    m_Server.sendPremiumTriggers({1, 3});
    EXPECT_TRUE(m_Panel.getHighlightMaximizeButton());
    // Five seconds, not the ten minutes of a deep link; a coarse timer may be set up to 5 % later.
    EXPECT_LE(highlightTimer()->remainingTime(), 5250);
    m_Panel.maximizePanel();
    EXPECT_FALSE(m_Panel.getHighlightMaximizeButton()) << "unfolding ends the glow";
    EXPECT_FALSE(highlightTimer()->isActive());
    EXPECT_EQ(glow.count(), 2);
}

// Both controllers listen to one session, so the same deep link can be compared on the store
// button and on the panel.
TEST_F(TPremiumPanelControllerTest, StoreDeepLinksGlowLongAndAFeatureListDoesNotCutThatShort)
{
    TStoreButtonController storeButton;
    storeButton.connectToGameSession(m_Server.m_pSession);
    setAccount(EAccount::NeverPremium);
    startSession();
    // These two services leave the panel's button dark.
    for (const int unpointed : {0, 6}) {
        m_Server.sendStoreDeeplink(unpointed);
        EXPECT_FALSE(m_Panel.getHighlightMaximizeButton()) << unpointed;
    }
    EXPECT_TRUE(storeButton.isHighlighted()) << "the store button still blinks for service 6";

    m_Server.sendStoreDeeplink(3);
    EXPECT_TRUE(m_Panel.getHighlightMaximizeButton());
    // A feature list alone gives five seconds. More than 5000 ms remaining therefore means that it
    // has not restarted the timer the deep link set.
    m_Server.sendPremiumTriggers({1});
    EXPECT_GT(highlightTimer()->remainingTime(), 5000);

    // Ten minutes later the glow ends by itself.
    QMetaObject::invokeMethod(highlightTimer(), "timeout", Qt::DirectConnection);
    // The direct connection runs the timer's slots before invokeMethod returns, so the result can
    // be checked without waiting or running an event loop.
    EXPECT_FALSE(m_Panel.getHighlightMaximizeButton());
}

// One row of the table below: account and option go in, the visibility right after the session
// start comes out.
struct TShowCase
{
    const char *m_Label;
    EAccount m_Account;
    bool m_Wanted;
    bool m_Shown;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// TShowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TShowCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TPremiumPanelAtSessionStartTest : public TPremiumPanelControllerTest,
                                        public ::testing::WithParamInterface<TShowCase>
{
};

TEST_P(TPremiumPanelAtSessionStartTest, ThePanelComesUpFolded)
{
    setAccount(GetParam().m_Account);
    wantPanel(GetParam().m_Wanted);
    // Unfolded on purpose before the start, so that the folding done by a shown panel can be seen.
    m_Panel.maximizePanel();
    EXPECT_FALSE(m_Item.isVisible()) << "hidden from the moment it was adopted";
    startSession();
    EXPECT_EQ(m_Item.isVisible(), GetParam().m_Shown);
    // A panel that comes up is folded; one that stays hidden keeps the unfolded state from before.
    EXPECT_EQ(m_Panel.isMaximized(), !GetParam().m_Shown);
    m_Panel.connectToGameSession(nullptr);
    EXPECT_FALSE(m_Item.isVisible()) << "no session, no panel";
}

// The border lies between 3 and 4 days: with 3 left the panel comes up unasked, with 4 only if the
// option wants it. Ended premium also needs the option, while an account without premium or
// without storage gets the panel anyway.
INSTANTIATE_TEST_SUITE_P(
    Accounts, TPremiumPanelAtSessionStartTest,
    ::testing::Values(TShowCase{"no storage", EAccount::NoStorage, false, true},
                      TShowCase{"never premium", EAccount::NeverPremium, false, true},
                      TShowCase{"3 days left", EAccount::PremiumFor3Days, false, true},
                      TShowCase{"4 days left", EAccount::PremiumFor4Days, false, false},
                      TShowCase{"4 days left, wanted", EAccount::PremiumFor4Days, true, true},
                      TShowCase{"past its end", EAccount::PremiumPastItsEnd, false, false},
                      TShowCase{"premium ended", EAccount::PremiumEnded, false, false},
                      TShowCase{"premium ended, wanted", EAccount::PremiumEnded, true, true}));

TEST_F(TPremiumPanelControllerTest, TheOptionsToggleThePanelOnlyForAccountsThatHaveOrHadPremium)
{
    struct TCase
    {
        EAccount m_Account;
        bool m_ShownAtStart;
        std::vector<bool> m_ShownAfterEachToggle;
    };
    // The first case ends with the panel shown, yet the second has to start hidden: what the
    // toggles did does not carry over into the next session start.
    for (const TCase &c : {TCase{EAccount::PremiumFor4Days, false, {true, false, true}},
                           TCase{EAccount::PremiumEnded, false, {true, false}},
                           TCase{EAccount::NeverPremium, true, {true, true}}}) {
        setAccount(c.m_Account);
        // The panel may still be connected from the case before. Leaving the session first makes
        // the next start decide afresh for the new account.
        m_Panel.connectToGameSession(nullptr);
        startSession();
        ASSERT_EQ(m_Item.isVisible(), c.m_ShownAtStart);
        QSignalSpy visibility(&m_Panel, &TPremiumPanelController::isVisibleChanged);
        QList<QVariant> expectedAnnouncements;
        bool shownBefore = c.m_ShownAtStart;
        for (const bool shown : c.m_ShownAfterEachToggle) {
            // Sent before each toggle, so that there is a glow for the toggle to end.
            m_Server.sendStoreDeeplink(2);
            act(std::make_shared<input::TGameActionSimple>(input::GameActionTypeOptionsApplied));
            // The scoped enum has no stream output of its own; the number is its position, so 3
            // means PremiumFor4Days.
            EXPECT_EQ(m_Item.isVisible(), shown) << static_cast<int>(c.m_Account);
            EXPECT_FALSE(m_Panel.getHighlightMaximizeButton()) << "the toggle always ends the glow";
            EXPECT_FALSE(m_Panel.isMaximized());
            // Only real changes are to be announced. The account that never had premium stays
            // shown through both toggles, so its list remains empty.
            if (shown != shownBefore) {
                expectedAnnouncements << shown;
            }
            shownBefore = shown;
        }
        QList<QVariant> announcements;
        // Each entry of the spy is the argument list of one signal, and its first argument is the
        // new visibility.
        for (const QList<QVariant> &arguments : visibility) {
            announcements << arguments.value(0);
        }
        EXPECT_EQ(announcements, expectedAnnouncements) << static_cast<int>(c.m_Account);
    }
}

TEST_F(TPremiumPanelControllerTest, TheTutorialHidesThePanelAndItsEndShowsItOnlyWhereItBelongs)
{
    struct TCase
    {
        EAccount m_Account;
        bool m_ShownAfterTutorial;
    };
    // The same panel goes through both accounts. The second must stay hidden after the tutorial
    // although the first left the panel shown.
    for (const TCase &c : {TCase{EAccount::NeverPremium, true}, TCase{EAccount::PremiumFor4Days, false}}) {
        setAccount(c.m_Account);
        startSession();
        act(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(1));
        EXPECT_FALSE(m_Item.isVisible());
        act(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(0));
        EXPECT_EQ(m_Item.isVisible(), c.m_ShownAfterTutorial);
        act(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowQuestlog));
        EXPECT_EQ(m_Item.isVisible(), c.m_ShownAfterTutorial) << "other actions change nothing";
    }
}

// A recorded tutorial's player data says premium, and the client keeps it until the live world's
// own data says what the account is. The panel waits for no later session start to follow that.
TEST_F(TPremiumPanelControllerTest, AFreeAccountGetsThePanelOnceTheServerSaysItIsFreeAfterARecordedPremiumState)
{
    setAccount(EAccount::NeverPremium);
    startSession();
    act(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(1));
    m_Server.sendPremium(true, 0);
    act(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(0));
    testsupport::TFixedPanelsSession live;
    // The live session takes over the first one's storage, in the fixture object as well as in its
    // message handler. The recorded state thus survives the change of session, and what the live
    // server sends reaches the storage the panel holds.
    live.m_pPremiumTimeStorage = m_Server.m_pPremiumTimeStorage;
    live.m_pSession->m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(live.m_pPremiumTimeStorage);
    m_Panel.connectToGameSession(live.m_pSession);
    // Unfolded while still hidden, so that the check below can tell that being shown folds the
    // panel.
    m_Panel.maximizePanel();
    ASSERT_FALSE(m_Item.isVisible()) << "the recorded state still holds";

    live.sendPremium(false, 0);
    EXPECT_TRUE(m_Item.isVisible());
    EXPECT_FALSE(m_Panel.isMaximized());
    // Shown, it stays as the player leaves it when the same state comes again.
    m_Panel.maximizePanel();
    // Repeats the state just sent. If the panel treated it as news it would fold again under the
    // player's hands.
    live.sendPremium(false, 0);
    EXPECT_TRUE(m_Panel.isMaximized());
}

// While the tutorial runs the panel stays hidden whatever the recording says, and without a
// session there is no panel to show.
TEST_F(TPremiumPanelControllerTest, APremiumStateThatCallsForThePanelShowsItNeitherInTheTutorialNorWithoutASession)
{
    setAccount(EAccount::PremiumFor4Days);
    m_Server.sendPremium(false, 0);
    EXPECT_FALSE(m_Item.isVisible()) << "no session";
    // Puts the account back to four days, so that the panel has no reason of its own to show when
    // the session starts.
    m_Server.sendPremiumDaysLeft(4);
    startSession();
    act(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(1));
    m_Server.sendPremium(false, 0);
    EXPECT_FALSE(m_Item.isVisible()) << "in the tutorial";
}

// The first server object stays alive and goes on sending, so silence here means that the panel
// has let go of its handlers.
TEST_F(TPremiumPanelControllerTest, AnEarlierSessionsHandlersNoLongerReachThePanel)
{
    setAccount(EAccount::NeverPremium);
    startSession();
    testsupport::TFixedPanelsSession next;
    m_Panel.connectToGameSession(next.m_pSession);
    m_Server.sendPremiumTriggers({4});
    m_Server.sendStoreDeeplink(3);
    EXPECT_TRUE(m_Panel.getPremiumMessages().isEmpty());
    EXPECT_FALSE(m_Panel.getHighlightMaximizeButton());
}

} // namespace
