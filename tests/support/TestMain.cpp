#include <QGuiApplication>
#include <gmock/gmock.h>

// Every test program gets a QGuiApplication: Qt objects need an application instance, and
// GUI tests need the GUI one. Programs run without a display use the "offscreen" platform,
// those that draw with OpenGL run under xvfb-run.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleMock(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
