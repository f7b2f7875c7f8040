import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Asks how many pieces of a stack to move. Return confirms, Escape cancels.
VelmoDialog {
    id: dialog

    property var controller: null
    property int splitStackSliderCurrentValue: 1
    property int splitStackSliderMaximumValue: 1
    property var modelData: null

    signal splitStackValueChanged(int value)
    signal splitStackConfirmed(int value)
    signal splitStackCanceled()

    function confirm() {
        splitStackConfirmed(Math.round(slider.value))
    }
    function cancel() {
        splitStackCanceled()
    }

    caption: qsTrId("split_stack_caption")
    width: 320
    onReturnPressedFunction: confirm
    onCancelPressedFunction: cancel
    // The arrows keep moving the amount while the dialog has the focus.
    onKeyPressedFunction: function(key, modifiers) {
        if (key === Qt.Key_Left || key === Qt.Key_Right) {
            slider.leftRightPressed(null, key === Qt.Key_Right)
        }
    }
    initialFocusItem: dialog
    KeyNavigation.tab: dialog

    onSplitStackSliderMaximumValueChanged: slider.maximumValue = Math.max(1, splitStackSliderMaximumValue)
    onSplitStackSliderCurrentValueChanged: slider.value = splitStackSliderCurrentValue

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        ContainerSlot {
            objectName: "previewSlot"
            anchors.horizontalCenter: parent.horizontalCenter
            mouseAreaEnabled: false
            slotAppearanceInstanceSpriteInfo: dialog.modelData ? dialog.modelData.appearanceInstanceSpriteInfo : undefined
            slotText: dialog.modelData ? dialog.modelData.text : ""
        }
        VelmoSlider {
            id: slider
            objectName: "slider"
            width: parent.width
            minimumValue: 1
            maximumValue: 1
            stepSize: 1
            value: 1
            onValueChanged: dialog.splitStackValueChanged(Math.round(value))
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: dialog.confirm()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancel()
            }
        }
    }
}
