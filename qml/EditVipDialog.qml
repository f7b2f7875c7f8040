import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Edits one VIP list entry: its icon, description, login notification and groups. The group
// boxes write into the controller's group objects at once; the controller reads them on OK.
VelmoDialog {
    id: enterTextDialog
    objectName: "editVipDialog"

    property QtObject controller: null
    property string vipName: "Default Vip Name"
    property int vipIconID: 0
    property string vipDescription: ""
    property bool vipNotify: false
    property var vipGroupInfos: null

    function sendUpdatedVipData() {
        if (isSet(controller)) {
            controller.onOkClicked(vipIconID, descriptionTextArea.text, notifyCheckBox.checked)
        }
    }

    caption: qsTrId("edit_vip_caption")
    width: 285
    onReturnPressedFunction: sendUpdatedVipData
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    initialFocusItem: descriptionTextArea

    // The text area is filled once per VIP; typing does not write back.
    onVipDescriptionChanged: {
        descriptionTextArea.text = vipDescription
        descriptionTextArea.cursorPosition = vipDescription.length
    }

    ColumnLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        ColumnLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated
            VelmoText {
                id: vipNameText
                objectName: "vipNameText"
                Layout.fillWidth: true
                styleType: "Dialog"
                textFormat: Text.PlainText
                text: enterTextDialog.vipName
            }
            VelmoHorizontalSeparator { Layout.fillWidth: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated
            VelmoText {
                Layout.fillWidth: true
                styleType: "Dialog"
                text: qsTrId("edit_vip_select_type")
            }
            RowLayout {
                objectName: "vipIconRow"
                spacing: VelmoStyle.marginRelated
                ExclusiveGroup { id: selectedVipIcon }
                Repeater {
                    model: VelmoStyle.numberOfVipIcons
                    VelmoIconSelectionButton {
                        objectName: "vipIconButton" + index
                        iconPath: "image://vip-icons/" + index
                        checked: index === enterTextDialog.vipIconID
                        exclusiveGroup: selectedVipIcon
                        onClicked: enterTextDialog.vipIconID = index
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated
            VelmoText {
                Layout.fillWidth: true
                styleType: "Dialog"
                text: qsTrId("edit_vip_description")
            }
            VelmoTextArea {
                id: descriptionTextArea
                objectName: "descriptionTextArea"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                textFormat: TextEdit.PlainText
                maximumLength: VelmoStyle.maxDescriptionLength
                focus: true
                KeyNavigation.tab: descriptionTextArea
            }
        }

        VelmoMenuOptionCheckBox {
            id: notifyCheckBox
            objectName: "notifyCheckBox"
            Layout.fillWidth: true
            text: qsTrId("edit_vip_notify_on_login")
            checked: enterTextDialog.vipNotify
        }
        VelmoHorizontalSeparator { Layout.fillWidth: true }
        VelmoText {
            Layout.fillWidth: true
            styleType: "Dialog"
            text: qsTrId("edit_vip_groups_caption")
        }
        ListView {
            id: vipGroupsList
            objectName: "vipGroupsList"
            property int groupEntryHeight: 15
            Layout.fillWidth: true
            Layout.preferredHeight: height
            height: groupEntryHeight * count
            interactive: false
            model: enterTextDialog.vipGroupInfos
            delegate: VelmoCheckBox {
                id: groupCheckBox
                objectName: "vipGroupCheckBox"
                height: vipGroupsList.groupEntryHeight
                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                anchors.rightMargin: 7
                text: modelData.groupName
                textFormat: Text.PlainText
                checked: modelData.selected
                Binding {
                    target: modelData
                    property: "selected"
                    value: groupCheckBox.checked
                }
            }
        }
        VelmoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated
            Item { Layout.fillWidth: true }
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: enterTextDialog.sendUpdatedVipData()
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
