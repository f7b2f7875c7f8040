import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"
import com.dunmark.qmlcomponents 1.0

// The server's answer to an inspection: per object its slot picture, name and details, with a
// button that copies the whole description as plain text.
VelmoDialog {
    id: dialog

    property var controller: null

    function closeDialog() {
        if (isSet(controller)) {
            controller.okButtonClicked()
        }
    }

    caption: qsTrId("inspect_caption")
    width: 2 * VelmoStyle.dialogMarginBorder + 450
    onReturnPressedFunction: closeDialog
    onCancelPressedFunction: closeDialog
    initialFocusItem: dialog

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        VelmoScrollView {
            objectName: "inspectObjectScrollView"
            width: parent.width
            height: Math.min(objects.contentHeight, 400)
            ListView {
                id: objects
                objectName: "inspectObjectList"
                spacing: VelmoStyle.marginUnrelated
                model: dialog.controller ? dialog.controller.inspectObjectList : []
                delegate: Row {
                    width: objects.width
                    spacing: VelmoStyle.marginUnrelated
                    Rectangle {
                        width: 40
                        height: 40
                        color: VelmoStyle.tableViewBackgroundColor
                        border.color: VelmoStyle.tableViewHeaderBackgroundColor
                        Image {
                            anchors.fill: parent
                            source: modelData.backgroundImageUrl
                            visible: source != ""
                            smooth: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                        }
                        AppearanceInstanceSpriteViewer {
                            objectName: "inspectObjectSprite"
                            anchors.fill: parent
                            anchors.margins: 4
                            appearanceInstanceSpriteInfo: modelData.displaySprite
                            smoothTextureFiltering: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                        }
                        VelmoText {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            text: modelData.textOnSprite
                            textFormat: Text.PlainText
                        }
                    }
                    Column {
                        width: parent.width - 50
                        spacing: VelmoStyle.marginNarrow
                        VelmoText {
                            width: parent.width
                            text: modelData.objectName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        // Rich text built by the controller from escaped server texts.
                        VelmoText {
                            width: parent.width
                            text: modelData.objectInformation
                            textFormat: Text.RichText
                            wrapMode: Text.Wrap
                        }
                        Row {
                            spacing: VelmoStyle.marginNarrow
                            Repeater {
                                model: modelData.imbumentIcons
                                Image { width: 20; height: 20; source: modelData }
                            }
                        }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                objectName: "copyButton"
                text: qsTrId("inspect_copy_to_clipboard")
                width: VelmoStyle.buttonWidthWide
                onClicked: if (dialog.controller) dialog.controller.copyToClipboarClicked()
            }
            VelmoButton {
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: dialog.closeDialog()
            }
        }
    }
}
