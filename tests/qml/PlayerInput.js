.pragma library

// Clicks as a player makes them: only on what is laid out on screen. Items that were just
// shown get their sizes and places from their layouts with the next polish.

function isLaidOut(testCase, item) {
    for (var ancestor = item; ancestor; ancestor = ancestor.parent) {
        if (testCase.isPolishScheduled(ancestor)) {
            return false
        }
    }
    return true
}

function click(testCase, item) {
    testCase.tryVerify(function() { return isLaidOut(testCase, item) }, 5000, "laid out: " + item)
    testCase.mouseClick(item)
}

/// The delegate of Row of a VelmoTableView once it can take a click.
function rowItem(testCase, table, row) {
    testCase.tryVerify(function() {
        var item = table.__listView.itemAtIndex(row)
        if (item === null || item.height === 0 || !isLaidOut(testCase, table)) {
            return false
        }
        var centre = item.mapToItem(table, item.width / 2, item.height / 2)
        return table.rowAt(centre.x, centre.y) === row
    }, 5000, "row " + row)
    return table.__listView.itemAtIndex(row)
}

function clickRow(testCase, table, row) {
    var item = rowItem(testCase, table, row)
    testCase.mouseClick(item, item.width / 2, item.height / 2)
}

/// The rows selected in Table, in order.
function selectedRows(table) {
    var rows = []
    table.selection.forEach(function(row) { rows.push(row) })
    return rows
}
