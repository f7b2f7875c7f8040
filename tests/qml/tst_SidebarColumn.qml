import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput
import "SidebarTestSupport.js" as Support

// One sidebar column with widgets in its lower pane: the column keeps them inside the window,
// and the widgets lend each other height, as the player resizes, minimises and drags them.
TestCase {
    id: testCase
    name: "SidebarColumn"
    width: 700
    height: 700
    when: windowShown
    visible: true

    // What a widget's controller does on the frame's calls: closing takes the widget away on a
    // later turn, as the widgets manager deletes a closed widget.
    Component {
        id: fakeWidgetController
        QtObject {
            property var gameWindowQuickItem: testCase
            property int parentSidebarId: 0
            property var widget: null
            property var calls: []
            property bool closed: false
            function record(call) { calls = calls.concat([call]) }
            function onRequestClose() {
                record("onRequestClose")
                if (!closed) {
                    closed = true
                    widget.destroy()
                }
            }
            function onCloseClicked() { record("onCloseClicked") }
            function onLevelUpClicked() { record("onLevelUpClicked") }
            function onRequestMoveToSidebar(target) { record("onRequestMoveToSidebar(" + target + ")") }
            function onSetDragActive(active) { record("onSetDragActive(" + active + ")") }
            function setCursorToResizeVertical(enabled) { record("setCursorToResizeVertical(" + enabled + ")") }
        }
    }
    Component {
        id: fakeSidebarController
        QtObject {
            property int sidebarId: 0
            property bool acceptsWidgetDrops: false
        }
    }
    Component {
        id: widgetComponent
        VelmoSidebarWidget {
            caption: "Widget " + identifier
            Rectangle { objectName: "widgetContent"; anchors.fill: parent; color: "#203040" }
        }
    }
    Component {
        id: panelComponent
        VelmoSidebarPanel {
            Rectangle { objectName: "panelContent"; width: 160; height: 40; color: "#405060" }
        }
    }

    property int nextIdentifier: 1

    function init() {
        nextIdentifier = 1
    }

    function createColumn(height) {
        var component = Qt.createComponent("qrc:/qml/sidebar.qml")
        compare(component.status, Component.Ready, component.errorString())
        var column = createTemporaryObject(component, testCase, {
            height: height, width: VelmoStyle.sidebarWidth,
            controller: createTemporaryObject(fakeSidebarController, testCase)
        })
        tryCompare(column, "remainingHeight", height)
        return column
    }

    function lowerPane(column) { return Support.find(column, "sidebarLowerPane") }

    // As the sidebar controller adds a widget: the next identifier, then into the lower pane.
    function addWidget(column, properties) {
        var controller = createTemporaryObject(fakeWidgetController, testCase)
        var props = properties || {}
        props.widgetController = controller
        var widget = createTemporaryObject(widgetComponent, null, props)
        controller.widget = widget
        widget.identifier = nextIdentifier++
        widget.parent = lowerPane(column)
        return widget
    }

    // Widgets of the given full heights, top to bottom, each placed in a change of its own, with
    // their heights settled and laid out.
    function addWidgets(column, heights) {
        var free = column.remainingHeight
        var widgets = []
        for (var i = 0; i < heights.length; ++i) {
            var widget = addWidget(column, { initialContentHeight: heights[i] - VelmoStyle.widgetMinimizedHeight })
            widgets.push(widget)
            tryCompare(widget, "height", heights[i])
            tryVerify(function() { return !widget.arrivedNow })
        }
        var used = heights.reduce(function(a, b) { return a + b }, 0)
        tryCompare(Support.find(column, "fillPane"), "height", free - used)
        return widgets
    }

    function heightsOf(widgets) {
        return widgets.map(function(widget) { return widget.widgetHeight })
    }

    function test_frameDefaults() {
        var widget = createTemporaryObject(widgetComponent, testCase)
        compare(widget.minHeight, 57)
        compare(widget.initialHeight, 57)
        compare(widget.maxHeight, 1000019)
        compare(widget.widgetHeight, 57)
        compare(widget.parentSidebarId, 255)
        verify(widget.resizeable)
        widget.maximized = false
        compare(widget.widgetHeight, 19)
        widget.maximized = true
        compare(widget.widgetHeight, 57)
        widget.closeToMakeRoom()
        verify(widget.visible, "no controller: nothing closes")
    }

    function test_aFixedHeightShowsNoResizeHandles() {
        var widget = createTemporaryObject(widgetComponent, testCase, { minContentHeight: 55, maxContentHeight: 55 })
        verify(!widget.resizeable)
        verify(!Support.find(widget, "resizeGrip").visible)
        verify(!Support.find(widget, "resizeStrip").visible)
        var other = createTemporaryObject(widgetComponent, testCase, { minContentHeight: 55, maxContentHeight: 56 })
        verify(Support.find(other, "resizeGrip").visible)
        verify(Support.find(other, "resizeStrip").visible)
    }

    function test_growingTakesTheFreeHeightFirstThenFromBelowBottomMostFirst() {
        var column = createColumn(450)
        var widgets = addWidgets(column, [100, 100, 100, 100])
        widgets[3].maxContentHeight = 100 - VelmoStyle.widgetMinimizedHeight
        var middle = widgets[1]
        var scene = middle.mapToItem(null, 0, 50).y
        middle.rememberStateBeforeResize(scene)
        compare(middle.widgetController.calls, ["setCursorToResizeVertical(true)"])
        middle.resizeHeight(true, scene + 120)
        compare(heightsOf(widgets), [100, 220, 73, 57])
        compare(middle.playerHeight, 220)

        // Back up in the same drag: the widgets below get back what they gave, and the free
        // height gives the rest.
        middle.resizeHeight(true, scene + 20)
        compare(heightsOf(widgets), [100, 120, 100, 100])
        compare(column.remainingHeight, 30)

        // Up from where the grip is taken again: the widgets below grow, bottom-most first and up
        // to their maximum.
        scene = middle.mapToItem(null, 0, 50).y
        middle.rememberStateBeforeResize(scene)
        middle.resizeHeight(true, scene - 40)
        compare(heightsOf(widgets), [100, 80, 140, 100])
        compare(column.remainingHeight, 30)
        // Those are now the player's heights: a taller window leaves them as they are.
        column.height = 500
        compare(heightsOf(widgets), [100, 80, 140, 100])
        compare(column.remainingHeight, 80)
    }

    // A list above a trade above a list, the upper list squeezed by the trade's arrival; the player
    // drags the trade smaller and the list below takes what it gives up. The next pass keeps the
    // column as the player left it, until the window changes: a taller one gives the upper list,
    // which the drag did not touch, its height back.
    function test_theNextPassKeepsWhatTheResizeMade_data() {
        var made = [164, 150, 86]
        return [
            { tag: "a pass with nothing changed", event: "pass", heights: made },
            { tag: "a taller window", event: "taller", heights: [219, 150, 81] },
            { tag: "the lower list minimised and maximised", event: "minimise", heights: made },
            { tag: "a new largest height of the upper list", event: "largest", heights: made }
        ]
    }

    function bringAbout(event, column, widgets) {
        if (event === "pass") {
            column.onApplyWindowBounds()
        } else if (event === "taller") {
            column.height = 450
        } else if (event === "minimise") {
            widgets[2].maximized = false
            widgets[2].maximized = true
        } else {
            widgets[0].maxContentHeight = 500
        }
    }

    function test_theNextPassKeepsWhatTheResizeMade(data) {
        var column = createColumn(400)
        var widgets = addShapes(column, [list(57, 219), trade(94, 230, 179), list(57, 219)])
        var resized = widgets[1]
        var scene = resized.mapToItem(null, 0, 50).y
        resized.rememberStateBeforeResize(scene)
        resized.resizeHeight(true, scene + 150 - resized.widgetHeight)
        compare(resized.widgetHeight, 150)
        compare(heightsOf(widgets), [164, 150, 86])
        bringAbout(data.event, column, widgets)
        wait(10)
        compare(heightsOf(widgets), data.heights)
        verify(!widgets[0].widgetController.closed && !widgets[2].widgetController.closed)
    }

    // Widgets of the given shapes, each placed in a change of its own and laid out.
    function addShapes(column, shapes) {
        var widgets = []
        for (var i = 0; i < shapes.length; ++i) {
            var placed = addKindOfWidget(column, shapes[i])
            widgets.push(placed)
            tryVerify(function() { return !placed.arrivedNow })
        }
        return widgets
    }

    // The player's drag makes only what it changed the player's: a drag that moves nothing, a
    // widget it does not touch and a drag back to where the grip was taken keep the player's
    // heights, which a taller window gives back.
    function test_aDragKeepsThePlayersHeightsOfWhatItDidNotChange_data() {
        return [
            // The trade below is at its smallest: the upper one gets nothing.
            { tag: "a drag that moves nothing", column: 245, shapes: [trade(94, 230, 179), trade(76, 94, 94)],
              dragged: 0, moves: [10, 30], heights: [169, 76], taller: 350, tallerHeights: [230, 94] },
            // The middle list, squeezed by the window, is neither given nor taken anything.
            { tag: "a list the drag does not touch", column: 250, shapes: [list(57, 219), list(57, 200), list(77, 219)],
              dragged: 0, moves: [-20], heights: [96, 57, 97], taller: 700, tallerHeights: [96, 200, 97] },
            // Down takes the free height, then from the bag; back up gives the bag what it gave,
            // and the free height is free again.
            { tag: "a drag down and back", column: 275, shapes: [trade(31, 53, 37), container(60, 212)],
              dragged: 0, moves: [25, 0], heights: [53, 212], taller: 400, tallerHeights: [53, 212] }
        ]
    }

    function test_aDragKeepsThePlayersHeightsOfWhatItDidNotChange(data) {
        var column = createColumn(data.column)
        var widgets = addShapes(column, data.shapes)
        var playerHeights = widgets.map(function(widget) { return widget.playerHeight })
        var before = heightsOf(widgets)
        var dragged = widgets[data.dragged]
        var scene = dragged.mapToItem(null, 0, 50).y
        dragged.rememberStateBeforeResize(scene)
        for (var i = 0; i < data.moves.length; ++i) {
            dragged.resizeHeight(true, scene + data.moves[i])
        }
        compare(heightsOf(widgets), data.heights)
        widgets.forEach(function(widget, index) {
            if (widget.widgetHeight === before[index]) {
                compare(widget.playerHeight, playerHeights[index], "the player's height of untouched widget " + index)
            }
        })
        compare(column.remainingHeight, data.column - data.heights.reduce(function(a, b) { return a + b }, 0))
        wait(10)
        compare(heightsOf(widgets), data.heights, "the next pass")
        column.height = data.taller
        tryCompare(column, "remainingHeight", data.taller - data.tallerHeights.reduce(function(a, b) { return a + b }, 0))
        compare(heightsOf(widgets), data.tallerHeights, "in a taller window")
    }

    // A minimise leaves the widgets above it where they are, so its caption stays under the
    // pointer, and gives its room to those below it; a maximise at the same place gives back the
    // column as it was.
    function test_aMinimiseKeepsTheCaptionUnderThePointer_data() {
        var shapes = [list(57, 178), trade(94, 230, 179), trade(76, 94, 94)]
        return [
            { tag: "below a list the window squeezed", column: 300, shapes: shapes, minimised: 1, before: [57, 167, 76],
              heights: [57, 19, 94] },
            // Its room stays free: the widgets above it keep their heights.
            { tag: "the bottom widget", column: 300, shapes: shapes, minimised: 2, before: [57, 167, 76], heights: [57, 167, 19] }
        ]
    }

    function test_aMinimiseKeepsTheCaptionUnderThePointer(data) {
        var column = createColumn(data.column)
        var widgets = addShapes(column, data.shapes)
        compare(heightsOf(widgets), data.before)
        var widget = widgets[data.minimised]
        var button = Support.find(widget, "minButton")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, button) })
        var at = button.mapToItem(testCase, button.width / 2, button.height / 2)
        var captionY = widget.mapToItem(testCase, 0, 0).y
        mouseClick(testCase, at.x, at.y)
        verify(!widget.maximized)
        compare(heightsOf(widgets), data.heights)
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, widget) })
        compare(widget.mapToItem(testCase, 0, 0).y, captionY, "the caption moved")
        wait(10)
        compare(heightsOf(widgets), data.heights, "the next pass")
        // The maximise button is where the minimise button was.
        var maxButton = Support.find(widget, "maxButton")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, maxButton) })
        mouseClick(testCase, at.x, at.y)
        verify(widget.maximized)
        compare(heightsOf(widgets), data.before, "maximised at the same place")
        wait(10)
        compare(heightsOf(widgets), data.before, "the next pass")
        // And so on: the column is as it was in every way.
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, button) })
        mouseClick(testCase, at.x, at.y)
        compare(heightsOf(widgets), data.heights, "minimised again")
    }

    function test_growingByTheGripWithTheMouse() {
        var column = createColumn(300)
        var widgets = addWidgets(column, [100, 100])
        var grip = Support.find(widgets[0], "resizeGrip")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, grip) })
        mousePress(grip, 5, 5)
        for (var step = 1; step <= 15; ++step) {
            mouseMove(grip, 5, 5 + 10)
        }
        mouseRelease(grip, 5, 5 + 10)
        // The grip moves with the growing widget: each move grows it a little more, but never
        // beyond the free height it saw at the press and what the widget below could give.
        verify(widgets[0].widgetHeight > 100)
        verify(widgets[0].widgetHeight <= 100 + 100 + 43)
        tryVerify(function() { return widgets[0].widgetHeight + widgets[1].widgetHeight + column.remainingHeight === 300 })
        var calls = widgets[0].widgetController.calls
        compare(calls[calls.length - 1], "setCursorToResizeVertical(false)")
    }

    function test_minimisingAndMaximisingRestoresTheHeight() {
        var column = createColumn(400)
        var widgets = addWidgets(column, [150, 100])
        widgets[0].maximized = false
        compare(heightsOf(widgets), [19, 100])
        tryCompare(column, "remainingHeight", 400 - 119)
        widgets[0].maximized = true
        compare(heightsOf(widgets), [150, 100])

        // The player makes the lower one taller meanwhile: without the room, the widget below
        // gives first, and gets its height back once the upper one is minimised again.
        widgets[0].maximized = false
        widgets[1].rememberStateBeforeResize(0)
        widgets[1].resizeHeight(true, 240)
        compare(heightsOf(widgets), [19, 340])
        widgets[0].maximized = true
        compare(heightsOf(widgets), [150, 250])
        widgets[0].maximized = false
        compare(heightsOf(widgets), [19, 340])
        compare(column.remainingHeight, 400 - 359)
    }

    function test_aDoubleClickTogglesOnlyOnTheCaptionLine() {
        var column = createColumn(400)
        var widget = addWidgets(column, [120])[0]
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, widget) })
        mouseDoubleClickSequence(widget, 60, 60)
        verify(widget.maximized)
        mouseDoubleClickSequence(widget, 60, 8)
        verify(!widget.maximized)
        compare(widget.widgetHeight, 19)
    }

    function test_aSidewaysMoveOfUpTo25PixelsKeepsTheDragVertical() {
        var column = createColumn(400)
        var widget = addWidgets(column, [120])[0]
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, widget) })
        mousePress(widget, 60, 60)
        mouseMove(widget, 85, 70)
        verify(!widget.allowFreeDrag)
        mouseMove(widget, 86, 80)
        verify(widget.allowFreeDrag)
        mouseRelease(widget, 86, 80)
        mousePress(widget, 60, 60)
        verify(!widget.allowFreeDrag, "until the next press")
        mouseRelease(widget, 60, 60)
    }

    function test_neighboursSwapOnlyFromTheFarSideAndOthersOnlyInAFreeDrag() {
        var column = createColumn(500)
        var widgets = addWidgets(column, [100, 100, 100])
        var top = widgets[0], middle = widgets[1], bottom = widgets[2]
        top.swapWidgetsPostionWith(middle, false)
        compare([top.identifier, middle.identifier], [1, 2], "the top one's lower half, coming from below")
        top.swapWidgetsPostionWith(middle, true)
        compare([top.identifier, middle.identifier], [2, 1])
        tryCompare(middle, "y", 0)
        tryCompare(top, "y", 100)
        // Not touching: only a free drag exchanges them.
        middle.swapWidgetsPostionWith(bottom, true)
        compare(middle.identifier, 1)
        bottom.allowFreeDrag = true
        middle.swapWidgetsPostionWith(bottom, true)
        compare([middle.identifier, bottom.identifier], [3, 1])
    }

    function test_draggingUpPastTheMiddleOfTheWidgetAboveSwapsThem() {
        var column = createColumn(500)
        var widgets = addWidgets(column, [100, 100])
        var dragged = widgets[1]
        var body = Support.find(dragged, "sidebarWidgetBody")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, dragged) })
        mousePress(dragged, 80, 50)
        // The body follows the mouse once the drag has started, some pixels after the press.
        for (var dy = 0; dy <= 80; dy += 5) {
            mouseMove(dragged, 80, 50 - dy)
            // The drag's events reach the drop areas through the event loop.
            wait(0)
            if (dy > 15) {
                verify(dragged.mouseDragActive)
                verify(!Support.find(dragged, "topDropArea").enabled, "a widget never takes its own drag")
            }
            if (dy <= 45) {
                compare(dragged.identifier, 2, "top edge still below the middle at " + dy)
            }
        }
        tryCompare(dragged, "identifier", 1)
        compare(widgets[0].identifier, 2)
        mouseRelease(dragged, 80, -30)
        verify(Support.find(dragged, "dragPlaceholder").visible, "the place stays marked while the body returns")
        tryCompare(body, "parent", dragged)
        compare([body.x, body.y], [0, 0])
        var dragCalls = dragged.widgetController.calls.filter(function(call) { return call.indexOf("onSetDragActive") === 0 })
        compare(dragCalls, ["onSetDragActive(true)", "onSetDragActive(false)"])
    }

    function test_aShorterWindowFirstUsesTheFreeHeightThenShrinksFromTheBottomAndClosesOnlyWhatMustGo() {
        var column = createColumn(400)
        var widgets = addWidgets(column, [100, 100])
        var hidden = addWidget(column, { initialContentHeight: 60 - VelmoStyle.widgetMinimizedHeight })
        tryCompare(hidden, "height", 60)
        hidden.visible = false
        column.height = 300
        compare(heightsOf(widgets), [100, 100])
        column.height = 150
        compare(heightsOf(widgets), [93, 57])
        verify(!widgets[0].widgetController.closed && !widgets[1].widgetController.closed)
        var bottomController = widgets[1].widgetController
        column.height = 100
        tryVerify(function() { return bottomController.closed })
        compare(widgets[0].widgetHeight, 100)
        compare(hidden.widgetHeight, 60, "hidden widgets are never touched")
        verify(!hidden.widgetController.closed)
    }

    function test_aShorterWindowShrinksButNeverClosesAWidgetThatMayNotBeClosed() {
        var column = createColumn(400)
        var widgets = addWidgets(column, [100, 100])
        widgets[1].closableToMakeRoom = false
        var upperController = widgets[0].widgetController
        column.height = 100
        tryVerify(function() { return upperController.closed })
        verify(!widgets[1].widgetController.closed)
        compare(widgets[1].widgetHeight, 100, "the room the closed one freed")
    }

    function test_noWidgetShrinksWhileTheChecksAreOff() {
        var column = createColumn(400)
        var widgets = addWidgets(column, [200, 150])
        var bottomController = widgets[1].widgetController
        column.triggerCheckBoundsEnabled = false
        verify(!column.checkBoundsEnabled)
        column.height = 250
        wait(20)
        compare(heightsOf(widgets), [200, 150])
        column.triggerCheckBoundsEnabled = true
        verify(!column.checkBoundsEnabled, "back on only 50 ms later")
        tryVerify(function() { return column.checkBoundsEnabled })
        // The one pass that follows shrinks them from the bottom, and closes nothing.
        tryVerify(function() { return widgets[1].widgetHeight === 57 })
        compare(heightsOf(widgets), [193, 57])
        verify(!bottomController.closed)
    }

    // What the column may do to a widget to make room: a silent one (a list) it shrinks and
    // closes, a container it closes only once nothing else gives, a trade it only shrinks.
    function kindOf(kind) {
        return { closableToMakeRoom: kind !== "trade", closesSilently: kind === undefined || kind === "silent" }
    }

    function test_aNewWidget_data() {
        return [
            { tag: "fits", initial: 80, min: 57, heights: [100, 100, 80], closed: [false, false] },
            { tag: "fits after shrinking itself", initial: 130, min: 57, heights: [100, 100, 100], closed: [false, false] },
            // The others shrink from the bottom up before any of them closes.
            { tag: "needs the others to shrink", initial: 200, min: 150, heights: [93, 57, 150], closed: [false, false] },
            // Closing the lower one frees more than was missing: the new one keeps that height.
            { tag: "needs the others", initial: 200, min: 200, heights: [100, undefined, 200], closed: [false, true] },
            // The lower one may not be closed (a running player trade): it is shrunk, the upper one
            // closed, and the new one takes what is left, below its own minimum.
            { tag: "one may not be closed", initial: 250, min: 250, kinds: ["silent", "trade"], heights: [undefined, 57, 243],
              closed: [true, false] },
            // A trade keeps its height while a silent widget can give room; nothing closes while
            // the smallest heights fit.
            { tag: "a silent one shrinks before a trade is shrunk", initial: 150, min: 150, kinds: ["silent", "trade"],
              newKind: "trade", heights: [57, 93, 150], closed: [false, false] },
            // The new trade keeps what the closing freed beyond what it needed.
            { tag: "a container goes only after the silent one above it", initial: 200, min: 200,
              kinds: ["silent", "container"], newKind: "trade", heights: [undefined, 100, 200], closed: [true, false] }
        ]
    }

    function test_aNewWidget(data) {
        var column = createColumn(300)
        var widgets = addWidgets(column, [100, 100])
        for (var i = 0; i < 2; ++i) {
            var kind = kindOf(data.kinds ? data.kinds[i] : undefined)
            widgets[i].closableToMakeRoom = kind.closableToMakeRoom
            widgets[i].closesSilently = kind.closesSilently
        }
        var newKind = kindOf(data.newKind)
        var added = addWidget(column, {
            minContentHeight: data.min - VelmoStyle.widgetMinimizedHeight,
            initialContentHeight: data.initial - VelmoStyle.widgetMinimizedHeight,
            closableToMakeRoom: newKind.closableToMakeRoom,
            closesSilently: newKind.closesSilently
        })
        compare([widgets[0].widgetController.closed, widgets[1].widgetController.closed], data.closed, "closed")
        compare(heightsOf(widgets.concat([added])).map(function(height, i) {
            return i < 2 && data.closed[i] ? undefined : height
        }), data.heights, "heights")
        verify(!added.widgetController.closed)
    }

    // A widget of the given kind ("list", "container" or "trade"), smallest and first full height,
    // and the height that shows all of it where the shape gives one.
    function addKindOfWidget(column, shape) {
        var kind = kindOf(shape.kind)
        var properties = {
            minContentHeight: shape.min - VelmoStyle.widgetMinimizedHeight,
            initialContentHeight: shape.initial - VelmoStyle.widgetMinimizedHeight,
            closableToMakeRoom: kind.closableToMakeRoom,
            closesSilently: kind.closesSilently
        }
        if (shape.whole !== undefined) {
            properties.wholeHeight = shape.whole
        }
        return addWidget(column, properties)
    }

    function list(min, initial) { return { kind: "silent", min: min, initial: initial } }
    function container(min, initial) { return { kind: "container", min: min, initial: initial } }
    function trade(min, initial, whole) { return { kind: "trade", min: min, initial: initial, whole: whole } }

    // The column's rule through the column: widgets placed one per turn (before), then widgets
    // that arrive in one turn (together), then the window's heights one after the other; each
    // widget's height at the end, undefined for a closed one.
    function test_theColumnRule_data() {
        return [
            // Beside two trades that fill the column, what the player opens shows, and a later
            // pass neither closes it nor raises the trade it took from.
            { tag: "a list opened where the trades fill the column", column: 170,
              before: [trade(100, 230), trade(70, 100)], together: [list(77, 219)], windows: [170],
              heights: [100, 51, 19] },
            { tag: "a bag opened where the trades fill the column", column: 170,
              before: [trade(100, 230), trade(70, 100)], together: [container(60, 79)], windows: [170],
              heights: [100, 51, 19] },
            // Widgets restored in one turn keep all that fit at their smallest, also when the
            // window is made shorter next.
            { tag: "restored in one turn into a short column", column: 250,
              together: [list(57, 219), list(77, 219), list(57, 219)], heights: [116, 77, 57] },
            { tag: "restored in one turn, then the window shorter", column: 1000,
              together: [list(57, 219), list(77, 219), list(57, 219)], windows: [250], heights: [116, 77, 57] },
            { tag: "restored into a column too short for all", column: 150,
              together: [list(57, 219), list(77, 219), list(57, 219)], heights: [73, 77, undefined] },
            // A container below gives before a list above closes, and gets its height back.
            { tag: "a window a little shorter", column: 177, before: [list(57, 57), container(60, 120)],
              windows: [117], heights: [57, 60] },
            { tag: "a window a little shorter, then taller again", column: 177, before: [list(57, 57), container(60, 120)],
              windows: [117, 177], heights: [57, 120] },
            // The room freed later goes back up to the player's height.
            { tag: "two trades squeezed, then a taller window", column: 250, before: [trade(100, 230), trade(70, 100)],
              windows: [600], heights: [230, 100] }
        ]
    }

    function test_theColumnRule(data) {
        var column = createColumn(data.column)
        var i
        // Each comes in a change of its own.
        var widgets = addShapes(column, data.before || [])
        var together = data.together || []
        for (i = 0; i < together.length; ++i) {
            widgets.push(addKindOfWidget(column, together[i]))
        }
        var controllers = widgets.map(function(widget) { return widget.widgetController })
        var windows = data.windows || []
        for (i = 0; i < windows.length; ++i) {
            wait(0)
            column.height = windows[i]
        }
        // Passes that come later in the same change, or with the next one, change nothing.
        wait(10)
        column.onApplyWindowBounds()
        wait(10)
        compare(widgets.map(function(widget, index) {
            return controllers[index].closed ? undefined : widget.widgetHeight
        }), data.heights)
    }

    // The column's free height follows its widgets at once, not a layout polish later.
    function test_theFreeHeightIsKnownAsSoonAsAWidgetIsPlaced() {
        var column = createColumn(400)
        addWidget(column, { initialContentHeight: 150 - VelmoStyle.widgetMinimizedHeight })
        compare(column.remainingHeight, 250)
        addWidget(column, { initialContentHeight: 100 - VelmoStyle.widgetMinimizedHeight })
        compare(column.remainingHeight, 150)
    }

    function test_aWidgetAddedBeforeTheColumnIsLaidOutKeepsItsHeight() {
        var column = createColumn(0)
        var widget = addWidget(column, { initialContentHeight: 100 - VelmoStyle.widgetMinimizedHeight })
        compare(widget.widgetHeight, 100)
        wait(10)
        verify(!widget.widgetController.closed)
        column.height = 400
        tryCompare(column, "remainingHeight", 300)
        compare(widget.widgetHeight, 100)
    }

    function test_theUpperPaneShowsItsFrameOnlyWithPanels() {
        var column = createColumn(400)
        var frame = Support.find(column, "upperPaneFrame")
        verify(!frame.visible)
        compare(column.remainingHeight, 400)
        var panel = createTemporaryObject(panelComponent, null)
        panel.identifier = 1
        panel.parent = Support.find(column, "sidebarUpperPane")
        tryVerify(function() { return frame.visible })
        tryCompare(column, "remainingHeight", 400 - (40 + 6 + 4))
        tryCompare(lowerPane(column), "remainingHeight", 400 - (40 + 6 + 4))
    }

    function test_dropsAreTakenOnlyWhileTheControllerAcceptsThem() {
        var column = createColumn(400)
        var dropArea = Support.find(column, "widgetDropArea")
        verify(!dropArea.enabled)
        compare(dropArea.keys, ["application/x-widget-to-sidebar"])
        column.controller.acceptsWidgetDrops = true
        verify(dropArea.enabled)
        column.controller = null
        verify(!dropArea.enabled)
        compare(column.sidebarId, -1)
    }

    function test_aWidgetDroppedOnAnotherSidebarAsksToMoveThere() {
        var target = createColumn(400)
        var source = createColumn(400)
        source.x = 300
        source.controller.sidebarId = 1
        var widget = addWidgets(source, [100])[0]
        widget.widgetController.parentSidebarId = 1
        target.controller.acceptsWidgetDrops = true
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, widget) })
        mousePress(widget, 80, 50)
        // Sideways beyond 25 px frees the drag, which then crosses over to the other column.
        for (var dx = 0; dx <= 280; dx += 10) {
            mouseMove(widget, 80 - dx, 50 + dx / 10)
            wait(0)
        }
        tryVerify(function() { return Support.find(target, "dropOutline").visible })
        mouseRelease(widget, 80 - 280, 78)
        tryVerify(function() { return widget.widgetController.calls.indexOf("onRequestMoveToSidebar(0)") >= 0 })
        verify(!Support.find(target, "dropOutline").visible)
    }

    function lightness(color) { return color.r + color.g + color.b }

    // What the player sees of a column: the panel inside the raised frame of the upper pane, the
    // widgets' contents below it, and the free height as a raised panel of its own. Both raised
    // panels have their light edge at the top and the left, also the one pinned to the bottom.
    function test_screenshot() {
        var column = createColumn(500)
        var panel = createTemporaryObject(panelComponent, null)
        panel.identifier = 1
        panel.parent = Support.find(column, "sidebarUpperPane")
        tryCompare(column, "remainingHeight", 500 - 50)
        var widgets = addWidgets(column, [120, 90])
        waitForRendering(column)
        var image = grabImage(column)
        if (screenshotFolder !== "") {
            image.save(screenshotFolder + "/sidebar-column.png")
        }
        var contents = [
            { name: "panel", item: Support.find(panel, "panelContent"), color: "#405060" },
            { name: "upper widget", item: Support.find(widgets[0], "widgetContent"), color: "#203040" },
            { name: "lower widget", item: Support.find(widgets[1], "widgetContent"), color: "#203040" }
        ]
        for (var i = 0; i < contents.length; ++i) {
            var c = contents[i]
            var centre = c.item.mapToItem(column, c.item.width / 2, c.item.height / 2)
            verify(Qt.colorEqual(image.pixel(centre.x, centre.y), c.color),
                   c.name + " at " + centre.x + "," + centre.y + ": " + image.pixel(centre.x, centre.y))
        }
        var frames = [Support.find(column, "upperPaneFrame"), Support.find(column, "fillPane")]
        for (var f = 0; f < frames.length; ++f) {
            var frame = frames[f]
            var box = frame.mapToItem(column, 0, 0, frame.width, frame.height)
            verify(box.height > 40, frame.objectName + " is " + box.height + " high")
            var middleX = Math.floor(box.x + box.width / 2)
            var middleY = Math.floor(box.y + box.height / 2)
            var edges = {
                left: image.pixel(box.x, middleY), right: image.pixel(box.x + box.width - 1, middleY),
                top: image.pixel(middleX, box.y), bottom: image.pixel(middleX, box.y + box.height - 1)
            }
            verify(lightness(edges.left) > lightness(edges.right), frame.objectName + " left " + edges.left + " right " + edges.right)
            verify(lightness(edges.top) > lightness(edges.bottom), frame.objectName + " top " + edges.top + " bottom " + edges.bottom)
        }
    }
}
