#include "gamewindow/TGameWindowController.h"
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "TPlaceholderTranslator.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "config/TClientOptions.h"
#include "input/IGameAction.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TMessageDialogController.h"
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
    int m_Saves = 0;
};

class TGameWindowControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Responder.setDefaultResponse(TCannedResponse{200, "Welcome", "text/plain"});
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        m_pPlaceholder = m_pWindow->findChild<QQuickItem *>(QStringLiteral("placeholder"));
        ASSERT_NE(m_pPlaceholder, nullptr);
    }
    void TearDown() override
    {
        m_pController.reset();
        m_pWindow.reset();
        TDialogTestFixture::TearDown();
    }

    /// A controller over the client window, its first message of the day downloaded.
    TGameWindowController &makeController(bool withView = true)
    {
        m_pController = std::make_unique<TGameWindowController>(
            std::make_shared<game::TGameActionRouter>(), &m_Engine, m_pOptions, m_pPlaceholder,
            m_pEventFilterManager, m_Responder.url(QStringLiteral("/motd")));
        EXPECT_TRUE(testsupport::waitUntil([this] { return !m_pController->messageOfTheDay().isEmpty(); }));
        if (withView) {
            m_pController->createView();
        }
        return *m_pController;
    }
    QQuickItem *viewChild(const char *name) const
    {
        return m_pController->getGameWindowItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    testsupport::THttpResponder m_Responder;
    std::shared_ptr<TCountingOptions> m_pOptions = std::make_shared<TCountingOptions>();
    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem *m_pPlaceholder = nullptr;
    std::unique_ptr<TGameWindowController> m_pController;
};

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
    m_Responder.setDefaultResponse(TCannedResponse{GetParam().m_Status, GetParam().m_Body, "text/plain"});
    TGameWindowController &controller = makeController();
    EXPECT_EQ(controller.messageOfTheDay(), GetParam().m_Expected);
    QQuickItem *text = viewChild("messageOfTheDayText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), GetParam().m_Expected);
    EXPECT_EQ(text->property("textFormat").toInt(), 0) << "server text must stay plain text";
}

INSTANTIATE_TEST_SUITE_P(
    Motd, TMessageOfTheDayTest,
    ::testing::Values(TMotdCase{"Trimmed", 200, " \n Double XP <b>weekend</b>\t\n", "Double XP <b>weekend</b>"},
                      TMotdCase{"OnlyBlanks", 200, "  \r\n\t ", "default_motd"},
                      TMotdCase{"Failed", 404, "Not here", "default_motd"}),
    [](const auto &info) { return std::string(info.param.m_Name); });

TEST_F(TGameWindowControllerTest, DownloadsOfOtherAddressesLeaveTheMessageAlone)
{
    TGameWindowController &controller = makeController(false);
    QSignalSpy changed(&controller, &TGameWindowController::messageOfTheDayChanged);
    controller.onMessageOfTheDayDownloadSuccess(m_Responder.url(QStringLiteral("/other")), "Other");
    controller.onMessageOfTheDayDownloadFailed(m_Responder.url(QStringLiteral("/other")),
                                               QNetworkReply::HostNotFoundError, "gone");
    EXPECT_EQ(controller.messageOfTheDay(), "Welcome");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(TGameWindowControllerTest, StatesChangeOnceAndTheLoginStateFetchesTheMessageAgain)
{
    TGameWindowController &controller = makeController();
    QSignalSpy changed(&controller, &TGameWindowController::gameWindowStateChanged);
    EXPECT_TRUE(m_pPlaceholder->property("backgroundImageVisible").toBool());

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
    const int requests = m_Responder.requests().size();
    controller.setLoginState();
    EXPECT_TRUE(m_Responder.waitForRequests(requests + 1));
    EXPECT_TRUE(testsupport::waitUntil([&controller] { return controller.messageOfTheDay() == "Welcome back"; }));
    controller.setLoginState();
    EXPECT_TRUE(m_Responder.waitForRequests(requests + 2));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(controller.getGameWindowItem()->state(), "");
    EXPECT_TRUE(m_pPlaceholder->property("backgroundImageVisible").toBool());
    EXPECT_FALSE(m_pEventFilterManager->isGameInputEnabled());
    EXPECT_FALSE(m_pEventFilterManager->isKeyTrackingEnabled());
    EXPECT_EQ(m_pWindow->color(), QColor("#041020"));
    EXPECT_FALSE(viewChild("mapWindowPane")->isVisible());
}

TEST_F(TGameWindowControllerTest, TheViewFollowsTheOptionsAndTheViewFilterLastsAsLongAsTheController)
{
    config::TGeneralOptions general;
    general.assign(*m_pOptions->getGeneralOptions());
    general.setShowCooldownBar(false);
    m_pOptions->setGeneralOptions(general);
    TGameWindowController &controller = makeController();
    controller.setIngameState();
    ASSERT_NE(controller.findCooldownBarItem(), nullptr);
    EXPECT_FALSE(controller.findCooldownBarItem()->isVisible());

    general.setShowCooldownBar(true);
    m_pOptions->setGeneralOptions(general);
    EXPECT_TRUE(controller.findCooldownBarItem()->isVisible());
    general.setShowCooldownBar(false);
    m_pOptions->setGeneralOptions(general);
    EXPECT_FALSE(controller.findCooldownBarItem()->isVisible());

    for (bool antialiasing : {true, false}) {
        config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
        graphics.m_Antialiasing = antialiasing;
        m_pOptions->setGraphicsOptions(graphics);
        EXPECT_EQ(m_pPlaceholder->property("backgroundImageSmooth").toBool(), antialiasing);
    }

    EXPECT_TRUE(m_pEventFilterManager->isDiscardingUnhandledMouseButtons());
    m_pController.reset();
    EXPECT_FALSE(m_pEventFilterManager->isDiscardingUnhandledMouseButtons());
}

TEST_F(TGameWindowControllerTest, ChatInputFocusFollowsTheDialogs)
{
    TGameWindowController &controller = makeController();
    controller.setIngameState();
    QQuickItem *chatInput = viewChild("chatInput");
    ASSERT_NE(chatInput, nullptr);
    controller.onRequestReleaseFocusFromChatInput();
    EXPECT_FALSE(chatInput->hasFocus());
    controller.onRequestBindFocusToChatInput();
    EXPECT_TRUE(chatInput->hasFocus());
}

// What each control of the login screen leads to: a request signal or a web-page action.
struct TControlCase
{
    const char *m_ObjectName;
    const char *m_Signal; ///< null for a web-page action
    int m_ActionType;
};

class TLoginScreenControlTest : public TGameWindowControllerTest, public ::testing::WithParamInterface<TControlCase>
{
};

TEST_P(TLoginScreenControlTest, ClickReachesTheController)
{
    TGameWindowController &controller = makeController();
    std::vector<int> actions;
    QObject::connect(&controller, &TGameWindowController::publishGameAction, &controller,
                     [&actions](std::shared_ptr<input::IGameAction> action) { actions.push_back(action->getType()); });
    std::unique_ptr<QSignalSpy> requests;
    if (GetParam().m_Signal) {
        requests = std::make_unique<QSignalSpy>(&controller, (QByteArray("2") + GetParam().m_Signal).constData());
        ASSERT_TRUE(requests->isValid());
    }
    QQuickItem *control = viewChild(GetParam().m_ObjectName);
    ASSERT_NE(control, nullptr) << GetParam().m_ObjectName;
    ASSERT_TRUE(QMetaObject::invokeMethod(control, "clicked"));
    if (requests) {
        EXPECT_EQ(requests->count(), 1);
        EXPECT_TRUE(actions.empty());
    } else {
        EXPECT_EQ(actions, std::vector<int>{GetParam().m_ActionType});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TLoginScreenControlTest,
    ::testing::Values(TControlCase{"optionsButton", "gameOptionsDialogRequested()", 0},
                      TControlCase{"quitButton", "gameExitRequested()", 0},
                      TControlCase{"manageClientsButton", "openLauncherRequested()", 0},
                      TControlCase{"manageAccountButton", nullptr, 148},
                      TControlCase{"forgotButton", nullptr, 157},
                      TControlCase{"createAccountButton", nullptr, 147},
                      TControlCase{"dunMarkLogoButton", nullptr, 149},
                      TControlCase{"velmoLogoButton", nullptr, 146}),
    [](const auto &info) { return std::string(info.param.m_ObjectName); });

TEST_F(TGameWindowControllerTest, LoginButtonSendsTheTypedCredentials)
{
    TGameWindowController &controller = makeController();
    QSignalSpy login(&controller, &TGameWindowController::loginRequested);
    viewChild("accountNameField")->setProperty("text", "acc");
    viewChild("passwordField")->setProperty("text", "secret");
    ASSERT_TRUE(QMetaObject::invokeMethod(viewChild("loginButton"), "clicked"));
    ASSERT_EQ(login.count(), 1);
    EXPECT_EQ(login.at(0), (QList<QVariant>{"acc", "secret"}));
}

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
    testsupport::TPlaceholderTranslator translator({{"keep_renderer_after_restart", "keep %1?"},
                                                    {"renderer_software", "Software"}});
    config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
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
    QSignalSpy closed(dialog, &TMessageDialogController::closedDialog);

    dialog->onDialogButtonClicked(static_cast<int>(GetParam().m_Answer));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(controller.getKeepRendererDialog(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
    EXPECT_EQ(m_pOptions->getGraphicsOptions().m_Renderer, GetParam().m_ExpectedRenderer);
    EXPECT_EQ(m_pOptions->getGraphicsOptions().m_RendererChangeConfirmationRequired, GetParam().m_ExpectedPending);
    EXPECT_EQ(m_pOptions->m_Saves, GetParam().m_ExpectedSaves);
}

INSTANTIATE_TEST_SUITE_P(Answers, TKeepRendererTest,
                         ::testing::Values(TRendererAnswerCase{"Yes", MessageDialogButtonYes, 3, false, 1},
                                           TRendererAnswerCase{"No", MessageDialogButtonNo, 0, true, 0}),
                         [](const auto &info) { return std::string(info.param.m_Name); });

} // namespace
