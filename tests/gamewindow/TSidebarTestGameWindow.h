#pragma once
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
namespace velmo::testsupport {

/// The game window's sidebar area alone, for tests that need no map or chat: the row, right to
/// left, and the manager's buttons beside it, as the game window places them. Made with the URL
/// "qrc:/qml/TestGameWindow.qml", so that it finds the sidebar views.
inline constexpr char SidebarTestGameWindowQml[] = R"(
import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Window 2.2
Window {
    width: 900
    height: 400
    visible: true
    Item {
        objectName: "gameWindow"
        anchors.fill: parent
        RowLayout {
            id: row
            objectName: "gamewindowSidebar"
            layoutDirection: Qt.RightToLeft
            spacing: 0
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
        SidebarManager {
            objectName: "sidebarManager"
            anchors.right: row.left
            anchors.rightMargin: -2
            anchors.top: parent.top
        }
    }
}
)";

/// A shown window made from it in Engine; null when the component fails, with its errors in
/// Errors.
inline QQuickWindow *createSidebarTestGameWindow(QQmlEngine &Engine, QString &Errors)
{
    QQmlComponent component(&Engine);
    component.setData(SidebarTestGameWindowQml, QUrl(QStringLiteral("qrc:/qml/TestGameWindow.qml")));
    auto *pWindow = qobject_cast<QQuickWindow *>(component.create());
    Errors = component.errorString();
    return pWindow;
}

} // namespace velmo::testsupport
