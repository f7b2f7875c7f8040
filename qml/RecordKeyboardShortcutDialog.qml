import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Shows the key sequence that the controller records for one hotkey and says whether another
// hotkey has it or the client keeps it for itself. The keys themselves never reach the view:
// while it is open the input layer hands every press to the controller, so the dialog sets no
// key function and keeps Tab on itself.
VelmoDialog {
    id: recordKeyboardShortcutDialog
    objectName: "recordKeyboardShortcutDialog"

    property var controller: null
    readonly property bool hasController: isSet(controller)
    readonly property string keySequence: hasController ? controller.keySequence : "<Empty>"
    readonly property bool keySequenceOccupied: hasController ? controller.keySequenceOccupied : true
    readonly property bool keySequenceHardcoded: hasController ? controller.keySequenceHardcoded : true
    readonly property string actionDescription: hasController ? controller.actionDescription : ""
    // The table names stay as they are in every language.
    readonly property string chatMode: hasController ? (controller.chatModeOn ? "Chat On" : "Chat Off") : "<error>"
    readonly property bool onlySingleKey: hasController ? controller.onlySingleKey : false

    function callController(name) {
        if (hasController) {
            controller[name]()
        }
    }

    caption: qsTrId("edit_hotkey_caption").arg(actionDescription)
    width: 400
    initialFocusItem: recordKeyboardShortcutDialog
    KeyNavigation.tab: recordKeyboardShortcutDialog

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        VelmoText {
            objectName: "chatModeText"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("edit_hotkey_chatmode").arg(recordKeyboardShortcutDialog.chatMode)
        }
        VelmoFrame1PixelDown {
            Layout.fillWidth: true
            Layout.preferredHeight: infoLayout.height

            ColumnLayout {
                id: infoLayout
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: VelmoStyle.marginUnrelated
                anchors.rightMargin: VelmoStyle.marginUnrelated
                spacing: VelmoStyle.marginRelated

                VelmoText {
                    objectName: "keySequenceText"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: VelmoStyle.marginUnrelated
                    Layout.bottomMargin: VelmoStyle.marginUnrelated
                    textFormat: Text.PlainText
                    text: recordKeyboardShortcutDialog.keySequence
                }
            }
        }
        VelmoText {
            objectName: "instructionText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // The description may hold a chat text a player wrote.
            textFormat: Text.PlainText
            text: qsTrId("edit_hotkey_text").arg(recordKeyboardShortcutDialog.actionDescription)
                  + (recordKeyboardShortcutDialog.onlySingleKey ? "\n\n" + qsTrId("only_single_keys_allowed") : "")
        }
        // Keeps its line when there is nothing to warn of, so the dialog does not change height.
        VelmoText {
            objectName: "warningText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: VelmoStyle.red1
            text: recordKeyboardShortcutDialog.keySequenceHardcoded ? qsTrId("hotkey_already_in_use_hardcoded")
                : recordKeyboardShortcutDialog.keySequenceOccupied ? qsTrId("hotkey_already_in_use") : ""
            opacity: recordKeyboardShortcutDialog.keySequenceOccupied || recordKeyboardShortcutDialog.keySequenceHardcoded ? 1 : 0
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginUnrelated

            VelmoButton {
                objectName: "okButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("ok")
                enabled: !recordKeyboardShortcutDialog.keySequenceHardcoded
                onClicked: recordKeyboardShortcutDialog.callController("onOkButtonClicked")
            }
            VelmoButton {
                objectName: "clearButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("clear")
                onClicked: recordKeyboardShortcutDialog.callController("onClearButtonClicked")
            }
            VelmoButton {
                objectName: "cancelButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("cancel")
                onClicked: recordKeyboardShortcutDialog.callController("onCancelButtonClicked")
            }
        }
    }
}
