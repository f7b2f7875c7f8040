/*
 * Drives TClientOptionsModeSwitcher between the normal and the tutorial options and checks what
 * carries over. The fixture stores a user file in a temporary folder, and the helper answers with
 * a fixed tutorial document and counts the writes. Entering the tutorial saves the user's options
 * once and takes over the tutorial's values, but keeps the window's place; leaving it brings the
 * user's values back from the file, again with the window as it stands. The switcher, the options
 * and the helper share one state, so a test can change the options directly between two switches.
 */
#include <memory>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsModeSwitcher.h"
#include "support/TTempBaseLayout.h"

using namespace velmo::config;
using velmo::shared::TFileSystemHelper;
using velmo::shared::TVelmoFileSystemHelper;
using velmo::testsupport::TTempBaseLayout;

namespace {

// The real file system for clientoptions.json, a fixed document for the tutorial options and
// a count of writes.
class TTutorialFileSystemHelper : public TVelmoFileSystemHelper
{
public:
    explicit TTutorialFileSystemHelper(const TTempBaseLayout &layout)
        : TVelmoFileSystemHelper(layout.baseDirectory(), std::make_shared<TFileSystemHelper>())
    {
    }
    // Contradicts the user's file on purpose: light effects on instead of off, and a map height of
    // 300 instead of 500. The window position 1 and width 2 are bait, as they must never reach the
    // real window.
    QJsonDocument loadTutorialClientOptions() override
    {
        return QJsonDocument::fromJson(R"({"graphicsOptions": {"lightEffects": true},
            "gameWindowOptions": {"mapWindowHeight": 300, "clientWindowPositionX": 1, "clientWindowWidth": 2},
            "generalOptions": {"controlScheme": 0}})");
    }
    // Counts and then really writes, because returning to normal mode needs the file on disk.
    void writeClientOptions(const QJsonDocument &document) override
    {
        ++m_Writes;
        TVelmoFileSystemHelper::writeClientOptions(document);
    }
    int m_Writes = 0;
};

class TClientOptionsModeSwitcherTest : public ::testing::Test
{
protected:
    // The order matters: the options read the file in their constructor, and the switcher then
    // works on that same object.
    void SetUp() override
    {
        m_Layout.writeFile(QStringLiteral("conf/clientoptions.json"), R"({"clientOptionsVersion": 5,
            "graphicsOptions": {"lightEffects": false},
            "gameWindowOptions": {"mapWindowHeight": 500, "lowerPaneHeight": 243,
                                  "clientWindowPositionX": 40, "clientWindowPositionY": 50,
                                  "clientWindowWidth": 800, "clientWindowHeight": 600, "clientWindowScreenName": "A"},
            "generalOptions": {"controlScheme": 1}})");
        m_pHelper = std::make_shared<TTutorialFileSystemHelper>(m_Layout);
        m_pOptions = std::make_shared<TClientOptions>(m_pHelper);
        m_pSwitcher = std::make_unique<TClientOptionsModeSwitcher>(m_pOptions);
    }

    // Members are destroyed in reverse order, so the switcher and the options are gone before the
    // folder they use.
    TTempBaseLayout m_Layout;
    std::shared_ptr<TTutorialFileSystemHelper> m_pHelper;
    std::shared_ptr<TClientOptions> m_pOptions;
    std::unique_ptr<TClientOptionsModeSwitcher> m_pSwitcher;
};

} // namespace

TEST_F(TClientOptionsModeSwitcherTest, tutorialShouldSaveOnceAndKeepTheWindowWhereItIs)
{
    // The spies are connected before the first switch, since a signal sent earlier would not be
    // counted.
    QSignalSpy sidebar(m_pSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    QSignalSpy hotkeys(m_pOptions.get(), &TClientOptions::hotkeyOptionsChanged);
    const QRect normalWindow(40, 50, 800, 600);

    m_pSwitcher->switchMode(ClientOptionsModeTutorial);
    // The user's state is saved before the tutorial values replace it; from here on the count must
    // not move.
    EXPECT_EQ(m_pHelper->m_Writes, 1);
    EXPECT_TRUE(m_pOptions->isTutorialMode());
    EXPECT_TRUE(m_pOptions->getGraphicsOptions().m_LightEffects);
    EXPECT_EQ(m_pOptions->getGameWindowOptions().m_MapWindowHeight, 300);
    // Still the user's 40, 50 and 800 x 600, not the position and width in the tutorial document.
    EXPECT_EQ(m_pOptions->getGameWindowOptions().m_ClientWindowGeometry, normalWindow);
    EXPECT_EQ(m_pOptions->getGameWindowOptions().m_ClientWindowScreenName, QStringLiteral("A"));
    EXPECT_EQ(sidebar.count(), 1);
    EXPECT_EQ(hotkeys.count(), 1);

    // Moving the window during the tutorial, and saving, must not reach the user's file.
    TGameWindowOptions moved = m_pOptions->getGameWindowOptions();
    moved.m_ClientWindowGeometry = QRect(7, 8, 900, 700);
    m_pOptions->setGameWindowOptions(moved);
    m_pOptions->saveToJsonFile();
    // A repeated switch to the mode already active must not load the tutorial again or announce
    // the sidebar a second time.
    m_pSwitcher->switchMode(ClientOptionsModeTutorial);
    EXPECT_EQ(m_pHelper->m_Writes, 1);
    EXPECT_EQ(sidebar.count(), 1);

    m_pSwitcher->switchMode(ClientOptionsModeNormal);
    // Going back reads the file without saving first, or the tutorial's values would overwrite the
    // user's.
    EXPECT_EQ(m_pHelper->m_Writes, 1);
    EXPECT_FALSE(m_pOptions->isTutorialMode());
    EXPECT_FALSE(m_pOptions->getGraphicsOptions().m_LightEffects);
    // The user's split comes back as the file keeps it: the lower pane the user chose is the
    // same in every window.
    EXPECT_EQ(m_pOptions->getGameWindowOptions().m_MapWindowHeight, 500);
    // The geometry is the one exception to the restore: the file still says 800 x 600, but the
    // window stays where the tutorial left it.
    EXPECT_EQ(m_pOptions->getGameWindowOptions().m_ClientWindowGeometry, QRect(7, 8, 900, 700));
    EXPECT_EQ(m_pOptions->getGeneralOptions()->getControlScheme(), ControlSchemeLeftSmartClick);
    EXPECT_EQ(sidebar.count(), 2);
}

TEST_F(TClientOptionsModeSwitcherTest, switchingToTheCurrentModeShouldDoNothing)
{
    QSignalSpy sidebar(m_pSwitcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    m_pSwitcher->switchMode(ClientOptionsModeNormal);
    // The value 7 is neither of the two modes used here, and it has to be ignored just like the
    // current one.
    m_pSwitcher->switchMode(static_cast<EClientOptionsMode>(7));
    EXPECT_EQ(m_pHelper->m_Writes, 0);
    EXPECT_EQ(sidebar.count(), 0);
    EXPECT_EQ(m_pOptions->getGeneralOptions()->getControlScheme(), ControlSchemeLegacy);
}

namespace {

/// The window as the tutorial leaves it.
struct TWindowAtTheTutorialsEnd
{
    // Becomes part of the test's name through the generator below, so letters and digits only.
    const char *m_Name;
    QRect m_Geometry;
    bool m_Maximized;
};

// Inherits SetUp and so starts from the same user file, with a map height of 500 and a lower pane
// of 243.
class TClientOptionsModeSwitcherWindowTest : public TClientOptionsModeSwitcherTest,
                                             public ::testing::WithParamInterface<TWindowAtTheTutorialsEnd>
{
};

} // namespace

// The user's split was stored with the window of 800 x 600: the lower pane the user chose comes
// back as it is, whatever the tutorial did to the window (a maximised window keeps the geometry
// of its normal state, which says nothing of the split it shows), and the view gives the map
// the rest.
TEST_P(TClientOptionsModeSwitcherWindowTest, theUsersSplitShouldComeBackAsStoredWhateverTheWindow)
{
    const TWindowAtTheTutorialsEnd &window = GetParam();
    m_pSwitcher->switchMode(ClientOptionsModeTutorial);
    // Changes a copy and hands it back, which stands in for the user resizing the window during
    // the tutorial.
    TGameWindowOptions options = m_pOptions->getGameWindowOptions();
    options.m_ClientWindowGeometry = window.m_Geometry;
    options.m_ClientWindowIsMaximized = window.m_Maximized;
    m_pOptions->setGameWindowOptions(options);

    m_pSwitcher->switchMode(ClientOptionsModeNormal);
    // Looks at the document a save would produce, so the check covers what would reach the file
    // next.
    const QJsonObject split = m_pOptions->writeToJsonDocument().object().value("gameWindowOptions").toObject();
    // The fallback of -1 makes a missing member fail visibly instead of passing for a zero height.
    EXPECT_EQ(split.value("lowerPaneHeight").toInt(-1), 243);
    EXPECT_EQ(split.value("mapWindowHeight").toInt(-1), 500);
    EXPECT_EQ(m_pOptions->getGameWindowOptions().m_ClientWindowGeometry, window.m_Geometry);
}

// "Lower" is the telling case: the window is 480 high, less than the stored map height of 500, and
// both stored heights still have to come back unscaled.
INSTANTIATE_TEST_SUITE_P(
    Windows, TClientOptionsModeSwitcherWindowTest,
    ::testing::Values(TWindowAtTheTutorialsEnd{"Taller", QRect(40, 50, 1200, 900), false},
                      TWindowAtTheTutorialsEnd{"Lower", QRect(40, 50, 800, 480), false},
                      TWindowAtTheTutorialsEnd{"Maximised", QRect(40, 50, 1200, 900), true}),
    [](const ::testing::TestParamInfo<TWindowAtTheTutorialsEnd> &info) { return std::string(info.param.m_Name); });
