#include <QGuiApplication>
#include <gmock/gmock.h>
#include "support/TCaseLeftoversDeleted.h"
#include "support/TCrashedCaseReport.h"
#include "support/TestPlatform.h"

// Every test program gets a QGuiApplication: Qt objects need an application instance. The GUI
// test programs draw on the X display (under CTest a display of their own, see
// run-on-own-display) whenever there is one, whether CTest starts a single test or someone runs
// the whole program; a program that is no GUI one asks for it with VELMO_TEST_USE_DISPLAY.
// Every other program uses the "offscreen" platform and needs no display. Windows are no good
// there: the offscreen platform delivers all pending window events whenever it makes a platform
// window, also the one behind the offscreen surface that Qt Quick makes while it sets up its
// first GL context, so a window exposed twice before its first frame renders again inside the
// half-made context and crashes.
int main(int argc, char **argv)
{
    const bool wantsDisplay =
        velmo::testsupport::drawsOnTheDisplay() || !qEnvironmentVariableIsEmpty("VELMO_TEST_USE_DISPLAY");
    const bool useDisplay = wantsDisplay && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!useDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleMock(&argc, argv);
    velmo::testsupport::TCrashedCaseReport::install();
    velmo::testsupport::TCaseLeftoversDeleted::install();
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
