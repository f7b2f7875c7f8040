import QtQuick 2.5
import "qrc:/qmlcomponents"

// One labelled check box on a sunken field: a row of an option page. It stores nothing; the page
// binds `checked` to its setting and writes the setting back on `clicked()`.
FocusScope {
    id: optionRow

    property alias text: checkBox.text
    property alias checked: checkBox.checked
    property alias checkedState: checkBox.checkedState
    property alias hovered: checkBox.hovered
    property alias pressed: checkBox.pressed
    property alias styleType: checkBox.styleType

    /// Only the player's click: a binding that changes `checked` does not emit it.
    signal clicked()

    implicitHeight: 22
    implicitWidth: checkBox.implicitWidth + 10

    VelmoFrame1PixelDown {
        id: backgroundImage
        objectName: "backgroundImage"
        anchors.fill: parent
        z: checkBox.z - 1
    }

    VelmoCheckBox {
        id: checkBox
        objectName: "checkBox"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 5
        focus: true
    }

    Component.onCompleted: checkBox.clicked.connect(optionRow.clicked)
}
