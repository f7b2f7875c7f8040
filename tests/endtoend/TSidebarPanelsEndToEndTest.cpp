#include <algorithm>
#include <iostream>
#include <gtest/gtest.h>
#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QSet>
#include "LocalWorldPlayer.h"
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TTestGameServer.h"

using namespace velmo;
using endtoend::TScreenAnalysis;
using endtoend::StartUpMs;
using endtoend::StepMs;
using testsupport::waitUntil;
using tools::TLocalWorld;

namespace {


/// The fixed panels of the first sidebar, dragged by the player in the real client program: the
/// order they are left in is what the next start of the program shows.
class TSidebarPanelsEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(VELMO_GRAPHICS_PACK_FILE), PackRoot));
        m_BarColours = barColours();
        m_World.setAmbientActivity(false);
    }

    void TearDown() override
    {
        if (HasFailure()) {
            m_Client.saveScreenshot(QStringLiteral("panels-failure"));
            std::cerr << "client output:\n" << m_Client.readLog().toStdString() << std::endl;
        }
        QResource::unregisterResource(QStringLiteral(VELMO_GRAPHICS_PACK_FILE), PackRoot);
    }


    /// The colours of the picture the graphics pack gives the hit-point and mana bars, along
    /// its left edge inside its outline, where no label is drawn.
    static QSet<QRgb> barColours()
    {
        const QImage bar(QStringLiteral(":") + PackRoot +
                         QStringLiteral("/images/hitpoints-manapoints-bar-border.png"));
        QSet<QRgb> colours;
        for (int y = 1; y < bar.height() - 1; ++y) {
            colours.insert(bar.pixel(1, y) | 0xff000000U);
        }
        return colours;
    }

    /// The hit-point bar and the mana bar below it, in the sidebars' side of the window: the two
    /// groups of the bars' colours as wide as a bar. Empty unless both are seen.
    QVector<QRect> bars(const TScreenAnalysis &screen) const
    {
        const QImage &image = screen.image();
        const QRect sidebars(image.width() * 3 / 4, 0, image.width() / 4, image.height());
        QVector<QRect> found =
            screen.groups(sidebars, [this](QRgb pixel) { return m_BarColours.contains(pixel | 0xff000000U); });
        found.erase(std::remove_if(found.begin(), found.end(), [](const QRect &box) { return box.width() < 60; }),
                    found.end());
        return found.size() == 2 ? found : QVector<QRect>{};
    }

    /// Waits until both bars are drawn and stay where they are for a moment; their box, or an
    /// empty one.
    QRect waitForSettledBars()
    {
        return m_Client
            .settled(
                [this](const QImage &window) -> std::optional<QRect> {
                    const QVector<QRect> seen = bars(TScreenAnalysis(window));
                    return seen.isEmpty() ? std::nullopt : std::optional<QRect>(seen.first().united(seen.last()));
                },
                StartUpMs)
            .value_or(QRect());
    }

    /// Starts the program in its base folder (again) and logs the character in from the login
    /// form and the character list; the box of the hit-point and mana bars on the game screen.
    QRect startAndLogIn()
    {
        if (!m_Client.start(m_World.configIni()) || !m_Client.waitForWindow(StartUpMs)) {
            ADD_FAILURE() << "the client shows no window";
            return {};
        }
        // The login form takes keys once its fields are drawn; a name the program remembers is
        // typed over.
        const int loginsBefore = m_World.loginService().requests().size();
        if (!waitUntil([&] { return m_Client.windowTitle().startsWith(QStringLiteral("Velmo")); }, StartUpMs) ||
            !waitForSettledScreen()) {
            ADD_FAILURE() << "no start screen";
            return {};
        }
        const bool typed = m_Client.keyClick(QStringLiteral("ctrl+a")) &&
                           m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)) &&
                           m_Client.keyClick(QStringLiteral("Tab")) && m_Client.keyClick(QStringLiteral("ctrl+a")) &&
                           m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)) &&
                           m_Client.keyClick(QStringLiteral("Return"));
        if (!typed ||
            !waitUntil([&] { return m_World.loginService().requests().size() == loginsBefore + 1; }, StartUpMs)) {
            ADD_FAILURE() << "the login service heard nothing";
            return {};
        }
        // In the character list the first letter picks the character; the box that asks to wait
        // while the login service answers holds still too, and is not the list.
        if (!endtoend::waitForCharacterList(m_Client)) {
            ADD_FAILURE() << "no character list";
            return {};
        }
        const int connectionsBefore = m_World.gameServer().connectionCount();
        const bool picked =
            m_Client.keyClick(QStringLiteral("w")) && m_Client.keyClick(QStringLiteral("Return")) &&
            waitUntil([&] { return m_World.gameServer().connectionCount() > connectionsBefore; }, StepMs);
        if (!picked ||
            !waitUntil([&] { return m_Client.windowTitle() == QStringLiteral("Velmo - Wanderer"); }, StartUpMs)) {
            ADD_FAILURE() << "the character is not logged in: " << m_Client.windowTitle().toStdString();
            return {};
        }
        return waitForSettledBars();
    }

    bool waitForSettledScreen() { return m_Client.settledScreen(StartUpMs).has_value(); }

    /// The panel order in the program's options file.
    QStringList storedPanelOrder() const
    {
        const QJsonObject options =
            QJsonDocument::fromJson(m_Client.readFile(QStringLiteral("conf/clientoptions.json"))).object();
        QStringList order;
        for (const QJsonValue &panel : options.value(QStringLiteral("sidebarPanelsMangerOptions"))
                                           .toObject()
                                           .value(QStringLiteral("panelsOrder"))
                                           .toArray()) {
            order << panel.toString();
        }
        return order;
    }

    static inline const QString PackRoot = QStringLiteral("/endtoendpack");
    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
    QSet<QRgb> m_BarColours;
};

TEST_F(TSidebarPanelsEndToEndTest, APanelDraggedAboveItsNeighbourStaysThereAfterARestart)
{
    ASSERT_FALSE(m_BarColours.isEmpty()) << "the graphics pack has no bar picture";
    const QRect before = startAndLogIn();
    ASSERT_TRUE(before.isValid()) << "no hit-point and mana bars in the sidebar";
    m_Client.saveScreenshot(QStringLiteral("panels-before-drag"));

    // The minimap and the inventory stand above the bars' panel. Its top, lifted by half its
    // distance from the top of the pane, passes the middle of the inventory but not the
    // minimap's, whatever their heights: the panel takes the inventory's place.
    const QPoint grip = before.center();
    ASSERT_TRUE(m_Client.dragThrough(grip, grip - QPoint(0, before.top() / 2)));
    QRect after;
    ASSERT_TRUE(waitUntil(
        [&] {
            after = waitForSettledBars();
            return after.isValid() && after.top() < before.top() * 3 / 4;
        },
        StepMs))
        << "the panel did not move up: the bars are at " << after.top() << ", were at " << before.top();
    EXPECT_GT(after.top(), before.top() / 4) << "the panel passed the minimap too";
    m_Client.saveScreenshot(QStringLiteral("panels-after-drag"));

    // Exit from the window's close question; the program keeps the order in its options.
    ASSERT_TRUE(m_Client.requestClose());
    ASSERT_TRUE(waitForSettledScreen());
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("e")));
    ASSERT_TRUE(m_Client.waitForExit(StartUpMs)) << "the client does not exit";
    EXPECT_EQ(storedPanelOrder(), QStringList({QStringLiteral("minimap"), QStringLiteral("hitpointManabar"),
                                               QStringLiteral("inventoryStatus"), QStringLiteral("buttons")}));

    // Started again, the program shows the panels in the dragged order.
    const QRect restarted = startAndLogIn();
    m_Client.saveScreenshot(QStringLiteral("panels-after-restart"));
    ASSERT_TRUE(restarted.isValid()) << "no hit-point and mana bars after the restart";
    EXPECT_NEAR(restarted.top(), after.top(), 2);
}

} // namespace
