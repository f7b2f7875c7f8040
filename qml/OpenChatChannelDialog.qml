import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Opens one of the channels the server offers, or a private conversation with the typed name.
// The keyboard always stays in the name field; channels are chosen with the mouse.
VelmoDialog {
    id: openChatChannelDialog
    objectName: "openChatChannelDialog"

    property var controller: null
    property alias channelsModel: channelList.model
    property int selectedChannelRowIndex: -1

    // A typed name wins over a chosen channel; with neither, Open acts as Cancel.
    function openSelectedOrPrivteChannel() {
        if (!isSet(controller)) {
            return
        }
        if (privateMessageRecipient.text !== "") {
            controller.onOpenPrivateChannelTo(privateMessageRecipient.text)
        } else if (selectedChannelRowIndex === -1) {
            controller.onCancelClicked()
        } else {
            controller.onOpenChannelFromList(selectedChannelRowIndex)
        }
    }

    caption: qsTrId("openchannel_caption")
    width: 250
    onReturnPressedFunction: openSelectedOrPrivteChannel
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    initialFocusItem: privateMessageRecipient

    ColumnLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginRelated

        VelmoText {
            styleType: "Dialog"
            text: qsTrId("openchannel_description")
        }
        VelmoTableView {
            id: channelList
            objectName: "channelList"
            Layout.fillWidth: true
            Layout.preferredHeight: 146
            headerVisible: false
            model: []
            Keys.forwardTo: [privateMessageRecipient]
            onFocusChanged: {
                if (focus) {
                    privateMessageRecipient.focus = true
                }
            }
            onDoubleClicked: {
                if (openChatChannelDialog.isSet(openChatChannelDialog.controller)) {
                    openChatChannelDialog.controller.onOpenChannelFromList(openChatChannelDialog.selectedChannelRowIndex)
                }
            }

            TableViewColumn {
                role: "modelData "
            }

            Connections {
                target: channelList.selection
                function onSelectionChanged() {
                    channelList.selection.forEach(function(row) {
                        openChatChannelDialog.selectedChannelRowIndex = row
                    })
                }
            }
        }
        // One more spacing between the list and the name.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 0
        }
        VelmoText {
            styleType: "Dialog"
            text: qsTrId("openchannel_private_channel_name")
        }
        VelmoTextField {
            id: privateMessageRecipient
            objectName: "privateMessageRecipient"
            Layout.fillWidth: true
            maximumLength: VelmoStyle.maxCharacterNameLength
            focus: true
            KeyNavigation.tab: privateMessageRecipient
            Component.onCompleted: forceActiveFocus()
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
                id: openButton
                objectName: "openButton"
                text: qsTrId("openchannel_open_button")
                isDefault: true
                onClicked: openChatChannelDialog.openSelectedOrPrivteChannel()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: {
                    if (openChatChannelDialog.isSet(openChatChannelDialog.controller)) {
                        openChatChannelDialog.controller.onCancelClicked()
                    }
                }
            }
        }
    }
}
