import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The benchmark screen: the map window pane alone, a replay running in it, and beside it the
// newest performance figures, which the benchmark controller writes as text after every report
// entry.
Item {
    id: benchmarkScreen

    property var controller: null
    /// Whether the screen holds the map window alone; the benchmark start always asks for that.
    property bool showOnlyMapwindow: true

    anchors.fill: parent

    Rectangle {
        anchors.fill: benchmarkScreen
        color: "black"
    }

    RowLayout {
        anchors.fill: benchmarkScreen
        spacing: 0

        MapWindowPane {
            objectName: "mapWindowPane"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // Over the map's top-left corner, as the frame-rate indicator of the game screen.
    VelmoText {
        objectName: "framerateText"
        anchors.left: benchmarkScreen.left
        anchors.top: benchmarkScreen.top
        anchors.margins: VelmoStyle.marginWide
        z: 100
        styleType: "Default"
        style: Text.Outline
        textFormat: Text.PlainText
        text: ""
    }
}
