/*
 * Checks how creature entries in a session become HUD items over the map pane, and which values
 * those items read. The overlay tests fill the HUD list of a session double, refresh the overlay
 * controller and read the resulting items back, with a fixed camera turning fields into overlay
 * pixels. An item may need several refreshes before it exists, so tests that inspect items wait
 * for them, while tests that only count controllers refresh once. The remaining tests hand a
 * render info straight to the object QML reads, without window or session, and check its colours,
 * fractions, icon sources and change signals.
 */
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include "BasicRenderLoop.h"
#include "support/TEventLoop.h"
#include "support/TOverlayInWindow.h"
#include "support/TCreatureHUDSessionDouble.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TCreatureHUDQmlRenderInfo.h"
#include "renderer/TWorldMapCamera.h"

namespace velmo::worldmap {
namespace {

using THUDSession = testsupport::TCreatureHUDSessionDouble;

// Builds a list entry whose health of 50 and visible bar give tests a known starting state.
// Positions count 32 steps to a field, so field 101 becomes 3232, and the floor is fixed at 7.
TCreatureHUDRenderInfo hudOf(quint32 Id, qint32 FieldX, qint32 FieldY, bool Own = false)
{
    TCreatureHUDRenderInfo info;
    info.m_CreatureId = Id;
    info.m_Name = QStringLiteral("Creature %1").arg(Id);
    info.m_Position = TWorldMapSubfieldCoordinate(FieldX * 32, FieldY * 32, 7);
    info.m_HealthPercent = 50;
    info.m_ShowHealthBar = true;
    info.m_OwnCharacter = Own;
    return info;
}

/// The map pane's HUD overlay in a shown 480 x 352 window; the camera puts map pixel
/// (3424, 3424), field (100, 100, 7), at overlay pixel (224, 160).
class TCreatureHUDOverlayTest : public ::testing::Test
{
protected:
    TCreatureHUDOverlayTest()
    {
        // Overlay pixels are map pixels minus this view position: 3424 - 3200 = 224 across and
        // 3424 - 3264 = 160 down.
        m_pSession->m_pCamera->setViewPosition(3200, 3264);
        m_pSession->m_pCamera->updateMatrices();
        m_pController = std::make_unique<TCreatureHUDOverlayController>(m_pOverlay);
        m_pController->setGameSession(m_pSession);
    }

    /// Refreshes frame by frame until every listed creature's item exists.
    bool refreshUntilShown()
    {
        // Each poll refreshes again, because one refresh need not leave every controller with an
        // item. With no controllers the loop finds nothing missing, so an empty list counts as
        // shown.
        return testsupport::waitUntil([this] {
            m_pController->refreshCreatureHUDs();
            for (const auto &pController : m_pController->getControllers()) {
                if (!pController->getItem())
                    return false;
            }
            return true;
        });
    }
    QQuickItem *itemOf(quint32 Id) const
    {
        // An id without a controller yields a null pointer here, so callers get nullptr both for
        // an unknown creature and for one whose item does not exist yet.
        const auto pController = m_pController->getControllers().value(Id);
        return pController ? pController->getItem() : nullptr;
    }

    // Declaration order matters: the overlay pointer is taken from the screen, and the controller
    // comes last so that it is destroyed first, while the overlay and the session still exist.
    testsupport::TOverlayInWindow m_Screen;
    QQuickItem *const m_pOverlay = m_Screen.m_pOverlay.get();
    std::shared_ptr<THUDSession> m_pSession = std::make_shared<THUDSession>();
    std::unique_ptr<TCreatureHUDOverlayController> m_pController;
};

TEST_F(TCreatureHUDOverlayTest, listedCreatureShouldGetAnItemOverItsFieldFedByItsRenderInfo)
{
    m_pSession->m_pHuds->m_Huds = {hudOf(7, 100, 100), hudOf(1, 101, 100, true)};

    ASSERT_TRUE(refreshUntilShown());
    QQuickItem *pRat = itemOf(7);
    QQuickItem *pOwn = itemOf(1);
    EXPECT_EQ(pRat->parentItem(), m_pOverlay);
    EXPECT_EQ(pRat->position(), QPointF(224, 160));
    // One field further right is 32 pixels at scale 1: 224 + 32 = 256.
    EXPECT_EQ(pOwn->position(), QPointF(256, 160));
    EXPECT_EQ(pRat->z(), 0);
    // The own character's HUD is stacked above the others, which stay at z 0.
    EXPECT_EQ(pOwn->z(), 9999);
    EXPECT_EQ(pRat->property("creatureName").toString(), QStringLiteral("Creature 7"));
    EXPECT_DOUBLE_EQ(pRat->property("healthPercent").toDouble(), 0.5);

    // The entry changes in place under the same id. The item fetched earlier must show the new
    // name after a single refresh, so the item is kept and updated, not replaced.
    m_pSession->m_pHuds->m_Huds[0].m_Name = QStringLiteral("Cave Rat");
    m_pController->refreshCreatureHUDs();
    EXPECT_EQ(pRat->property("creatureName").toString(), QStringLiteral("Cave Rat"));
}

TEST_F(TCreatureHUDOverlayTest, creatureLeavingShouldLoseItsItemAndGetANewOneOnReturn)
{
    m_pSession->m_pHuds->m_Huds = {hudOf(7, 100, 100)};
    ASSERT_TRUE(refreshUntilShown());
    // QPointer turns null when the item is destroyed, which lets the test tell a hidden item from
    // a deleted one.
    QPointer<QQuickItem> pFirst = itemOf(7);

    m_pSession->m_pHuds->m_Huds.clear();
    m_pController->refreshCreatureHUDs();
    EXPECT_TRUE(m_pController->getControllers().isEmpty());
    // The controller is dropped at once but the item outlives the refresh: it is hidden first and
    // deleted later, while waitUntil is polling. The assertion also guards the dereference that
    // follows.
    ASSERT_TRUE(pFirst);
    EXPECT_FALSE(pFirst->isVisible());
    EXPECT_TRUE(testsupport::waitUntil([&] { return pFirst.isNull(); }));

    m_pSession->m_pHuds->m_Huds = {hudOf(7, 100, 100)};
    ASSERT_TRUE(refreshUntilShown());
    EXPECT_TRUE(itemOf(7)->isVisible());
}

TEST_F(TCreatureHUDOverlayTest, zoomShouldReachTheItemAndPlaceItOnTheScaledField)
{
    // Doubling the scale doubles the overlay position, (224, 160) to (448, 320). The 32-pixel item
    // in a 64-pixel field then has (64 - 32) / 2 = 16 pixels to its left.
    m_pSession->m_pCamera->setScaleFactor(2);
    m_pSession->m_pHuds->m_Huds = {hudOf(7, 100, 100)};
    ASSERT_TRUE(refreshUntilShown());
    QQuickItem *pItem = itemOf(7);
    // The field is 64 pixels wide at (448, 320); the 32-pixel item is centred on it.
    EXPECT_EQ(pItem->position(), QPointF(448 + 16, 320));
    EXPECT_DOUBLE_EQ(pItem->property("scaleFactor").toDouble(), 2.0);
}

TEST_F(TCreatureHUDOverlayTest, sessionGoneShouldRemoveEveryHud)
{
    m_pSession->m_pHuds->m_Huds = {hudOf(7, 100, 100), hudOf(8, 102, 101)};
    // One refresh is enough here because only controllers are counted, and these are present
    // before their items need to be.
    m_pController->refreshCreatureHUDs();
    EXPECT_EQ(m_pController->getControllers().size(), 2);

    // Taking the session away must empty the list by itself; no refresh follows.
    m_pController->setGameSession(nullptr);
    EXPECT_TRUE(m_pController->getControllers().isEmpty());
}

/// Colours and icons that one HUD item reads.
struct TColourCase
{
    const char *m_Label;
    quint8 m_Health;
    bool m_ShowHealthBar;
    bool m_Covered;
    quint8 m_Light;
    QColor m_Expected;
};
// GoogleTest finds this overload through the type's namespace and prints the label for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const TColourCase &Case, std::ostream *pOut)
{
    *pOut << Case.m_Label;
}
class TCreatureHUDQmlRenderInfoColourTest : public ::testing::TestWithParam<TColourCase>
{
};
TEST_P(TCreatureHUDQmlRenderInfoColourTest, healthColourShouldFollowHealthRoofAndLight)
{
    TCreatureHUDRenderInfo info;
    info.m_HealthPercent = GetParam().m_Health;
    info.m_ShowHealthBar = GetParam().m_ShowHealthBar;
    info.m_Covered = GetParam().m_Covered;
    info.m_LightLevel = GetParam().m_Light;
    TCreatureHUDQmlRenderInfo qmlInfo;
    qmlInfo.setRenderInfo(info);
    EXPECT_EQ(qmlInfo.healthColor(), GetParam().m_Expected);
}
// Light scales each channel out of 255: at 102, 192 * 102 / 255 = 76.8, which is expected as 76,
// so the fraction is cut off and not rounded. A roof gives grey even at health 3, a hidden bar
// gives the full-health green, and health 200 looks like 100.
INSTANTIATE_TEST_SUITE_P(
    Colours, TCreatureHUDQmlRenderInfoColourTest,
    ::testing::Values(TColourCase{"full health", 100, true, false, 255, QColor(0, 192, 0)},
                      TColourCase{"half health", 50, true, false, 255, QColor(192, 192, 0)},
                      TColourCase{"bar off looks healthy", 3, false, false, 255, QColor(0, 192, 0)},
                      TColourCase{"under a roof", 3, true, true, 255, QColor(192, 192, 192)},
                      TColourCase{"in darkness", 100, true, false, 0, QColor(0, 0, 0)},
                      TColourCase{"own character's least light", 50, true, false, 102, QColor(76, 76, 0)},
                      TColourCase{"health beyond 100", 200, true, false, 255, QColor(0, 192, 0)}));

TEST(TCreatureHUDQmlRenderInfoTest, fractionsFromTheServerShouldStayWithinZeroAndOne)
{
    TCreatureHUDQmlRenderInfo qmlInfo;
    // Before the first render info arrives the bar reads as full, not empty.
    EXPECT_DOUBLE_EQ(qmlInfo.healthPercent(), 1.0) << "nothing received yet";
    TCreatureHUDRenderInfo info;
    // Despite the name, the property is a fraction: 150 is capped to 1.0, and 37 below becomes
    // 0.37.
    info.m_HealthPercent = 150;
    info.m_ManaPercent = 0;
    qmlInfo.setRenderInfo(info);
    EXPECT_DOUBLE_EQ(qmlInfo.healthPercent(), 1.0);
    EXPECT_DOUBLE_EQ(qmlInfo.manaPercent(), 0.0);
    info.m_HealthPercent = 37;
    qmlInfo.setRenderInfo(info);
    EXPECT_DOUBLE_EQ(qmlInfo.healthPercent(), 0.37);
}

TEST(TCreatureHUDQmlRenderInfoTest, iconsShouldBeImageSourcesOfTheFlagsThatAreSet)
{
    TCreatureHUDRenderInfo info;
    // Image numbers are one less than the flag value, so party flag 3 reads image 2 and skull 1
    // reads image 0. Flags left unset add no entry to either list.
    info.m_Icons[TCreatureHUDRenderInfo::PartyFlag] = 3;
    info.m_Icons[TCreatureHUDRenderInfo::Skull] = 1;
    info.m_Icons[TCreatureHUDRenderInfo::GuildFlag] = 2;
    info.m_Icons[TCreatureHUDRenderInfo::Riskiness] = 1;
    TCreatureHUDQmlRenderInfo qmlInfo;
    qmlInfo.setRenderInfo(info);
    EXPECT_EQ(qmlInfo.horizontalCreatureIcons(),
              QStringList({QStringLiteral("image://creaturestateflags-party/2"),
                           QStringLiteral("image://creaturestateflags-playerkiller/0")}));
    EXPECT_EQ(qmlInfo.verticalCreatureIcons(), QStringList({QStringLiteral("image://creaturestateflags-guild/1"),
                                                            QStringLiteral("image://creaturestateflags-riskiness/0")}));

    // The party flag and skull are still set, yet the speech icon stands alone in the horizontal
    // list while it is present.
    info.m_Icons[TCreatureHUDRenderInfo::Speech] = 4;
    qmlInfo.setRenderInfo(info);
    EXPECT_EQ(qmlInfo.horizontalCreatureIcons(), QStringList{QStringLiteral("image://creaturestateflags-speech/3")});
}

TEST(TCreatureHUDQmlRenderInfoTest, setRenderInfoShouldSignalOnlyWhatChanged)
{
    TCreatureHUDQmlRenderInfo qmlInfo;
    TCreatureHUDRenderInfo info;
    // This first call sets the baseline before the spies attach, so differences from the initial
    // state are not counted.
    qmlInfo.setRenderInfo(info);
    QSignalSpy names(&qmlInfo, &TCreatureHUDQmlRenderInfo::nameChanged);
    QSignalSpy health(&qmlInfo, &TCreatureHUDQmlRenderInfo::healthPercentChanged);
    QSignalSpy colour(&qmlInfo, &TCreatureHUDQmlRenderInfo::healthColorChanged);
    QSignalSpy icons(&qmlInfo, &TCreatureHUDQmlRenderInfo::verticalCreatureIconsChanged);

    // The light level and then the health bar each change the colour once, and the identical third
    // call adds nothing, hence a count of 2. Showing the bar leaves the health fraction itself
    // unchanged.
    info.m_LightLevel = 10;
    qmlInfo.setRenderInfo(info);
    info.m_ShowHealthBar = true;
    qmlInfo.setRenderInfo(info);
    qmlInfo.setRenderInfo(info);

    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(health.count(), 0);
    EXPECT_EQ(colour.count(), 2);
    EXPECT_EQ(icons.count(), 0);
}

} // namespace
} // namespace velmo::worldmap
