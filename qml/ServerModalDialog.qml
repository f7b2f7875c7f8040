import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// A dialog that the server defined: a title, a text, an optional list of choices and a row of
// buttons. Return and Escape click the server's default buttons when it named them.
FocusScope {
    id: dialog

    property var controller: null
    property int selectedIndex: (controller && controller.selectionList.length > 0) ? 0 : -1

    function answer(buttonIndex) {
        if (controller && buttonIndex >= 0) {
            controller.answerButtonClicked(buttonIndex, selectedIndex)
        }
    }

    anchors.fill: parent
    focus: true
    Keys.onReturnPressed: answer(controller ? controller.defaultEnterButtonIndex : -1)
    Keys.onEnterPressed: answer(controller ? controller.defaultEnterButtonIndex : -1)
    Keys.onEscapePressed: answer(controller ? controller.defaultEscapeButtonIndex : -1)

    VelmoDialogFrameWithCaption {
        id: frame
        caption: dialog.controller ? dialog.controller.dialogTitle : ""
        anchors.centerIn: parent
        width: 400
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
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
                onActivated: dialog.answer(dialog.controller ? dialog.controller.defaultEnterButtonIndex : -1)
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
}
