import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Asks how many pieces of a stack to move: the slider, the arrow and page keys, or up to two
// typed digits set the amount. Return confirms, Escape cancels.
VelmoDialog {
    id: splitStackDialog

    property alias message: messageText.text
    property var modelData: null
    property int splitStackSliderMaximumValue: 100
    property int splitStackSliderCurrentValue: 100
    // 1 while a typed first digit waits for a second one.
    property int keyPressesAccumulated: 0

    signal splitStackValueChanged(int NewValue)
    signal splitStackConfirmed(int Value)
    signal splitStackCanceled()

    function confirmSplitStack() {
        splitStackConfirmed(splitStackSlider.value)
    }
    function cancelSplitStack() {
        splitStackCanceled()
    }
    // At most two typed digits form one number; a 0 typed first changes nothing.
    function accumulateNumberInputAndUpdateStackCount(NumberInput) {
        var newValue = splitStackSlider.value
        if (keyPressesAccumulated === 0 && NumberInput !== 0) {
            keyPressesAccumulated = splitStackSlider.maximumValue >= 10 ? 1 : 0
            newValue = NumberInput
        } else if (keyPressesAccumulated === 1) {
            newValue = 10 * splitStackSlider.value + NumberInput
            keyPressesAccumulated = 0
        }
        splitStackSlider.value = Math.min(splitStackSlider.maximumValue, Math.max(splitStackSlider.minimumValue, newValue))
    }

    // The controller reuses an open dialog for a new request: that request starts from its own
    // full amount, with no typed digit waiting, even when its stack is as large as the last one
    // (a value written again unchanged would not reach the slider).
    function startAfresh() {
        keyPressesAccumulated = 0
        splitStackSlider.value = Qt.binding(function() {
            return Math.min(splitStackSliderCurrentValue, splitStackSliderMaximumValue)
        })
    }

    caption: qsTrId("split_stack_caption")
    implicitWidth: 235
    onReturnPressedFunction: confirmSplitStack
    onCancelPressedFunction: cancelSplitStack
    // The dialog frame hands over every key other than Return and Escape, never accepting it.
    onKeyPressedFunction: function(key, modifiers) {
        if (key === Qt.Key_Left) {
            splitStackSlider.value = splitStackSlider.value - 1
        } else if (key === Qt.Key_Right) {
            splitStackSlider.value = splitStackSlider.value + 1
        } else if (key === Qt.Key_PageUp) {
            splitStackSlider.value = splitStackSlider.value + 10
        } else if (key === Qt.Key_PageDown) {
            splitStackSlider.value = splitStackSlider.value - 10
        } else if (key >= Qt.Key_0 && key <= Qt.Key_9
                   && (modifiers === Qt.NoModifier || modifiers === Qt.KeypadModifier)) {
            accumulateNumberInputAndUpdateStackCount(key - Qt.Key_0)
        }
    }
    initialFocusItem: splitStackDialog
    KeyNavigation.tab: splitStackDialog

    onModelDataChanged: {
        if (modelData !== null && modelData !== undefined) {
            cumulativeItemContainerSlot.slotText = Qt.binding(function() { return modelData.text })
            cumulativeItemContainerSlot.slotAppearanceInstanceSpriteInfo =
                    Qt.binding(function() { return modelData.appearanceInstanceSpriteInfo })
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        RowLayout {
            spacing: 10

            ContainerSlot {
                id: cumulativeItemContainerSlot
                objectName: "previewSlot"
                Layout.alignment: Qt.AlignTop
                mouseAreaEnabled: false
            }

            ColumnLayout {
                Layout.fillWidth: true

                VelmoText {
                    id: messageText
                    objectName: "messageText"
                    Layout.fillWidth: true
                    text: qsTrId("set_desired_number")
                    wrapMode: Text.WordWrap
                    styleType: "Dialog"
                }
                VelmoSlider {
                    id: splitStackSlider
                    objectName: "slider"
                    Layout.fillWidth: true
                    minimumValue: 1
                    maximumValue: splitStackDialog.splitStackSliderMaximumValue
                    stepSize: 1
                    // Follows both root values, so the order in which they are written does not
                    // matter; the first keyboard change takes the value over.
                    value: Math.min(splitStackDialog.splitStackSliderCurrentValue,
                                    splitStackDialog.splitStackSliderMaximumValue)
                    onValueChanged: splitStackDialog.splitStackValueChanged(value)
                }
            }
        }

        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignRight

            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: splitStackDialog.confirmSplitStack()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: splitStackDialog.cancelSplitStack()
            }
        }
    }
}
