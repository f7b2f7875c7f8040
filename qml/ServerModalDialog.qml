import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// A dialog that the server defined: a title, a text, an optional list of choices and a row of
// buttons. Return and Escape click the server's default buttons when it named them.
VelmoDialog {
    id: dialog

    property var controller: null
    property int selectedIndex: (controller && controller.selectionList.length > 0) ? 0 : -1

    function answer(buttonIndex) {
        if (isSet(controller) && buttonIndex >= 0) {
            controller.answerButtonClicked(buttonIndex, selectedIndex)
        }
    }

    caption: dialog.controller ? dialog.controller.dialogTitle : ""
    width: 400
    onReturnPressedFunction: function() {
        answer(isSet(controller) ? controller.defaultEnterButtonIndex : -1)
    }
    onCancelPressedFunction: function() {
        answer(isSet(controller) ? controller.defaultEscapeButtonIndex : -1)
    }
    initialFocusItem: choices

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        VelmoText {
            objectName: "messageText"
            width: parent.width
            text: dialog.controller ? dialog.controller.dialogText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        VelmoTableView {
            id: choices
            objectName: "choiceList"
            width: parent.width
            height: 160
            visible: rowCount > 0
            model: dialog.controller ? dialog.controller.selectionList : []
            // The list view puts itself on the first row when it takes a model.
            __listView.onModelChanged: if (dialog.selectedIndex >= 0 && dialog.selectedIndex < rowCount) {
                currentRow = dialog.selectedIndex
                selection.select(dialog.selectedIndex)
            }
            selection.onSelectionChanged: selection.forEach(function(row) { dialog.selectedIndex = row })
            onActivated: dialog.defaultReturnAction()
            TableViewColumn {}
        }
        Row {
            objectName: "buttonRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelmoStyle.marginRelated
            Repeater {
                model: dialog.controller ? dialog.controller.answerButtons : []
                VelmoButton {
                    text: modelData
                    width: VelmoStyle.buttonWidthBroad
                    isDefault: dialog.controller && index === dialog.controller.defaultEnterButtonIndex
                    onClicked: dialog.answer(index)
                }
            }
        }
    }
}
