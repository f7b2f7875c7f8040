import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The chat filter's two lists side by side, each with its switch, and the global switches.
// Everything here edits the controller's working copy; only OK hands it to the filter.
VelmoDialog {
    id: enterTextDialog
    objectName: "whiteBlacklistDialog"

    property QtObject controller: null
    property var blacklistSource: null
    property var whitelistSource: null

    // Moving the focus first ends a name being typed in either table, so that it reaches its
    // row before the rows are read.
    function sendUpdateWhiteBlacklist() {
        if (!controller) {
            return
        }
        blacklistTableView.focus = false
        blacklistTableView.forceActiveFocus()
        controller.onOkClicked()
    }
    // The switches write through to the working copy; when the controller arrives they first
    // take its values, which then come back unchanged.
    function writeSwitch(name, value) {
        if (controller && controller[name] !== value) {
            controller[name] = value
        }
    }
    // A click on a switch replaces its binding; when the controller starts over from the filter
    // (asked to open again while open) the switches show its values again.
    function showSwitches() {
        if (!controller) {
            return
        }
        blacklistActive.checked = controller.blacklistActive
        whitelistActive.checked = controller.whitelistActive
        ignoreYelling.checked = controller.ignoreYelling
        ignorePrivateMessages.checked = controller.ignorePrivateMessages
        allowVips.checked = controller.allowVips
    }
    function setPermanently(table, source, permanently) {
        table.focus = false
        table.forceActiveFocus()
        table.selection.forEach(function(row) {
            if (isSet(source) && row >= 0 && row < source.length && isSet(source[row])) {
                source[row].permanently = permanently
            }
        })
    }
    // The new row opens in edit mode; the table must not end that edit while it is rebuilt and
    // the row selected.
    function addEntry(table, add) {
        if (!controller) {
            return
        }
        table.enableAutoFocusHandling = false
        add()
        table.selectRow(table.rowCount - 1)
        table.enableAutoFocusHandling = true
    }
    function removeSelected(table, remove) {
        if (!controller) {
            return
        }
        var rows = []
        table.selection.forEach(function(row) { rows.push(row) })
        rows.forEach(function(row) { remove(row) })
        table.selection.clear()
    }

    Connections {
        target: enterTextDialog.controller
        ignoreUnknownSignals: true
        function onDisplayDataChanged() {
            enterTextDialog.showSwitches()
        }
    }

    caption: qsTrId("white_black_list_caption")
    width: 570
    onReturnPressedFunction: sendUpdateWhiteBlacklist
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    initialFocusItem: blacklistTableView

    ColumnLayout {
        id: content

        property int contentWidth: width

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: Math.floor(0.5 * (content.contentWidth - VelmoStyle.marginUnrelated))
                spacing: VelmoStyle.marginRelated

                VelmoMenuOptionCheckBox {
                    id: blacklistActive
                    objectName: "blacklistActive"
                    Layout.fillWidth: true
                    text: qsTrId("activate_blacklist_list")
                    checked: enterTextDialog.controller ? enterTextDialog.controller.blacklistActive : false
                    onCheckedChanged: enterTextDialog.writeSwitch("blacklistActive", checked)
                }
                VelmoText {
                    Layout.topMargin: VelmoStyle.marginRelated
                    text: qsTrId("blacklist_cpation")
                }
                VelmoWhiteBlacklistTableView {
                    id: blacklistTableView
                    objectName: "blacklistTableView"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 115
                    model: enterTextDialog.blacklistSource
                    permanentlyCheckbox: ignorePermanently
                    permanenltyColor: VelmoStyle.textColors["IgnorePermanently"]
                    KeyNavigation.tab: whitelistTableView
                    // The table itself would take Return for its own row activation.
                    Keys.onReturnPressed: enterTextDialog.sendUpdateWhiteBlacklist()
                    Keys.onEnterPressed: enterTextDialog.sendUpdateWhiteBlacklist()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: VelmoStyle.marginUnrelated

                    VelmoMenuOptionCheckBox {
                        id: ignorePermanently
                        objectName: "ignorePermanently"
                        Layout.fillWidth: true
                        text: qsTrId("ignore_permanently")
                        checked: false
                        enabled: blacklistTableView.selection.count > 0
                        onCheckedChanged: enterTextDialog.setPermanently(blacklistTableView,
                                                                         enterTextDialog.blacklistSource, checked)
                    }
                    VelmoButton {
                        objectName: "addBlacklistEntryButton"
                        text: qsTrId("add")
                        onClicked: enterTextDialog.addEntry(blacklistTableView, function() {
                            enterTextDialog.controller.addNewBlacklistEntry()
                        })
                    }
                    VelmoButton {
                        objectName: "deleteBlacklistEntryButton"
                        text: qsTrId("delete")
                        onClicked: enterTextDialog.removeSelected(blacklistTableView, function(row) {
                            enterTextDialog.controller.removeEntryAtIndexFromBlacklist(row)
                        })
                    }
                }
                VelmoText {
                    Layout.topMargin: VelmoStyle.marginRelated
                    text: qsTrId("gloabl_blacklisting_settings")
                }
                VelmoMenuOptionCheckBox {
                    id: ignoreYelling
                    objectName: "ignoreYelling"
                    Layout.fillWidth: true
                    text: qsTrId("ignore_yelling")
                    checked: enterTextDialog.controller ? enterTextDialog.controller.ignoreYelling : false
                    onCheckedChanged: enterTextDialog.writeSwitch("ignoreYelling", checked)
                }
                VelmoMenuOptionCheckBox {
                    id: ignorePrivateMessages
                    objectName: "ignorePrivateMessages"
                    Layout.fillWidth: true
                    text: qsTrId("ignore_private_messages")
                    checked: enterTextDialog.controller ? enterTextDialog.controller.ignorePrivateMessages : false
                    onCheckedChanged: enterTextDialog.writeSwitch("ignorePrivateMessages", checked)
                }
                Item {
                    Layout.fillHeight: true
                    Layout.topMargin: -VelmoStyle.marginRelated
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: Math.floor(0.5 * (content.contentWidth - VelmoStyle.marginUnrelated))
                spacing: VelmoStyle.marginRelated

                VelmoMenuOptionCheckBox {
                    id: whitelistActive
                    objectName: "whitelistActive"
                    Layout.fillWidth: true
                    text: qsTrId("activate_whitelist_list")
                    checked: enterTextDialog.controller ? enterTextDialog.controller.whitelistActive : false
                    onCheckedChanged: enterTextDialog.writeSwitch("whitelistActive", checked)
                }
                VelmoText {
                    Layout.topMargin: VelmoStyle.marginRelated
                    text: qsTrId("whitelist_cpation")
                }
                VelmoWhiteBlacklistTableView {
                    id: whitelistTableView
                    objectName: "whitelistTableView"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 115
                    model: enterTextDialog.whitelistSource
                    permanentlyCheckbox: allowPermanently
                    permanenltyColor: VelmoStyle.textColors["AllowPermanently"]
                    KeyNavigation.tab: blacklistTableView
                    // The table itself would take Return for its own row activation.
                    Keys.onReturnPressed: enterTextDialog.sendUpdateWhiteBlacklist()
                    Keys.onEnterPressed: enterTextDialog.sendUpdateWhiteBlacklist()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: VelmoStyle.marginUnrelated

                    VelmoMenuOptionCheckBox {
                        id: allowPermanently
                        objectName: "allowPermanently"
                        Layout.fillWidth: true
                        text: qsTrId("allow_permanently")
                        checked: false
                        enabled: whitelistTableView.selection.count > 0
                        onCheckedChanged: enterTextDialog.setPermanently(whitelistTableView,
                                                                         enterTextDialog.whitelistSource, checked)
                    }
                    VelmoButton {
                        objectName: "addWhitelistEntryButton"
                        text: qsTrId("add")
                        onClicked: enterTextDialog.addEntry(whitelistTableView, function() {
                            enterTextDialog.controller.addNewWhitelistEntry()
                        })
                    }
                    VelmoButton {
                        objectName: "deleteWhitelistEntryButton"
                        text: qsTrId("delete")
                        onClicked: enterTextDialog.removeSelected(whitelistTableView, function(row) {
                            enterTextDialog.controller.removeEntryAtIndexFromWhitelist(row)
                        })
                    }
                }
                VelmoText {
                    Layout.topMargin: VelmoStyle.marginRelated
                    text: qsTrId("gloabl_whitelisting_settings")
                }
                VelmoMenuOptionCheckBox {
                    id: allowVips
                    objectName: "allowVips"
                    Layout.fillWidth: true
                    text: qsTrId("allow_vip_messages")
                    checked: enterTextDialog.controller ? enterTextDialog.controller.allowVips : false
                    onCheckedChanged: enterTextDialog.writeSwitch("allowVips", checked)
                }
                Item {
                    Layout.fillHeight: true
                    Layout.topMargin: -VelmoStyle.marginRelated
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
                onClicked: enterTextDialog.sendUpdateWhiteBlacklist()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: {
                    if (enterTextDialog.controller) {
                        enterTextDialog.controller.onCancelClicked()
                    }
                }
            }
        }
    }
}
