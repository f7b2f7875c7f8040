/*
 * Checks where the numbers in an effect storage are drawn and how long their text textures live,
 * by painting a real window. Each test adds numbers to the storage, and the render provider in the
 * session double hands them to the overlay. A recording subclass then copies the painted nodes
 * into members that the assertions read. Nothing is drawn until a session is set, and a number's
 * age changes only when a test advances the storage.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QQuickView>
#include <QTest>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSignalSpy>
#include "support/TEventLoop.h"
#include "support/TManualClock.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "chat/TFontMetricsHelper.h"
#include "chat/TextOverlayFont.h"
#include "worldmap/items/TNumericalEffectOverlayQuickItem.h"
#include "support/TOverlaySessionDouble.h"

namespace velmo::worldmap {
namespace {

const TWorldMapCoordinate Field{100, 100, 7};

/// Keeps what each paint made: the texture nodes' rectangles and textures.
class TRecordingOverlay : public TNumericalEffectOverlayQuickItem
{
public:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override
    {
        QSGNode *pRoot = TNumericalEffectOverlayQuickItem::updatePaintNode(pOldNode, pData);
        m_Rects.clear();
        m_Textures.clear();
        m_DrewNothing = pRoot == nullptr;
        for (QSGNode *pChild = pRoot ? pRoot->firstChild() : nullptr; pChild; pChild = pChild->nextSibling()) {
            // The cast is unchecked: it relies on the base class putting nothing but simple
            // texture nodes directly under its root.
            const auto *pNode = static_cast<QSGSimpleTextureNode *>(pChild);
            m_Rects.push_back(pNode->rect());
            m_Textures.push_back(pNode->texture());
        }
        return pRoot;
    }

    std::vector<QRectF> m_Rects;
    // Borrowed pointers: a texture may be deleted once a later paint no longer draws it.
    std::vector<QSGTexture *> m_Textures;
    bool m_DrewNothing = false;
};

/// The overlay in a 400 x 300 window over a session whose camera shows the anchor of Field
/// (map pixel (3440, 3432)) at the overlay's centre.
class TNumericalEffectOverlayQuickItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto pClock = std::make_shared<testsupport::TManualClock>();
        m_pSession->m_pWorldMapStorage = std::make_shared<TWorldMapStorage>(
            std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), pClock);
        auto pViewport = std::make_shared<TWorldMapViewport>();
        pViewport->setCenterField(Field);
        m_pSession->m_pRenderVolumeProvider =
            std::make_shared<renderer::TRenderVolumeProvider>(pViewport, m_pSession->m_pWorldMapStorage);
        m_pSession->m_pRenderVolumeProvider->update();
        m_pSession->m_pNumericalEffectRenderProvider = std::make_shared<renderer::TNumericalEffectRenderProvider>(
            m_pEffects, std::make_shared<chat::TFontMetricsHelper>(chat::defaultTextOverlayFont()),
            m_pSession->m_pWorldMapStorage);
        // Half the window is taken off the anchor, giving (3240, 3282), so a number on Field is
        // expected at (200, 150).
        m_pSession->m_pCamera->setViewPosition(3440 - 200, 3432 - 150);
        m_pSession->m_pCamera->updateMatrices();

        m_View.resize(400, 300);
        m_Overlay.setSize(QSizeF(400, 300));
        m_Overlay.setParentItem(m_View.contentItem());
        m_View.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_View));
    }

    void addNumber(quint32 Value, QColor Color, qint64 Start = 0, const TWorldMapCoordinate &Coordinate = Field)
    {
        m_pEffects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(Coordinate, Value, Color, Start));
    }
    void paint()
    {
        // Marks the item as changed, since the scene graph skips updatePaintNode for an unchanged
        // one. grabWindow then renders before it returns, so the records are ready for the
        // assertions.
        m_Overlay.update();
        m_View.grabWindow();
    }

    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<testsupport::TOverlaySessionDouble> m_pSession =
        std::make_shared<testsupport::TOverlaySessionDouble>();
    QQuickView m_View;
    TRecordingOverlay m_Overlay;
};

TEST_F(TNumericalEffectOverlayQuickItemTest, withoutASessionNothingShouldBeDrawn)
{
    // Added before the first paint, so that the empty result comes from the missing session and
    // not from an empty storage.
    addNumber(12, Qt::red);
    paint();
    EXPECT_TRUE(m_Overlay.m_DrewNothing);

    m_Overlay.setGameSession(m_pSession);
    paint();
    EXPECT_EQ(m_Overlay.m_Rects.size(), 1u);
    m_Overlay.setGameSession(nullptr);
    paint();
    EXPECT_TRUE(m_Overlay.m_DrewNothing);
}

TEST_F(TNumericalEffectOverlayQuickItemTest, aFieldsFirstNumberShouldBeCentredOnItsAnchorAndRiseFromIt)
{
    m_Overlay.setGameSession(m_pSession);
    addNumber(12, Qt::red, 0);
    paint();
    ASSERT_EQ(m_Overlay.m_Rects.size(), 1u);
    // The tight box of the glyphs is centred, not their advance. With left 1 and right 14 the box
    // is 14 wide, so x would be 200 - 1 - 7 = 192.
    const QRect tight = QFontMetrics(chat::defaultTextOverlayFont()).tightBoundingRect(QStringLiteral("12"));
    const QRectF resting = m_Overlay.m_Rects[0];
    EXPECT_EQ(resting.x(), 200 - tight.left() - static_cast<int>((tight.right() - tight.left() + 1) * 0.5));
    EXPECT_EQ(resting.y(), 150);

    // A number is gone after 1000 ms, as the texture test relies on, so 500 ms gives half the rise
    // and y goes from 150 to 140.
    m_pEffects->updateForNextFrame(shared::TMilliseconds(500));
    paint();
    ASSERT_EQ(m_Overlay.m_Rects.size(), 1u);
    EXPECT_EQ(m_Overlay.m_Rects[0].y(), 150 - 10) << "halfway up its 20 pixels";
}

TEST_F(TNumericalEffectOverlayQuickItemTest, aNumberAtTheEdgeShouldBeMovedInside)
{
    m_Overlay.setGameSession(m_pSession);
    // A field is 32 pixels wide, so 200 + 6 * 32 = 392 leaves 8 pixels to the right edge, too few
    // for half of this text.
    addNumber(123456, Qt::red, 0, {106, 100, 7}); // 6 fields right: x 392 on the overlay
    // Ten fields left and six up give 200 - 320 = -120 and 150 - 192 = -42.
    addNumber(7, Qt::red, 0, {90, 94, 7});        // up-left: off both low edges
    paint();
    ASSERT_EQ(m_Overlay.m_Rects.size(), 2u);
    for (const QRectF &rect : m_Overlay.m_Rects) {
        EXPECT_GE(rect.left(), 0);
        EXPECT_GE(rect.top(), 0);
        EXPECT_LE(rect.right(), 400);
    }
    EXPECT_EQ(m_Overlay.m_Rects[1].right(), 400) << "flush with the right edge";
}

TEST_F(TNumericalEffectOverlayQuickItemTest, aTextTextureShouldLiveOnlyWhileItIsDrawn)
{
    m_Overlay.setGameSession(m_pSession);
    addNumber(12, Qt::red, 0);
    addNumber(12, Qt::white, 0);
    paint();
    ASSERT_EQ(m_Overlay.m_Textures.size(), 2u);
    ASSERT_NE(m_Overlay.m_Textures[0], m_Overlay.m_Textures[1]) << "one texture per colour";
    // The spies must be attached while both textures are still drawn. Node 0 holds the white text
    // although it was added second.
    QSignalSpy whiteGone(m_Overlay.m_Textures[0], &QObject::destroyed);
    QSignalSpy redGone(m_Overlay.m_Textures[1], &QObject::destroyed);

    paint();
    // Gives a delayed deletion time to show up; without it the zero count would prove little.
    testsupport::processEventsFor(100);
    EXPECT_EQ(whiteGone.count() + redGone.count(), 0) << "drawn again, kept";

    // Both numbers end here, so the next paint draws only the new red one. It finds the red
    // texture again, while the white one has no user left.
    m_pEffects->updateForNextFrame(shared::TMilliseconds(1000));
    addNumber(12, Qt::red, 1000);
    paint();
    // The texture goes later on the thread that renders.
    EXPECT_TRUE(testsupport::waitUntil([&] { return whiteGone.count() == 1; })) << "not drawn in this paint";
    EXPECT_EQ(redGone.count(), 0) << "the same text and colour reuses its texture";
}

} // namespace
} // namespace velmo::worldmap
