#pragma once
namespace velmo::testsupport {

/// Until the game window lays out its sidebar area itself: the row, right to left, and the
/// manager's buttons beside it, as the game window places them.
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

} // namespace velmo::testsupport
