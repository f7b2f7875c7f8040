import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The window-wide context menu. The controller fills `entries`, places the menu and shows its
// shield; the menu only lists the entries, highlights the one under the mouse and reports a
// click to it. All rows are as wide as the widest, so the hints line up at the right edge.
VelmoFrame3PixelFilled {
    id: root

    readonly property int contentStartMargin: borderWidth + 1
    property QtObject controller: null

    width: contextContent.width + 2 * contentStartMargin
    height: contextContent.height + 2 * contentStartMargin

    ColumnLayout {
        id: contextContent
        objectName: "contextContent"

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: root.contentStartMargin
        spacing: VelmoStyle.entrySpacingVertical
        width: 0

        Repeater {
            id: entryRepeater
            objectName: "entryRepeater"

            model: root.controller ? root.controller.entries : undefined
            // Measured afresh for every menu: the controller empties the list before each one.
            onCountChanged: {
                if (count === 0) {
                    contextContent.width = 0
                }
            }

            delegate: ColumnLayout {
                id: entryDelegate

                // Null for the moment between the deletion of an old list and its delegates.
                readonly property QtObject entry: modelData
                readonly property bool isSeparator: entry ? entry.isSeparator : false

                spacing: 0

                VelmoHorizontalSeparator {
                    objectName: "entrySeparator"
                    Layout.fillWidth: true
                    Layout.bottomMargin: VelmoStyle.entrySpacingVertical
                    visible: entryDelegate.isSeparator
                }

                Rectangle {
                    id: entryRow
                    objectName: "entryRow"

                    visible: !entryDelegate.isSeparator
                    implicitHeight: 16
                    implicitWidth: contextContent.width
                    color: mouseArea.containsMouse ? VelmoStyle.contextMenuSelectedBackgroundColor : "transparent"

                    MouseArea {
                        id: mouseArea
                        objectName: "entryMouseArea"

                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            entryDelegate.entry.toggled(!checkBox.checked)
                            entryDelegate.entry.triggered()
                        }
                    }

                    RowLayout {
                        id: rowLayout

                        spacing: 0
                        height: parent.height
                        onWidthChanged: contextContent.width = Math.max(contextContent.width, width)

                        RowLayout {
                            id: entryContent

                            spacing: 0
                            Layout.alignment: Qt.AlignVCenter
                            Layout.minimumWidth: contextContent.width

                            Item {
                                Layout.minimumWidth: VelmoStyle.entryPartMargin
                                Layout.fillHeight: true
                            }
                            VelmoCheckBox {
                                id: checkBox
                                objectName: "entryCheckBox"

                                checked: entryDelegate.entry ? entryDelegate.entry.checked : false
                                visible: entryDelegate.entry ? entryDelegate.entry.checkable : false
                                onClicked: {
                                    entryDelegate.entry.toggled(checked)
                                    entryDelegate.entry.triggered()
                                }
                            }
                            VelmoText {
                                id: entryText
                                objectName: "entryText"

                                text: entryDelegate.entry ? entryDelegate.entry.text : ""
                                // Entries carry the names of creatures and players: never markup.
                                textFormat: Text.PlainText
                                styleType: "ContextMenu"
                                style: Text.Outline
                                styleColor: VelmoStyle.contextMenuOutlineColor
                            }
                            Item {
                                Layout.minimumWidth: VelmoStyle.minAfterEntrySpace
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                            }
                            VelmoText {
                                objectName: "entryShortcut"

                                text: entryDelegate.entry ? entryDelegate.entry.shortcutString : ""
                                styleType: "ContextMenu"
                                style: Text.Outline
                                styleColor: VelmoStyle.contextMenuOutlineColor
                                visible: text.length > 0
                            }
                            Item {
                                Layout.minimumWidth: VelmoStyle.entryPartMargin
                                Layout.fillHeight: true
                            }
                        }
                    }
                }
            }
        }
    }
}
