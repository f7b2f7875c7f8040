#include <QGuiApplication>
#include <gmock/gmock.h>

// Every test program gets a QGuiApplication: Qt objects need an application instance. Only
// the GUI test programs (VELMO_TEST_USE_DISPLAY, set by CTest) draw on the X display that
// scripts/test provides; every other one uses the "offscreen" platform and needs no display.
int main(int argc, char **argv)
{
    const bool useDisplay = !qEnvironmentVariableIsEmpty("VELMO_TEST_USE_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!useDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleMock(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
