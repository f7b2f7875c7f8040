import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Reports a bug: the player picks what kind of bug it is and describes it.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.requestClose()
    // Set in this order by hand: a new model would reset a bound index to the first entry.
    onControllerChanged: {
        classificationBox.model = controller ? controller.classifications : []
        classificationBox.currentIndex = controller ? controller.preselectedClassificationIndex : -1
    }

    VelmoDialogFrameWithCaption {
        id: frame
        caption: qsTrId("bugreport_caption")
        anchors.centerIn: parent
        width: Math.min(480, dialog.width - 2 * VelmoStyle.dialogMarginBorder)
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            ComboBox {
                id: classificationBox
                objectName: "classificationBox"
                width: parent.width
            }
            TextArea {
                id: commentField
                objectName: "commentField"
                width: parent.width
                height: 120
                textFormat: TextEdit.PlainText
                focus: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: VelmoStyle.marginRelated
                Button {
                    objectName: "sendButton"
                    text: qsTrId("send")
                    enabled: commentField.text.length > 0
                    onClicked: if (dialog.controller)
                                   dialog.controller.requestSendBugReport(classificationBox.currentIndex, commentField.text)
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: if (dialog.controller) dialog.controller.requestClose()
                }
            }
        }
    }
}
