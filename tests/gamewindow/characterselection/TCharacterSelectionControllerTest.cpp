/*
 * Tests the character list from the login answer to the login request: characters and worlds
 * become rows, a confirmed row or a name becomes login data, and the network option picks the
 * server address. The dialog is also shown for real, to check its view, its closing when idle and
 * its removal together with the controller. The controller shares the options object with the
 * test, so a change made on one side is seen on the other. Visible texts are compared by their
 * text ids, not by translated wording.
 */
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include "TDialogTestFixture.h"
#include "support/TEventLoop.h"
#include "config/TClientOptions.h"
#include "gamewindow/characterselection/TCharacterInformationModelData.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "input/actions/TGameActionOpenGetPremiumUrl.h"
using namespace velmo;
using namespace velmo::gamewindow;
using authentication::TCharacterListEntry;
using authentication::TCharacterLoginData;
using authentication::TWorldListEntry;

namespace {

constexpr int Bra = TWorldListEntry::LocationBrazil;

// Brava is the world whose address depends on the route option. Testa alone has 1 as its last
// value, and its character shows the preview text instead of the world's name.
authentication::TWorldList worlds()
{
    authentication::TWorldList list;
    list.insert(1, {1, "Antica", "open-antica", "guarded-antica", 7171, TWorldListEntry::LocationEurope, 0});
    list.insert(2, {2, "Brava", "open-brava", "guarded-brava", 7172, Bra, 0});
    list.insert(3, {3, "Testa", "open-testa", "guarded-testa", 7173, TWorldListEntry::LocationUsa, 1});
    return list;
}

/// Deliberately not in name order: the list keeps the login answer's order.
authentication::TCharacterList characters()
{
    // The number after the name refers to a world's key; 99 has no entry, which gives a character
    // without a server. Only "amy" carries the tutorial flag, and her lower-case name serves the
    // exact-match test.
    return {{"", 8, "Zed", 1, false, true},
            {"", 0, "amy", 2, true, false},
            {"", 0, "Bob", 3, false, true},
            {"", 0, "Lost", 99, false, false}};
}

class TCharacterSelectionControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pSelection = std::make_unique<TCharacterSelectionController>(m_pOptions, &m_Engine, m_pRoot.get());
        m_pSelection->setCharacterList(characters(), worlds());
    }
    void TearDown() override
    {
        // The controller was built with the base fixture's engine and root item, so it must go
        // before the base takes them down.
        m_pSelection.reset();
        TDialogTestFixture::TearDown();
    }
    // Reads all network options, changes one and writes them back, so the other values stay as
    // they were.
    void setProtectedRoute(bool on)
    {
        config::TNetworkOptions options = m_pOptions->getNetworkOptions();
        options.m_UseProtectedNetworkRoute = on;
        m_pOptions->setNetworkOptions(options);
    }
    // An index outside the list gives null, as QList::value returns a default for it and the cast
    // passes null on.
    TCharacterInformationModelData *row(int index) const
    {
        return qobject_cast<TCharacterInformationModelData *>(m_pSelection->getCharacterList().value(index));
    }
    // Finds the timer by object name among the controller's children; the tests need it to shorten
    // the wait and to see whether it runs.
    QTimer *autoCloseTimer() const { return m_pSelection->findChild<QTimer *>("autoCloseTimer"); }

    // Initialised before SetUp, which hands it to the controller, and declared first so that it is
    // destroyed after it.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::unique_ptr<TCharacterSelectionController> m_pSelection;
};

TEST_F(TCharacterSelectionControllerTest, RowsFollowTheAnswerOrderWithTheirWorldsAsShown)
{
    ASSERT_EQ(m_pSelection->getCharacterList().size(), 4);
    struct TExpectedRow
    {
        const char *m_Name;
        uint m_Level;
        const char *m_World;
        bool m_Dos;
    };
    // Only the character on Brava has the protection switch enabled. "Lost" still gets a row
    // although its world is unknown; its world text is simply empty.
    const TExpectedRow expected[] = {{"Zed", 8, "Antica", false},
                                     {"amy", 0, "Brava", true},
                                     {"Bob", 0, "characterselection_preview_world", false},
                                     {"Lost", 0, "", false}};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(row(index)->getCharacterName(), expected[index].m_Name);
        EXPECT_EQ(row(index)->property("level").toUInt(), expected[index].m_Level);
        EXPECT_EQ(row(index)->property("world").toString(), expected[index].m_World);
        EXPECT_EQ(row(index)->property("enableDosProtection").toBool(), expected[index].m_Dos);
    }
}

TEST_F(TCharacterSelectionControllerTest, SameAnswerKeepsTheRowsAndAChangedOneReplacesThem)
{
    QSignalSpy changed(m_pSelection.get(), &TCharacterSelectionController::characterListChanged);
    // Keeps the row pointers, so the comparison below tells whether the same objects are still in
    // use and not just equal ones.
    const QList<QObject *> before = m_pSelection->getCharacterList();
    m_pSelection->setCharacterList(characters(), worlds());
    EXPECT_EQ(m_pSelection->getCharacterList(), before);
    EXPECT_EQ(changed.count(), 0);

    auto renamedWorlds = worlds();
    // Only a world's name differs while the characters are the same, and that must be enough to
    // rebuild the rows.
    renamedWorlds[1].m_Name = "Antica Nova";
    m_pSelection->setCharacterList(characters(), renamedWorlds);
    EXPECT_EQ(row(0)->getWorld(), "Antica Nova");
    EXPECT_EQ(changed.count(), 2) << "emptied first, so views drop the old rows, then refilled";

    m_pSelection->setCharacterList({}, {});
    EXPECT_TRUE(m_pSelection->getCharacterList().isEmpty());
}

// One login: the row to confirm, the state of the route option and the address expected from both.
struct TRouteCase
{
    int m_Character;
    bool m_ProtectedRoute;
    const char *m_Address;
};

class TCharacterSelectionRouteTest : public TCharacterSelectionControllerTest,
                                     public ::testing::WithParamInterface<TRouteCase>
{
};

TEST_P(TCharacterSelectionRouteTest, ChosenCharacterGoesToTheAddressTheRouteOptionPicks)
{
    setProtectedRoute(GetParam().m_ProtectedRoute);
    QSignalSpy login(m_pSelection.get(), &TCharacterSelectionController::requestCharacterLogin);
    // The argument is a list of row indices, here with a single entry.
    m_pSelection->onCharacterSelectionConfirmed({GetParam().m_Character});
    ASSERT_EQ(login.count(), 1);
    const auto data = login.at(0).at(0).value<TCharacterLoginData>();
    EXPECT_EQ(data.m_GameserverAddress, GetParam().m_Address);
    EXPECT_EQ(m_pSelection->getSelectedCharacters(), std::vector<TCharacterLoginData>{data});
}

// For Brava the option decides between the guarded and the open address. Antica gets the guarded
// one in both states, so switching the option off must not affect it.
INSTANTIATE_TEST_SUITE_P(Worlds, TCharacterSelectionRouteTest,
                         ::testing::Values(TRouteCase{1, true, "guarded-brava"}, TRouteCase{1, false, "open-brava"},
                                           TRouteCase{0, true, "guarded-antica"},
                                           TRouteCase{0, false, "guarded-antica"}));

TEST_F(TCharacterSelectionControllerTest, ConfirmTakesValidIndicesInOrderAndRequestsTheFirst)
{
    QSignalSpy login(m_pSelection.get(), &TCharacterSelectionController::requestCharacterLogin);
    m_pSelection->onCharacterSelectionConfirmed({});
    // With four rows the valid indices are 0 to 3, so 4 tests the upper edge. When nothing valid
    // remains, no login is requested and the selection stays empty.
    m_pSelection->onCharacterSelectionConfirmed({-1, 4, 17});
    EXPECT_EQ(login.count(), 0);
    EXPECT_TRUE(m_pSelection->getSelectedCharacters().empty());

    // A character whose world the answer did not list has no server to go to.
    m_pSelection->onCharacterSelectionConfirmed({3});
    EXPECT_EQ(login.count(), 0);

    // Index 9 is dropped and the rest keep the order in which they were confirmed, not the row
    // order: Bob (2) comes before Zed (0). Both are remembered, but only Bob's login is requested.
    m_pSelection->onCharacterSelectionConfirmed({2, 9, 0});
    ASSERT_EQ(login.count(), 1);
    const std::vector<TCharacterLoginData> expected{{"Bob", "guarded-testa", 7173, "Testa", false, true},
                                                    {"Zed", "guarded-antica", 7171, "Antica", false, true}};
    EXPECT_EQ(m_pSelection->getSelectedCharacters(), expected);
    EXPECT_EQ(login.at(0).at(0).value<TCharacterLoginData>(), expected.front());
}

TEST_F(TCharacterSelectionControllerTest, LoginByNameMatchesExactlyAndCarriesTheTutorialFlag)
{
    QSignalSpy login(m_pSelection.get(), &TCharacterSelectionController::requestCharacterLogin);
    // The entry is called "amy", so a different case is no match and must not log anyone in.
    m_pSelection->loginCharacterByName("Amy");
    m_pSelection->loginCharacterByName("nobody");
    EXPECT_EQ(login.count(), 0);

    m_pSelection->loginCharacterByName("amy");
    ASSERT_EQ(login.count(), 1);
    EXPECT_TRUE(login.at(0).at(0).value<TCharacterLoginData>().m_Tutorial);

    // Clears the flag in the stored character list, so a later login by name no longer carries it.
    // An unknown name is ignored.
    m_pSelection->clearTutorialFlagOfCharacter("amy");
    m_pSelection->clearTutorialFlagOfCharacter("nobody");
    // The character chosen before loses it too: a login that is tried again starts from there.
    ASSERT_EQ(m_pSelection->getSelectedCharacters().size(), 1U);
    EXPECT_FALSE(m_pSelection->getSelectedCharacters().front().m_Tutorial);
    m_pSelection->loginCharacterByName("amy");
    ASSERT_EQ(login.count(), 2);
    EXPECT_FALSE(login.at(1).at(0).value<TCharacterLoginData>().m_Tutorial);
}

TEST_F(TCharacterSelectionControllerTest, LastSelectedIndexFollowsTheRememberedName)
{
    QSignalSpy changed(m_pSelection.get(), &TCharacterSelectionController::characterListChanged);
    // With no name remembered the first row is the default.
    EXPECT_EQ(m_pSelection->getLastSelectedIndex(), 0);
    m_pSelection->setLastSelectedCharacterName("Bob");
    EXPECT_EQ(m_pSelection->getLastSelectedIndex(), 2);
    m_pSelection->setLastSelectedCharacterName("Bob");
    // The index has no signal of its own here: a new name is announced as a change of the list,
    // and setting the same name again stays silent.
    EXPECT_EQ(changed.count(), 1);
    // A remembered character may be missing from the answer; the index then goes back to 0 and
    // does not point outside the list.
    m_pSelection->setLastSelectedCharacterName("gone");
    EXPECT_EQ(m_pSelection->getLastSelectedIndex(), 0);
}

// One account and what the dialog should show for it. Going by the expected texts, state 1 is
// frozen and 2 suspended; type 0 is free, 1 premium and 2 free premium. The name becomes part of
// the test's name, so it may hold only letters and digits.
struct TStatusCase
{
    const char *m_Name;
    int m_State;
    int m_Type;
    quint16 m_Days;
    QString m_Text;
    bool m_GetPremium;
};

class TCharacterSelectionStatusTest : public TCharacterSelectionControllerTest,
                                      public ::testing::WithParamInterface<TStatusCase>
{
};

TEST_P(TCharacterSelectionStatusTest, StatusTextAndPremiumOfferFollowTheAccount)
{
    const TStatusCase &status = GetParam();
    // Text and offer depend on both values, so both are set before either is read.
    m_pSelection->setAccountPremiumStatus(status.m_Type, status.m_Days);
    m_pSelection->setAccountState(status.m_State);
    EXPECT_EQ(m_pSelection->property("accountPremiumStatus").toString(), status.m_Text);
    EXPECT_EQ(m_pSelection->property("showGetPremiumButton").toBool(), status.m_GetPremium);
}

// Opening tag put before the remaining time when little is left; the expected texts add the
// closing tag.
const QString Warn = QStringLiteral("<font color=\"#f86060\">");
// The rows at 13 and 14 days mark the limit: with 13 the time is coloured and premium is offered,
// with 14 neither happens. One day uses the singular text. A frozen or suspended account shows
// that state in place of the premium text, while the offer still goes by the premium: suspended
// and free gets it, frozen with 30 days does not.
INSTANTIATE_TEST_SUITE_P(
    Accounts, TCharacterSelectionStatusTest,
    ::testing::Values(
        TStatusCase{"Free", 0, 0, 0, "characterselection_status_free", true},
        TStatusCase{"FreePremium", 0, 2, 5, "characterselection_status_free_premium", false},
        TStatusCase{"Premium13Days", 0, 1, 13,
                    "characterselection_status_premium (" + Warn +
                        "characterselection_status_premiumtime_plural</font>)",
                    true},
        TStatusCase{"Premium14Days", 0, 1, 14,
                    "characterselection_status_premium (characterselection_status_premiumtime_plural)", false},
        TStatusCase{"Premium1Day", 0, 1, 1,
                    "characterselection_status_premium (" + Warn + "characterselection_status_premiumtime</font>)",
                    true},
        TStatusCase{"FrozenPremium", 1, 1, 30, "characterselection_status_frozen", false},
        TStatusCase{"SuspendedFree", 2, 0, 0, "characterselection_status_suspended", true}),
    [](const auto &info) { return std::string(info.param.m_Name); });

TEST_F(TCharacterSelectionControllerTest, OnlyRealChangesOfPremiumOrAccountStateRefreshTheStatusText)
{
    QSignalSpy changed(m_pSelection.get(), &TCharacterSelectionController::accountPremiumStatusChanged);
    m_pSelection->setAccountPremiumStatus(1, 30);
    m_pSelection->setAccountPremiumStatus(1, 30);
    EXPECT_EQ(changed.count(), 1);
    // The account state is part of the same status text, so changing it raises the premium status
    // signal as well.
    m_pSelection->setAccountState(1);
    EXPECT_EQ(changed.count(), 2);
    m_pSelection->setAccountState(1);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(TCharacterSelectionControllerTest, RouteSwitchAndPremiumButtonReachOptionsAndGameActions)
{
    QSignalSpy routeChanged(m_pSelection.get(), &TCharacterSelectionController::useDosProtectionChanged);
    // The protected route is on by default, so switching it off below is a real change.
    EXPECT_TRUE(m_pSelection->getUseDosProtection());
    m_pSelection->onUseDosProtectionChanged(false);
    // The switch must be written to the shared options, because the address for a login is chosen
    // from there.
    EXPECT_FALSE(m_pOptions->getNetworkOptions().m_UseProtectedNetworkRoute);
    EXPECT_FALSE(m_pSelection->property("useDosProtection").toBool());
    EXPECT_GE(routeChanged.count(), 1);

    QSignalSpy published(m_pSelection.get(), &TCharacterSelectionController::publishGameAction);
    m_pSelection->onGetPremiumClicked();
    ASSERT_EQ(published.count(), 1);
    // The signal carries a pointer to the action interface; the cast proves that the concrete
    // action was sent.
    auto pAction = std::dynamic_pointer_cast<input::TGameActionOpenGetPremiumUrl>(
        published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->getType(), 144);
    EXPECT_EQ(pAction->getValue(), 0u);
}

TEST_F(TCharacterSelectionControllerTest, InputKeepsTheListOpenAndIdlenessClosesItAsACancel)
{
    QSignalSpy aborted(m_pSelection.get(), &TCharacterSelectionController::abort);
    m_pSelection->showDialog();
    ASSERT_NE(m_pSelection->getDialogItem(), nullptr);
    QTimer *timer = autoCloseTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 30000);
    EXPECT_TRUE(timer->isActive());
    // Shortens the 30 seconds to 400 ms to keep the test quick, and restarts the count from here.
    timer->setInterval(400);
    timer->start();

    // The dialog knows nothing of this object. Events sent to it can affect the timer only if
    // input is watched for the whole application.
    QObject target;
    testsupport::processEventsFor(250);
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
    // After 250 of 400 ms about 150 remain. Had the mouse move restarted the timer, close to 400
    // would be left.
    EXPECT_LT(timer->remainingTime(), 200) << "moving the mouse is no sign of a user";

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &key);
    // The key press restarts the timer, so nearly the full 400 ms are left again.
    EXPECT_GT(timer->remainingTime(), 300);
    EXPECT_EQ(aborted.count(), 0);

    // No more input follows, so the timer runs out, and that must count as a cancel: one abort,
    // and the dialog item is gone.
    ASSERT_TRUE(testsupport::waitUntil([&] { return aborted.count() == 1; }, 2000));
    EXPECT_EQ(m_pSelection->getDialogItem(), nullptr);
    EXPECT_FALSE(timer->isActive());

    // Closed, the list no longer watches the input.
    QCoreApplication::sendEvent(&target, &key);
    // If the input were still watched, this key would start the timer again and a closed dialog
    // would later abort.
    EXPECT_FALSE(timer->isActive());
}

TEST_F(TCharacterSelectionControllerTest, CancelClosesAndAborts)
{
    QSignalSpy aborted(m_pSelection.get(), &TCharacterSelectionController::abort);
    m_pSelection->showDialog();
    m_pSelection->onCancelClicked();
    // Closing and cancelling happen in one call, yet abort must be raised only once.
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(m_pSelection->getDialogItem(), nullptr);
    // A timer left running would raise a second abort after the user has already left the list.
    EXPECT_FALSE(autoCloseTimer()->isActive());
}

TEST_F(TCharacterSelectionControllerTest, ViewConfirmsTheRowItShowsAsSelected)
{
    m_pSelection->setLastSelectedCharacterName("Bob");
    m_pSelection->showDialog();
    QQuickItem *view = m_pSelection->getDialogItem();
    ASSERT_NE(view, nullptr);
    // The view takes its starting row from the remembered name: Bob is row 2.
    EXPECT_EQ(view->property("selectedCharacterRowIndex").toInt(), 2);
    // No account status was set, so the view shows the default, a free account.
    EXPECT_EQ(view->property("accountStatusText").toString(), "characterselection_status_free");

    QSignalSpy login(m_pSelection.get(), &TCharacterSelectionController::requestCharacterLogin);
    view->setProperty("selectedCharacterRowIndex", 1);
    // Calls the view's own confirm function, which must use its current row. Row 1 is "amy", so a
    // login for Bob would mean that the remembered row was used instead.
    QMetaObject::invokeMethod(view, "confirmCharacterSelection");
    ASSERT_EQ(login.count(), 1);
    EXPECT_EQ(login.at(0).at(0).value<TCharacterLoginData>().m_CharacterName, "amy");
}

// Quitting from the character list: the view, hidden as the controller goes, still reads the
// controller and its rows, so they must outlive it.
TEST_F(TCharacterSelectionControllerTest, ListShownWhenTheControllerGoesIsTakenDownSafely)
{
    m_pSelection->setLastSelectedCharacterName("Bob");
    m_pSelection->showDialog();
    // Watches the view without owning it and turns null once the view is deleted.
    QPointer<QQuickItem> view = m_pSelection->getDialogItem();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    m_pSelection.reset();
    // The view is deleted later and not inside the controller's destructor. Delivering the pending
    // deletions here makes it read its bindings for the last time within this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

} // namespace
