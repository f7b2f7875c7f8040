#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegion>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include "BasicRenderLoop.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/TGeneratedAssets.h"
#include "support/TFullMapReplay.h"
#include "support/TReplayTestSession.h"
#include "assets/TAssetHandler.h"
#include "assets/TContentCatalog.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "qmlcomponents/TLightmapPaintedItem.h"
#include "config/TClientOptions.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TLightMap.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::worldmap {
namespace {
using TMap = testsupport::TFullMapReplay;

/// A session of the replay kind fed with the server's map, player and ambient light, shown by
/// the map window pane that its controller updates once a prepared frame, as in the client.
/// The map is shown at its own size and unlit, unless a test asks for light or scaling.
class WorldMapOnScreenTest : public ::testing::Test
{
protected:
    WorldMapOnScreenTest()
    {
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                   &m_Provider);
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        m_pPane.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_NE(m_pPane, nullptr) << component.errorString().toStdString();
        m_pPane->setParentItem(m_Window.contentItem());
        m_pPane->setWidth(490);
        // Room for the stretched map of a test; a shown window is not resized.
        m_Window.resize(820, 600);
        m_Window.setColor(Qt::black);
        m_Window.show();
        setGraphics(false, true);
        m_pController = std::make_unique<gamewindow::TMapWindowController>(&m_Engine, m_pPane.get(), m_pOptions,
                                                                           nullptr, nullptr);
        m_pItem = m_pPane->findChild<TWorldMapQuickItem *>(QStringLiteral("worldmap"));
        TMap::play(*m_pSession);
        m_pController->connectToGameSession(m_pSession);
    }
    ~WorldMapOnScreenTest() override
    {
        m_pController.reset();
        m_pPane.reset();
    }

    void setGraphics(bool LightEffects, bool FixedSize)
    {
        config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
        graphics.m_LightEffects = LightEffects;
        graphics.m_GameWindowFixedSize = FixedSize;
        m_pOptions->setGraphicsOptions(graphics);
    }
    /// Frames until every sprite's sheet is decompressed and the picture stops changing.
    QImage showFrames()
    {
        QImage frame;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
            m_pController->updateBeforeRenderFrame();
            const std::size_t nodes = m_pItem->cachedNodeCount();
            frame = m_Window.grabWindow();
            return nodes > 0 && nodes == m_pSession->getWorldMapRenderProvider()->getDrawCommands()->size();
        }, 15000));
        return frame;
    }
    /// The colour in the middle of the field's sprite on screen, where the pane draws the map
    /// item's pixel; the centre field (100, 100) is the item's pixel (224, 160).
    QColor onScreen(const QImage &Frame, qint32 X, qint32 Y) const
    {
        const QPointF point = m_pItem->mapToScene(QPointF((X - 93) * 32 + 16, (Y - 95) * 32 + 16));
        return Frame.pixelColor(qRound(point.x()), qRound(point.y()));
    }

    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    renderer::TAppearanceInstanceSpriteInfoTextureProvider m_Provider{
        &m_Window, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(testsupport::loadGeneratedSpritesheets())};
    testsupport::TReplayTestSessionMaker m_Maker;
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession = m_Maker.makeSession();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::unique_ptr<QQuickItem> m_pPane;
    std::unique_ptr<gamewindow::TMapWindowController> m_pController;
    TWorldMapQuickItem *m_pItem = nullptr;
};

TEST_F(WorldMapOnScreenTest, mapFromTheServerShouldBeDrawnAroundThePlayerWithItsLight)
{
    ASSERT_FALSE(m_pSession->getPlayerCreature().expired());
    const QImage frame = showFrames();
    ASSERT_FALSE(frame.isNull());
    const QColor ground = onScreen(frame, 95, 97);
    EXPECT_NE(ground, QColor(Qt::black)) << "the ground is drawn";
    // Every ground field looks the same; the player and the torch stand out on theirs.
    EXPECT_EQ(onScreen(frame, 106, 104), ground);
    EXPECT_EQ(onScreen(frame, 93, 95), ground) << "the top-left field of the view";
    EXPECT_NE(onScreen(frame, 100, 100), ground) << "the player";
    EXPECT_NE(onScreen(frame, 103, 100), ground) << "the torch";

    // The server's ambient light and the torch decide the light map.
    EXPECT_EQ(m_pSession->getAmbientLightStorage()->getAmbientLight().m_Intensity, 40u);
    const auto pProvider = m_pSession->getWorldMapRenderProvider();
    if (!pProvider->getLightMap()) {
        EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
        EXPECT_EQ(pProvider->getLightnessAtField({103, 100, 7}), 255);
        return;
    }
    EXPECT_GT(pProvider->getLightnessAtField({103, 100, 7}), pProvider->getLightnessAtField({94, 96, 7}));
    EXPECT_GE(pProvider->getLightnessAtField({100, 100, 7}), pProvider->getLightnessAtField({94, 96, 7}))
        << "the player's own light";
}

TEST_F(WorldMapOnScreenTest, highlightedPlayerShouldBeDrawnTintedAndPlainAgainAfterwards)
{
    const QImage plain = showFrames();
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_TRUE(pPlayer);
    m_pSession->getWorldMapRenderProvider()->setHighlightedAppearanceInstance(pPlayer->getPlaceholderInstance());
    const QImage highlighted = showFrames();
    // The player's outfit takes the highlight; the ground around keeps its colour.
    EXPECT_NE(onScreen(highlighted, 100, 100), onScreen(plain, 100, 100));
    EXPECT_EQ(onScreen(highlighted, 95, 97), onScreen(plain, 95, 97));
    m_pSession->getWorldMapRenderProvider()->setHighlightedAppearanceInstance(nullptr);
    EXPECT_EQ(onScreen(showFrames(), 100, 100), onScreen(plain, 100, 100));
}

/// At its own size (true) or stretched (false).
class WorldMapLightOnScreenTest : public WorldMapOnScreenTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(WorldMapLightOnScreenTest, mapIsMultipliedWithTheLightMapWhereTheRendererHasShaders)
{
    const bool fixedSize = GetParam();
    m_pPane->setWidth(820);
    m_pPane->setHeight(fixedSize ? 362 : 600);
    setGraphics(false, fixedSize);
    const QImage unlit = showFrames();
    setGraphics(true, fixedSize);
    const QImage lit = showFrames();
    if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
        const QString size = fixedSize ? QStringLiteral("unscaled") : QStringLiteral("stretched");
        unlit.save(QStringLiteral("%1/map-window-pane-%2-unlit.png").arg(folder, size));
        lit.save(QStringLiteral("%1/map-window-pane-%2-lit.png").arg(folder, size));
    }
    EXPECT_FLOAT_EQ(m_pSession->getWorldMapCamera()->getScaleFactor(), fixedSize ? 1.0f : 590.0f / 352.0f);
    const QColor ground = onScreen(lit, 95, 97);
    EXPECT_NE(ground, QColor(Qt::black)) << "the map fills the pane";
    EXPECT_NE(onScreen(lit, 100, 100), ground) << "the player";
    if (!m_pController->useLightMap()) {
        EXPECT_EQ(onScreen(lit, 95, 97), onScreen(unlit, 95, 97)) << "the software renderer draws no light";
        return;
    }
    EXPECT_LT(onScreen(lit, 95, 97).lightness(), onScreen(unlit, 95, 97).lightness()) << "far from the torch it is darker";
    EXPECT_GT(onScreen(lit, 104, 101).lightness(), onScreen(lit, 95, 97).lightness()) << "the torch lights the ground";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorldMapLightOnScreenTest, ::testing::Values(true, false));

/// Where the creature HUDs draw: the scene rectangles of the items with contents in them.
QRegion creatureHUDArea(const QQuickItem &Overlay)
{
    QRegion area;
    std::function<void(const QQuickItem &)> add = [&](const QQuickItem &Item) {
        if (!Item.isVisible())
            return;
        if (Item.flags().testFlag(QQuickItem::ItemHasContents))
            area += Item.mapRectToScene(Item.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        for (const QQuickItem *pChild : Item.childItems())
            add(*pChild);
    };
    for (const QQuickItem *pHUD : Overlay.childItems()) {
        if (pHUD->property("creatureHUDInfo").isValid())
            add(*pHUD);
    }
    return area;
}

/// The pixels of the map window outside the HUDs where the two pictures differ by more than the
/// painter's rounding of an edge's coverage (two levels of a colour channel).
QStringList mapPixelsBesideTheHUDsThatDiffer(const QImage &WithHUDs, const QImage &WithoutHUDs, const QRect &MapWindow,
                                             const QRegion &HUDs)
{
    QStringList differing;
    for (qint32 y = MapWindow.top(); y <= MapWindow.bottom(); ++y) {
        for (qint32 x = MapWindow.left(); x <= MapWindow.right(); ++x) {
            const QColor with = WithHUDs.pixelColor(x, y);
            const QColor without = WithoutHUDs.pixelColor(x, y);
            if (!HUDs.contains(QPoint(x, y)) &&
                (qAbs(with.red() - without.red()) > 2 || qAbs(with.green() - without.green()) > 2 ||
                 qAbs(with.blue() - without.blue()) > 2)) {
                differing << QStringLiteral("(%1, %2) %3 instead of %4").arg(x).arg(y).arg(with.name(), without.name());
            }
        }
    }
    return differing;
}

// Stretched by a factor that puts the fields' edges between pixels, the map is painted by Qt's
// software renderer sprite by sprite, each clipped to what it has to repaint; the health bars
// of the creature HUDs are opaque and cut holes into that. The map around a creature must
// look the same with its HUD over it as without: no line along a field beside or above it,
// wherever it walks.
TEST_F(WorldMapOnScreenTest, stretchedMapShowsNoLineBesideACreatureAndItsHUDWhereverItWalks)
{
    namespace proto = protobuf::protocol;
    constexpr quint32 SlimeId = 30;
    m_pPane->setWidth(820);
    m_pPane->setHeight(600);
    setGraphics(false, false);
    // As the server's login answer sets them, so that the slime's steps have a duration.
    m_pSession->getCreatureMovementSpeedCalculator()->setFormula(0.0, 1.0, 1000.0);
    m_pSession->getCreatureMovementSpeedCalculator()->setBeatDuration(50);
    m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        TMap::message<proto::GameserverMessageCreateOnMap>([](proto::GameserverMessageCreateOnMap &Create) {
            Create.mutable_position()->set_x(97);
            Create.mutable_position()->set_y(98);
            Create.mutable_position()->set_z(7);
            Create.set_stack_position(1);
            auto *pSlime = Create.mutable_object()->MutableExtension(proto::CreatureData::creature_data);
            pSlime->set_creature_id(SlimeId);
            pSlime->set_creature_type(proto::ECreatureType_1);
            pSlime->set_name("Slime");
            pSlime->set_health_percent(100);
            pSlime->set_speed(220);
            pSlime->mutable_outfit()->set_outfit_type_id(TMap::CreatureOutfit);
        }));
    const auto pSlime = m_pSession->getCreatureStorage()->getCreature(SlimeId);
    ASSERT_TRUE(pSlime);
    showFrames();
    auto *pMapWindow = m_pPane->findChild<QQuickItem *>(QStringLiteral("mapWindow"));
    auto *pHUDs = m_pPane->findChild<QQuickItem *>(QStringLiteral("worldmapCreatureHUDOverlay"));
    const QRect mapWindow = pMapWindow->mapRectToScene(pMapWindow->boundingRect()).toAlignedRect();

    const QPoint steps[] = {{98, 99}, {99, 98}, {98, 97}, {97, 98}};
    for (const QPoint &step : steps) {
        m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
            TMap::message<proto::GameserverMessageMoveCreature>([&](proto::GameserverMessageMoveCreature &Move) {
                Move.set_creature_id(SlimeId);
                Move.mutable_to_position()->set_x(step.x());
                Move.mutable_to_position()->set_y(step.y());
                Move.mutable_to_position()->set_z(7);
            }));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
            return pSlime->isMovementFinished();
        }, 15000));
        m_pController->updateBeforeRenderFrame();
        const QImage withHUDs = m_Window.grabWindow();
        const QRegion hudArea = creatureHUDArea(*pHUDs);
        ASSERT_FALSE(hudArea.isEmpty());
        pHUDs->setVisible(false);
        m_pItem->update();
        const QImage withoutHUDs = m_Window.grabWindow();
        pHUDs->setVisible(true);
        const QStringList differing = mapPixelsBesideTheHUDsThatDiffer(withHUDs, withoutHUDs, mapWindow, hudArea);
        EXPECT_TRUE(differing.isEmpty()) << "slime on " << step.x() << ", " << step.y() << ": " << differing.size()
                                         << " pixels, " << differing.mid(0, 6).join(QStringLiteral("; ")).toStdString();
    }
}

// The game screen belongs to the window: closing the window takes the pane with it after the
// window's scene graph and its texture atlas are gone. The sprites the map drew must not be
// handed back to that atlas afterwards.
TEST(WorldMapWindowClosingTest, aWindowClosedWithTheMapDrawnLeavesNoSpriteForItsGoneAtlas)
{
    QQmlEngine engine;
    auto *pWindow = new QQuickWindow;
    auto pProvider = std::make_unique<renderer::TAppearanceInstanceSpriteInfoTextureProvider>(
        pWindow, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(testsupport::loadGeneratedSpritesheets()));
    engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                             pProvider.get());
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    auto *pPane = qobject_cast<QQuickItem *>(component.create());
    ASSERT_NE(pPane, nullptr) << component.errorString().toStdString();
    pPane->setParentItem(pWindow->contentItem());
    pPane->setParent(pWindow->contentItem());
    pPane->setWidth(490);
    pWindow->resize(490, 362);
    pWindow->show();
    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    auto pController = std::make_unique<gamewindow::TMapWindowController>(&engine, pPane, pOptions, nullptr, nullptr);
    testsupport::TReplayTestSessionMaker maker;
    auto pSession = maker.makeSession();
    TMap::play(*pSession);
    pController->connectToGameSession(pSession);
    auto *pItem = pPane->findChild<TWorldMapQuickItem *>(QStringLiteral("worldmap"));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        pController->updateBeforeRenderFrame();
        pWindow->grabWindow();
        return pItem->cachedNodeCount() > 0;
    }, 15000));

    QPointer<QSGTexture> pTexture;
    for (const TSpriteDrawCommand &command : *pSession->getWorldMapRenderProvider()->getDrawCommands()) {
        if (QSGSimpleTextureNode *pNode = pItem->cachedNode(command)) {
            pTexture = pNode->texture();
            break;
        }
    }
    ASSERT_TRUE(pTexture);
    std::size_t nodesWhenTheSceneGraphWent = std::numeric_limits<std::size_t>::max();
    QObject::connect(
        pWindow, &QQuickWindow::sceneGraphInvalidated, pItem,
        [&] { nodesWhenTheSceneGraphWent = pItem->cachedNodeCount(); }, Qt::DirectConnection);

    // As the client closes: its controllers and sprite provider go first, then the window.
    pController.reset();
    pProvider.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete pWindow;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nodesWhenTheSceneGraphWent, 0u) << "the sprites were let go before the atlas";
    EXPECT_TRUE(pTexture.isNull()) << "the sprite's texture was released";
}

} // namespace
} // namespace velmo::worldmap
