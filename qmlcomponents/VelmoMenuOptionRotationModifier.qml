import QtQuick 2.5
import "qrc:/qmlcomponents"

// The option row in which the player picks which of Ctrl, Shift and Alt rotate: any combination,
// none and all three included. The page binds the three states to its settings.
FocusScope {
    property alias text: label.text
    property alias checkedCtrl: checkBoxCtrl.checked
    property alias checkedShift: checkBoxShift.checked
    property alias checkedAlt: checkBoxAlt.checked

    implicitHeight: 22

    VelmoFrame1PixelDown {
        id: backgroundImage
        objectName: "backgroundImage"
        anchors.fill: parent
        z: label.z - 1
    }

    VelmoText {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.leftMargin: VelmoStyle.marginRelated
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("generaloptions_keys_for_rotation_caption")
    }
    VelmoCheckBox {
        id: checkBoxCtrl
        objectName: "checkBoxCtrl"
        anchors.left: label.right
        anchors.leftMargin: VelmoStyle.marginUnrelated
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("generaloptions_rotation_key_ctrl")
        focus: true
    }
    VelmoCheckBox {
        id: checkBoxShift
        objectName: "checkBoxShift"
        anchors.left: checkBoxCtrl.right
        anchors.leftMargin: VelmoStyle.marginUnrelated
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("generaloptions_rotation_key_shift")
    }
    VelmoCheckBox {
        id: checkBoxAlt
        objectName: "checkBoxAlt"
        anchors.left: checkBoxShift.right
        anchors.leftMargin: VelmoStyle.marginUnrelated
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("generaloptions_rotation_key_alt")
    }
    VelmoGuiHelp {
        id: helpButton
        objectName: "helpButton"
        anchors.right: parent.right
        anchors.rightMargin: VelmoStyle.marginRelated
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("generaloptions_keys_for_rotation_tooltip")
    }
}
