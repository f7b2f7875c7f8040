#include <iostream>
#include <gtest/gtest.h>
#include "LocalWorldPlayer.h"
#include "TClientProcess.h"
#include "TFrameMeter.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"

using namespace velmo;
using endtoend::StartUpMs;

namespace {

struct TFrameRateCase
{
    const char *m_Name;
    bool m_LimitOn;
    bool m_VSync;
    /// Drawn frames per second the client may not exceed.
    double m_Bound;
};

/// The options a player set: only the graphics group, the rest stays as on a fresh start.
QByteArray clientOptions(const TFrameRateCase &settings)
{
    return QStringLiteral(R"({"clientOptionsVersion": 5, "graphicsOptions": {"frameRateLimit": 50,
                              "noFrameRateLimit": %1, "vSync": %2}})")
        .arg(QLatin1String(settings.m_LimitOn ? "false" : "true"), QLatin1String(settings.m_VSync ? "true" : "false"))
        .toUtf8();
}

class TFrameRateEndToEndTest : public ::testing::TestWithParam<TFrameRateCase> {};

// Only upper bounds: a slow machine draws fewer frames and passes all the same. Walking moves
// the camera in every step, so the picture changes as often as the client lets it.
TEST_P(TFrameRateEndToEndTest, WalkingShouldDrawNoMoreFramesThanTheSettingsAllow)
{
    tools::TLocalWorld world;
    endtoend::TClientProcess client;
    endtoend::TFrameMeter meter;
    client.writeFile(QStringLiteral("conf/clientoptions.json"), clientOptions(GetParam()));
    for (const QString &variable : meter.environment()) {
        client.addEnvironment(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    ASSERT_TRUE(client.start(world.configIni()));
    ASSERT_TRUE(client.waitForWindow(StartUpMs)) << "the client shows no window";
    ASSERT_TRUE(endtoend::logInAsWanderer(client, world)) << client.readLog().toStdString();
    testsupport::processEventsFor(1500);

    meter.start(client.processId());
    const int steps = endtoend::walkBackAndForth(client, world, 3000);
    const endtoend::TFrameFigures walking = meter.figures();
    std::cout << "[ benchmark ] " << GetParam().m_Name << ": " << walking.framesPerSecond() << " frames per second in "
              << steps << " steps" << std::endl;
    EXPECT_GT(steps, 0) << "the player did not walk";
    EXPECT_LE(walking.framesPerSecond(), GetParam().m_Bound);
}

// The screen of the virtual display reports 60 Hz; its swap returns at once.
INSTANTIATE_TEST_SUITE_P(Settings, TFrameRateEndToEndTest,
                         ::testing::Values(TFrameRateCase{"limit 50", true, false, 55.0},
                                           TFrameRateCase{"vertical sync", false, true, 66.0}));

} // namespace
