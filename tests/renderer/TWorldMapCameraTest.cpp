/*
 * Checks how the map camera converts between world and screen positions as the view is moved,
 * scaled and shifted. The matrices are updated once after the view position is set; scale factor
 * and screen offset take effect without another update.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "renderer/TWorldMapCamera.h"

namespace velmo::renderer {
namespace {

TEST(TWorldMapCameraTest, mappingShouldTranslateByTheViewAndScaleOnlyTowardsTheScreen)
{
    TWorldMapCamera camera;
    camera.setViewPosition(3200.0F, 1600.0F);
    camera.updateMatrices();
    EXPECT_EQ(camera.mapToWorld(QPoint(10, 20)), QPoint(3210, 1620));
    EXPECT_EQ(camera.mapWorldToScreen(QPoint(3210, 1620)), QPoint(10, 20));

    QSignalSpy changes(&camera, &TWorldMapCamera::scaleFactorChanged);
    camera.setScaleFactor(1.5F);
    camera.setScaleFactor(1.5F);
    // Setting the same factor a second time must not emit the signal again.
    EXPECT_EQ(changes.count(), 1);
    // The distance from the view position, (10, 20), is multiplied by 1.5.
    EXPECT_EQ(camera.mapWorldToScreen(QPoint(3210, 1620)), QPoint(15, 30));
    EXPECT_EQ(camera.mapWorldToScreen(QPointF(3201.0, 1600.0)), QPointF(1.5, 0.0));
    EXPECT_EQ(camera.mapWorldToScreen(QPoint(3201, 1601)), QPoint(2, 2)) << "halves round upward";
    EXPECT_EQ(camera.mapToWorld(QPoint(10, 20)), QPoint(3210, 1620)) << "mouse positions are not scaled";
}

TEST(TWorldMapCameraTest, screenOffsetShouldMoveTheDrawnMapAndTheMouseAlike)
{
    // A map window shorter than the map crops it: the map's corner lies outside the window.
    TWorldMapCamera camera;
    camera.setViewPosition(3200.0F, 1600.0F);
    camera.updateMatrices();
    camera.setScreenOffset(QPointF(-43, -31));
    EXPECT_EQ(camera.mapWorldToScreen(QPoint(3243, 1631)), QPoint(0, 0));
    EXPECT_EQ(camera.mapScreenToWorld(QPoint(0, 0)), QPoint(3243, 1631));

    camera.setScreenOffset(QPointF(0, 0));
    camera.setScaleFactor(1.5F);
    EXPECT_EQ(camera.mapScreenToWorld(QPoint(15, 30)), QPoint(3210, 1620));
    // The point lies (32, 64) from the view position and lands on (48, 96), whole pixels, so
    // rounding cannot spoil the way back.
    EXPECT_EQ(camera.mapScreenToWorld(camera.mapWorldToScreen(QPoint(3232, 1664))), QPoint(3232, 1664));
}

} // namespace
} // namespace velmo::renderer
