import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Dresses the character: pages through the offered outfits and mounts, switches the addons,
// picks the colours of the four parts and previews the result. Every choice goes straight into
// the controller's dialog data; the view keeps no outfit of its own.
VelmoDialog {
    id: selectOutfitDialog

    property QtObject controller: null
    /// The palette, one colour per index 0 to 132.
    property var hsvColors
    property var dialogData: null
    property bool clientSettingSmoothFiltering: false

    function hasController() {
        return controller !== null && controller !== undefined
    }
    function hasData() {
        return dialogData !== null && dialogData !== undefined
    }
    function sendEnteredDataToController() {
        if (hasController()) {
            controller.onOkClicked()
        }
    }
    function callController(name) {
        if (hasController()) {
            controller[name]()
        }
    }
    // The part whose colour tab Index shows; none for another index.
    function colorPropertyOfTab(index) {
        return ["headColorIndex", "torsoColorIndex", "legsColorIndex", "detailColorIndex"][index]
    }
    // A player's click writes the box's addon; the box then follows the data again.
    function takeAddonClick(box, name) {
        if (!hasData() || dialogData[name] == box.checked) {
            return
        }
        dialogData[name] = box.checked
        box.checked = Qt.binding(function() { return selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData[name] : false })
    }

    width: 330
    caption: qsTrId("select_outfit_caption")
    onReturnPressedFunction: sendEnteredDataToController
    onCancelPressedFunction: hasController() ? controller.onCancelClicked : null
    initialFocusItem: selectOutfitDialog
    KeyNavigation.tab: selectOutfitDialog

    ColumnLayout {
        objectName: "outfitDialogContent"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            ColumnLayout {
                id: outfitSelection
                objectName: "outfitSelection"
                spacing: VelmoStyle.marginRelated

                VelmoFrame1PixelDown {
                    id: outfitSpriteViewerBorder
                    Layout.preferredWidth: 145
                    Layout.preferredHeight: 145

                    AppearanceInstanceSpriteViewer {
                        id: outfitSpriteViewer
                        objectName: "outfitSpriteViewer"
                        width: 128
                        height: 128
                        anchors.centerIn: parent
                        fixedScaleFactor: VelmoStyle.outfitMountScaleFactor
                        smoothTextureFiltering: selectOutfitDialog.clientSettingSmoothFiltering
                        appearanceInstanceSpriteInfo: selectOutfitDialog.hasData()
                                                      ? selectOutfitDialog.dialogData.outfitSpriteInfoWrapper : null
                    }
                    VelmoIconButton {
                        id: buttonStoreOutfits
                        objectName: "buttonStoreOutfits"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 2
                        sourceUp: "/images/button-storeicon-up.png"
                        sourceDown: "/images/button-storeicon-down.png"
                        onClicked: selectOutfitDialog.callController("onClickedOpenStoreOutfits")
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: VelmoStyle.marginRelated

                    VelmoIconButton {
                        id: buttonOutfitPrevious
                        objectName: "buttonOutfitPrevious"
                        sourceUp: "/images/button-arrow-left-up.png"
                        sourceDown: "/images/button-arrow-left-down.png"
                        onClicked: selectOutfitDialog.callController("onClickedPreviousOutfit")
                    }
                    VelmoFrame1PixelDown {
                        id: outfitNameFrame
                        objectName: "outfitNameFrame"
                        Layout.preferredWidth: outfitSpriteViewerBorder.Layout.preferredWidth - buttonOutfitPrevious.width
                                               - buttonOutfitNext.width - 2 * VelmoStyle.marginRelated
                        Layout.preferredHeight: buttonOutfitPrevious.implicitHeight

                        VelmoText {
                            id: outfitName
                            objectName: "outfitName"
                            styleType: "Dialog"
                            anchors.fill: parent
                            anchors.margins: 1
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            // A name from the server is shown as it is, never as markup.
                            textFormat: Text.PlainText
                            text: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.outfitName
                                                               : qsTrId("dummy_unknown")
                        }
                    }
                    VelmoIconButton {
                        id: buttonOutfitNext
                        objectName: "buttonOutfitNext"
                        sourceUp: "/images/button-arrow-right-up.png"
                        sourceDown: "/images/button-arrow-right-down.png"
                        onClicked: selectOutfitDialog.callController("onClickedNextOutfit")
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            ColumnLayout {
                id: mountOutfitSelection
                objectName: "mountOutfitSelection"
                spacing: VelmoStyle.marginRelated

                VelmoFrame1PixelDown {
                    id: mountOutfitSpriteViewerBorder
                    Layout.preferredWidth: 145
                    Layout.preferredHeight: 145

                    AppearanceInstanceSpriteViewer {
                        id: mountOutfitSpriteViewer
                        objectName: "mountOutfitSpriteViewer"
                        width: 128
                        height: 128
                        anchors.centerIn: parent
                        fixedScaleFactor: VelmoStyle.outfitMountScaleFactor
                        smoothTextureFiltering: selectOutfitDialog.clientSettingSmoothFiltering
                        appearanceInstanceSpriteInfo: selectOutfitDialog.hasData()
                                                      ? selectOutfitDialog.dialogData.mountOutfitSpriteInfoWrapper : null
                    }
                    VelmoIconButton {
                        id: buttonStoreMounts
                        objectName: "buttonStoreMounts"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 2
                        sourceUp: "/images/button-storeicon-up.png"
                        sourceDown: "/images/button-storeicon-down.png"
                        onClicked: selectOutfitDialog.callController("onClickedOpenStoreMounts")
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: VelmoStyle.marginRelated

                    VelmoIconButton {
                        id: buttonMountOutfitPrevious
                        objectName: "buttonMountOutfitPrevious"
                        sourceUp: "/images/button-arrow-left-up.png"
                        sourceDown: "/images/button-arrow-left-down.png"
                        onClicked: selectOutfitDialog.callController("onClickedPreviousMountOutfit")
                    }
                    VelmoFrame1PixelDown {
                        objectName: "mountOutfitNameFrame"
                        Layout.preferredWidth: outfitNameFrame.Layout.preferredWidth
                        Layout.preferredHeight: buttonMountOutfitPrevious.implicitHeight

                        VelmoText {
                            id: mountOutfitName
                            objectName: "mountOutfitName"
                            styleType: "Dialog"
                            anchors.fill: parent
                            anchors.margins: 1
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.mountOutfitName
                                                               : qsTrId("dummy_unknown")
                        }
                    }
                    VelmoIconButton {
                        id: buttonMountOutfitNext
                        objectName: "buttonMountOutfitNext"
                        sourceUp: "/images/button-arrow-right-up.png"
                        sourceDown: "/images/button-arrow-right-down.png"
                        onClicked: selectOutfitDialog.callController("onClickedNextMountOutfit")
                    }
                }
            }
        }

        RowLayout {
            objectName: "addonRow"
            Layout.preferredWidth: colorPickerTabView.implicitWidth
            Layout.maximumWidth: colorPickerTabView.implicitWidth
            Layout.alignment: Qt.AlignCenter
            spacing: 0

            VelmoMenuOptionCheckBox {
                id: checkboxAddon1
                objectName: "checkboxAddon1"
                text: qsTrId("addon_number").arg(1)
                enabled: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.addon1Enabled : false
                checked: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.addon1Checked : false
                onCheckedChanged: selectOutfitDialog.takeAddonClick(checkboxAddon1, "addon1Checked")
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoMenuOptionCheckBox {
                id: checkboxAddon2
                objectName: "checkboxAddon2"
                text: qsTrId("addon_number").arg(2)
                enabled: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.addon2Enabled : false
                checked: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.addon2Checked : false
                onCheckedChanged: selectOutfitDialog.takeAddonClick(checkboxAddon2, "addon2Checked")
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoMenuOptionCheckBox {
                id: checkboxAddon3
                objectName: "checkboxAddon3"
                text: qsTrId("addon_number").arg(3)
                enabled: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.addon3Enabled : false
                checked: selectOutfitDialog.hasData() ? selectOutfitDialog.dialogData.addon3Checked : false
                onCheckedChanged: selectOutfitDialog.takeAddonClick(checkboxAddon3, "addon3Checked")
            }
        }

        VelmoTabView {
            id: colorPickerTabView
            objectName: "colorPickerTabView"
            Layout.alignment: Qt.AlignCenter
            implicitWidth: 254
            implicitHeight: 114

            Tab { title: qsTrId("outfit_color_head_tab_caption") }
            Tab { title: qsTrId("outfit_color_primary_tab_caption") }
            Tab { title: qsTrId("outfit_color_secondary_tab_caption") }
            Tab { title: qsTrId("outfit_color_detail_tab_caption") }

            // A clicked tab must not keep the keys from the dialog.
            onFocusChanged: {
                if (focus) {
                    focus = false
                    selectOutfitDialog.forceActiveFocus()
                }
            }

            states: [
                State {
                    when: selectOutfitDialog.hasData() && colorPickerTabView.currentIndex == 0
                    PropertyChanges { target: colorSelectionGrid; selectedColor: selectOutfitDialog.dialogData.headColorIndex }
                },
                State {
                    when: selectOutfitDialog.hasData() && colorPickerTabView.currentIndex == 1
                    PropertyChanges { target: colorSelectionGrid; selectedColor: selectOutfitDialog.dialogData.torsoColorIndex }
                },
                State {
                    when: selectOutfitDialog.hasData() && colorPickerTabView.currentIndex == 2
                    PropertyChanges { target: colorSelectionGrid; selectedColor: selectOutfitDialog.dialogData.legsColorIndex }
                },
                State {
                    when: selectOutfitDialog.hasData() && colorPickerTabView.currentIndex == 3
                    PropertyChanges { target: colorSelectionGrid; selectedColor: selectOutfitDialog.dialogData.detailColorIndex }
                }
            ]

            // One grid for all four tabs: the tab view puts what is not a tab into its page area.
            VelmoColorSelectionGrid {
                id: colorSelectionGrid
                objectName: "colorSelectionGrid"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 4
                colors: selectOutfitDialog.hsvColors !== undefined ? selectOutfitDialog.hsvColors : []
                onSelectedColorChanged: timerSetColorFromGridToDialogData.start()
            }
            Timer {
                id: timerSetColorFromGridToDialogData
                objectName: "timerSetColorFromGridToDialogData"
                interval: 0
                repeat: false
                // Several changes in one pass of the event loop make one write of the last.
                onTriggered: {
                    var name = selectOutfitDialog.colorPropertyOfTab(colorPickerTabView.currentIndex)
                    if (selectOutfitDialog.hasData() && name !== undefined) {
                        selectOutfitDialog.dialogData[name] = colorSelectionGrid.selectedColor
                    }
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
                onClicked: selectOutfitDialog.sendEnteredDataToController()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: selectOutfitDialog.callController("onCancelClicked")
            }
        }
    }
}
