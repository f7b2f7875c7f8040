/*
 * Tests a button bar by calling its slots directly and comparing what it publishes. The bar keeps
 * one flag in the panel options, mirrors the visibility of five widgets, asks before a logout and
 * passes the session on to its store button. makeBar starts a new recording for each bar, so
 * m_pPublished holds the actions of the bar made last.
 */
#include "gamewindow/sidebar/TButtonBarController.h"
#include <memory>
#include <vector>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "TFixedPanelsSession.h"
#include "support/SignalRecording.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenOptionDialog.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "gamewindow/base/TMessageDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TButtonBarControllerTest : public testsupport::TDialogTestFixture
{
protected:
    std::unique_ptr<TButtonBarController> makeBar()
    {
        auto pBar = std::make_unique<TButtonBarController>(m_pOptions, &m_Engine, m_pRoot.get());
        m_pPublished = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
            pBar.get(), &TButtonBarController::publishGameAction);
        return pBar;
    }
    // A dialog item that does not exist counts as closed, so this can be asked at any time.
    static bool isOpen(const TDialogControllerBase &dialog)
    {
        return dialog.getDialogItem() && dialog.getDialogItem()->isVisible();
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto &pAction : *m_pPublished) {
            types.push_back(pAction->getType());
        }
        return types;
    }

    testsupport::TIdTextsTranslation m_Texts;
    // Declared before m_pOptions, whose initializer takes the base directory from it.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    std::shared_ptr<std::vector<std::shared_ptr<input::IGameAction>>> m_pPublished;
};

TEST_F(TButtonBarControllerTest, LogoutAsksFirstAndOnlyAYesLeavesTheGame)
{
    struct TCase
    {
        const char *m_Answer;
        void (*m_Answering)(TMessageDialogController &);
        // The number of actions expected after the answer, 0 or 1. It also decides whether the
        // published action is looked into.
        int m_Quits;
    };
    // Escape counts as No and Return as Yes, so each key has to give the same result as its
    // button.
    const TCase cases[] = {
        {"no", [](TMessageDialogController &dialog) { dialog.onDialogButtonClicked(MessageDialogButtonNo); }, 0},
        {"escape", [](TMessageDialogController &dialog) { dialog.onDialogEscapeKeyPressed(); }, 0},
        {"yes", [](TMessageDialogController &dialog) { dialog.onDialogButtonClicked(MessageDialogButtonYes); }, 1},
        {"return", [](TMessageDialogController &dialog) { dialog.onDialogReturnKeyPressed(); }, 1},
    };
    // A new bar for each answer, so a quit recorded in one case is not counted in the next.
    for (const TCase &c : cases) {
        auto pBar = makeBar();
        TMessageDialogController &dialog = *pBar->getLogoutWarningDialog();
        pBar->onLogoutButtonClicked();
        ASSERT_TRUE(isOpen(dialog)) << c.m_Answer;
        EXPECT_EQ(dialog.getDialogItem()->property("caption").toString(), QStringLiteral("warning %1 %2"));
        EXPECT_EQ(dialog.getDialogItem()->property("message").toString(),
                  QStringLiteral("buttonbar_logout_warning %1 %2"));
        EXPECT_TRUE(m_pPublished->empty()) << "asking publishes nothing";
        c.m_Answering(dialog);
        EXPECT_FALSE(isOpen(dialog)) << c.m_Answer << ": any answer closes the question";
        // An assertion rather than an expectation, because front() below needs a list that is not
        // empty.
        ASSERT_EQ(static_cast<int>(m_pPublished->size()), c.m_Quits) << c.m_Answer;
        if (c.m_Quits) {
            const auto *pQuit = dynamic_cast<const input::TGameActionQuitGame *>(m_pPublished->front().get());
            ASSERT_NE(pQuit, nullptr);
            EXPECT_TRUE(pQuit->isLogout());
        }
    }
}

TEST_F(TButtonBarControllerTest, TheDropDownFlipsTheFlagKeptInThePanelOptionsAndTwiceRestoresIt)
{
    auto pBar = makeBar();
    ASSERT_FALSE(pBar->getControllButtonsVisible());
    QSignalSpy changed(pBar.get(), &TButtonBarController::controllButtonsVisibleChanged);
    pBar->onDropdownButtonClicked();
    EXPECT_TRUE(pBar->getControllButtonsVisible());
    EXPECT_TRUE(m_pOptions->getPanelOptions().m_ControllButtonsVisible);
    pBar->onDropdownButtonClicked();
    EXPECT_FALSE(pBar->getControllButtonsVisible());
    EXPECT_FALSE(m_pOptions->getPanelOptions().m_ControllButtonsVisible);
    EXPECT_EQ(changed.count(), 2);

    // A bar made later starts from the options, and follows them wherever they change.
    m_pOptions->setPanelOptions(config::TPanelOptions{true});
    // The options were changed outside the bar, and the existing bar follows them. This is the
    // third change counted below, after the two clicks.
    EXPECT_TRUE(pBar->getControllButtonsVisible());
    EXPECT_TRUE(makeBar()->getControllButtonsVisible());
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(TButtonBarControllerTest, WithoutOptionsTheFlagStillFlips)
{
    // Built without makeBar, which passes m_pOptions in. With no options to keep the flag, the bar
    // has to hold it itself.
    TButtonBarController bar(nullptr, &m_Engine, m_pRoot.get());
    bar.onDropdownButtonClicked();
    EXPECT_TRUE(bar.getControllButtonsVisible());
}

TEST_F(TButtonBarControllerTest, TheWidgetFlagsFollowTheWidgetsManagerAndAnyOtherTypeChangesNoFlag)
{
    auto pBar = makeBar();
    // Listed in the order of the widget type numbers, from 0 for the skill widget to 4 for the
    // prey widget, so the vip flag is in third place and the prey flag in fifth.
    const auto flags = [&pBar] {
        return std::vector<bool>{pBar->isSkillWidgetVisible(), pBar->isBattleListVisible(),
                                 pBar->isVipWidgetVisible(), pBar->isUnjustifiedWidgetVisible(),
                                 pBar->isPreyWidgetVisible()};
    };
    QSignalSpy buttonDown(pBar.get(), &TButtonBarController::buttonDownChanged);
    pBar->onWidgetVisible(config::WidgetTypeVip);
    pBar->onWidgetVisible(config::WidgetTypePrey);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, true, false, true}));
    pBar->onWidgetHidden(config::WidgetTypeVip);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false, true}));
    // One value just below the range 0 to 4, one just above it and one far outside; they must
    // leave the flags as they were.
    for (const int outside : {-1, 5, 255}) {
        pBar->onWidgetVisible(static_cast<config::EWidgetType>(outside));
        pBar->onWidgetHidden(static_cast<config::EWidgetType>(outside));
    }
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false, true}));
    // The signal comes with each call, whether a flag changed or not: two widgets shown, one
    // hidden, then three outside values with two calls each, so 2 + 1 + 6 = 9.
    EXPECT_EQ(buttonDown.count(), 9);
}

TEST_F(TButtonBarControllerTest, EveryButtonPublishesItsAction)
{
    auto pBar = makeBar();
    using TSlot = void (TButtonBarController::*)();
    // The slots stand in widget type order, because the loop below compares each toggle's type
    // with its position.
    for (const TSlot slot : {&TButtonBarController::onSkillButtonClicked, &TButtonBarController::onBattleListButtonClicked,
                             &TButtonBarController::onVipWidgetButtonClicked,
                             &TButtonBarController::onUnjustifiedPointsButtonClicked,
                             &TButtonBarController::onPreyWidgetButtonClicked}) {
        (pBar.get()->*slot)();
    }
    pBar->onQuestLogButtonClicked();
    pBar->onOptionsButtonClicked();
    // In click order: five widget toggles of type 60, then 126 for the quest log and 66 for the
    // options.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{60, 60, 60, 60, 60, 126, 66}));
    for (int widget = 0; widget < 5; ++widget) {
        const auto *pToggle = dynamic_cast<const input::TGameActionToggleWidget *>((*m_pPublished)[widget].get());
        ASSERT_NE(pToggle, nullptr);
        EXPECT_EQ(pToggle->getWidgetType(), widget);
        // Read as an unsigned byte, so the comparison holds whether the enum stores the value as
        // 255 or as -1.
        EXPECT_EQ(static_cast<quint8>(pToggle->getTargetSidebar()), 255) << "wherever it fits";
    }
    const auto *pOptions = dynamic_cast<const input::TGameActionOpenOptionDialog *>(m_pPublished->back().get());
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->getPage(), 0);
}

TEST_F(TButtonBarControllerTest, ASessionChangeClosesTheLogoutQuestionAndReachesTheStoreButton)
{
    auto pBar = makeBar();
    testsupport::TFixedPanelsSession server;
    // The question is opened twice in this test, because connecting a session and the notice of a
    // session change are separate calls and each must close it.
    pBar->onLogoutButtonClicked();
    pBar->connectToGameSession(server.m_pSession);
    EXPECT_FALSE(isOpen(*pBar->getLogoutWarningDialog()));
    pBar->onLogoutButtonClicked();
    pBar->onGamesessionChanged();
    EXPECT_FALSE(isOpen(*pBar->getLogoutWarningDialog()));

    // Sent after the bar was connected, so it reaches the store button through the bar's session.
    // It highlights the button, and its service type 4 comes back in the store action below.
    server.sendStoreDeeplink(4);
    auto *pStoreButton = qobject_cast<TStoreButtonController *>(pBar->getStoreButtonController());
    ASSERT_NE(pStoreButton, nullptr);
    EXPECT_TRUE(pStoreButton->isHighlighted());
    pStoreButton->onOpenStoreButtonClicked();
    // The list holds just this one action, so closing the question through a session change
    // published no quit.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeOpenStoreWithServiceType}));
    EXPECT_EQ(dynamic_cast<const input::TGameActionOpenStoreWithServiceType &>(*m_pPublished->front()).getServiceType(),
              4);
}

} // namespace
