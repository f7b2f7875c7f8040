import QtQuick 2.15
import QtQuick.Layouts 1.2
import QtTest 1.2
import "qrc:/qmlcomponents"

// The nine-piece border image must put every pixel where a BorderImage with the same values
// puts it: the panels of the game screen changed only in how many triangles they cost.
TestCase {
    id: testCase
    name: "VelmoTiledBorderImage"
    width: 600
    height: 400
    when: windowShown
    visible: true

    Component {
        id: referenceComponent
        BorderImage { x: 0; y: 0 }
    }
    Component {
        id: tiledComponent
        VelmoTiledBorderImage { x: 0; y: 200 }
    }
    // A frame and a border image side by side in a layout, neither given a size.
    Component {
        id: unsizedInLayoutComponent
        RowLayout {
            property alias source: tiled.source
            property alias tiled: tiled
            property alias reference: reference
            spacing: 0
            VelmoTiledBorderImage { id: tiled; border { left: 2; top: 2; right: 2; bottom: 2 } }
            BorderImage { id: reference; source: tiled.source; border { left: 2; top: 2; right: 2; bottom: 2 } }
        }
    }

    // The brick background has a pattern in both directions, so a tile that starts anywhere but
    // the piece's top-left corner shows; its borders here are cut unevenly on purpose.
    function test_drawsTheSamePixelsAsBorderImage_data() {
        var bricks = "qrc:/images/background.png"
        var raised = "qrc:/images/2pixel-up-frame-borderimage.png"
        var widget = "qrc:/images/skin/classic/widget-borderimage.png"
        var divider = "qrc:/images/divider-horizontal.png"
        return [
            { tag: "bricks, no border, both repeat", source: bricks, border: [0, 0, 0, 0], h: BorderImage.Repeat, v: BorderImage.Repeat, w: 301, h2: 177 },
            { tag: "bricks, uneven border, both repeat", source: bricks, border: [5, 9, 17, 3], h: BorderImage.Repeat, v: BorderImage.Repeat, w: 290, h2: 183 },
            { tag: "bricks, uneven border, smaller than a tile", source: bricks, border: [5, 9, 17, 3], h: BorderImage.Repeat, v: BorderImage.Repeat, w: 60, h2: 40 },
            { tag: "bricks, repeat across, stretched down", source: bricks, border: [0, 7, 0, 11], h: BorderImage.Repeat, v: BorderImage.Stretch, w: 333, h2: 61 },
            { tag: "bricks, stretched across, repeat down", source: bricks, border: [13, 0, 4, 0], h: BorderImage.Stretch, v: BorderImage.Repeat, w: 97, h2: 190 },
            { tag: "raised panel", source: raised, border: [2, 2, 2, 2], h: BorderImage.Repeat, v: BorderImage.Repeat, w: 176, h2: 150 },
            { tag: "sidebar widget", source: widget, border: [4, 15, 4, 4], h: BorderImage.Repeat, v: BorderImage.Repeat, w: 176, h2: 131 },
            { tag: "split view divider", source: divider, border: [0, 1, 0, 1], h: BorderImage.Repeat, v: BorderImage.Stretch, w: 517, h2: 5 }
        ]
    }
    function test_drawsTheSamePixelsAsBorderImage(row) {
        var values = {
            source: row.source,
            width: row.w,
            height: row.h2,
            "border.left": row.border[0],
            "border.top": row.border[1],
            "border.right": row.border[2],
            "border.bottom": row.border[3],
            horizontalTileMode: row.h,
            verticalTileMode: row.v
        }
        var reference = createTemporaryObject(referenceComponent, testCase, values)
        var tiled = createTemporaryObject(tiledComponent, testCase, values)
        compare(reference.status, BorderImage.Ready)
        compare(tiled.status, BorderImage.Ready)
        waitForRendering(tiled)
        var expected = grabImage(reference)
        var actual = grabImage(tiled)
        compare(actual.width, expected.width)
        compare(actual.height, expected.height)
        if (!actual.equals(expected)) {
            for (var y = 0; y < expected.height; ++y) {
                for (var x = 0; x < expected.width; ++x) {
                    verify(Qt.colorEqual(actual.pixel(x, y), expected.pixel(x, y)),
                           "first different pixel at " + x + "," + y + ": " + actual.pixel(x, y) + " instead of " + expected.pixel(x, y))
                }
            }
        }
    }

    function test_keepsTheBorderImageValuesItWasGiven() {
        var tiled = createTemporaryObject(tiledComponent, testCase, {
            source: "qrc:/images/2pixel-up-frame-borderimage.png", "border.left": 2, width: 50, height: 50 })
        compare(tiled.status, BorderImage.Ready)
        compare(tiled.sourceSize, Qt.size(32, 32))
        compare(tiled.border.left, 2)
        compare(tiled.horizontalTileMode, BorderImage.Stretch)
        tiled.source = ""
        compare(tiled.status, BorderImage.Null)
    }

    function test_withoutASizeItIsAsLargeAsItsPictureLikeBorderImage_data() {
        return [
            { tag: "raised panel", source: "qrc:/images/2pixel-up-frame-borderimage.png" },
            { tag: "sidebar widget", source: "qrc:/images/skin/classic/widget-borderimage.png" },
            { tag: "split view divider", source: "qrc:/images/divider-horizontal.png" }
        ]
    }
    function test_withoutASizeItIsAsLargeAsItsPictureLikeBorderImage(row) {
        var layout = createTemporaryObject(unsizedInLayoutComponent, testCase, { source: row.source })
        compare(layout.tiled.status, BorderImage.Ready)
        verify(layout.reference.sourceSize.width > 0 && layout.reference.sourceSize.height > 0)
        compare([layout.tiled.implicitWidth, layout.tiled.implicitHeight],
                [layout.reference.implicitWidth, layout.reference.implicitHeight])
        waitForRendering(layout)
        compare([layout.tiled.width, layout.tiled.height],
                [layout.tiled.sourceSize.width, layout.tiled.sourceSize.height])
        compare([layout.tiled.width, layout.tiled.height], [layout.reference.width, layout.reference.height])
    }

    // Round tiles are not drawn: asking for them is refused aloud, and the mode drawn so far stays.
    function test_aTileModeItDoesNotDrawIsRefused_data() {
        return [
            { tag: "across", mode: "horizontalTileMode", other: "verticalTileMode", direction: "horizontal" },
            { tag: "down", mode: "verticalTileMode", other: "horizontalTileMode", direction: "vertical" }
        ]
    }
    function test_aTileModeItDoesNotDrawIsRefused(row) {
        var values = { source: "qrc:/images/background.png", width: 120, height: 90 }
        values[row.mode] = BorderImage.Repeat
        var tiled = createTemporaryObject(tiledComponent, testCase, values)
        ignoreWarning(new RegExp("VelmoTiledBorderImage draws no Round tiles; the " + row.direction
                                 + " tile mode stays Repeat$"))
        tiled[row.mode] = BorderImage.Round
        compare(tiled[row.mode], BorderImage.Repeat)
        compare(tiled[row.other], BorderImage.Stretch)
        tiled[row.mode] = BorderImage.Stretch
        compare(tiled[row.mode], BorderImage.Stretch)
    }
}
