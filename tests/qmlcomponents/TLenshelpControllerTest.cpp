/*
 * Checks where the lens-help bubble goes relative to the element it explains, and what the
 * controller reports before and after its view exists. The placement table calls the static
 * placeBubble directly and so needs no engine. The other test drives a controller that has an
 * engine and a parent item. Order matters there: texts and visibility change without a view, but a
 * position comes only from a showLenshelp that follows createView.
 */
#include "qmlcomponents/TLenshelpController.h"
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
using namespace velmo::qmlcomponents;

namespace {

TEST(TLenshelpControllerPlacementTest, bubbleGoesBesideTheElementOrToTheFirstCornerThatHoldsIt)
{
    // A window of 800 x 600; the bubble keeps 5 pixels from its edges.
    const QRectF bounds(5, 5, 790, 590);
    // The second case by hand: 750 - 340 = 410 puts the bubble left of the element. Bottom-aligned
    // it would start at 600 - 100 = 500, but the bounds end at 595, so it moves up to 495.
    const struct
    {
        const char *m_Case;
        QRectF m_Trigger;
        QSizeF m_Bubble;
        QPointF m_Expected;
    } cases[] = {
        {"left edge: right of it, top-aligned", {0, 100, 50, 30}, {340, 100}, {50, 100}},
        {"bottom-right corner: left of it, bottom-aligned", {750, 550, 50, 50}, {340, 100}, {410, 495}},
        {"element across the window: above it, left-aligned", {100, 400, 600, 30}, {340, 100}, {100, 300}},
        {"larger than every free space: the top-left corner", {300, 200, 100, 100}, {900, 700}, {5, 5}},
        {"wider than either side, element at the top: below it, right-aligned", {400, 10, 200, 30}, {520, 300}, {80, 40}},
        {"too tall for every side: right of it at the top", {100, 200, 50, 200}, {300, 500}, {150, 5}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TLenshelpController::placeBubble(bounds, c.m_Trigger, c.m_Bubble), c.m_Expected) << c.m_Case;
    }
}

/// The bubble's parent: an item of 800 x 600 at (0, 0) of its scene.
class TLenshelpControllerTest : public ::testing::Test
{
protected:
    TLenshelpControllerTest() { m_Parent.setSize(QSizeF(800, 600)); }
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    TLenshelpController m_Controller{&m_Engine, &m_Parent};
};

TEST_F(TLenshelpControllerTest, showingBeforeTheViewExistsChangesTextsAndVisibilityButPlacesNothing)
{
    QSignalSpy visible(&m_Controller, &TLenshelpController::lenshelpVisibleChanged);
    m_Controller.showLenshelp(QStringLiteral("Caption"), QStringLiteral("Content"), QRectF(0, 100, 50, 30));
    EXPECT_TRUE(m_Controller.isLenshelpVisible());
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(m_Controller.getCaption(), QStringLiteral("Caption"));
    EXPECT_EQ(m_Controller.getTriggerRect(), QRectF()) << "nothing placed";

    m_Controller.createView();
    QQuickItem *view = m_Controller.getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("controller").value<QObject *>(), &m_Controller);
    EXPECT_TRUE(view->isVisible()) << "the view follows the controller";
    EXPECT_EQ(view->position(), QPointF(0, 0));
    EXPECT_EQ(view->width(), 340);

    // The same call as before createView, now with a view to place: the element ends at 0 + 50, so
    // the bubble starts at x 50.
    m_Controller.showLenshelp(QStringLiteral("Caption"), QStringLiteral("Content"), QRectF(0, 100, 50, 30));
    EXPECT_EQ(visible.count(), 1) << "already visible";
    EXPECT_EQ(view->position(), QPointF(50, 100));

    m_Controller.hideLenshelp();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(m_Controller.getCaption(), QString());
}

} // namespace
