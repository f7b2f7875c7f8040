import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// A dialog that the server defined: a title, a text, an optional list of choices and a row of
// buttons, all shown as the server sent them. Every answer names a button by its position and
// the selected choice (or -1); the controller answers the server and closes the dialog.
VelmoDialog {
    id: dialog

    property var controller: null

    function answerDialog(ButtonIndex) {
        if (!isSet(controller)) {
            return
        }
        if (selectionTable.selection.count > 0) {
            selectionTable.selection.forEach(function(rowIndex) {
                controller.answerButtonClicked(ButtonIndex, rowIndex)
            })
        } else {
            controller.answerButtonClicked(ButtonIndex, -1)
        }
    }

    caption: isSet(controller) ? controller.dialogTitle : qsTrId("dummy_unknown")
    width: 245
    onReturnPressedFunction: function() {
        answerDialog(isSet(controller) ? controller.defaultEnterButtonIndex : 0)
    }
    onCancelPressedFunction: function() {
        answerDialog(isSet(controller) ? controller.defaultEscapeButtonIndex : 0)
    }
    initialFocusItem: selectionTable

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginRelated

        VelmoText {
            objectName: "dialogText"
            styleType: "Dialog"
            Layout.fillWidth: true
            text: dialog.isSet(dialog.controller) ? dialog.controller.dialogText : qsTrId("dummy_unknown")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }

        VelmoTableView {
            id: selectionTable
            objectName: "selectionTable"

            property int minimumRows: 3
            property int maximumRows: 10
            property int paddingBottomAndTop: 2
            property int lineHeight: 16
            readonly property int modelLength: model ? model.length : 0

            Layout.fillWidth: true
            Layout.preferredHeight: lineHeight * Math.min(maximumRows, Math.max(minimumRows, modelLength))
                                    + paddingBottomAndTop
            visible: modelLength > 0
            model: dialog.isSet(dialog.controller) ? dialog.controller.selectionList : null
            rowDelegate: Item {
                height: selectionTable.lineHeight
                Rectangle {
                    anchors.fill: parent
                    visible: styleData.selected
                    color: VelmoStyle.tableViewSelectionColor
                }
            }

            // Whenever choices arrive the first one is preselected.
            onRowCountChanged: {
                if (selection.count === 0 && rowCount > 0) {
                    currentRow = 0
                    selection.select(0)
                }
            }
            onActivated: dialog.onReturnPressedFunction()

            TableViewColumn {}
        }

        VelmoHorizontalSeparator {
            Layout.fillWidth: true
            Layout.topMargin: VelmoStyle.marginUnrelated
        }

        RowLayout {
            objectName: "answerButtonRow"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: VelmoStyle.marginRelated
            spacing: VelmoStyle.marginUnrelated

            Repeater {
                model: dialog.isSet(dialog.controller) ? dialog.controller.answerButtons : null
                VelmoButton {
                    // The server's own text, never a text id.
                    text: modelData
                    textFormat: Text.PlainText
                    onClicked: dialog.answerDialog(index)
                }
            }
        }
    }
}
