import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Creates or edits a minimap marker: its text and one of the marker symbols, ten to a row.
// Return, Enter and OK hand both to the controller; Escape and Cancel leave the marker alone.
VelmoDialog {
    id: enterTextDialog
    objectName: "editMinimapMarkerDialog"

    property QtObject controller: null
    property alias text: enteredTextField.text
    property int symbolID: 0

    function sendEnteredDataToController() {
        if (isSet(controller)) {
            controller.onOkClicked(enteredTextField.text, symbolID)
        }
    }

    // The buttons' own bindings break as soon as a click checks one, so from the first change
    // on this keeps every check mark in step with the symbol.
    onSymbolIDChanged: {
        for (var i = 0; i < symbolButtons.count; ++i) {
            var button = symbolButtons.itemAt(i)
            if (button) {
                button.checked = (i === symbolID)
            }
        }
    }

    caption: qsTrId("editminimapmark_caption")
    width: 285
    onReturnPressedFunction: sendEnteredDataToController
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    initialFocusItem: enteredTextField

    ColumnLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginRelated

        VelmoText {
            Layout.fillWidth: true
            styleType: "Dialog"
            wrapMode: Text.Wrap
            text: qsTrId("editminimapmark_description")
        }
        VelmoTextField {
            id: enteredTextField
            objectName: "enteredTextField"
            Layout.fillWidth: true
            maximumLength: 100
            focus: true
            KeyNavigation.tab: enteredTextField
        }
        VelmoText {
            Layout.fillWidth: true
            Layout.topMargin: VelmoStyle.marginRelated
            styleType: "Dialog"
            wrapMode: Text.Wrap
            text: qsTrId("editminimapmark_select_type")
        }
        GridLayout {
            objectName: "symbolGrid"
            columns: VelmoStyle.numberOfMinimapMarkersPerSelectRow
            columnSpacing: VelmoStyle.marginRelated
            rowSpacing: VelmoStyle.marginRelated

            ExclusiveGroup {
                id: selectedMinimapMarker
            }
            Repeater {
                id: symbolButtons
                model: VelmoStyle.numberOfMinimapMarkers
                delegate: VelmoIconSelectionButton {
                    objectName: "symbolButton" + index
                    iconPath: "image://minimap-markers/" + index
                    checked: index === enterTextDialog.symbolID
                    exclusiveGroup: selectedMinimapMarker
                    onClicked: enterTextDialog.symbolID = index
                }
            }
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: enterTextDialog.sendEnteredDataToController()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: {
                    if (enterTextDialog.isSet(enterTextDialog.controller)) {
                        enterTextDialog.controller.onCancelClicked()
                    }
                }
            }
        }
    }
}
