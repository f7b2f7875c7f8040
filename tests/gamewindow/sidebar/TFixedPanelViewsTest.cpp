/*
 * The three fixed panels run here as real QML in an exposed window. Values arrive through the
 * session, the option object and m_Server's messages; the user's side is played with mouse and key
 * events at the items' positions; results are read from item properties and from the recorded
 * actions. SetUp puts the panels into the sidebar before it connects their controllers to the
 * session. Two tests create bare components beside them, to see how the views behave with no
 * controller. Positions are valid only after a drawn frame, so press() waits for the layout before
 * it aims.
 */
#include <memory>
#include <QDir>
#include <QQmlComponent>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include "TDialogTestFixture.h"
#include "TFixedPanelsSession.h"
#include "TSidebarTestGameWindow.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTempBaseLayout.h"
#include "support/TWindowActivation.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/THitpointManabarController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::waitUntil;

namespace {

/// The hit points and mana panel, the button bar and the premium panel in the first sidebar of a
/// shown game window, in the English texts, with their real controllers on a session whose
/// store and premium handlers the test feeds as the server would.
class TFixedPanelViewsTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        ASSERT_TRUE(m_English.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
        // The translator is installed before any QML is created, so the texts are English from the
        // start. It is a member of the fixture and must be removed from the application before the
        // fixture goes.
        QCoreApplication::installTranslator(&m_English);
        // The providers have to be known to the engine before items ask for their images.
        shared::registerImageProviders(&m_Engine);
        QQmlComponent component(&m_Engine);
        // The QML comes from a string; the URL given with it is the base against which its
        // relative imports and files are resolved.
        component.setData(testsupport::SidebarTestGameWindowQml, QUrl(QStringLiteral("qrc:/qml/TestGameWindow.qml")));
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        m_pWindow->resize(600, 500);
        // An exposed window is needed for frames to be drawn, and waitForLayout() counts on them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pGameWindow = m_pWindow->findChild<QQuickItem *>(QStringLiteral("gameWindow"));
        m_pSidebars = std::make_unique<TSidebarManager>(
            &m_Engine, m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")),
            m_pWindow->findChild<QQuickItem *>(QStringLiteral("sidebarManager")));
        m_pBars = std::make_unique<THitpointManabarController>();
        m_pButtonBar = std::make_unique<TButtonBarController>(m_pOptions, &m_Engine, m_pGameWindow);
        m_pPremium = std::make_unique<TPremiumPanelController>(m_pOptions);
        // The recording starts before anything can be clicked. The returned vector is shared with
        // the connection and grows as actions are published.
        m_pPublished = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
            m_pButtonBar.get(), &TButtonBarController::publishGameAction);
        // As the panels manager sets them up: item, controller, then into the first sidebar.
        place(*m_pBars, "qrc:/qml/HitpointsManaPanel.qml");
        place(*m_pButtonBar, "qrc:/qml/ButtonBarPanel.qml");
        place(*m_pPremium, "qrc:/qml/PremiumPanel.qml");
        m_pPremium->setPremiumTimeStorage(m_Server.m_pPremiumTimeStorage);
        // No premium and no time left: the account counts as free, which is when the premium panel
        // shows.
        m_Server.m_pPremiumTimeStorage->updatePremiumTime(false, 0);
        m_pBars->connectToGameSession(m_Server.m_pSession);
        m_pButtonBar->connectToGameSession(m_Server.m_pSession);
        m_pPremium->connectToGameSession(m_Server.m_pSession);
    }
    void TearDown() override
    {
        // The controllers go before the sidebar manager, and that before the window whose items it
        // was given. This also runs when an assertion stopped SetUp halfway; resetting an empty
        // pointer does nothing.
        m_pPremium.reset();
        m_pButtonBar.reset();
        m_pBars.reset();
        m_pSidebars.reset();
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&m_English);
        TDialogTestFixture::TearDown();
    }

    void place(TSidebarPanelControllerBase &panel, const char *url)
    {
        QQuickItem *pItem =
            qmlcomponents::createQmlComponentFromUrl(QUrl(QString::fromLatin1(url)), &m_Engine, nullptr, nullptr);
        ASSERT_NE(pItem, nullptr) << url;
        pItem->setParent(&panel); // until a sidebar takes it
        // The panel must have its item before addPanel(), which receives only the controller.
        panel.setPanelQuickItem(pItem);
        m_pSidebars->addPanel(&panel);
    }
    static QQuickItem *part(const TSidebarPanelControllerBase &panel, const char *name)
    {
        // A missing part is reported by its name, yet null is still returned, since a function
        // with a result can't use the fatal form.
        QQuickItem *pPart = panel.getPanelQuickItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
        EXPECT_NE(pPart, nullptr) << name;
        return pPart;
    }
    /// The items of that name below Root in the item tree, where a repeater's delegates are found.
    static QList<QQuickItem *> itemsNamed(QQuickItem *pRoot, const char *name)
    {
        QList<QQuickItem *> found;
        // A match is added before the matches below it, and siblings keep their order, so an index
        // into the result follows the order of the item tree. The root itself is not tested.
        for (QQuickItem *pChild : pRoot->childItems()) {
            if (pChild->objectName() == QLatin1String(name)) {
                found << pChild;
            }
            found << itemsNamed(pChild, name);
        }
        return found;
    }
    /// Whether the item shows on screen: it and every item above it are visible.
    static bool isShown(QQuickItem *pItem) { return pItem && pItem->isVisible() && pItem->opacity() > 0; }
    /// Layouts place their items when the next frame is drawn.
    void waitForLayout()
    {
        // Twice: a layout placed in one frame may move nested layouts in the next.
        for (int frame = 0; frame < 2; ++frame) {
            // The spy has to exist before the update is requested, or the frame could pass
            // uncounted.
            QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
            m_pWindow->update();
            ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        }
    }
    void press(QQuickItem *pItem)
    {
        // An item without width would have its centre on its left edge, and a click there could
        // miss it. The layout wait afterwards makes sure the item no longer moves between
        // measuring and pressing.
        ASSERT_TRUE(waitUntil([&] { return isShown(pItem) && pItem->width() > 0; }));
        waitForLayout();
        QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(pItem));
    }
    // There is no wait here: press() has already settled the layout, and the centre is computed
    // again in case holding the button moved the item.
    void release(QQuickItem *pItem) { QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centre(pItem)); }
    void click(QQuickItem *pItem)
    {
        press(pItem);
        release(pItem);
    }
    static QPoint centre(QQuickItem *pItem)
    {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    }
    void screenshot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
        // Pictures are saved only when the variable names a folder, and a failed save is not
        // checked, so no test depends on them.
        if (!folder.isEmpty()) {
            m_pWindow->grabWindow().save(QDir(folder).filePath(name + QStringLiteral(".png")));
        }
    }
    std::vector<int> publishedTypes() const
    {
        // Comparing plain types as a list checks the number and the order of the actions at once.
        std::vector<int> types;
        for (const auto &pAction : *m_pPublished) {
            types.push_back(pAction->getType());
        }
        return types;
    }

    QTranslator m_English;
    // The temporary directory is declared before the options built on it, so it exists when they
    // are created and outlives the fixture's hold on them.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    testsupport::TFixedPanelsSession m_Server;
    std::unique_ptr<QQuickWindow> m_pWindow;
    QQuickItem *m_pGameWindow = nullptr;
    std::unique_ptr<TSidebarManager> m_pSidebars;
    std::unique_ptr<THitpointManabarController> m_pBars;
    std::unique_ptr<TButtonBarController> m_pButtonBar;
    std::unique_ptr<TPremiumPanelController> m_pPremium;
    std::shared_ptr<std::vector<std::shared_ptr<input::IGameAction>>> m_pPublished;
};

TEST_F(TFixedPanelViewsTest, HitPointsStandAboveManaWithoutSpacingAndFillTheirShare)
{
    // 50 of 200 fills a quarter of the frame, 90 of 90 all of it.
    m_Server.m_pSession->m_pPlayerData->setHealth(50);
    m_Server.m_pSession->m_pPlayerData->setMaxHealth(200);
    m_Server.m_pSession->m_pPlayerData->setMana(90);
    m_Server.m_pSession->m_pPlayerData->setMaxMana(90);
    QQuickItem *pHitpoints = part(*m_pBars, "hitpointsBar");
    QQuickItem *pMana = part(*m_pBars, "manaBar");
    ASSERT_TRUE(waitUntil([&] { return pHitpoints->property("maxValue").toInt() == 200; }));
    // Until the layout has run, both bars stand at 0, and the position check below would fail for
    // the wrong reason.
    ASSERT_TRUE(waitUntil([&] { return pMana->y() > 0; }));
    EXPECT_EQ(pMana->y(), pHitpoints->y() + pHitpoints->height());
    struct TBar
    {
        QQuickItem *m_pBar;
        double m_Share;
        const char *m_Number;
    };
    for (const TBar &bar : {TBar{pHitpoints, 0.25, "50"}, TBar{pMana, 1.0, "90"}}) {
        QQuickItem *pFrame = bar.m_pBar->findChild<QQuickItem *>(QStringLiteral("energyBarFrame"));
        QQuickItem *pFill = bar.m_pBar->findChild<QQuickItem *>(QStringLiteral("energyBarFill"));
        ASSERT_TRUE(pFrame && pFill);
        EXPECT_EQ(pFrame->property("source").toUrl().path(), QStringLiteral("/images/hitpoints-manapoints-bar-border.png"));
        // With a width of 0 the next comparison would hold for any share.
        ASSERT_TRUE(waitUntil([&] { return pFrame->width() > 0; }));
        EXPECT_DOUBLE_EQ(pFill->width(), pFrame->width() * bar.m_Share) << bar.m_Number;
        EXPECT_EQ(bar.m_pBar->findChild<QQuickItem *>(QStringLiteral("energyBarValue"))->property("text").toString(),
                  QString::fromLatin1(bar.m_Number));
    }
    screenshot(QStringLiteral("fixed-panels"));
}

TEST_F(TFixedPanelViewsTest, ABarIsEmptyWithoutAMaximumOrBelowZeroAndFullAboveItsMaximum)
{
    QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/EnergyBar.qml")));
    // This bar belongs to no panel and no window, so the test owns it and sets its values
    // directly.
    std::unique_ptr<QQuickItem> pBar(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pBar, nullptr) << component.errorString().toStdString();
    pBar->setProperty("barBorderImage", QStringLiteral("/images/hitpoints-manapoints-bar-border.png"));
    pBar->setProperty("barFillImage", QStringLiteral("/images/hitpoints-bar-filled.png"));
    QQuickItem *pFill = pBar->findChild<QQuickItem *>(QStringLiteral("energyBarFill"));
    QQuickItem *pNumber = pBar->findChild<QQuickItem *>(QStringLiteral("energyBarValue"));
    struct TCase
    {
        int m_Current;
        int m_Max;
        double m_Share;
    };
    // Without a positive maximum the share is 0, which also avoids a division by zero. Otherwise
    // it is cut to the range from 0 to 1: -20 of 100 gives 0 and 150 of 100 gives 1, while 1 of 3
    // stays a third.
    for (const TCase &c : {TCase{0, 0, 0}, TCase{30, 0, 0}, TCase{30, -5, 0}, TCase{-20, 100, 0}, TCase{150, 100, 1},
                           TCase{1, 3, 1.0 / 3}}) {
        pBar->setProperty("currentValue", c.m_Current);
        pBar->setProperty("maxValue", c.m_Max);
        EXPECT_DOUBLE_EQ(pFill->property("fillPercent").toDouble(), c.m_Share) << c.m_Current << "/" << c.m_Max;
        // Only the fill is limited; the number still reads 150 or -20.
        EXPECT_EQ(pNumber->property("text").toString(), QString::number(c.m_Current));
    }
}

TEST_F(TFixedPanelViewsTest, TheStoreButtonGlowsWhileTheDeepLinkIsFreshAndWearsBothBadges)
{
    QQuickItem *pStore = part(*m_pButtonBar, "storeButton");
    QQuickItem *pGlow = part(*m_pButtonBar, "storeButtonGlow");
    QQuickItem *pSparkle = part(*m_pButtonBar, "storeButtonSparkle");
    QQuickItem *pNew = part(*m_pButtonBar, "storeButtonNewBadge");
    QQuickItem *pSale = part(*m_pButtonBar, "storeButtonSaleBadge");
    // An animation is not a visual item, so it is looked up as a plain QObject.
    auto *pAnimation = pSparkle->findChild<QObject *>(QStringLiteral("storeButtonSparkleAnimation"));
    ASSERT_NE(pAnimation, nullptr);
    // All four start hidden, which gives the checks after the messages their meaning.
    EXPECT_FALSE(pGlow->isVisible() || pSparkle->isVisible() || pNew->isVisible() || pSale->isVisible());

    m_Server.sendStoreButtonIndicators(true, true);
    m_Server.sendStoreDeeplink(3);
    EXPECT_TRUE(pNew->isVisible());
    EXPECT_TRUE(pSale->isVisible());
    // The new badge sits in the top left corner; the sale badge ends flush with the button's right
    // edge.
    EXPECT_EQ(pNew->position(), QPointF(0, 0));
    EXPECT_EQ(pSale->x() + pSale->width(), pStore->width());
    EXPECT_EQ(pSale->y(), 0);
    EXPECT_TRUE(pGlow->isVisible());
    EXPECT_TRUE(pSparkle->isVisible());
    EXPECT_TRUE(pAnimation->property("running").toBool());
    screenshot(QStringLiteral("store-button-highlighted"));

    // The first click uses the deep link and carries its service type 3. Once the server reports
    // the store opened, the link is used up, so the second click carries 0.
    click(pStore);
    m_Server.sendStoreOpened();
    EXPECT_FALSE(pGlow->isVisible()) << "the glow ends at once";
    EXPECT_FALSE(pSparkle->isVisible());
    click(pStore);
    ASSERT_EQ(publishedTypes(), (std::vector<int>{188, 188}));
    // The cast to a reference throws when the action is of another class, which fails the test
    // instead of reading a wrong object.
    EXPECT_EQ(dynamic_cast<const input::TGameActionOpenStoreWithServiceType &>(*(*m_pPublished)[0]).getServiceType(), 3);
    EXPECT_EQ(dynamic_cast<const input::TGameActionOpenStoreWithServiceType &>(*(*m_pPublished)[1]).getServiceType(), 0);

    // The sparkle's frames are the strip of the graphics pack.
    QQuickImageProvider *pFrames = dynamic_cast<QQuickImageProvider *>(m_Engine.imageProvider("store-button-animation"));
    ASSERT_NE(pFrames, nullptr);
    QSize size;
    // An empty requested size asks for no scaling, so the image comes back in its own dimensions.
    const QImage frame = pFrames->requestImage(QStringLiteral("9"), &size, QSize());
    EXPECT_EQ(frame.size(), QSize(106, 26));
}

TEST_F(TFixedPanelViewsTest, WithoutAPanelControllerTheStoreButtonIsInert)
{
    QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/StoreButton.qml")));
    QQuickItem *pButton = qobject_cast<QQuickItem *>(component.create());
    ASSERT_NE(pButton, nullptr) << component.errorString().toStdString();
    // Both parents are needed: the QObject parent owns the button, the item parent puts it into
    // the window's scene, where it is drawn and can be clicked.
    pButton->setParent(m_pGameWindow);
    pButton->setParentItem(m_pGameWindow);
    EXPECT_EQ(pButton->property("buttonController").value<QObject *>(), nullptr);
    EXPECT_FALSE(pButton->property("highlighted").toBool());
    for (const char *badge : {"storeButtonNewBadge", "storeButtonSaleBadge", "storeButtonGlow"}) {
        EXPECT_FALSE(pButton->findChild<QQuickItem *>(QString::fromLatin1(badge))->isVisible()) << badge;
    }
    click(pButton);
    EXPECT_TRUE(m_pPublished->empty());
}

TEST_F(TFixedPanelViewsTest, WithoutControllersThePanelsShowNothingAndFoldOnlyLocally)
{
    // The panels are placed at different heights, so that each one's buttons can be reached by a
    // click.
    const auto create = [this](const char *url, qreal y) {
        QQuickItem *pPanel = qmlcomponents::createQmlComponentFromUrl(QUrl(QString::fromLatin1(url)), &m_Engine,
                                                                      m_pGameWindow, m_pGameWindow);
        pPanel->setY(y);
        return pPanel;
    };
    QQuickItem *pButtons = create("qrc:/qml/ButtonBarPanel.qml", 0);
    QQuickItem *pPremium = create("qrc:/qml/PremiumPanel.qml", 150);
    QQuickItem *pBars = create("qrc:/qml/HitpointsManaPanel.qml", 300);

    // value(0) gives null for an empty list, so a missing part fails the assertion below instead
    // of reading past the end.
    QQuickItem *pMenu = itemsNamed(pButtons, "dropDownButton").value(0);
    QQuickItem *pBar = itemsNamed(pButtons, "controlButtonBar").value(0);
    ASSERT_TRUE(pMenu && pBar);
    press(pMenu);
    // The view shows the bar for as long as the button is held. With no controller to remember the
    // click, releasing hides it again and the button stays unchecked.
    EXPECT_TRUE(pBar->isVisible()) << "held down, the menu button shows the bar all the same";
    release(pMenu);
    EXPECT_FALSE(pBar->isVisible());
    EXPECT_FALSE(pMenu->property("checked").toBool());

    QQuickItem *pList = itemsNamed(pPremium, "premiumFeatureList").value(0);
    ASSERT_NE(pList, nullptr);
    // Folding works inside the view here: the two buttons open and close the list without anyone
    // being told.
    click(itemsNamed(pPremium, "premiumMaximizeButton").value(0));
    EXPECT_TRUE(pList->isVisible());
    click(itemsNamed(pPremium, "premiumMinimizeButton").value(0));
    EXPECT_FALSE(pList->isVisible());

    // The count is checked first, because the loop would pass on an empty list.
    ASSERT_EQ(itemsNamed(pBars, "energyBarFill").size(), 2);
    for (QQuickItem *pFill : itemsNamed(pBars, "energyBarFill")) {
        EXPECT_EQ(pFill->width(), 0);
    }
    for (QQuickItem *pNumber : itemsNamed(pBars, "energyBarValue")) {
        EXPECT_EQ(pNumber->property("text").toString(), QStringLiteral("0"));
    }
    EXPECT_TRUE(m_pPublished->empty());
}

TEST_F(TFixedPanelViewsTest, TheControlButtonsShowOnlyAsTheControllerSaysAndWhileTheMenuButtonIsHeld)
{
    QQuickItem *pMenu = part(*m_pButtonBar, "dropDownButton");
    QQuickItem *pBar = part(*m_pButtonBar, "controlButtonBar");
    EXPECT_FALSE(pBar->isVisible());
    press(pMenu);
    EXPECT_TRUE(pBar->isVisible()) << "held down, the menu button previews the bar";
    // Holding the button is a matter of the view alone; the controller's state changes only with
    // the completed click.
    EXPECT_FALSE(m_pButtonBar->getControllButtonsVisible());
    release(pMenu);
    // Had the click reached the controller twice, the second call would have switched the buttons
    // off again.
    EXPECT_TRUE(m_pButtonBar->getControllButtonsVisible()) << "one click, one call";
    EXPECT_TRUE(pBar->isVisible());
    EXPECT_TRUE(pMenu->property("checked").toBool());

    // The options say otherwise (another client window, a reload): the bar follows.
    m_pOptions->setPanelOptions(config::TPanelOptions{false});
    EXPECT_FALSE(pBar->isVisible());
    EXPECT_FALSE(pMenu->property("checked").toBool());
    m_pOptions->setPanelOptions(config::TPanelOptions{true});
    ASSERT_TRUE(pBar->isVisible());
    screenshot(QStringLiteral("button-bar-open"));

    // A widget opened elsewhere checks its button; a click only asks the widgets manager.
    QQuickItem *pBattleList = part(*m_pButtonBar, "battleListButton");
    m_pButtonBar->onWidgetVisible(config::WidgetTypeBattleList);
    EXPECT_TRUE(pBattleList->property("checked").toBool());
    QQuickItem *pSkills = part(*m_pButtonBar, "skillsButton");
    click(pSkills);
    // The button doesn't check itself when clicked: its mark follows what the controller was told
    // through onWidgetVisible().
    EXPECT_FALSE(pSkills->property("checked").toBool()) << "no widget opened yet";
    for (const char *name : {"questLogButton", "optionsButton", "logoutButton"}) {
        click(part(*m_pButtonBar, name));
        EXPECT_FALSE(part(*m_pButtonBar, name)->property("checked").toBool()) << name;
    }
    // Four buttons were clicked but three actions came out, since a logout click by itself only
    // raises the question.
    EXPECT_EQ(publishedTypes(), (std::vector<int>{60, 126, 66}));
}

TEST_F(TFixedPanelViewsTest, TheLogoutQuestionAnswersEscapeWithStayingAndReturnWithLeaving)
{
    // The logout button sits in the control bar, which has to be open before it can be clicked.
    m_pOptions->setPanelOptions(config::TPanelOptions{true});
    QQuickItem *pLogout = part(*m_pButtonBar, "logoutButton");
    // The dialog item is fetched anew at every poll, and isShown() takes null as not shown, so the
    // check also works when there is no dialog.
    const auto questionShown = [this] { return isShown(m_pButtonBar->getLogoutWarningDialog()->getDialogItem()); };
    click(pLogout);
    ASSERT_TRUE(waitUntil(questionShown));
    screenshot(QStringLiteral("logout-question"));
    // Key presses are handled in the active window, so it is activated before each of them.
    ASSERT_TRUE(testsupport::activateWindow(*m_pWindow));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !questionShown(); }));
    EXPECT_TRUE(m_pPublished->empty());

    click(pLogout);
    ASSERT_TRUE(waitUntil(questionShown));
    ASSERT_TRUE(testsupport::activateWindow(*m_pWindow));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !questionShown(); }));
    // One action over both rounds: leaving with Return published it, and staying with Escape added
    // none.
    EXPECT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeQuitGame}));
}

TEST_F(TFixedPanelViewsTest, ThePremiumPanelSeparatesItsEntriesAndWrapsLongTexts)
{
    QQuickItem *pList = part(*m_pPremium, "premiumFeatureList");
    ASSERT_TRUE(waitUntil([&] { return isShown(m_pPremium->getPanelQuickItem()); })) << "a free account sees it";
    EXPECT_FALSE(pList->isVisible());
    QQuickItem *pMaximize = part(*m_pPremium, "premiumMaximizeButton");
    // A trigger that arrives while the panel is folded highlights the maximise button; opening the
    // panel takes the highlight back.
    m_Server.sendPremiumTriggers({9});
    EXPECT_TRUE(pMaximize->property("sourceUp").toString().contains(QStringLiteral("highlight")));
    click(pMaximize);
    EXPECT_TRUE(m_pPremium->isMaximized());
    EXPECT_TRUE(pList->isVisible());
    EXPECT_FALSE(pMaximize->isVisible());
    EXPECT_FALSE(m_pPremium->getHighlightMaximizeButton());

    const auto shownSeparators = [this] {
        int count = 0;
        // Separators may exist without being visible, so only those that show are counted.
        for (QQuickItem *pItem : itemsNamed(m_pPremium->getPanelQuickItem(), "premiumMessageSeparator")) {
            count += pItem->isVisible() ? 1 : 0;
        }
        return count;
    };
    // A single entry has nothing to be separated from. Three entries, sent below, need 3 - 1 = 2
    // separators.
    EXPECT_EQ(shownSeparators(), 0);
    // The days are sent before the triggers, so the renewal text can already name them when its
    // entry appears.
    m_Server.sendPremiumDaysLeft(3);
    m_Server.sendPremiumTriggers({8, 14, 2});
    ASSERT_TRUE(waitUntil([&] { return shownSeparators() == 2; }));
    const QList<QQuickItem *> texts = itemsNamed(m_pPremium->getPanelQuickItem(), "premiumMessageText");
    ASSERT_EQ(texts.size(), 3);
    QQuickItem *pPanel = m_pPremium->getPanelQuickItem();
    // Wrapping depends on the width the layout assigns, so the line count is waited for.
    ASSERT_TRUE(waitUntil([&] { return texts[1]->property("lineCount").toInt() > 1; })) << "the renewal wraps";
    // The text's right edge is mapped into the panel's coordinates, where it may not pass the
    // panel's width.
    EXPECT_LE(texts[1]->mapToItem(pPanel, QPointF(texts[1]->width(), 0)).x(), pPanel->width());
    EXPECT_EQ(texts[1]->property("text").toString(), QStringLiteral("Your premium time expires in 3 days. Renew it now!"));
    screenshot(QStringLiteral("premium-panel-open"));

    click(part(*m_pPremium, "premiumMinimizeButton"));
    EXPECT_FALSE(m_pPremium->isMaximized());
    EXPECT_FALSE(pList->isVisible());
}

} // namespace
