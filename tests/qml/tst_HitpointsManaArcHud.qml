import QtQuick 2.5
import QtTest 1.2

// The own character's hit point and mana arcs: where the fill ends, what a full or empty arc
// strokes, how the zoom changes the geometry, and what shows when one arc is switched off.
TestCase {
    id: testCase
    name: "HitpointsManaArcHud"
    width: 500
    height: 400
    when: windowShown
    visible: true

    Component {
        id: arcsComponent
        Loader { source: "qrc:/qml/HitpointsManaArcHud.qml" }
    }

    /// A stand-in for a canvas' 2D context that records every path it is asked to stroke.
    function recordingContext() {
        return {
            paths: [],
            current: null,
            lineWidth: 0,
            strokeStyle: "",
            reset: function() { this.paths = [] },
            beginPath: function() { this.current = { arcs: [], lines: [], closed: false } },
            arc: function(x, y, r, from, to, anticlockwise) {
                this.current.arcs.push({ x: x, y: y, r: r, from: from, to: to, anticlockwise: anticlockwise })
            },
            lineTo: function(x, y) { this.current.lines.push({ x: x, y: y }) },
            closePath: function() { this.current.closed = true },
            stroke: function() {
                this.current.lineWidth = this.lineWidth
                this.current.strokeStyle = this.strokeStyle
                this.paths.push(this.current)
            }
        }
    }

    function createArcs(properties) {
        var loader = createTemporaryObject(arcsComponent, testCase)
        tryCompare(loader, "status", Loader.Ready)
        for (var name in properties) {
            loader.item[name] = properties[name]
        }
        return loader.item
    }

    function canvases(hud) {
        return [hud.children[0], hud.children[1]]
    }

    function test_halfFilledLeftArcEndsAtTheLeftmostPoint() {
        var hud = createArcs({})
        var context = recordingContext()
        hud.drawHud(0.5, "red", false, context, canvases(hud)[0])
        compare(context.paths.length, 3)
        var fill = context.paths[0].arcs[0]
        compare(fill.from, 0.75 * Math.PI)
        compare(fill.to, Math.PI)
        compare(fill.r, 80)
        compare(fill.anticlockwise, false)
        // The circle's centre is the root's centre, seen from the left canvas.
        compare(fill.x, hud.outerRadius + hud.antiAliasBounds)
        compare(fill.y, hud.yOuter + hud.antiAliasBounds)
        var empty = context.paths[1].arcs[0]
        compare([empty.from, empty.to], [Math.PI, 1.25 * Math.PI])
        compare(context.paths[1].strokeStyle, Qt.rgba(0, 0, 0, 0.25))
    }

    function test_rightArcRunsAnticlockwiseAroundTheSameCentre() {
        var hud = createArcs({})
        var context = recordingContext()
        var canvas = canvases(hud)[1]
        hud.drawHud(0.5, "blue", true, context, canvas)
        var fill = context.paths[0].arcs[0]
        compare([fill.from, fill.to, fill.anticlockwise], [0.25 * Math.PI, 0, true])
        compare(canvas.x + fill.x, hud.width / 2)
    }

    function test_fullOrEmptyArcStrokesOneZeroLengthArcAndAWholeOutline_data() {
        return [ { tag: "empty", rate: 0, zeroLengthPath: 0 }, { tag: "full", rate: 1, zeroLengthPath: 1 } ]
    }
    function test_fullOrEmptyArcStrokesOneZeroLengthArcAndAWholeOutline(row) {
        var hud = createArcs({})
        var context = recordingContext()
        hud.drawHud(row.rate, "red", false, context, canvases(hud)[0])
        var zero = context.paths[row.zeroLengthPath].arcs[0]
        compare(zero.from, zero.to)
        var other = context.paths[1 - row.zeroLengthPath].arcs[0]
        compare(Math.abs(other.to - other.from), 0.5 * Math.PI)
        var outline = context.paths[2]
        verify(outline.closed)
        compare([outline.arcs[0].r, outline.arcs[1].r], [85, 75])
        compare([outline.arcs[0].from, outline.arcs[0].to], [0.75 * Math.PI, 1.25 * Math.PI])
        compare([outline.arcs[1].from, outline.arcs[1].to, outline.arcs[1].anticlockwise], [1.25 * Math.PI, 0.75 * Math.PI, true])
        compare(outline.lineWidth, 1.25)
    }

    function test_zoomRecomputesTheGeometryButNotTheOutline() {
        var hud = createArcs({ scale: 2 })
        compare(hud.radius, 160)
        compare(hud.arcWidth, 20)
        compare(hud.arcBoarderWidth, 1.25)
        fuzzyCompare(hud.implicitWidth, 2 * 170 + 4, 1e-9)
        fuzzyCompare(hud.implicitHeight, 2 * 170 * Math.SQRT1_2 + 4, 1e-9)
        var context = recordingContext()
        hud.drawHud(0.3, "red", false, context, canvases(hud)[0])
        compare(context.paths[0].lineWidth, 20)
        compare(context.paths[2].lineWidth, 1.25)
        // The item itself is never transformed.
        var box = hud.mapToItem(null, hud.width, hud.height)
        var origin = hud.mapToItem(null, 0, 0)
        fuzzyCompare(box.x - origin.x, hud.width, 1e-9)
    }

    function test_hiddenHitpointsArcLeavesOnlyManaAndTheSize() {
        var hud = createArcs({ hitpoinsHudVisible: false })
        compare(canvases(hud)[0].visible, false)
        compare(canvases(hud)[1].visible, true)
        fuzzyCompare(hud.implicitWidth, 174, 1e-9)
        fuzzyCompare(canvases(hud)[0].width, 85 - 75 * Math.SQRT1_2 + 4, 1e-9)
    }

    function test_paintedArcsShowTheFillBelowAndTheEmptyPartAbove() {
        var hud = createArcs({ fillRateHitpoints: 0.5, hitpointsBaseColor: "red" })
        waitForRendering(hud)
        var image = grabImage(hud)
        var cx = hud.width / 2
        var cy = hud.height / 2
        function pixelAt(angle) {
            return image.pixel(Math.round(cx + 80 * Math.cos(angle)), Math.round(cy + 80 * Math.sin(angle)))
        }
        var filled = pixelAt(0.875 * Math.PI)
        verify(filled.r > filled.g + 0.5 && filled.r > filled.b + 0.5, "filled part " + filled)
        // The empty part darkens whatever lies below it, without a colour of its own.
        var background = image.pixel(Math.round(cx), Math.round(cy))
        var empty = pixelAt(1.125 * Math.PI)
        verify(Math.abs(empty.r - empty.g) < 0.05 && Math.abs(empty.g - empty.b) < 0.05, "empty part " + empty)
        verify(empty.r < background.r - 0.1 || empty.a < background.a, "empty part " + empty + " on " + background)
    }
}
