#pragma once
// The window of the benchmarks that place widgets in a sidebar: one row of sidebars at its right
// edge, as the game window places it, 900 pixels high.
namespace velmo::benchmarks {

inline constexpr char SidebarRowWindowQml[] = R"(
import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Window 2.2
Window {
    width: 400
    height: 900
    visible: true
    RowLayout {
        objectName: "gamewindowSidebar"
        layoutDirection: Qt.RightToLeft
        spacing: 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
}
)";

} // namespace velmo::benchmarks
