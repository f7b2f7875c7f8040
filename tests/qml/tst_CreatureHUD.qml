import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The creature HUD over the map: what it shows from its render information, and how name,
// bars and icons stay inside the world map at its edges.
TestCase {
    id: testCase
    name: "CreatureHUD"
    width: 600
    height: 450
    when: windowShown
    visible: true

    Item { id: overlay; width: 480; height: 352 }
    Component { id: hostComponent; Item { height: 352 } }

    Component {
        id: infoComponent
        QtObject {
            property string name: "Rat"
            property real healthPercent: 0.5
            property real manaPercent: 0.25
            property color healthColor: "#c0c000"
            property bool showCreatureName: true
            property bool showHealthBar: true
            property bool showManaBar: false
            property bool showAsArc: false
            property real scaleFactor: 1
            property var horizontalCreatureIcons: []
            property var verticalCreatureIcons: []
        }
    }
    Component {
        id: hudComponent
        Loader { source: "qrc:/qmlcomponents/CreatureHUD.qml" }
    }

    /// A HUD as the controller makes it: render information first, then the overlay as parent,
    /// then its place. Returns the loader, whose destruction takes the HUD away.
    function showHud(info, x, y, parentItem) {
        var loader = createTemporaryObject(hudComponent, testCase)
        tryCompare(loader, "status", Loader.Ready)
        var hud = loader.item
        hud.creatureHUDInfo = info
        hud.parent = parentItem || overlay
        hud.x = x
        hud.y = y
        return loader
    }
    function createHud(infoProperties, x, y, parentItem) {
        return showHud(createTemporaryObject(infoComponent, testCase, infoProperties || {}), x, y, parentItem).item
    }

    function child(hud, index) { return hud.children[index] }
    /// The name's place; the text is drawn there when the HUD's overlay has no name sheet.
    function nameOf(hud) { return child(hud, 0) }
    function nameTextOf(hud) { return nameOf(hud).children[0].children[0].children[0] }
    function barsOf(hud) { return child(hud, 1) }
    function symbolsOf(hud) { return child(hud, 2) }
    function arcsOf(hud) { return child(hud, 3) }
    function leftIn(item) { return item.mapToItem(overlay, 0, 0).x }
    function topIn(item) { return item.mapToItem(overlay, 0, 0).y }

    function test_hudKeepsNameBarsAndIconsInsideTheMap_data() {
        return [
            { tag: "left border", x: -8, parentWidth: 480, edge: "left", at: 0 },
            { tag: "right border", x: 470, parentWidth: 480, edge: "right", at: 480 },
            { tag: "right border of a narrow map", x: 230, parentWidth: 100, edge: "right", at: 240 }
        ]
    }
    function test_hudKeepsNameBarsAndIconsInsideTheMap(row) {
        var host = createTemporaryObject(hostComponent, overlay, { width: row.parentWidth })
        var hud = createHud({ name: "A long creature name", horizontalCreatureIcons: ["image://creaturestateflags-party/0", "image://creaturestateflags-playerkiller/1", "image://creaturestateflags-summon/0"] }, row.x, 100, host)
        tryCompare(barsOf(hud), "height", 4)
        // The name is wider than the field: it sits exactly on the edge.
        var name = nameOf(hud)
        compare(row.edge === "left" ? leftIn(name) : leftIn(name) + name.width, row.at)
        var items = [barsOf(hud), symbolsOf(hud)]
        for (var i = 0; i < items.length; ++i) {
            verify(items[i].width > 0)
            if (row.edge === "left") {
                verify(leftIn(items[i]) >= row.at, "item " + i + " at " + leftIn(items[i]))
            } else {
                verify(leftIn(items[i]) + items[i].width <= row.at, "item " + i + " ends at " + (leftIn(items[i]) + items[i].width))
            }
        }
    }

    function test_hudInTheTopRowMovesNameAndIconsDown_data() {
        return [ { tag: "top row", y: 0 }, { tag: "partly above", y: -5 } ]
    }
    function test_hudInTheTopRowMovesNameAndIconsDown(row) {
        var hud = createHud({}, 200, row.y)
        tryCompare(barsOf(hud), "height", 4)
        compare(topIn(nameOf(hud)), 0)
        // The bars follow the name.
        compare(topIn(barsOf(hud)), nameOf(hud).height + 1)
        verify(topIn(symbolsOf(hud)) >= 0)
        if (row.y < 0) {
            compare(topIn(symbolsOf(hud)), 0)
        }
    }

    function test_hudInTheMiddleHangsNameAndBarsAboveTheField() {
        var hud = createHud({ showManaBar: true }, 200, 160)
        tryCompare(barsOf(hud), "height", 9)
        compare(topIn(barsOf(hud)) + barsOf(hud).height, 160)
        compare(topIn(nameOf(hud)) + nameOf(hud).height + 1, topIn(barsOf(hud)))
        compare(topIn(symbolsOf(hud)), 161)
        fuzzyCompare(leftIn(nameOf(hud)) + nameOf(hud).width / 2, 216, 1)
    }

    function test_arcStyleLoadsTheArcsInsteadOfTheBars() {
        var hud = createHud({ showAsArc: true, showManaBar: true }, 200, 160)
        tryCompare(arcsOf(hud), "status", Loader.Ready)
        verify(arcsOf(hud).visible)
        compare(arcsOf(hud).item.fillRateHitpoints, 0.5)
        compare(arcsOf(hud).item.hitpoinsHudVisible, true)
        compare(barsOf(hud).children[0].item, null)
        compare(barsOf(hud).children[1].item, null)
        compare(barsOf(hud).height, 0)
    }

    function test_manaBarAloneMakesAFourPixelColumnInBlue() {
        var hud = createHud({ showHealthBar: false, showManaBar: true }, 200, 160)
        tryCompare(barsOf(hud), "height", 4)
        var mana = barsOf(hud).children[1].item
        compare(mana.progressbarColor, "#0000ff")
        compare(mana.progressbarPercent, 0.25)
        compare(barsOf(hud).children[0].item, null)
    }

    function test_healthBarTakesItsColourAndFillFromTheInformation() {
        var hud = createHud({}, 200, 160)
        tryCompare(barsOf(hud), "height", 4)
        var health = barsOf(hud).children[0].item
        compare(health.width, 27)
        compare(health.progressbarColor, "#c0c000")
        compare(health.children[0].children[0].width, 13)
        compare(nameTextOf(hud).color, "#c0c000")
    }

    function test_nullInformationKeepsTheBindingsAlreadyMade() {
        var hud = createHud({}, 200, 160)
        var info = hud.creatureHUDInfo
        hud.creatureHUDInfo = null
        info.name = "Cave Rat"
        info.healthPercent = 0.1
        compare(hud.creatureName, "Cave Rat")
        compare(hud.healthPercent, 0.1)
    }

    function test_nameIsShownAsPlainText() {
        var hud = createHud({ name: "<img src=\"image://creaturestateflags-guild/0\"><b>Admin</b>" }, 200, 160)
        compare(nameTextOf(hud).textFormat, Text.PlainText)
        compare(nameTextOf(hud).text, "<img src=\"image://creaturestateflags-guild/0\"><b>Admin</b>")
        // Plain text lays the tags out as characters: far wider than the word alone.
        verify(nameTextOf(hud).contentWidth > 100)
    }

    function test_nameRecentresWhenItChanges() {
        var hud = createHud({ name: "Rat" }, 200, 160)
        hud.creatureHUDInfo.name = "A much longer name"
        fuzzyCompare(leftIn(nameOf(hud)) + nameOf(hud).width / 2, 216, 1)
    }

    // The same HUDs over the same picture twice: left in the overlay of the map window, which
    // draws the names from its sheet, right in a plain item, where each HUD draws its own name.
    Component {
        id: sideBySideComponent
        Row {
            // Apart, so that an outline at one side's edge does not reach the other side.
            spacing: 20

            property Item sheetOverlay: sheetOverlay
            property Item plainOverlay: plainOverlay

            Rectangle {
                width: 240
                height: 70
                gradient: Gradient {
                    GradientStop { position: 0; color: "#304860" }
                    GradientStop { position: 1; color: "#d0b890" }
                }
                CreatureHUDOverlay { id: sheetOverlay; anchors.fill: parent }
            }
            Rectangle {
                width: 240
                height: 70
                gradient: Gradient {
                    GradientStop { position: 0; color: "#304860" }
                    GradientStop { position: 1; color: "#d0b890" }
                }
                Item { id: plainOverlay; anchors.fill: parent }
            }
        }
    }

    function test_namesFromTheSheetLookLikeNamesDrawnInPlace_data() {
        return [
            { tag: "two overlapping names in two colours" },
            { tag: "the front name changes", change: { name: "Cave Rat" } },
            { tag: "the front name's colour changes", change: { healthColor: "#e04040" } },
            { tag: "the front name is hidden", change: { showCreatureName: false }, hidden: true },
            { tag: "the front HUD goes, the other's row moves up", destroy: true, hidden: true },
            // Held at the edge, the name's place is the map's width less the name's, no whole pixel.
            { tag: "the front name held at the map's right edge", frontX: 220 },
            // Here 70.5 pixels wide: its place lies halfway between two pixels.
            { tag: "a name held at the edge half a pixel off", frontX: 220, frontName: "Young Bear" },
            // A crowd: the rows wrap into the sheet's next column.
            { tag: "a hundred and ten names before", fillers: 110 }
        ]
    }
    function test_namesFromTheSheetLookLikeNamesDrawnInPlace(row) {
        var pair = createTemporaryObject(sideBySideComponent, testCase)
        var infos = [
            createTemporaryObject(infoComponent, testCase, { name: row.frontName || "A long creature name", healthColor: "#c0c000" }),
            createTemporaryObject(infoComponent, testCase, { name: "Another Jg", healthColor: "#00c000" })
        ]
        var loaders = []
        var overlays = [pair.sheetOverlay, pair.plainOverlay]
        var emptyOverlayChildren = overlays.map(function(overlay) { return overlay.children.length })
        var fillerInfo = createTemporaryObject(infoComponent, testCase, { name: "Creature in the crowd" })
        for (var f = 0; f < (row.fillers || 0); ++f) {
            // Far below the compared names.
            showHud(fillerInfo, 70, 300, pair.sheetOverlay)
            showHud(fillerInfo, 70, 300, pair.plainOverlay)
        }
        for (var o = 0; o < overlays.length; ++o) {
            loaders.push([showHud(infos[0], row.frontX || 70, 45, overlays[o]), showHud(infos[1], 110, 50, overlays[o])])
            tryCompare(barsOf(loaders[o][0].item), "height", 4)
            tryCompare(barsOf(loaders[o][1].item), "height", 4)
        }
        // Where the names are, taken before the front one may go.
        function placeOf(hud) {
            var name = nameOf(hud)
            return name.mapToItem(pair, 0, 0, name.width, name.height)
        }
        var frontRect = placeOf(loaders[0][0].item)
        var backRect = placeOf(loaders[0][1].item)
        // The change must reach a picture already drawn.
        grabImage(pair)
        for (var key in row.change) {
            infos[0][key] = row.change[key]
        }
        if (row.destroy) {
            for (o = 0; o < overlays.length; ++o) {
                loaders[o][0].destroy()
                tryCompare(overlays[o].children, "length", emptyOverlayChildren[o] + 1)
            }
            if (pair.sheetOverlay.creatureNameSheet) {
                // The row goes with its HUD: the sheet does not grow over a session.
                compare(pair.sheetOverlay.creatureNameSheet.children.length, 1)
            }
        }

        // Everything the names may cover, their outlines and overhanging glyphs included.
        var left = Math.max(0, Math.floor(Math.min(frontRect.x, backRect.x)) - 4)
        var top = Math.max(0, Math.floor(Math.min(frontRect.y, backRect.y)) - 4)
        var right = Math.min(pair.sheetOverlay.width, Math.ceil(Math.max(frontRect.x + frontRect.width, backRect.x + backRect.width)) + 4)
        var bottom = Math.min(pair.sheetOverlay.height, Math.ceil(Math.max(frontRect.y + frontRect.height, backRect.y + backRect.height)) + 4)
        var otherSide = pair.plainOverlay.mapToItem(pair, 0, 0).x
        var image = grabImage(pair)
        var differing = 0
        var first = ""
        for (var y = top; y < bottom; ++y) {
            for (var x = left; x < right; ++x) {
                var sheetPixel = image.pixel(x, y)
                var inPlacePixel = image.pixel(x + otherSide, y)
                // Premultiplied blending in two steps may round an edge pixel the other way.
                if (Math.abs(sheetPixel.r - inPlacePixel.r) > 1.5 / 255 || Math.abs(sheetPixel.g - inPlacePixel.g) > 1.5 / 255
                        || Math.abs(sheetPixel.b - inPlacePixel.b) > 1.5 / 255) {
                    if (differing++ === 0) {
                        first = "(" + x + ", " + y + "): " + sheetPixel + " against " + inPlacePixel
                    }
                }
            }
        }
        compare(differing, 0, "pixels differing, the first at " + first)

        // Both sides could be equally empty: the names must be there in their fill colours.
        function showsColour(rect, colour) {
            for (var y = Math.floor(rect.y); y < rect.y + rect.height; ++y) {
                for (var x = Math.floor(rect.x); x < rect.x + rect.width; ++x) {
                    var pixel = image.pixel(x, y)
                    if (Math.abs(pixel.r - colour.r) < 1.5 / 255 && Math.abs(pixel.g - colour.g) < 1.5 / 255
                            && Math.abs(pixel.b - colour.b) < 1.5 / 255) {
                        return true
                    }
                }
            }
            return false
        }
        verify(showsColour(backRect, infos[1].healthColor))
        compare(showsColour(frontRect, infos[0].healthColor), !row.hidden)
    }
}
