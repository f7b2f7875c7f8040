import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"
import com.dunmark.qmlcomponents 1.0

// The server's answer to an inspection: per object, one under another, its picture at twice its
// size, its name, the icons of its imbuements and the table of its details. The copy button
// puts the description of every object on the clipboard.
VelmoDialog {
    id: inspectObjectDialog
    objectName: "inspectObjectDialog"

    property var controller: null

    readonly property bool smoothFiltering: isSet(controller) ? controller.clientSettingSmoothFiltering : false

    function closeDialog() {
        if (isSet(controller)) {
            controller.okButtonClicked()
        }
    }

    caption: qsTrId("inspect_object_caption")
    width: VelmoStyle.dialogMarginBorder * 2 + 450
    onReturnPressedFunction: closeDialog
    onCancelPressedFunction: closeDialog
    initialFocusItem: inspectObjectDialog

    Component {
        id: inspectObjectView64x64
        ColumnLayout {
            id: objectBlock
            objectName: "inspectObjectView"
            property var inspectModel: modelData
            // The list may go before its blocks do.
            function value(name, fallback) {
                return inspectModel ? inspectModel[name] : fallback
            }
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated

            RowLayout {
                Layout.fillWidth: true
                spacing: VelmoStyle.marginRelated
                AppearanceInstanceSpriteViewer {
                    objectName: "inspectObjectSprite"
                    Layout.preferredWidth: VelmoStyle.inspectObjectSpriteOuterSize
                    Layout.preferredHeight: VelmoStyle.inspectObjectSpriteOuterSize
                    appearanceInstanceSpriteInfo: objectBlock.value("displaySprite", null)
                    fixedScaleFactor: VelmoStyle.inspectObjectScaleFactor
                    smoothTextureFiltering: inspectObjectDialog.smoothFiltering
                }
                VelmoText {
                    objectName: "inspectingText"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                    wrapMode: Text.Wrap
                    // Names come from the server: plain text.
                    textFormat: Text.PlainText
                    text: qsTrId("inspect_inspecting").arg(objectBlock.value("objectName", ""))
                }
                Repeater {
                    objectName: "imbuementIcons"
                    model: objectBlock.value("imbumentIcons", [])
                    delegate: BorderImage {
                        objectName: "imbuementFrame"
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
                Layout.preferredHeight: 150
                readOnly: true
                // Built by the controller from escaped server texts.
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.Wrap
                flickableItem.boundsBehavior: Flickable.StopAtBounds
                text: objectBlock.value("objectInformation", "")
                KeyNavigation.tab: inspectObjectDialog
            }
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        VelmoScrollView {
            id: inspectObjectScrollView
            objectName: "inspectObjectScrollView"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(460, inspectObjectViews.height)
            verticalScrollBarPolicy: Qt.ScrollBarAsNeeded

            Flickable {
                objectName: "inspectObjectFlickable"
                // Moved only through the scroll view, never dragged with the mouse.
                interactive: false
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: inspectObjectViews.width
                contentHeight: inspectObjectViews.height

                ColumnLayout {
                    id: inspectObjectViews
                    objectName: "inspectObjectViews"
                    spacing: VelmoStyle.marginUnrelated
                    // Room for the vertical scroll bar while the blocks are higher than the view.
                    width: inspectObjectScrollView.width
                           - (height > inspectObjectScrollView.height ? 12 + VelmoStyle.marginRelated : 0)

                    Repeater {
                        objectName: "inspectObjectList"
                        model: inspectObjectDialog.isSet(inspectObjectDialog.controller)
                               ? inspectObjectDialog.controller.inspectObjectList : null
                        delegate: inspectObjectView64x64
                    }
                }
            }
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated
            VelmoIconButton {
                objectName: "copyButton"
                sourceUp: "/images/button-copytoclipboard-up.png"
                sourceDown: "/images/button-copytoclipboard-down.png"
                tooltipText: qsTrId("inspect_copy_information")
                onClicked: {
                    if (inspectObjectDialog.isSet(inspectObjectDialog.controller)) {
                        inspectObjectDialog.controller.copyToClipboarClicked()
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: inspectObjectDialog.closeDialog()
            }
        }
    }
}
