import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// A one-column table of names that are edited in place: a double click turns a row into an
// input. The rows are the entry objects of `model`, element r shown in row r; permanent entries
// have a colour of their own, and the outside check box follows the selected entry's flag.
VelmoTableView {
    id: tableView

    /// Anything with a writable `checked`; while null the selection changes nothing outside.
    property var permanentlyCheckbox: null
    property color permanenltyColor: "blue"
    /// Whether a row that loses the keyboard focus leaves edit mode; the user holds it off
    /// while its own focus changes must not end an edit (adding and selecting a new row).
    property bool enableAutoFocusHandling: true

    function isSet(value) {
        return value !== null && value !== undefined
    }
    function entryAt(row) {
        return isSet(model) && row >= 0 && row < model.length ? model[row] : null
    }
    function selectRow(rowIndex) {
        selection.clear()
        selection.select(rowIndex, rowIndex)
        currentRow = rowIndex
        positionViewAtRow(rowIndex, ListView.Contain)
    }

    model: null

    Connections {
        target: tableView.selection
        function onSelectionChanged() {
            if (!tableView.isSet(tableView.permanentlyCheckbox)) {
                return
            }
            if (tableView.selection.count === 0) {
                tableView.permanentlyCheckbox.checked = false
                return
            }
            tableView.selection.forEach(function(row) {
                var entry = tableView.entryAt(row)
                if (entry !== null) {
                    tableView.permanentlyCheckbox.checked = entry.permanently
                }
            })
        }
    }

    TableViewColumn {
        role: "name"
        delegate: Item {
            id: delegateRoot
            objectName: "nameCell"

            readonly property var entry: tableView.entryAt(styleData.row)
            readonly property bool editing: entry !== null && entry.editmodeEnabled
            property bool alive: true

            Component.onDestruction: alive = false

            function editingFinished() {
                if (entry !== null) {
                    entry.name = textInputRepresentation.text
                }
                textInputRepresentation.focus = false
                if (entry !== null) {
                    entry.editmodeEnabled = false
                }
            }

            VelmoText {
                id: textRepresenation
                objectName: "textRepresenation"
                anchors.fill: parent
                anchors.leftMargin: 2
                anchors.rightMargin: VelmoStyle.marginRelated
                verticalAlignment: Text.AlignVCenter
                // Names of other players stay text: no images, no markup.
                textFormat: Text.PlainText
                text: delegateRoot.entry !== null ? delegateRoot.entry.name : ""
                elide: styleData.elideMode
                horizontalAlignment: styleData.textAlignment
                color: delegateRoot.entry !== null && delegateRoot.entry.permanently ? tableView.permanenltyColor
                     : styleData.selected ? VelmoStyle.textFieldSelectionTextColor : VelmoStyle.textFieldTextColor
                visible: !delegateRoot.editing
            }
            MouseArea {
                id: mouseArea
                objectName: "mouseArea"
                anchors.fill: parent
                enabled: textRepresenation.visible
                onClicked: {
                    tableView.forceActiveFocus()
                    tableView.selectRow(styleData.row)
                }
                onDoubleClicked: {
                    if (delegateRoot.entry !== null) {
                        delegateRoot.entry.editmodeEnabled = true
                    }
                }
            }
            Rectangle {
                id: editorBackground
                objectName: "editorBackground"
                anchors.fill: parent
                color: VelmoStyle.textFieldBackgroundColor
                visible: !textRepresenation.visible

                // A row made in edit mode is visible from the start.
                Component.onCompleted: {
                    if (visible) {
                        textInputRepresentation.forceActiveFocus()
                    }
                }
                onVisibleChanged: {
                    if (visible) {
                        textInputRepresentation.forceActiveFocus()
                    }
                }

                VelmoTextInput {
                    id: textInputRepresentation
                    objectName: "textInputRepresentation"
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    anchors.rightMargin: VelmoStyle.marginRelated
                    horizontalAlignment: styleData.textAlignment
                    maximumLength: VelmoStyle.maxCharacterNameLength
                    text: delegateRoot.entry !== null ? delegateRoot.entry.name : ""

                    onAccepted: delegateRoot.editingFinished()
                    // The arrows also move the table's selection.
                    Keys.onDownPressed: {
                        event.accepted = false
                        delegateRoot.editingFinished()
                    }
                    Keys.onUpPressed: {
                        event.accepted = false
                        delegateRoot.editingFinished()
                    }
                    onActiveFocusChanged: {
                        if (activeFocus) {
                            selectAll()
                            return
                        }
                        var entry = delegateRoot.entry
                        if (entry === null) {
                            return
                        }
                        entry.name = text
                        if (!tableView.enableAutoFocusHandling) {
                            return
                        }
                        // While the table builds its rows it moves the focus away and back at
                        // once; only a focus that stays away ends the edit.
                        Qt.callLater(function() {
                            if (delegateRoot.alive && !textInputRepresentation.activeFocus
                                    && delegateRoot.entry === entry) {
                                entry.editmodeEnabled = false
                            }
                        })
                    }
                }
                Image {
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    fillMode: Image.Tile
                    source: "/images/skin/classic/horizontal-line-dark.png"
                }
                Image {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    fillMode: Image.Tile
                    source: "/images/skin/classic/horizontal-line-bright.png"
                }
            }
        }
    }
}
