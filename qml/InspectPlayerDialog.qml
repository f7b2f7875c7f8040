import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Another player's equipment and what the server tells about each worn object and about the
// character. Left: the ten slots in three columns, or the outfit drawn large; right: the details
// of the selected object, which the copy button puts on the clipboard.
VelmoDialog {
    id: inspectPlayerDialog
    objectName: "inspectPlayerDialog"

    property var controller: null
    property bool showInventory: true
    property var currentSelectedObject: null
    property var inspectObjectList: isSet(controller) ? controller.inspectObjectList : null
    property var leftSideInventorySlots: null
    property var middleInventorySlots: null
    property var rightSideInventorySlots: null
    property var playerInformation: null
    // A slot that happens to lie under the mouse when the dialog opens must not react to that
    // position: slots take the mouse only from the next event-loop turn.
    property bool allowHoverMouse: false

    readonly property bool smoothFiltering: isSet(controller) ? controller.clientSettingSmoothFiltering : false

    function closeDialog() {
        if (isSet(controller)) {
            controller.okButtonClicked()
        }
    }
    function setCurrentSelectedObject(object) {
        currentSelectedObject = object
    }

    // Entries 0 to 9 are the slots 1 to 10 (head, neck, back, torso, right hand, left hand, legs,
    // feet, finger, hip), entry 10 the character.
    onInspectObjectListChanged: {
        allowHoverMouse = false
        if (isSet(inspectObjectList) && inspectObjectList.length === 11) {
            leftSideInventorySlots = [inspectObjectList[1], inspectObjectList[5], inspectObjectList[8]]
            middleInventorySlots = [inspectObjectList[0], inspectObjectList[3], inspectObjectList[6], inspectObjectList[7]]
            rightSideInventorySlots = [inspectObjectList[2], inspectObjectList[4], inspectObjectList[9]]
            playerInformation = inspectObjectList[10]
            currentSelectedObject = playerInformation
            delayAllowHoverMouse.start()
        } else {
            leftSideInventorySlots = null
            middleInventorySlots = null
            rightSideInventorySlots = null
            playerInformation = null
            currentSelectedObject = null
        }
    }

    caption: qsTrId("inspect_player_caption") + (isSet(playerInformation) ? " " + playerInformation.objectName : "")
    width: 700
    onReturnPressedFunction: closeDialog
    onCancelPressedFunction: closeDialog
    initialFocusItem: inspectPlayerDialog

    Timer {
        id: delayAllowHoverMouse
        interval: 0
        repeat: false
        onTriggered: inspectPlayerDialog.allowHoverMouse = true
    }

    Component {
        id: inventorySlotBlank
        Item {
            property var inspectModel: modelData
            Layout.preferredWidth: spriteView.implicitWidth
            Layout.preferredHeight: spriteView.implicitHeight

            ColumnLayout {
                id: spriteView
                property var inspectModel: modelData
                // The list may go before its slots do.
                function value(name, fallback) {
                    return inspectModel ? inspectModel[name] : fallback
                }
                spacing: VelmoStyle.marginRelated

                Image {
                    Layout.preferredWidth: VelmoStyle.inspectObjectSpriteOuterSize
                    Layout.preferredHeight: VelmoStyle.inspectObjectSpriteOuterSize
                    source: "/images/backdrop-dark-grey.png"
                    fillMode: Image.Tile

                    BorderImage {
                        anchors.fill: parent
                        border { left: 1; top: 1; right: 1; bottom: 1 }
                        horizontalTileMode: BorderImage.Repeat
                        verticalTileMode: BorderImage.Repeat
                        source: "/images/containerslot-border-large.png"

                        AppearanceInstanceSpriteViewer {
                            objectName: "slotSprite"
                            anchors.centerIn: parent
                            height: VelmoStyle.inspectObjectSpriteViewSize
                            width: height
                            fixedScaleFactor: VelmoStyle.inspectObjectScaleFactor
                            appearanceInstanceSpriteInfo: spriteView.value("displaySprite", null)
                            smoothTextureFiltering: inspectPlayerDialog.smoothFiltering
                        }
                        Image {
                            objectName: "emptySlotPicture"
                            anchors.centerIn: parent
                            width: VelmoStyle.inspectObjectSpriteViewSize
                            height: VelmoStyle.inspectObjectSpriteViewSize
                            source: spriteView.value("backgroundImageUrl", "")
                            smooth: inspectPlayerDialog.smoothFiltering
                            visible: spriteView.value("objectName", "") === ""
                        }
                        VelmoText {
                            objectName: "textOnSprite"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.rightMargin: 2
                            anchors.bottomMargin: 2
                            styleType: "InventoryOverlay"
                            style: Text.Outline
                            textFormat: Text.PlainText
                            text: spriteView.value("textOnSprite", "")
                        }
                        Rectangle {
                            objectName: "selectionFrame"
                            anchors.fill: parent
                            color: "transparent"
                            border.color: "white"
                            border.width: 1
                            visible: spriteView.inspectModel === inspectPlayerDialog.currentSelectedObject
                        }
                    }
                }
            }
            MouseArea {
                objectName: "slotMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                readonly property bool reacts: inspectPlayerDialog.allowHoverMouse && spriteView.value("objectName", "") !== ""
                hoverEnabled: reacts
                enabled: reacts
                onClicked: inspectPlayerDialog.setCurrentSelectedObject(parent.inspectModel)
                onEntered: {
                    if (typeof velmoMouseCursorController !== "undefined" && velmoMouseCursorController !== null) {
                        velmoMouseCursorController.setPointingHand(true)
                    }
                }
                onExited: {
                    if (typeof velmoMouseCursorController !== "undefined" && velmoMouseCursorController !== null) {
                        velmoMouseCursorController.setPointingHand(false)
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated

            ColumnLayout {
                Item {
                    Layout.preferredWidth: inventoryView.implicitWidth
                    Layout.preferredHeight: inventoryView.implicitHeight

                    RowLayout {
                        id: inventoryView
                        objectName: "inventoryView"
                        spacing: VelmoStyle.marginRelated
                        visible: inspectPlayerDialog.showInventory

                        ColumnLayout {
                            id: leftInventoryView
                            objectName: "leftInventoryView"
                            Layout.alignment: Qt.AlignTop
                            spacing: VelmoStyle.marginRelated
                            Repeater {
                                model: inspectPlayerDialog.leftSideInventorySlots
                                delegate: inventorySlotBlank
                            }
                        }
                        ColumnLayout {
                            id: middleInventoryView
                            objectName: "middleInventoryView"
                            Layout.alignment: Qt.AlignTop
                            spacing: VelmoStyle.marginRelated
                            Repeater {
                                model: inspectPlayerDialog.middleInventorySlots
                                delegate: inventorySlotBlank
                            }
                        }
                        ColumnLayout {
                            id: rightInventoryView
                            objectName: "rightInventoryView"
                            Layout.alignment: Qt.AlignTop
                            spacing: VelmoStyle.marginRelated
                            Repeater {
                                model: inspectPlayerDialog.rightSideInventorySlots
                                delegate: inventorySlotBlank
                            }
                        }
                    }
                    AppearanceInstanceSpriteViewer {
                        objectName: "outfitView"
                        anchors.fill: parent
                        visible: !inspectPlayerDialog.showInventory
                        fixedScaleFactor: 3
                        smoothTextureFiltering: inspectPlayerDialog.smoothFiltering
                        appearanceInstanceSpriteInfo: inspectPlayerDialog.isSet(inspectPlayerDialog.playerInformation)
                                                      ? inspectPlayerDialog.playerInformation.displaySprite : null
                    }
                }
                VelmoButton {
                    objectName: "toggleButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: VelmoStyle.inspectObjectSpriteOuterSize
                    Layout.preferredHeight: VelmoStyle.inspectObjectSpriteOuterSize / 2
                    imageSource: inspectPlayerDialog.showInventory ? "/images/icon-playerdetails.png"
                                                                   : "/images/icon-equipmentdetails.png"
                    tooltip: inspectPlayerDialog.showInventory ? qsTrId("inspect_player_details_toolitp")
                                                               : qsTrId("inspect_equipment_details_tooltip")
                    onClicked: {
                        inspectPlayerDialog.setCurrentSelectedObject(inspectPlayerDialog.playerInformation)
                        inspectPlayerDialog.showInventory = !inspectPlayerDialog.showInventory
                    }
                }
            }
            ColumnLayout {
                id: informationView
                objectName: "informationView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: VelmoStyle.marginRelated

                RowLayout {
                    Layout.fillWidth: true
                    spacing: VelmoStyle.marginRelated
                    VelmoText {
                        objectName: "inspectingText"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                        wrapMode: Text.Wrap
                        // Names come from the server: plain text.
                        textFormat: Text.PlainText
                        text: qsTrId("inspect_inspecting").arg(inspectPlayerDialog.isSet(inspectPlayerDialog.currentSelectedObject)
                                                               ? inspectPlayerDialog.currentSelectedObject.objectName : "")
                    }
                    Repeater {
                        objectName: "imbuementIcons"
                        model: inspectPlayerDialog.isSet(inspectPlayerDialog.currentSelectedObject)
                               ? inspectPlayerDialog.currentSelectedObject.imbumentIcons : []
                        delegate: BorderImage {
                            Layout.preferredWidth: VelmoStyle.inspectObjectSpriteOuterSize
                            Layout.preferredHeight: VelmoStyle.inspectObjectSpriteOuterSize
                            border { left: 1; top: 1; right: 1; bottom: 1 }
                            horizontalTileMode: BorderImage.Repeat
                            verticalTileMode: BorderImage.Repeat
                            source: "/images/1pixel-down-frame.png"
                            Image {
                                anchors.centerIn: parent
                                source: modelData
                            }
                        }
                    }
                }
                VelmoTextArea {
                    id: objectInformation
                    objectName: "objectInformation"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    readOnly: true
                    // Built by the controller from escaped server texts.
                    textFormat: TextEdit.RichText
                    wrapMode: Text.Wrap
                    text: inspectPlayerDialog.isSet(inspectPlayerDialog.currentSelectedObject)
                          ? inspectPlayerDialog.currentSelectedObject.objectInformation : ""
                    KeyNavigation.tab: inspectPlayerDialog
                    flickableItem.boundsBehavior: Flickable.StopAtBounds
                }
            }
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginRelated
            VelmoIconButton {
                objectName: "copyButton"
                sourceUp: "/images/button-copytoclipboard-up.png"
                sourceDown: "/images/button-copytoclipboard-down.png"
                tooltipText: qsTrId("inspect_copy_information")
                onClicked: {
                    if (inspectPlayerDialog.isSet(inspectPlayerDialog.controller)
                            && inspectPlayerDialog.isSet(inspectPlayerDialog.currentSelectedObject)) {
                        inspectPlayerDialog.controller.copyToClipboarClicked(inspectPlayerDialog.currentSelectedObject.clipboardReadyText)
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: inspectPlayerDialog.closeDialog()
            }
        }
    }
}
