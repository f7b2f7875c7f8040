import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Asks how many pieces of a stack to move. Return confirms, Escape cancels.
FocusScope {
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

    anchors.fill: parent
    focus: true
    Keys.onReturnPressed: confirm()
    Keys.onEnterPressed: confirm()
    Keys.onEscapePressed: splitStackCanceled()
    // The arrows keep moving the amount while the dialog has the focus.
    Keys.onLeftPressed: slider.leftRightPressed(null, false)
    Keys.onRightPressed: slider.leftRightPressed(null, true)

    onSplitStackSliderMaximumValueChanged: slider.maximumValue = Math.max(1, splitStackSliderMaximumValue)
    onSplitStackSliderCurrentValueChanged: slider.value = splitStackSliderCurrentValue

    VelmoDialogFrameWithCaption {
        id: frame
        caption: qsTrId("split_stack_caption")
        anchors.centerIn: parent
        width: 320
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            Rectangle {
                objectName: "previewSlot"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 40
                color: VelmoStyle.tableViewBackgroundColor
                border.color: VelmoStyle.tableViewSelectionColor
                VelmoText {
                    objectName: "amountText"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: VelmoStyle.marginNarrow
                    text: dialog.modelData ? dialog.modelData.amountText : ""
                    textFormat: Text.PlainText
                }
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
                    onClicked: dialog.splitStackCanceled()
                }
            }
        }
    }
}
