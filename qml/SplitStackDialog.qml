import QtQuick 2.5
import QtQuick.Controls 1.4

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

    onSplitStackSliderMaximumValueChanged: slider.maximumValue = Math.max(1, splitStackSliderMaximumValue)
    onSplitStackSliderCurrentValueChanged: slider.value = splitStackSliderCurrentValue

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: 320
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 12

            Text {
                width: parent.width
                text: qsTrId("split_stack_caption")
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                objectName: "previewSlot"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 40
                color: "#404040"
                border.color: "#7a7a7a"
                Text {
                    objectName: "amountText"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    text: dialog.modelData ? dialog.modelData.amountText : ""
                    textFormat: Text.PlainText
                    color: "white"
                }
            }
            Slider {
                id: slider
                objectName: "slider"
                width: parent.width
                minimumValue: 1
                maximumValue: 1
                stepSize: 1
                value: 1
                focus: true
                onValueChanged: dialog.splitStackValueChanged(Math.round(value))
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Button {
                    objectName: "okButton"
                    text: qsTrId("ok")
                    isDefault: true
                    onClicked: dialog.confirm()
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: dialog.splitStackCanceled()
                }
            }
        }
    }
}
