import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The context menu's view with a stand-in controller: its size follows the entries at once, all
// rows are as wide as the widest, and the width is measured afresh for every list.
TestCase {
    id: testCase
    name: "ContextMenuTemplate"
    width: 600
    height: 400
    when: windowShown
    visible: true

    Component {
        id: entryComponent
        QtObject {
            property string text: ""
            property string shortcutString: ""
            property bool isSeparator: false
            property bool checkable: false
            property bool checked: false
            signal triggered()
            signal toggled(bool Checked)
        }
    }
    Component {
        id: controllerComponent
        QtObject {
            property var entries: []
        }
    }
    Component {
        id: menuComponent
        ContextMenuTemplate {}
    }

    function entry(text, shortcut) {
        return createTemporaryObject(entryComponent, testCase, { text: text, shortcutString: shortcut || "" })
    }
    function visibleRows(menu) {
        var rows = []
        var all = findAll(menu, "entryRow")
        for (var i = 0; i < all.length; ++i) {
            if (all[i].visible) {
                rows.push(all[i])
            }
        }
        return rows
    }
    function findAll(item, name) {
        var found = []
        for (var i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === name) {
                found.push(item.children[i])
            }
            found = found.concat(findAll(item.children[i], name))
        }
        return found
    }

    function test_withoutControllerTheMenuIsOnlyItsMargins() {
        var menu = createTemporaryObject(menuComponent, testCase)
        compare(menu.contentStartMargin, 4)
        compare(menu.width, 8)
        compare(menu.height, 8)
        compare(visibleRows(menu).length, 0)
    }

    function test_rowsShareTheWidestWidthAndAnEmptyHintKeepsItsGap() {
        var controller = createTemporaryObject(controllerComponent, testCase)
        var menu = createTemporaryObject(menuComponent, testCase, { controller: controller })
        var plain = entry("Look")
        controller.entries = [plain]
        var text = findAll(menu, "entryText")[0]
        // Margin, text, the gap after it and the closing margin, with no hint.
        compare(menu.width, 8 + 2 + text.width + VelmoStyle.minAfterEntrySpace + 2)

        controller.entries = []
        controller.entries = [entry("Use with ...", "Ctrl"), entry("A much longer entry of the menu")]
        var rows = visibleRows(menu)
        compare(rows.length, 2)
        compare(rows[0].height, 16)
        compare(rows[0].width, rows[1].width)
        var wide = menu.width
        compare(wide, rows[0].width + 8)
        if (screenshotFolder !== "") {
            waitForRendering(menu)
            grabImage(menu).save(screenshotFolder + "/context-menu.png")
        }

        controller.entries = []
        controller.entries = [entry("Look")]
        verify(menu.width < wide, "narrow again after the list was emptied")
    }
}
