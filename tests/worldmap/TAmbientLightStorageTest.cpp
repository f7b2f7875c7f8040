/*
 * Checks how the ambient light fades from one value to the next as frame times come in. Each test
 * sets a light, hands frame times to updateForNextFrame and reads back the light or the colour
 * made from it. The first light set shows at once; a later one is a target that frame updates
 * approach by one unit per 40 ms. Frame times are absolute, so the gap since the previous update
 * decides how far a fade moves.
 */
#include <gtest/gtest.h>
#include "worldmap/TAmbientLightStorage.h"

namespace velmo::worldmap {
namespace {

using shared::TMilliseconds;

TEST(TAmbientLightStorageTest, firstLightShouldShowAtOnceAndLaterOnesFade)
{
    TAmbientLightStorage storage;
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 0u);
    storage.setAmbientLight({200, QColor(255, 0, 51)});
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 200u);
    EXPECT_EQ(storage.getAmbientLight().m_Color, QColor(255, 0, 51));

    storage.updateForNextFrame(TMilliseconds(1000));
    storage.setAmbientLight({100, QColor(0, 10, 51)});
    // Setting a second light changes nothing by itself; the old value stays until the next frame
    // update.
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 200u);
    // Three steps of 40 ms: intensity and every component one unit each.
    storage.updateForNextFrame(TMilliseconds(1120));
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 197u);
    // Components move either way: 255 falls to 252, 0 rises to 3, and 51 stays because it is
    // already at its target.
    EXPECT_EQ(storage.getAmbientLight().m_Color, QColor(252, 3, 51));
}

TEST(TAmbientLightStorageTest, fullFadeAt20MillisecondFramesShouldTakeTenPointTwoSeconds)
{
    TAmbientLightStorage storage;
    storage.setAmbientLight({0, QColor(Qt::white)});
    storage.updateForNextFrame(TMilliseconds(0));
    storage.setAmbientLight({255, QColor(Qt::white)});
    qint64 time = 0;
    for (int frame = 1; frame <= 509; ++frame) {
        time += 20;
        storage.updateForNextFrame(TMilliseconds(time));
        // A 20 ms frame is half a step, so the unused time must carry over: frame 1 shows 0, frame
        // 2 shows 1, frame 509 (10,180 ms) shows 254. If it were dropped, this fade would never
        // start.
        ASSERT_EQ(storage.getAmbientLight().m_Intensity, static_cast<quint32>(frame / 2)) << "frame " << frame;
    }
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 254u);
    storage.updateForNextFrame(TMilliseconds(10200));
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 255u);
}

TEST(TAmbientLightStorageTest, aFrameLongAfterTheLastShouldFadeAtMostOneFullFade)
{
    TAmbientLightStorage storage;
    storage.setAmbientLight({0, QColor(Qt::black)});
    storage.updateForNextFrame(TMilliseconds(0));
    storage.setAmbientLight({255, QColor(Qt::white)});
    // 30,000 ms would be 750 steps, but 255 are enough for any component to reach its target.
    storage.updateForNextFrame(TMilliseconds(30'000));
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 255u);
    EXPECT_EQ(storage.getAmbientLight().m_Color, QColor(Qt::white));

    // The gap is used up: the next fade starts from scratch.
    storage.setAmbientLight({0, QColor(Qt::black)});
    storage.updateForNextFrame(TMilliseconds(30'039));
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 255u);
    storage.updateForNextFrame(TMilliseconds(30'040));
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 254u);
}

TEST(TAmbientLightStorageTest, ambientColourShouldScaleTheColourByTheIntensity)
{
    TAmbientLightStorage storage;
    EXPECT_EQ(storage.getAmbientColour(), QColor(0, 0, 0, 255));
    storage.setAmbientLight({128, QColor(255, 102, 0)});
    // 255 x 128 / 255 = 128, and 102 x 128 / 255 = 51.2, cut to 51.
    EXPECT_EQ(storage.getAmbientColour(), QColor(128, 51, 0, 255));
    // Only eight bits reach the colour arithmetic.
    storage.setAmbientLight({4000, QColor(255, 255, 255)});
    storage.updateForNextFrame(TMilliseconds(20'000));
    EXPECT_EQ(storage.getAmbientColour(), QColor(255, 255, 255, 255));
}

} // namespace
} // namespace velmo::worldmap
