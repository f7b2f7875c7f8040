// The least Qt Quick program: one QML window in a new engine, ended at its first frame. The
// client window benchmark starts it to compare a whole process start with the client's. With
// --keep-drawing it turns a square every 16 ms instead, a picture that changes about as often
// as a screen refreshes, and draws until it is ended: the client-frames benchmark measures it
// beside the client
// (VELMO_BARE_WINDOW_NO_VSYNC=1 turns vertical sync off, as the client's option does).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>

int main(int argc, char **argv)
{
    const bool keepDrawing = argc == 2 && qstrcmp(argv[1], "--keep-drawing") == 0;
    if (qEnvironmentVariableIntValue("VELMO_BARE_WINDOW_NO_VSYNC") == 1) {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSwapInterval(0);
        QSurfaceFormat::setDefaultFormat(format);
    }
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(keepDrawing ? "import QtQuick 2.5\nimport QtQuick.Window 2.2\n"
                                    "Window { visible: true; width: 800; height: 600\n"
                                    "  Rectangle { id: box; x: 350; y: 250; width: 100; height: 100; color: \"steelblue\" }\n"
                                    "  Timer { interval: 16; repeat: true; running: true;"
                                    " onTriggered: box.rotation = (box.rotation + 2) % 360 } }"
                                  : "import QtQuick 2.5\nimport QtQuick.Window 2.2\n"
                                    "Window { visible: true; width: 800; height: 600 }",
                      QUrl());
    auto *window = qobject_cast<QQuickWindow *>(component.create());
    if (!window) {
        return 1;
    }
    if (!keepDrawing) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, &QCoreApplication::quit);
        QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });
    }
    const int result = QGuiApplication::exec();
    delete window;
    return result;
}
