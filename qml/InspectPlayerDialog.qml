import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"
import com.dunmark.qmlcomponents 1.0

// Another player's equipment: one box per equipment slot and one with the outfit. Clicking a
// box copies its description as plain text.
VelmoDialog {
    id: dialog

    property var controller: null

    function closeDialog() {
        if (isSet(controller)) {
            controller.okButtonClicked()
        }
    }

    caption: qsTrId("inspect_player_caption")
    width: 460
    onReturnPressedFunction: closeDialog
    onCancelPressedFunction: closeDialog
    initialFocusItem: dialog

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        Grid {
            objectName: "slotGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            spacing: VelmoStyle.marginRelated
            Repeater {
                objectName: "slotRepeater"
                model: dialog.controller ? dialog.controller.inspectObjectList : []
                delegate: Rectangle {
                    width: 90
                    height: 70
                    color: VelmoStyle.tableViewBackgroundColor
                    border.color: slotMouse.containsMouse ? VelmoStyle.tableViewSelectionColor : VelmoStyle.tableViewHeaderBackgroundColor
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: 32
                        height: 32
                        source: modelData.backgroundImageUrl
                        visible: source != ""
                        smooth: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                    }
                    AppearanceInstanceSpriteViewer {
                        objectName: "inspectPlayerSprite"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: 32
                        height: 32
                        appearanceInstanceSpriteInfo: modelData.displaySprite
                        smoothTextureFiltering: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                    }
                    VelmoText {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: VelmoStyle.marginRelated
                        width: parent.width - 8
                        x: 4
                        text: modelData.textOnSprite.length > 0
                              ? modelData.textOnSprite + " " + modelData.objectName : modelData.objectName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                    }
                    MouseArea {
                        id: slotMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: modelData.objectName.length > 0
                        onClicked: if (dialog.controller) dialog.controller.copyToClipboarClicked(modelData.clipboardReadyText)
                    }
                }
            }
        }
        VelmoButton {
            objectName: "okButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("ok")
            isDefault: true
            onClicked: dialog.closeDialog()
        }
    }
}
