/*
 * Exercises the game window controller through a real client window, with message of the day
 * downloads answered by a local HTTP responder. The shared fixture loads the window, and a test
 * then sets the server answer or the options it needs before it builds the controller, whose
 * construction starts the first download. From there the tests call the controller's slots or send
 * key and mouse events to the window, and read the outcome from signals, item properties, the
 * event filter manager and the options. The parameterised suites reuse the same fixture and differ
 * only in the table row they read.
 */
#include "gamewindow/TGameWindowController.h"
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include "TDialogTestFixture.h"
#include "TPlaceholderTranslator.h"
#include "support/TClosedPort.h"
#include "support/TEventLoop.h"
#include "support/TIdTextsTranslation.h"
#include "support/THttpResponder.h"
#include "support/TLogCapture.h"
#include "support/TypeText.h"
#include "config/TClientOptions.h"
#include "input/actions/IGameAction.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/base/TMessageDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TCannedResponse;

namespace {

// Options that count their saves instead of writing a file.
class TCountingOptions : public config::TClientOptions
{
public:
    TCountingOptions() : config::TClientOptions(nullptr) {}
    void saveToJsonFile() override { ++m_Saves; }
    // Starts at zero for each test, because the fixture makes a new options object. The renderer
    // test reads it to tell an answer that is saved from one that is not.
    int m_Saves = 0;
};

// Holds what a controller needs to run: engine and filter manager from the base fixture, the
// window, its placeholder item, the options and the responder. The controller itself is left to
// the test, so that answers and options can still be changed before it reads them.
class TGameWindowControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // Must be in place before a controller exists, since the constructor already sends a
        // request. A test that wants another answer replaces this one before it calls
        // makeController.
        m_Responder.setDefaultResponse(TCannedResponse{200, "Welcome", "text/plain"});
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        // The cast gives null both when the component failed to load and when its root is not a
        // window. The assertion below then stops the test and prints the component's errors. The
        // created object belongs to the caller, so the smart pointer takes it.
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        // A borrowed pointer: the item lives inside the window and is valid only until m_pWindow
        // is reset.
        m_pPlaceholder = m_pWindow->findChild<QQuickItem *>(QStringLiteral("placeholder"));
        ASSERT_NE(m_pPlaceholder, nullptr);
        // Input comes from the test alone, not from the shared display's pointer.
        m_pWindow->setFlag(Qt::WindowTransparentForInput);
        // The focus, key and mouse checks need a window that is really on screen, so no test body
        // starts before it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }
    void TearDown() override
    {
        // The controller goes first, because it was built on the placeholder inside the window.
        // The window follows before the base fixture takes down its own part.
        m_pController.reset();
        m_pWindow.reset();
        TDialogTestFixture::TearDown();
    }

    /// A controller over the client window, its first message of the day downloaded.
    TGameWindowController &makeController(bool withView = true)
    {
        // The responder's own address is passed as the message address, so every download of this
        // controller ends at m_Responder.
        m_pController = std::make_unique<TGameWindowController>(
            std::make_shared<game::TGameActionRouter>(), &m_Engine, m_pOptions, m_pPlaceholder,
            m_pEventFilterManager, m_Responder.url(QStringLiteral("/motd")));
        // An empty text means that no answer has been handled yet. A failed download also ends the
        // wait, as it puts in the default text. The check is an EXPECT because an ASSERT cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(testsupport::waitUntil([this] { return !m_pController->messageOfTheDay().isEmpty(); }));
        // The view is needed for everything that goes through viewChild, centreOf or click. Tests
        // of the message logic alone can leave it out.
        if (withView) {
            m_pController->createView();
        }
        return *m_pController;
    }
    QQuickItem *viewChild(const char *name) const
    {
        // Searches the whole tree below the game window item and gives null when no item bears the
        // name, so callers either assert on the result or know the item to be there.
        return m_pController->getGameWindowItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    QPoint centreOf(const char *name) const
    {
        // Mouse events are sent in window coordinates, hence the mapping to the scene. An item of
        // 100 by 40 whose corner lies at (200, 300) gives (250, 320). A missing item is recorded
        // as a failure and gives (0, 0), so the test goes on without following a null pointer.
        QQuickItem *item = viewChild(name);
        EXPECT_NE(item, nullptr) << name;
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
    }
    /// A click of the left button on the middle of the item, as the player makes it.
    void click(const char *name) { QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centreOf(name)); }

    testsupport::THttpResponder m_Responder;
    // Shared with the controller, so a test can set options before construction to check the
    // starting view, or afterwards to check that the view follows.
    std::shared_ptr<TCountingOptions> m_pOptions = std::make_shared<TCountingOptions>();
    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem *m_pPlaceholder = nullptr;
    std::unique_ptr<TGameWindowController> m_pController;
};

// One server answer and the text that must come out of it. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct TMotdCase
{
    const char *m_Name;
    int m_Status;
    QByteArray m_Body;
    QString m_Expected;
};

class TMessageOfTheDayTest : public TGameWindowControllerTest, public ::testing::WithParamInterface<TMotdCase>
{
};

TEST_P(TMessageOfTheDayTest, ShowsTheTrimmedTextOrTheDefault)
{
    // Replaces the fixture's answer before the controller is built, because it is the first
    // download that is checked here.
    m_Responder.setDefaultResponse(TCannedResponse{GetParam().m_Status, GetParam().m_Body, "text/plain"});
    TGameWindowController &controller = makeController();
    EXPECT_EQ(controller.messageOfTheDay(), GetParam().m_Expected);
    QQuickItem *text = viewChild("messageOfTheDayText");
    ASSERT_NE(text, nullptr);
    // The view is checked as well as the controller: the same text must arrive in the item, with
    // markup such as <b> shown as typed and not interpreted.
    EXPECT_EQ(text->property("text").toString(), GetParam().m_Expected);
    EXPECT_EQ(text->property("textFormat").toInt(), 0) << "server text must stay plain text";
}

// The first row loses its outer blanks but keeps the tags. The second is a successful answer that
// is empty after trimming, so it falls back to the default. The third has a body, but its 404
// status makes the default win.
INSTANTIATE_TEST_SUITE_P(
    Motd, TMessageOfTheDayTest,
    ::testing::Values(TMotdCase{"Trimmed", 200, " \n Double XP <b>weekend</b>\t\n", "Double XP <b>weekend</b>"},
                      TMotdCase{"OnlyBlanks", 200, "  \r\n\t ", "default_motd"},
                      TMotdCase{"Failed", 404, "Not here", "default_motd"}),
    [](const auto &info) { return std::string(info.param.m_Name); });

// Here no HTTP answer comes at all, unlike the 404 case, and the player must still get a text. The
// controller is built by hand because makeController points at the responder.
TEST_F(TGameWindowControllerTest, AClosedPortGivesTheDefaultMessage)
{
    // Declared before the controller so that it outlives it, and checked first, since the test
    // means nothing if the port is not held.
    const testsupport::TClosedPort port;
    ASSERT_TRUE(port.isHeld());
    const QUrl closed(QStringLiteral("http://127.0.0.1:%1/motd").arg(port.port()));
    TGameWindowController controller(std::make_shared<game::TGameActionRouter>(), &m_Engine, m_pOptions,
                                     m_pPlaceholder, m_pEventFilterManager, closed);
    ASSERT_TRUE(testsupport::waitUntil([&controller] { return !controller.messageOfTheDay().isEmpty(); }));
    EXPECT_EQ(controller.messageOfTheDay(), "default_motd");
}

TEST_F(TGameWindowControllerTest, DownloadsOfOtherAddressesLeaveTheMessageAlone)
{
    TGameWindowController &controller = makeController(false);
    // The spy starts after the first message has arrived, so that change is not counted and the
    // expected number is zero.
    QSignalSpy changed(&controller, &TGameWindowController::messageOfTheDayChanged);
    // The slots are called directly with an address that is not the controller's own. Neither the
    // foreign text nor the default text for a failure may replace "Welcome".
    controller.onMessageOfTheDayDownloadSuccess(m_Responder.url(QStringLiteral("/other")), "Other");
    controller.onMessageOfTheDayDownloadFailed(m_Responder.url(QStringLiteral("/other")),
                                               QNetworkReply::HostNotFoundError, "gone");
    EXPECT_EQ(controller.messageOfTheDay(), "Welcome");
    EXPECT_EQ(changed.count(), 0);
}

// Goes from the start screen into the game and back. Each switch must reach the item state,
// background image, input filter, window colour and map pane together, while a repeated call must
// not signal a change.
TEST_F(TGameWindowControllerTest, StatesChangeOnceAndTheLoginStateFetchesTheMessageAgain)
{
    TGameWindowController &controller = makeController();
    QSignalSpy changed(&controller, &TGameWindowController::gameWindowStateChanged);
    EXPECT_TRUE(m_pPlaceholder->property("backgroundImageVisible").toBool());

    // Two calls for one state give one signal, as the second finds the state already set.
    controller.setIngameState();
    controller.setIngameState();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(controller.gameWindowState(), "INGAME");
    EXPECT_EQ(controller.getGameWindowItem()->state(), "INGAME");
    EXPECT_FALSE(m_pPlaceholder->property("backgroundImageVisible").toBool());
    EXPECT_TRUE(m_pEventFilterManager->isGameInputEnabled());
    EXPECT_TRUE(m_pEventFilterManager->isKeyTrackingEnabled());
    EXPECT_EQ(m_pWindow->color(), QColor(Qt::black));
    EXPECT_TRUE(viewChild("mapWindowPane")->isVisible());

    // A new text tells when the first fetch has been answered; only then may a second one start.
    m_Responder.setDefaultResponse(TCannedResponse{200, "Welcome back", "text/plain"});
    // Taken before the switch, so the waits below count only requests that the login state causes
    // and not the one made at construction.
    const int requests = m_Responder.requests().size();
    controller.setLoginState();
    EXPECT_TRUE(m_Responder.waitForRequests(requests + 1));
    EXPECT_TRUE(testsupport::waitUntil([&controller] { return controller.messageOfTheDay() == "Welcome back"; }));
    // The state is the login state already, so no further signal comes, but the message is fetched
    // again all the same. That makes two requests after the baseline and two signals in total: one
    // into the game and one back.
    controller.setLoginState();
    EXPECT_TRUE(m_Responder.waitForRequests(requests + 2));
    EXPECT_EQ(changed.count(), 2);
    // The start screen is the item's base state, whose name in QML is the empty string.
    EXPECT_EQ(controller.getGameWindowItem()->state(), "");
    EXPECT_TRUE(m_pPlaceholder->property("backgroundImageVisible").toBool());
    EXPECT_FALSE(m_pEventFilterManager->isGameInputEnabled());
    EXPECT_FALSE(m_pEventFilterManager->isKeyTrackingEnabled());
    EXPECT_EQ(m_pWindow->color(), QColor("#041020"));
    EXPECT_FALSE(viewChild("mapWindowPane")->isVisible());
}

TEST_F(TGameWindowControllerTest, TheViewFollowsTheOptionsAndTheViewFilterLastsAsLongAsTheController)
{
    // The general options are edited in a copy and handed back through the setter, since it is the
    // setter that makes the view follow. This first value is set before the controller exists and
    // so tests the starting view.
    config::TGeneralOptions general;
    general.assign(*m_pOptions->getGeneralOptions());
    general.setShowCooldownBar(false);
    m_pOptions->setGeneralOptions(general);
    TGameWindowController &controller = makeController();
    // An item counts as visible only when its parents are too. Outside the game the bar could be
    // hidden for that reason alone, and the check for false would prove nothing.
    controller.setIngameState();
    ASSERT_NE(controller.findCooldownBarItem(), nullptr);
    EXPECT_FALSE(controller.findCooldownBarItem()->isVisible());

    general.setShowCooldownBar(true);
    m_pOptions->setGeneralOptions(general);
    EXPECT_TRUE(controller.findCooldownBarItem()->isVisible());
    general.setShowCooldownBar(false);
    m_pOptions->setGeneralOptions(general);
    EXPECT_FALSE(controller.findCooldownBarItem()->isVisible());

    // Both values are tried in turn, so at least one of them has to change the property and a
    // fixed value cannot pass.
    for (bool antialiasing : {true, false}) {
        config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
        graphics.m_Antialiasing = antialiasing;
        m_pOptions->setGraphicsOptions(graphics);
        EXPECT_EQ(m_pPlaceholder->property("backgroundImageSmooth").toBool(), antialiasing);
    }

    // The view's filter discards mouse buttons that nothing handled. The setting sits in the
    // shared filter manager, so the controller has to withdraw it when it is destroyed.
    EXPECT_TRUE(m_pEventFilterManager->isDiscardingUnhandledMouseButtons());
    m_pController.reset();
    EXPECT_FALSE(m_pEventFilterManager->isDiscardingUnhandledMouseButtons());
}

TEST_F(TGameWindowControllerTest, ChatInputFocusFollowsTheDialogs)
{
    TGameWindowController &controller = makeController();
    controller.setIngameState();
    QQuickItem *chat = viewChild("chat");
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->property("keepChatInputFocus").toBool());
    // Without a chat controller the chat mode is off: the input row holds the keys.
    EXPECT_TRUE(testsupport::waitUntil([&] { return viewChild("chatInputLayout")->hasActiveFocus(); }));
    // These two calls are a pair: a dialog that needs the keyboard releases the chat input and
    // binds it again when it is done.
    controller.onRequestReleaseFocusFromChatInput();
    EXPECT_FALSE(chat->property("keepChatInputFocus").toBool());
    controller.onRequestBindFocusToChatInput();
    EXPECT_TRUE(chat->property("keepChatInputFocus").toBool());
}

// The character enters: the box over the start screen gives the keyboard back and the game screen
// comes, in the one turn in which the client hears of the player (the box first), or the other
// way round. A key the player typed as the game appeared waits behind that turn and is read
// straight after it: it belongs to the game's input row, never to the hidden account field.
class TKeyAsTheGameAppearsTest : public TGameWindowControllerTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(TKeyAsTheGameAppearsTest, ReachesTheChatInputRow)
{
    TGameWindowController &controller = makeController();
    QQuickItem *account = viewChild("accountNameTextField");
    QQuickItem *chatInputRow = viewChild("chatInputLayout");
    // The account field must hold the focus first, otherwise the key could miss it for the wrong
    // reason and the test would pass.
    ASSERT_TRUE(testsupport::waitUntil([account] { return account->hasActiveFocus(); }));
    // Stands for the box that is open over the start screen and has taken the keyboard.
    controller.onRequestReleaseFocusFromChatInput();
    const bool boxGoesFirst = GetParam();
    if (boxGoesFirst) {
        controller.onRequestBindFocusToChatInput();
        controller.setIngameState();
    } else {
        controller.setIngameState();
        controller.onRequestBindFocusToChatInput();
    }
    // No wait comes between the switch and this key. The focus must therefore have moved within
    // the calls above; a move put off to a later turn would be too late for it.
    QTest::keyClick(m_pWindow.get(), Qt::Key_S);
    EXPECT_EQ(account->property("text").toString().toStdString(), "") << "the key went into the hidden account field";
    EXPECT_TRUE(chatInputRow->hasActiveFocus());
}

INSTANTIATE_TEST_SUITE_P(Orders, TKeyAsTheGameAppearsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &order) {
                             return order.param ? std::string("BoxFirst") : std::string("GameFirst");
                         });

// What each control of the start screen leads to: a request signal or a web-page action.
struct TControlCase
{
    const char *m_ObjectName;
    const char *m_Signal; ///< null for a web-page action
    // Compared only when m_Signal is null; the rows with a signal pass 0.
    int m_ActionType;
    bool m_EmptiesTheForm; ///< the menu buttons
};

class TLoginScreenControlTest : public TGameWindowControllerTest, public ::testing::WithParamInterface<TControlCase>
{
};

TEST_P(TLoginScreenControlTest, AClickReachesTheController)
{
    TGameWindowController &controller = makeController();
    std::vector<int> actions;
    QObject::connect(&controller, &TGameWindowController::publishGameAction, &controller,
                     [&actions](std::shared_ptr<input::IGameAction> action) { actions.push_back(action->getType()); });
    std::unique_ptr<QSignalSpy> requests;
    if (GetParam().m_Signal) {
        // The signal is known only by name at run time, so the SIGNAL macro cannot be used and its
        // leading "2" is added by hand: "gameExitRequested()" becomes "2gameExitRequested()". A
        // signature that matches no signal leaves the spy invalid, which the next line catches.
        requests = std::make_unique<QSignalSpy>(&controller, (QByteArray("2") + GetParam().m_Signal).constData());
        ASSERT_TRUE(requests->isValid());
    }
    QSignalSpy login(&controller, &TGameWindowController::loginRequested);
    // Both fields are filled first, so it shows afterwards whether the click emptied the form.
    viewChild("accountNameTextField")->setProperty("text", "acc");
    viewChild("passwordTextField")->setProperty("text", "secret");
    click(GetParam().m_ObjectName);
    if (requests) {
        EXPECT_EQ(requests->count(), 1);
        EXPECT_TRUE(actions.empty());
    } else {
        EXPECT_EQ(actions, std::vector<int>{GetParam().m_ActionType});
    }
    // None of these controls may send the typed account and password as a login.
    EXPECT_EQ(login.count(), 0);
    EXPECT_EQ(viewChild("accountNameTextField")->property("text").toString().isEmpty(), GetParam().m_EmptiesTheForm);
    EXPECT_EQ(viewChild("passwordTextField")->property("text").toString().isEmpty(), GetParam().m_EmptiesTheForm);
}

// The manage account button is the mixed case: it publishes an action like the links, yet empties
// the form like the menu buttons.
INSTANTIATE_TEST_SUITE_P(
    Controls, TLoginScreenControlTest,
    ::testing::Values(TControlCase{"optionsButton", "gameOptionsDialogRequested()", 0, true},
                      TControlCase{"quitButton", "gameExitRequested()", 0, true},
                      TControlCase{"manageClientsButton", "openLauncherRequested()", 0, true},
                      TControlCase{"manageAccountButton", nullptr, 148, true},
                      TControlCase{"forgotButton", nullptr, 157, false},
                      TControlCase{"createAccountButton", nullptr, 147, false},
                      TControlCase{"dunMarkLogoButton", nullptr, 149, false},
                      TControlCase{"velmoLogoButton", nullptr, 146, false}),
    [](const auto &info) { return std::string(info.param.m_ObjectName); });

TEST_F(TGameWindowControllerTest, TheLoginFormSendsWhatIsTypedAndEmptiesItself)
{
    TGameWindowController &controller = makeController();
    QSignalSpy login(&controller, &TGameWindowController::loginRequested);
    QQuickItem *account = viewChild("accountNameTextField");
    QQuickItem *password = viewChild("passwordTextField");
    ASSERT_TRUE(testsupport::waitUntil([account] { return account->hasActiveFocus(); }));

    // Both fields mask what is typed and take no more than their lengths.
    EXPECT_EQ(account->property("echoMode").toInt(), 2);
    EXPECT_EQ(password->property("echoMode").toInt(), 2);
    // Five characters more than the account field takes: 35 are typed and 30 stay. The password
    // field below stops one earlier, at 29.
    testsupport::typeText(m_pWindow.get(), QString(35, QLatin1Char('a')));
    EXPECT_EQ(account->property("text").toString(), QString(30, QLatin1Char('a')));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Tab);
    EXPECT_TRUE(password->hasActiveFocus());
    testsupport::typeText(m_pWindow.get(), QString(35, QLatin1Char('p')));
    EXPECT_EQ(password->property("text").toString(), QString(29, QLatin1Char('p')));
    // Tab goes round between the two fields only, so a second press is back at the account.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Tab);
    EXPECT_TRUE(account->hasActiveFocus());

    // Escape empties both, and the focus stays.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(account->property("text").toString(), "");
    EXPECT_EQ(password->property("text").toString(), "");
    EXPECT_TRUE(account->hasActiveFocus());

    // Return with nothing typed sends nothing.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_EQ(login.count(), 0);

    testsupport::typeText(m_pWindow.get(), "acc");
    QTest::keyClick(m_pWindow.get(), Qt::Key_Tab);
    testsupport::typeText(m_pWindow.get(), "secret");
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_EQ(login.count(), 1);
    // The signal carries the account first and the password second. Sending also empties both
    // fields, as the next two checks show.
    EXPECT_EQ(login.at(0), (QList<QVariant>{"acc", "secret"}));
    EXPECT_EQ(account->property("text").toString(), "");
    EXPECT_EQ(password->property("text").toString(), "");

    // Only a password, sent with the Enter key of the number pad, and then with the button.
    testsupport::typeText(m_pWindow.get(), "pw");
    QTest::keyClick(m_pWindow.get(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(login.count(), 2);
    EXPECT_EQ(login.at(1), (QList<QVariant>{"", "pw"}));
    testsupport::typeText(m_pWindow.get(), "pw2");
    click("loginButton");
    ASSERT_EQ(login.count(), 3);
    EXPECT_EQ(login.at(2), (QList<QVariant>{"", "pw2"}));
    EXPECT_EQ(password->property("text").toString(), "");
}

TEST_F(TGameWindowControllerTest, TheLoginFormHidesOnceAuthenticatedAndTheFocusComesBackFromTheGame)
{
    TGameWindowController &controller = makeController();
    QQuickItem *loginMask = viewChild("loginMask");
    QQuickItem *account = viewChild("accountNameTextField");
    EXPECT_TRUE(loginMask->isVisible());
    controller.onAuthenticatedChanged(true);
    EXPECT_FALSE(loginMask->isVisible());
    // Losing the authentication brings the form back, so the same view serves a second login.
    controller.onAuthenticatedChanged(false);
    EXPECT_TRUE(loginMask->isVisible());

    controller.setIngameState();
    QQuickItem *chatInputRow = viewChild("chatInputLayout");
    EXPECT_TRUE(testsupport::waitUntil([&] { return chatInputRow->hasActiveFocus(); }));
    for (const char *name : {"velmoLogoButton", "buttonMenu", "dunMarkLogoButton", "loginMask", "messageOfTheDayFrame"}) {
        EXPECT_FALSE(viewChild(name)->isVisible()) << name;
    }
    // The focus must be back in the account field when this call returns; there is no wait before
    // the check.
    controller.setLoginState();
    EXPECT_TRUE(account->hasActiveFocus());
    // Lets events run for a while, so that a delayed grab of the focus by the chat input would
    // show up.
    testsupport::processEventsFor(20);
    EXPECT_TRUE(account->hasActiveFocus()) << "the chat console does not take it back";
    EXPECT_FALSE(chatInputRow->hasActiveFocus());
    EXPECT_FALSE(viewChild("mainFrame")->isVisible());
    for (const char *name : {"velmoLogoButton", "buttonMenu", "dunMarkLogoButton", "loginMask", "messageOfTheDayFrame"}) {
        EXPECT_TRUE(viewChild(name)->isVisible()) << name;
    }

    // A dialog that gives the keyboard back on the start screen gives it to the account field.
    viewChild("passwordTextField")->forceActiveFocus();
    controller.onRequestBindFocusToChatInput();
    EXPECT_TRUE(account->hasActiveFocus());
}

struct TMotdHeightCase
{
    const char *m_Name;
    int m_Lines;
    bool m_FillsTheArea;
};

class TMessageOfTheDayHeightTest : public TGameWindowControllerTest,
                                   public ::testing::WithParamInterface<TMotdHeightCase>
{
};

// The frame grows with the text until it reaches the height of its area. From there on it keeps
// that height and the text scrolls.
TEST_P(TMessageOfTheDayHeightTest, TheFrameIsAsTallAsTheTextOrTheAreaWithAScrollBar)
{
    QStringList lines;
    for (int line = 0; line < GetParam().m_Lines; ++line) {
        lines << QStringLiteral("News line %1").arg(line);
    }
    m_Responder.setDefaultResponse(TCannedResponse{200, lines.join('\n').toLatin1(), "text/plain"});
    makeController();
    QQuickItem *frame = viewChild("messageOfTheDayFrame");
    QQuickItem *area = viewChild("messageOfTheDayArea");
    QQuickItem *text = viewChild("messageOfTheDayText");
    QObject *scrollView = viewChild("messageOfTheDayScrollView");
    ASSERT_TRUE(frame->isVisible());
    // Adds up to 45, the part of the frame that is not text.
    const int margins = 17 + 12 + 16; // caption line and content margin above, frame margin below
    if (GetParam().m_FillsTheArea) {
        EXPECT_EQ(frame->height(), area->height());
        // Confirms that the text really is too tall for the frame, so the full height is a limit
        // reached and not a coincidence.
        EXPECT_GT(text->property("contentHeight").toReal() + margins, frame->height());
        EXPECT_EQ(scrollView->property("verticalScrollBarPolicy").toInt(), Qt::ScrollBarAlwaysOn);
    } else {
        // The content height is cut to a whole number before the margins are added: a text 30.6
        // high gives 30 + 45 = 75.
        EXPECT_EQ(frame->height(), static_cast<int>(text->property("contentHeight").toReal()) + margins);
        EXPECT_LT(frame->height(), area->height());
        EXPECT_EQ(scrollView->property("verticalScrollBarPolicy").toInt(), Qt::ScrollBarAlwaysOff);
    }
}

INSTANTIATE_TEST_SUITE_P(Motd, TMessageOfTheDayHeightTest,
                         ::testing::Values(TMotdHeightCase{"Short", 2, false}, TMotdHeightCase{"Tall", 60, true}),
                         [](const auto &info) { return std::string(info.param.m_Name); });

// The pointer visits each link in turn and ends near the top edge of the window. Hovering must
// work without a cursor controller and must not write warnings to the log.
TEST_F(TGameWindowControllerTest, HoveringALinkWithoutACursorControllerIsQuiet)
{
    makeController();
    // Starts after the view has been made, so only warnings caused by the moves are counted.
    testsupport::TLogCapture log;
    for (const char *name : {"velmoLogoButton", "forgotButton", "dunMarkLogoButton"}) {
        QTest::mouseMove(m_pWindow.get(), centreOf(name));
    }
    QTest::mouseMove(m_pWindow.get(), QPoint(400, 2));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
}

// An answer to the renderer question and what the options must hold afterwards: the renderer,
// whether a confirmation is still pending, and the number of saves.
struct TRendererAnswerCase
{
    const char *m_Name;
    EMessageDialogButtonIdentifier m_Answer;
    int m_ExpectedRenderer;
    bool m_ExpectedPending;
    int m_ExpectedSaves;
};

class TKeepRendererTest : public TGameWindowControllerTest,
                          public ::testing::WithParamInterface<TRendererAnswerCase>
{
};

TEST_P(TKeepRendererTest, OnlyYesKeepsTheNewRenderer)
{
    // Gives the two texts known wording, so the check can tell that the renderer's name was put in
    // the place of %1: "keep %1?" becomes "keep Software?".
    testsupport::TPlaceholderTranslator translator({{"keep_renderer_after_restart", "keep %1?"},
                                                    {"renderer_software", "Software"}});
    config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
    // The old renderer is Automatic and the confirmation is pending, so keeping Software changes
    // both values and refusing it leaves both as they are.
    graphics.m_Renderer = static_cast<int>(config::EQtRenderer::Automatic);
    graphics.m_RendererChangeConfirmationRequired = true;
    m_pOptions->setGraphicsOptions(graphics);
    TGameWindowController &controller = makeController();

    controller.askKeepRendererAfterRestart(config::EQtRenderer::Software);
    TMessageDialogController *dialog = controller.getKeepRendererDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getDialogItem(), nullptr);
    EXPECT_EQ(dialog->getDialogItem()->property("caption").toString(), "info");
    EXPECT_EQ(dialog->getDialogItem()->property("message").toString(), "keep Software?");
    // The spy has to be in place before the answer, because the dialog closes and the controller
    // lets go of it during that call. The dialog pointer is not used again after it.
    QSignalSpy closed(dialog, &TMessageDialogController::closedDialog);

    dialog->onDialogButtonClicked(static_cast<int>(GetParam().m_Answer));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(controller.getKeepRendererDialog(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
    EXPECT_EQ(m_pOptions->getGraphicsOptions().m_Renderer, GetParam().m_ExpectedRenderer);
    EXPECT_EQ(m_pOptions->getGraphicsOptions().m_RendererChangeConfirmationRequired, GetParam().m_ExpectedPending);
    EXPECT_EQ(m_pOptions->m_Saves, GetParam().m_ExpectedSaves);
}

// The renderer chosen before the restart is already drawing: the English text asks whether to
// keep it, as its yes and no buttons answer.
TEST_F(TGameWindowControllerTest, TheRendererQuestionAsksInEnglishWhetherToKeepTheRenderer)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    // Installed before the controller is built, so that the question is made with the English
    // texts. The application does not take ownership; the translator stays a local of this test.
    QCoreApplication::installTranslator(&english);
    TGameWindowController &controller = makeController();
    controller.askKeepRendererAfterRestart(config::EQtRenderer::Software);
    ASSERT_NE(controller.getKeepRendererDialog(), nullptr);
    QQuickItem *pView = controller.getKeepRendererDialog()->getDialogItem();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->property("message").toString(),
              "The client now draws with Software. Do you want to keep this renderer?");
    // Takes the English texts out again, so that later tests, which expect other wording, are not
    // affected.
    QCoreApplication::removeTranslator(&english);
}

// Yes stores Software, which is 3, clears the pending flag and saves once. No leaves the renderer
// at 0 and the flag set, and saves nothing, which also shows that setting the options in the test
// does not count as a save.
INSTANTIATE_TEST_SUITE_P(Answers, TKeepRendererTest,
                         ::testing::Values(TRendererAnswerCase{"Yes", MessageDialogButtonYes, 3, false, 1},
                                           TRendererAnswerCase{"No", MessageDialogButtonNo, 0, true, 0}),
                         [](const auto &info) { return std::string(info.param.m_Name); });

} // namespace
