import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.2
import "qrc:/qmlcomponents"

// The dialogs' table: separators, selection colours, scrolling by keys and wheel only, the
// header height, and cells that never read markup. Also the check box.
TestCase {
    id: testCase
    name: "VelmoTableView"
    width: 400
    height: 300
    when: windowShown
    // TestCase hides itself by default; the controls must be on screen to take the mouse.
    visible: true

    property var rows: {
        var list = []
        for (var i = 0; i < 30; ++i) {
            list.push({ name: "Name " + i, world: "World " + i })
        }
        return list
    }

    Component {
        id: tableComponent
        VelmoTableView {
            width: 300
            height: 150
            TableViewColumn { role: "name"; title: "Name"; width: 150 }
            TableViewColumn { role: "world"; title: "World"; width: 120 }
        }
    }
    Component {
        id: singleColumnComponent
        VelmoTableView {
            width: 300
            height: 150
            TableViewColumn { role: "name"; title: "Name"; width: 250 }
        }
    }
    Component { id: checkBoxComponent; VelmoCheckBox { text: "Remember" } }

    // Lists whose rows fit: one column that follows the list's width, as the store's lists have,
    // and a name column that takes what a fixed column beside it leaves, as the character list
    // has; and columns wider than the list.
    Component {
        id: oneColumnComponent
        VelmoTableView {
            width: 300
            height: 150
            TableViewColumn { role: "name" }
        }
    }
    Component {
        id: nameBesideWorldComponent
        VelmoTableView {
            id: table
            width: 300
            height: 150
            TableViewColumn { role: "name"; width: table.viewport.width - 100 }
            TableViewColumn { role: "world"; width: 100 }
        }
    }
    Component {
        id: wideColumnsComponent
        VelmoTableView {
            width: 300
            height: 150
            TableViewColumn { role: "name"; width: 200 }
            TableViewColumn { role: "world"; width: 150 }
        }
    }

    /// Every item below Item with the object name Name, visible or not.
    function findAll(item, name, found) {
        found = found || []
        if (item.objectName === name) {
            found.push(item)
        }
        for (var i = 0; i < item.children.length; ++i) {
            findAll(item.children[i], name, found)
        }
        return found
    }
    function visibleCount(items) {
        return items.filter(function(item) { return item.visible }).length
    }
    function create(component, properties) {
        var table = createTemporaryObject(component, testCase, properties)
        waitForRendering(table)
        tryVerify(function() { return findAll(table, "cellText").length > 0 })
        return table
    }

    function test_columnSeparators_data() {
        return [
            { tag: "two columns without header", component: tableComponent, header: false, cells: 0, headers: 0 },
            { tag: "two columns with header", component: tableComponent, header: true, cells: -1, headers: 2 },
            { tag: "one column with header", component: singleColumnComponent, header: true, cells: 0, headers: 1 }
        ]
    }
    function test_columnSeparators(row) {
        var table = create(row.component, { model: rows.slice(0, 3), headerVisible: row.header })
        var cells = findAll(table, "cellSeparator").filter(function(item) { return item.parent.visible })
        compare(visibleCount(cells), row.cells === -1 ? cells.length : row.cells)
        verify(row.cells === 0 || cells.length >= 6)
        // The filler right of the last column has no title and is no column's header.
        var headers = findAll(table, "headerCell").filter(function(cell) {
            return cell.visible && findAll(cell, "headerText")[0].text !== ""
        })
        compare(headers.filter(function(cell) { return findAll(cell, "headerSeparator")[0].visible }).length, row.headers)
    }

    function test_headerIsOneAndAFifthOfItsText() {
        var table = create(tableComponent, { model: rows.slice(0, 3), headerVisible: true })
        var header = findAll(table, "headerCell")[0]
        var text = findAll(header, "headerText")[0]
        compare(header.height, text.implicitHeight * 1.2)
    }

    function test_selectionColoursAndSingleRow() {
        var table = create(tableComponent, { model: rows.slice(0, 5) })
        compare(table.selectionMode, SelectionMode.SingleSelection)
        compare(table.__listView.highlightMoveDuration, 0)
        mouseClick(table, 40, 10)
        compare(table.currentRow, 0)
        mouseClick(table, 40, 10 + table.__listView.currentItem.height)
        compare(table.currentRow, 1)
        compare(table.selection.count, 1)
        verify(table.selection.contains(1))
        var rowBackgrounds = findAll(table, "rowBackground")
        var selected = rowBackgrounds.filter(function(item) { return Qt.colorEqual(item.color, "#585858") })
        compare(selected.length, 1)
        var selectedTexts = findAll(table, "cellText").filter(function(item) { return Qt.colorEqual(item.color, "#F4F4F4") })
        compare(selectedTexts.length, 2)
        compare(selectedTexts[0].text, "Name 1")
        // Rows are not set off from the empty area below them.
        var plain = rowBackgrounds.filter(function(item) { return Qt.colorEqual(item.color, "#404040") })
        verify(plain.length >= 4)
    }

    function test_arrowsMoveTheSelectionAndStopAtTheEnds() {
        var table = create(tableComponent, { model: rows.slice(0, 4) })
        table.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(table.currentRow, 0)
        for (var i = 0; i < 6; ++i) {
            keyClick(Qt.Key_Down)
        }
        compare(table.currentRow, 3)
        verify(table.selection.contains(3))
        compare(table.selection.count, 1)
        for (i = 0; i < 6; ++i) {
            keyClick(Qt.Key_Up)
        }
        compare(table.currentRow, 0)
    }

    function test_mouseDragsDoNotScrollButTheWheelDoes() {
        var table = create(tableComponent, { model: rows })
        var flickable = table.flickableItem
        compare(flickable.contentY, 0)
        mouseDrag(table, 100, 120, 0, -100)
        compare(flickable.contentY, 0)
        mouseWheel(table, 100, 80, 0, -120)
        tryVerify(function() { return flickable.contentY > 0 })
        for (var i = 0; i < 40; ++i) {
            mouseWheel(table, 100, 80, 0, -120)
        }
        tryCompare(flickable, "contentY", flickable.contentHeight - flickable.height + flickable.topMargin + flickable.bottomMargin + flickable.originY)
        for (i = 0; i < 40; ++i) {
            mouseWheel(table, 100, 80, 0, 120)
        }
        tryCompare(flickable, "contentY", flickable.originY)
    }

    function test_verticalBarShowsWhenAllRowsFit() {
        var table = create(tableComponent, { model: rows.slice(0, 2) })
        compare(table.verticalScrollBarPolicy, Qt.ScrollBarAlwaysOn)
        verify(table.viewport.width < table.width - 10)
    }

    function columnsWidth(table) {
        var width = 0
        for (var index = 0; index < table.columnCount; ++index) {
            width += table.getColumn(index).width
        }
        return width
    }
    /// The list has laid out its rows for its width and measured them again.
    function settled(table) {
        var scroller = table.__scroller
        return table.flickableItem.contentWidth === columnsWidth(table)
               && scroller.contentWidth === table.flickableItem.contentWidth
               && scroller.availableWidth === Math.floor(table.viewport.width)
    }

    function test_horizontalBarOnlyForRowsWiderThanTheList_data() {
        return [
            { tag: "one column, back from under a box", component: oneColumnComponent, change: "hidden", bar: false },
            { tag: "one column, narrower", component: oneColumnComponent, change: -40, bar: false },
            { tag: "one column, wider", component: oneColumnComponent, change: 40, bar: false },
            { tag: "a name column beside a fixed one, back from under a box", component: nameBesideWorldComponent,
              change: "hidden", bar: false },
            { tag: "a name column beside a fixed one, narrower", component: nameBesideWorldComponent, change: -40,
              bar: false },
            { tag: "columns wider than the list", component: wideColumnsComponent, change: -40, bar: true }
        ]
    }
    function test_horizontalBarOnlyForRowsWiderThanTheList(row) {
        var table = create(row.component, { model: rows.slice(0, 3) })
        var bar = table.__horizontalScrollBar
        tryVerify(function() { return settled(table) })
        var barShown = bar.visible
        bar.visibleChanged.connect(function() { barShown = barShown || bar.visible })
        if (row.change === "hidden") {
            // Under a box the list's vertical bar is out of sight too, and its rows take that room.
            table.visible = false
            tryVerify(function() { return table.viewport.width > table.width - 10 && settled(table) })
            table.visible = true
        } else {
            table.width += row.change
        }
        tryVerify(function() { return table.viewport.width < table.width - 10 && settled(table) })
        waitForRendering(table)
        compare(barShown, row.bar)
    }

    function test_cellsShowMarkupAsText() {
        var table = create(singleColumnComponent, { model: [ { name: "<img src='x.png'>Bob<b>Admin</b>" } ] })
        var cell = findAll(table, "cellText")[0]
        compare(cell.textFormat, Text.PlainText)
        compare(cell.text, "<img src='x.png'>Bob<b>Admin</b>")
    }

    function test_checkBoxImagesAndDisabledLabel() {
        var box = createTemporaryObject(checkBoxComponent, testCase)
        var indicator = findChild(box, "checkBoxIndicator")
        compare(indicator.source.toString(), "qrc:/images/skin/classic/checkbox-unchecked.png")
        mouseClick(box, 5, box.height / 2)
        compare(indicator.source.toString(), "qrc:/images/skin/classic/checkbox-checked.png")
        mouseClick(box, 5, box.height / 2)
        compare(indicator.source.toString(), "qrc:/images/skin/classic/checkbox-unchecked.png")
        box.checked = true
        box.enabled = false
        compare(indicator.source.toString(), "qrc:/images/skin/classic/checkbox-checked.png")
        var label = findChild(box, "checkBoxLabel")
        compare(label.text, "Remember")
        verify(Qt.colorEqual(label.color, "#707070"))
    }
}
