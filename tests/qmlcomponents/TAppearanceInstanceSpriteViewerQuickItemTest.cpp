/*
 * Tests how the sprite viewer item turns a sprite info into pixels. A fake resolver hands one
 * known picture to the client's texture provider, the item finds the provider through a context
 * property, and the tests read the window back and compare it pixel by pixel. The placement
 * arithmetic is a static function and is tested on its own, without a window. The provider has to
 * be in the context before the QML is made, and the item has to go before the provider does.
 */
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include <atomic>
#include <gtest/gtest.h>
#include <QQmlContext>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include "ShowQml.h"
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "sprites/TSingleSprite.h"
#include "support/TEventLoop.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::qmlcomponents;

namespace {

/// A sprite info that names a rectangle of the fake resolver's picture.
class TFakeSpriteInfo : public appearances::IAppearanceInstanceSpriteInfo
{
public:
    explicit TFakeSpriteInfo(const QRect &SourceRect) : m_SourceRect(SourceRect) {}
    int getType() const override { return 99; }
    // Equality is identity, so two infos with the same rectangle still count as different. The
    // constant hash() agrees with that, since unequal objects may share a hash.
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override { return &other == this; }
    QRect getSourceRect() const override { return m_SourceRect; }
    QSize getSize() const override { return m_SourceRect.size(); }
    quint32 hash() const override { return 99; }

private:
    QRect m_SourceRect;
};

/// Every sprite is one 64 x 64 picture: blue, with a red square of 32 x 32 at (16, 16). The
/// square is what the infos name, so blue on screen means the wrong part was drawn.
class TFakeResolver : public renderer::TAppearanceInstanceSpriteResolver
{
public:
    TFakeResolver() : TAppearanceInstanceSpriteResolver(nullptr)
    {
        // A QImage made from a size alone holds undefined pixels, so the whole picture is filled
        // before the square is painted. The loops run from 16 to 47, which is 32 pixels each way.
        m_Picture.fill(Qt::blue);
        for (int y = 16; y < 48; ++y) {
            for (int x = 16; x < 48; ++x) {
                m_Picture.setPixelColor(x, y, Qt::red);
            }
        }
    }
    // Returns null while m_Loaded is false, which is how a test plays a sprite that is still
    // loading. The count tells how often a sprite was asked for.
    sprites::TSpritePointer resolve(const appearances::IAppearanceInstanceSpriteInfo &) override
    {
        ++m_Calls;
        return m_Loaded ? std::make_shared<sprites::TSingleSprite>(m_Picture) : nullptr;
    }

    QImage m_Picture{64, 64, QImage::Format_ARGB32_Premultiplied};
    // This flag and the counter are atomic because Qt Quick may render on a thread of its own
    // while the test's thread sets and reads them.
    std::atomic<bool> m_Loaded{true};
    std::atomic<int> m_Calls{0};
};

std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> wrapperOf(const QRect &SourceRect)
{
    return std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(
        std::make_shared<TFakeSpriteInfo>(SourceRect));
}

/// One viewer of 64 x 64 at (10, 10) on black, in a window with the client's texture provider.
class TAppearanceInstanceSpriteViewerQuickItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pProvider =
            std::make_unique<renderer::TAppearanceInstanceSpriteInfoTextureProvider>(&m_View, m_pResolver);
        // Set before the QML below is made, so the name resolves from the item's first frame on.
        // The context keeps the bare pointer and does not own the provider.
        m_View.engine()->rootContext()->setContextProperty(
            shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider, m_pProvider.get());
        QString error;
        // Smooth filtering is off so that an enlarged sprite keeps hard edges, as showsRedIn()
        // accepts no blended colour. The position and size are the numbers viewerPixels() cuts out
        // of the window, so both have to change together.
        m_pContent = testsupport::showQml(m_View, R"(import QtQuick 2.5
            import com.dunmark.qmlcomponents 1.0
            Rectangle {
                width: 400; height: 300; color: "black"
                AppearanceInstanceSpriteViewer {
                    objectName: "viewer"; x: 10; y: 10; width: 64; height: 64; smoothTextureFiltering: false
                }
            })",
                                          error);
        ASSERT_NE(m_pContent, nullptr) << error.toStdString();
        m_pViewer = m_pContent->findChild<TAppearanceInstanceSpriteViewerQuickItem *>(QStringLiteral("viewer"));
        ASSERT_NE(m_pViewer, nullptr);
    }
    void TearDown() override
    {
        // The order matters: the item goes while the provider still exists, then the context drops
        // its pointer, then objects waiting on deleteLater() are deleted while the view is still
        // alive.
        m_pContent.reset();
        m_View.engine()->rootContext()->setContextProperty(
            shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void show(const std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> &pWrapper)
    {
        // Written by property name as a QVariant, so the item's own unpacking of the value is
        // tested too.
        m_pViewer->setProperty("appearanceInstanceSpriteInfo", QVariant::fromValue(pWrapper));
    }
    /// The viewer's own pixels as the window shows them.
    QImage viewerPixels() { return m_View.grabWindow().copy(10, 10, 64, 64); }
    /// True once the viewer shows red exactly in Expected and black around it.
    bool showsRedIn(const QRect &Expected)
    {
        // Polls, because a write shows only in a later frame. One wrong pixel rejects the whole
        // grab. A null rectangle contains no point, so QRect() asks for an all-black viewer.
        return testsupport::waitUntil([&] {
            const QImage pixels = viewerPixels();
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    const QColor wanted = Expected.contains(x, y) ? QColor(Qt::red) : QColor(Qt::black);
                    if (pixels.pixelColor(x, y) != wanted) {
                        return false;
                    }
                }
            }
            return true;
        });
    }

    // Members are destroyed in reverse order, so the provider goes before the view it was made
    // for.
    QQuickView m_View;
    std::shared_ptr<TFakeResolver> m_pResolver = std::make_shared<TFakeResolver>();
    std::unique_ptr<renderer::TAppearanceInstanceSpriteInfoTextureProvider> m_pProvider;
    std::unique_ptr<QQuickItem> m_pContent;
    TAppearanceInstanceSpriteViewerQuickItem *m_pViewer = nullptr;
};

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(TAppearanceInstanceSpriteViewerGeometryTest, spriteShouldBeCentredNeverEnlargedUnlessAskedAndNeverLeaveItsItem)
{
    // With -1 a sprite is shrunk if need be but not enlarged. A fixed scale is an upper limit: 32
    // x 32 at 3 would need 96 pixels, so 2 is used. For the wide sprite, 18 x 18 leaves 18 x 9 and
    // (18 - 9) / 2 = 4.5 becomes y = 4, while in 100 x 18 the height allows 36 x 18 and (100 - 36)
    // / 2 gives x = 32.
    const struct
    {
        QSize m_Sprite;
        QSizeF m_Item;
        int m_FixedScale;
        QRect m_Expected;
    } cases[] = {
        {{32, 32}, {64, 64}, -1, {16, 16, 32, 32}},  // fits: its own size, centred
        {{32, 32}, {64, 64}, 3, {0, 0, 64, 64}},     // 3 does not fit, 2 does
        {{64, 32}, {18, 18}, -1, {0, 4, 18, 9}},     // wide sprite fitted to the width, y floored
        {{32, 64}, {64, 64}, 1, {16, 0, 32, 64}},    // tall sprite at scale 1
        {{32, 32}, {64.9, 64.9}, 2, {0, 0, 64, 64}}, // sizes truncated before fitting
        {{32, 32}, {20, 40}, -1, {0, 10, 20, 20}},   // square sprite in a narrow item: the width decides
        {{64, 32}, {100, 18}, -1, {32, 0, 36, 18}},  // wide sprite in a flat item: the height decides
        {{32, 32}, {16, 16}, 2, {0, 0, 16, 16}},     // no scale fits: fitted to the item
        {{0, 32}, {64, 64}, -1, {}},                 // an empty sprite draws nothing
        {{-5, 32}, {64, 64}, 2, {}},
    };
    for (const auto &c : cases) {
        const QRect result =
            TAppearanceInstanceSpriteViewerQuickItem::spriteTargetRect(c.m_Sprite, c.m_Item, c.m_FixedScale);
        // The empty rows expect a default QRect, so an empty rectangle at some other position
        // would not pass.
        EXPECT_EQ(result, c.m_Expected) << c.m_Sprite.width() << "x" << c.m_Sprite.height() << " in "
                                        << c.m_Item.width() << "x" << c.m_Item.height() << " scale " << c.m_FixedScale;
    }
}

TEST_F(TAppearanceInstanceSpriteViewerQuickItemTest, drawsTheNamedRectangleWithTheRunningRenderer)
{
    // The same program runs once more under the software renderer (see CMakeLists.txt).
    const bool software = m_View.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // Makes sure that the run meant for the software renderer really uses it; otherwise both runs
    // could draw with the same one and still pass.
    EXPECT_EQ(software, qgetenv("QT_QUICK_BACKEND") == "software");

    show(wrapperOf(QRect(16, 16, 32, 32)));
    EXPECT_TRUE(showsRedIn(QRect(16, 16, 32, 32))) << "a 32 x 32 sprite is drawn at its size, centred";

    // 32 x 32 doubled is exactly the item's 64 x 64. The test calls update() itself and so does
    // not rely on the setter to repaint.
    m_pViewer->setFixedScaleFactor(2);
    m_pViewer->update();
    EXPECT_TRUE(showsRedIn(QRect(0, 0, 64, 64))) << "scale 2 fills the item";
}

TEST_F(TAppearanceInstanceSpriteViewerQuickItemTest, everyWriteRepaintsAndANullWrapperEmptiesTheItem)
{
    QSignalSpy filled(m_pViewer, &TAppearanceInstanceSpriteViewerQuickItem::filledChanged);
    const auto pWrapper = wrapperOf(QRect(16, 16, 32, 32));
    show(pWrapper);
    show(pWrapper);
    EXPECT_EQ(filled.count(), 2) << "no equality test";
    EXPECT_TRUE(m_pViewer->property("filled").toBool());
    // Reading the property back gives the number 0, not the wrapper that was written.
    EXPECT_EQ(m_pViewer->property("appearanceInstanceSpriteInfo"), QVariant(0));
    EXPECT_TRUE(showsRedIn(QRect(16, 16, 32, 32)));

    show(nullptr);
    EXPECT_FALSE(m_pViewer->property("filled").toBool());
    EXPECT_TRUE(showsRedIn(QRect())) << "the picture goes at the next repaint";

    m_pViewer->setProperty("appearanceInstanceSpriteInfo", QVariant(QStringLiteral("not a picture")));
    // Four writes, four signals: the wrapper twice, the null wrapper and the string.
    EXPECT_EQ(filled.count(), 4);
    EXPECT_FALSE(m_pViewer->property("filled").toBool()) << "anything else counts as no picture";
}

TEST_F(TAppearanceInstanceSpriteViewerQuickItemTest, aSpriteNotLoadedYetIsAskedForEveryFrameUntilItComes)
{
    m_pResolver->m_Loaded = false;
    show(wrapperOf(QRect(16, 16, 32, 32)));
    // This condition does not grab the window, so the polling adds no frames of its own to the
    // count.
    EXPECT_TRUE(testsupport::waitUntil([&] { return m_pResolver->m_Calls >= 3; })) << "retried frame after frame";
    EXPECT_TRUE(showsRedIn(QRect()));

    m_pResolver->m_Loaded = true;
    EXPECT_TRUE(showsRedIn(QRect(16, 16, 32, 32))) << "shown as soon as it loads, with no new write";
}

// A default QRect is 0 wide, and the one from (40, 40) to (10, 10) is 10 - 40 + 1 = -29 wide.
// Unlike a sprite still loading, neither can become drawable later, so asking again each frame
// would be wasted work.
TEST_F(TAppearanceInstanceSpriteViewerQuickItemTest, anEmptyOrInvertedSourceRectangleDrawsNothingAndIsNotRetried)
{
    for (const QRect &source : {QRect(), QRect(QPoint(40, 40), QPoint(10, 10))}) {
        m_pResolver->m_Calls = 0;
        show(wrapperOf(source));
        // Leaves time for further frames, in which a retry would be counted.
        testsupport::processEventsFor(200);
        EXPECT_TRUE(showsRedIn(QRect()));
        EXPECT_EQ(m_pResolver->m_Calls, 0) << "no texture is asked for";
    }
}

} // namespace
