.pragma library

// What a player sees and does in a view. Clicks land only on what is laid out on screen: items
// that were just shown get their sizes and places from their layouts with the next polish.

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

/// The labels shown below Item (texts, buttons; not the inputs, which hold what was typed or
/// sent) that read like a text id rather than words: a missing English text.
function idsShown(item, found) {
    found = found || []
    if (!item.visible || item.cursorPosition !== undefined) {
        return found
    }
    if (typeof item.text === "string" && /^[a-z][a-z0-9]*(_[a-z0-9]+)*_?$/.test(item.text)) {
        found.push(item.text)
    }
    for (var i = 0; i < item.children.length; ++i) {
        idsShown(item.children[i], found)
    }
    return found
}
