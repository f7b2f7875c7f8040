// The least Qt Quick program: one QML window in a new engine, ended at its first frame. The
// client window benchmark starts it to compare a whole process start with the client's.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport QtQuick.Window 2.2\n"
                      "Window { visible: true; width: 800; height: 600 }",
                      QUrl());
    auto *window = qobject_cast<QQuickWindow *>(component.create());
    if (!window) {
        return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, &QCoreApplication::quit);
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });
    const int result = QGuiApplication::exec();
    delete window;
    return result;
}
