import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The list and table of every dialog: dark rows, one selected row, engraved column separators,
// the skin's scroll bars; no flicking and no animation. Views add columns and a model.
TableView {
    id: table

    alternatingRowColors: false
    headerVisible: false
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
    // A horizontal bar only for columns wider than the list. The view measures its rows a frame
    // after its width changes: a column that follows the list's width, as a single column does,
    // was wider than the list for a frame whenever the list narrowed or came back from under a
    // box (its vertical bar takes room again), and the bar showed for rows that fit.
    horizontalScrollBarPolicy: __columnsWidth > viewport.width ? Qt.ScrollBarAsNeeded : Qt.ScrollBarAlwaysOff
    selectionMode: SelectionMode.SingleSelection
    flickableItem.boundsBehavior: Flickable.StopAtBounds
    flickableItem.rebound: Transition {}
    flickableItem.pixelAligned: true
    __listView.highlightMoveDuration: 0
    // Mouse drags select rather than scroll; the wheel and the scroll bar still scroll.
    __listView.interactive: false

    /// The width of the visible columns together, as they follow the list's width.
    readonly property real __columnsWidth: {
        var width = 0
        for (var index = 0; index < columnCount; ++index) {
            var column = getColumn(index)
            if (column && column.visible) {
                width += column.width
            }
        }
        return width
    }

    style: TableViewStyle {
        backgroundColor: VelmoStyle.tableViewBackgroundColor
        alternateBackgroundColor: VelmoStyle.tableViewAlternateBackgroundColor
        handleOverlap: 0
        minimumHandleLength: 14
        handle: VelmoScrollBarHandle {
            horizontal: styleData.horizontal
        }
        scrollBarBackground: Image {
            fillMode: Image.Tile
            source: styleData.horizontal ? "/images/skin/classic/scrollbar-texture-horizontal.png"
                                         : "/images/skin/classic/scrollbar-texture-vertical.png"
        }
        decrementControl: Image {
            source: styleData.horizontal
                    ? (styleData.pressed ? "/images/skin/classic/scrollbar-buttonleft-down.png" : "/images/skin/classic/scrollbar-buttonleft-up.png")
                    : (styleData.pressed ? "/images/skin/classic/scrollbar-buttonup-down.png" : "/images/skin/classic/scrollbar-buttonup-up.png")
        }
        incrementControl: Image {
            source: styleData.horizontal
                    ? (styleData.pressed ? "/images/skin/classic/scrollbar-buttonright-down.png" : "/images/skin/classic/scrollbar-buttonright-up.png")
                    : (styleData.pressed ? "/images/skin/classic/scrollbar-buttondown-down.png" : "/images/skin/classic/scrollbar-buttondown-up.png")
        }
        corner: Item {}
        frame: VelmoFrame1PixelDown {}
        itemDelegate: Item {
            VelmoText {
                objectName: "cellText"
                anchors.fill: parent
                anchors.leftMargin: 2
                anchors.rightMargin: VelmoStyle.marginRelated
                verticalAlignment: Text.AlignVCenter
                text: styleData.value !== undefined && styleData.value !== null ? styleData.value : ""
                // Names from servers and players stay text: no images, no markup.
                textFormat: Text.PlainText
                color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor : VelmoStyle.textFieldTextColor
                elide: styleData.elideMode
                horizontalAlignment: styleData.textAlignment
            }
            VelmoVerticalSeparator {
                objectName: "cellSeparator"
                anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                visible: table.headerVisible && table.columnCount > 1 && styleData.column < table.columnCount
            }
        }
        rowDelegate: Item {
            Rectangle {
                objectName: "rowBackground"
                anchors.fill: parent
                color: styleData.selected ? VelmoStyle.tableViewSelectionColor
                     : table.alternatingRowColors ? (styleData.alternate ? VelmoStyle.tableViewAlternateBackgroundColor
                                                                         : VelmoStyle.tableViewItemBackgroundColor)
                     : VelmoStyle.tableViewBackgroundColor
            }
        }
        headerDelegate: Rectangle {
            objectName: "headerCell"
            color: VelmoStyle.tableViewHeaderBackgroundColor
            height: headerText.implicitHeight * 1.2
            VelmoText {
                id: headerText
                objectName: "headerText"
                anchors.fill: parent
                anchors.leftMargin: 2
                anchors.rightMargin: VelmoStyle.marginRelated
                anchors.bottomMargin: 2
                styleType: "Dialog"
                textFormat: Text.PlainText
                text: styleData.value
                horizontalAlignment: styleData.textAlignment
            }
            VelmoVerticalSeparator {
                objectName: "headerSeparator"
                anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                visible: styleData.column < table.columnCount
            }
            VelmoHorizontalSeparator {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            }
        }
    }
}
