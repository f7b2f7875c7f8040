#include <gtest/gtest.h>
#include "TGameClientClicksAndKeysTest.h"
#include <QGuiApplication>
#include <QStyleHints>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "support/DoubleClick.h"
#include "support/TLayoutWait.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using namespace velmo::clienttest;
using testsupport::waitUntil;

namespace {

constexpr int TurnNorth = 111;

/// What the player clicks in a burst on the character list, whose click brings up a box.
enum class EClicked
{
    /// The list's Ok, the window made large enough for it to lie over the map of the game.
    Ok,
    /// The character's row, which enters the game on its double click.
    Row,
    /// The box itself, once the list's Ok has brought it up and the player has seen it.
    TheBox,
    /// The box's Cancel, likewise.
    TheBoxCancel,
};

/// The box that the click brings up, which goes again on its own.
enum class EBox
{
    /// "Connecting", which goes as the character arrives in the world.
    Connecting,
    /// The world's waiting list: its countdown ends, the client logs in again behind a new
    /// connecting box, and the character arrives.
    Waiting,
    /// "Please Wait - Trying to reconnect", after the world refused the connection: its
    /// countdown ends, the client connects again behind a new connecting box, and the character
    /// arrives.
    Reconnection,
};

/// When, in the click of the burst at which it goes, the box goes.
enum class EGoes
{
    /// Between the release and the next press.
    AfterTheRelease,
    /// While the button is down.
    WhileHeld,
};

struct TBoxGoneCase
{
    const char *m_Name;
    EClicked m_Clicked;
    EBox m_Box;
    /// The box is gone, and the character in the world, at this click of the burst.
    int m_GoesAtClick;
    int m_Clicks;
    EGoes m_Goes = EGoes::AfterTheRelease;
};

void PrintTo(const TBoxGoneCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// The character list over a world whose ground reaches every field of the map, so that a click
// that lands on the map walks.
class TGameClientBoxGoneOnItsOwnTest : public TGameClientClicksAndKeysTest,
                                       public ::testing::WithParamInterface<TBoxGoneCase>
{
protected:
    static constexpr quint16 WaitSeconds = 1;

    bool isInTheWorld()
    {
        m_pSession = m_pClient->getCurrentGameSession();
        return m_pSession && !m_pSession->getPlayerCreature().expired() &&
               m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame &&
               !isShown(m_pClient->getConnectingDialog());
    }
    static gamewindow::TDialogControllerBase *waitBoxOnTop()
    {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        return !open.empty() && dynamic_cast<const gamewindow::TWaitDialogController *>(open.back()) &&
                       open.back()->getDialogItem() && open.back()->getDialogItem()->isVisible()
                   ? open.back()
                   : nullptr;
    }
    static bool isWaitBoxOnTop() { return waitBoxOnTop() != nullptr; }
    static bool isTheBox(EClicked Clicked) { return Clicked == EClicked::TheBox || Clicked == EClicked::TheBoxCancel; }
    /// Whether the client asked for a walk before a turn asked for after it: the server reads
    /// what is sent in the order it was sent. A walking character turns only once it stands.
    bool walkedBeforeATurn(int first)
    {
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        QTest::keyClick(&window(), Qt::Key_Up, Qt::ControlModifier);
        EXPECT_TRUE(waitUntil([&] {
            m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
            return typesSince(first).contains(TurnNorth) || walkedSince(first);
        })) << "neither the turn nor a walk reached the server";
        const QList<int> types = typesSince(first);
        return isWalkAmong(types.mid(0, types.indexOf(TurnNorth)));
    }
};

// The burst's click on the character list closes the list and brings up a box, or the burst
// is on the box; the box goes again on its own, as the world lets the character in, while the
// burst goes on, a button held down on the box included. The clicks after it belong to the
// list the burst closed or to the box, and none reaches the map now under the pointer; a click
// of its own later walks there.
TEST_P(TGameClientBoxGoneOnItsOwnTest, theRestOfTheBurstShouldNotReachTheMapUnderTheClosedList)
{
    const TBoxGoneCase &Case = GetParam();
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    answerLoginWithMap(100, testsupport::TTestGameServer::loginSuccessMessage(PlayerId, {100, 10, 0}));
    if (Case.m_Box == EBox::Reconnection) {
        m_Server.refuseConnections(1);
    }
    if (Case.m_Box == EBox::Waiting) {
        m_Server.setLoginCheck([this](const testsupport::TReceivedLogin &) {
            if (m_Server.connectionCount() > 1) {
                return QByteArray();
            }
            testsupport::TWire wait;
            wait.u8(22).str("You are the first on the waiting list.").u8(WaitSeconds);
            return QByteArray(wait);
        });
    }
    if (Case.m_Clicked != EClicked::Row) {
        window().resize(1100, 850);
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(testsupport::activateWindow(window()));
    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    QQuickItem *list = characterList->getDialogItem();
    QQuickItem *target = Case.m_Clicked != EClicked::Row
                             ? testsupport::visualDescendant(list, QStringLiteral("okButton"))
                             : testsupport::visualDescendant(list, QStringLiteral("characterList"));
    ASSERT_NE(target, nullptr);
    // The Ok's middle, or the middle of the list's first row, the character's.
    QPoint onTarget = Case.m_Clicked != EClicked::Row ? centreOf(target)
                                                      : target->mapToScene(QPointF(target->width() / 2, 8)).toPoint();
    if (isTheBox(Case.m_Clicked)) {
        testsupport::clickBurst(window(), onTarget, 1, 0);
        const auto box = [&]() -> gamewindow::TDialogControllerBase * {
            return Case.m_Box != EBox::Connecting ? waitBoxOnTop() : m_pClient->getConnectingDialog().get();
        };
        ASSERT_TRUE(waitUntil([&] { return box() && isShown(box()); }));
        ASSERT_TRUE(testsupport::waitForLayout(window()));
        QQuickItem *onBox = Case.m_Clicked == EClicked::TheBoxCancel
                                ? testsupport::visualDescendant(box()->getDialogItem(), QStringLiteral("messageDialogButton"))
                                : box()->getDialogItem();
        ASSERT_NE(onBox, nullptr);
        onTarget = centreOf(onBox);
    }

    const int before = m_Server.clientMessages().size();
    bool gone = false;
    const auto boxGoes = [&] {
        const int logins = Case.m_Box == EBox::Waiting ? 2 : 1;
        ASSERT_TRUE(waitUntil([&] { return m_Server.connectionCount() == logins && m_Server.hasLogin(); }, 20000))
            << "the client did not log in again after the wait";
        // The character arrives, on ground that reaches every field of the map.
        placePlayerOnGround(PlayerId, 92, 94, 109, 107);
        ASSERT_TRUE(waitUntil([&] { return isInTheWorld(); }));
        gone = true;
    };
    testsupport::TBurstMoments moments;
    moments.m_WhileHeld = [&](int click) {
        if (click == Case.m_GoesAtClick && Case.m_Goes == EGoes::WhileHeld) {
            boxGoes();
        }
    };
    moments.m_BetweenClicks = [&](int click) {
        if (Case.m_Box == EBox::Waiting && click == 1 && !isTheBox(Case.m_Clicked)) {
            ASSERT_TRUE(waitUntil([] { return isWaitBoxOnTop(); }));
        }
        if (click == Case.m_GoesAtClick && Case.m_Goes == EGoes::AfterTheRelease) {
            boxGoes();
        }
        ASSERT_TRUE(testsupport::waitForLayout(window()));
    };
    testsupport::clickBurst(window(), onTarget, Case.m_Clicks,
                            QGuiApplication::styleHints()->mouseDoubleClickInterval() / 3, moments);
    if (!gone) {
        boxGoes(); // after the burst's last click
    }
    ASSERT_TRUE(isInTheWorld()) << "the burst did not enter the game";
    QQuickItem *map = gameItem("mapWindow");
    ASSERT_TRUE(map->contains(map->mapFromScene(onTarget)))
        << "the spot clicked does not lie over the map";
    EXPECT_FALSE(walkedBeforeATurn(before)) << "a click of the burst walked on the map under the list";

    const int beforeClick = m_Server.clientMessages().size();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, onTarget);
    EXPECT_TRUE(waitUntil([&] {
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        return walkedSince(beforeClick);
    })) << "a click of its own later does not walk there";
    m_Server.closeClient();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TGameClientBoxGoneOnItsOwnTest,
    ::testing::Values(TBoxGoneCase{"the Ok clicked three times, the connecting box gone before the second click",
                                   EClicked::Ok, EBox::Connecting, 1, 3},
                      TBoxGoneCase{"the Ok clicked three times, the connecting box gone after the second click",
                                   EClicked::Ok, EBox::Connecting, 2, 3},
                      TBoxGoneCase{"the Ok clicked four times, the connecting box gone after the third click",
                                   EClicked::Ok, EBox::Connecting, 3, 4},
                      TBoxGoneCase{
                          "the row clicked three times, the connecting box its double click brought up gone before the "
                          "third click",
                          EClicked::Row, EBox::Connecting, 2, 3},
                      TBoxGoneCase{"the Ok clicked three times, the waiting box gone after the second click",
                                   EClicked::Ok, EBox::Waiting, 2, 3},
                      // The burst begins on the box, in sight before it: the clicks were meant
                      // for the box, and none lands on the map once it has gone.
                      TBoxGoneCase{"the connecting box clicked three times, gone after the first click",
                                   EClicked::TheBox, EBox::Connecting, 1, 3},
                      TBoxGoneCase{"the connecting box clicked five times, gone after the third click",
                                   EClicked::TheBox, EBox::Connecting, 3, 5},
                      TBoxGoneCase{"the waiting box clicked four times, gone after the second click",
                                   EClicked::TheBox, EBox::Waiting, 2, 4},
                      // The box goes while the button is down on it: the release finds nothing,
                      // and the rest of the burst was still meant for the box.
                      TBoxGoneCase{"the connecting box double-clicked, gone while the first click is held",
                                   EClicked::TheBox, EBox::Connecting, 1, 2, EGoes::WhileHeld},
                      TBoxGoneCase{"the connecting box clicked three times, gone while the second click is held",
                                   EClicked::TheBox, EBox::Connecting, 2, 3, EGoes::WhileHeld},
                      TBoxGoneCase{"the connecting box's Cancel double-clicked, gone while the first click is held",
                                   EClicked::TheBoxCancel, EBox::Connecting, 1, 2, EGoes::WhileHeld},
                      TBoxGoneCase{"the reconnection box double-clicked, gone while the first click is held",
                                   EClicked::TheBox, EBox::Reconnection, 1, 2, EGoes::WhileHeld},
                      TBoxGoneCase{"the reconnection box clicked three times, gone after the first click",
                                   EClicked::TheBox, EBox::Reconnection, 1, 3},
                      // A burst the box outlives, and one long press across its going: nothing
                      // of them is left to land on the map.
                      TBoxGoneCase{"the connecting box double-clicked, gone after the second click",
                                   EClicked::TheBox, EBox::Connecting, 2, 2},
                      TBoxGoneCase{"the connecting box pressed once, gone while held", EClicked::TheBox,
                                   EBox::Connecting, 1, 1, EGoes::WhileHeld}));

/// A burst on the login's wait box, which the character list replaces as the login service
/// answers.
struct TLoginWaitCase
{
    const char *m_Name;
    int m_Clicks;
    EGoes m_Goes;
};

void PrintTo(const TLoginWaitCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

class TGameClientLoginWaitBoxGoneTest : public TGameClientClicksAndKeysTest,
                                        public ::testing::WithParamInterface<TLoginWaitCase>
{
protected:
    /// An account with a dozen characters, whose rows fill the list.
    QByteArray dozenCharactersAnswer() const
    {
        QByteArray characters;
        for (const char *name : {"Tester", "Aldo", "Bria", "Corin", "Dalia", "Eno", "Fara", "Gil", "Hena", "Ivo",
                                 "Jora", "Kell"}) {
            characters += QByteArray(characters.isEmpty() ? "" : ", ") + R"({"name": ")" + name + R"(", "worldid": 1})";
        }
        QByteArray answer = loginAnswer();
        answer.replace(R"([{"name": "Tester", "worldid": 1}])", "[" + characters + "]");
        return answer;
    }
    static gamewindow::TDialogControllerBase *shownBoxOnTop()
    {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        return !open.empty() && isShown(open.back()) ? open.back() : nullptr;
    }
};

// The login service takes its time, and the player clicks the wait box; the character list
// comes in its place while the burst goes on, a button held down on the box included. The rest
// of the burst was meant for the wait box: none of its clicks reaches the list, whose double
// click on a row would enter the game; the list takes the clicks of the next burst.
TEST_P(TGameClientLoginWaitBoxGoneTest, theRestOfTheBurstShouldNotReachTheCharacterListInItsPlace)
{
    const TLoginWaitCase &Case = GetParam();
    m_LoginService.setDefaultResponse({200, dozenCharactersAnswer(), "application/json", 1000});
    answerLoginWithMap(100, testsupport::TTestGameServer::loginSuccessMessage(PlayerId, {100, 10, 0}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(testsupport::activateWindow(window()));
    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return shownBoxOnTop() != nullptr; }));
    ASSERT_NE(shownBoxOnTop(), characterList);
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    const QPoint onBox = centreOf(shownBoxOnTop()->getDialogItem());

    bool replaced = false;
    const auto listComes = [&] {
        ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }, 10000));
        ASSERT_TRUE(testsupport::waitForLayout(window()));
        replaced = true;
    };
    testsupport::TBurstMoments moments;
    moments.m_WhileHeld = [&](int click) {
        if (click == 1 && Case.m_Goes == EGoes::WhileHeld) {
            listComes();
        }
    };
    moments.m_BetweenClicks = [&](int click) {
        if (click == 1 && Case.m_Goes == EGoes::AfterTheRelease) {
            listComes();
        }
        ASSERT_TRUE(testsupport::waitForLayout(window()));
    };
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    testsupport::clickBurst(window(), onBox, Case.m_Clicks, interval / 3, moments);
    ASSERT_TRUE(replaced);
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    ASSERT_TRUE(isShown(characterList) && !isShown(m_pClient->getConnectingDialog()))
        << "a click of the burst chose a character";
    QQuickItem *rows = testsupport::visualDescendant(characterList->getDialogItem(), QStringLiteral("characterList"));
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->contains(rows->mapFromScene(onBox))) << "the wait box's middle does not lie on the list's rows";

    testsupport::doubleClick(window(), onBox, interval / 3);
    EXPECT_TRUE(waitUntil([&] { return m_Server.hasLogin(); }, 10000)) << "a double click of its own later on a row";
    m_Server.closeClient();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TGameClientLoginWaitBoxGoneTest,
    ::testing::Values(TLoginWaitCase{"the wait box double-clicked, replaced while the first click is held", 2,
                                     EGoes::WhileHeld},
                      TLoginWaitCase{"the wait box clicked three times, replaced while the first click is held", 3,
                                     EGoes::WhileHeld},
                      TLoginWaitCase{"the wait box clicked three times, replaced after the first click", 3,
                                     EGoes::AfterTheRelease}));

} // namespace
