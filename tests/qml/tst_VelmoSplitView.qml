import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.2
import "qrc:/qml"

// The split view on its own: which child fills, what each handle resizes, how limits, margins,
// hidden children and removals shape the layout, and what a player's drag and an outside write
// of a handle do.
TestCase {
    id: testCase
    name: "VelmoSplitView"
    width: 600
    height: 400
    when: windowShown
    visible: true

    Component {
        id: emptyView
        VelmoSplitView { width: 300; height: 200 }
    }
    Component {
        id: singleItemView
        VelmoSplitView {
            width: 300
            height: 200
            Rectangle {
                objectName: "only"
                width: 40
                height: 40
                Layout.leftMargin: 3
                Layout.rightMargin: 7
                Layout.topMargin: 2
                Layout.bottomMargin: 4
                Layout.maximumHeight: 150
            }
        }
    }
    Component {
        id: threeItemView
        VelmoSplitView {
            property alias first: first
            property alias second: second
            property alias third: third
            width: 300
            height: 100
            Rectangle { id: first; width: 50 }
            Rectangle { id: second; width: 50 }
            Rectangle { id: third; width: 50 }
        }
    }
    Component {
        id: verticalView
        VelmoSplitView {
            property alias upper: upper
            property alias lower: lower
            orientation: Qt.Vertical
            width: 200
            height: 300
            Rectangle { id: upper; height: 100 }
            Rectangle { id: lower; height: 50; Layout.minimumHeight: 80 }
        }
    }
    Component {
        id: viewWithTimer
        VelmoSplitView {
            width: 200
            height: 100
            Timer { objectName: "notLaidOut" }
            Rectangle { width: 50 }
            Rectangle { width: 50 }
        }
    }
    Component {
        id: looseItem
        Rectangle { width: 30; height: 30 }
    }

    // The view's own state object, where it keeps which child fills.
    function privateState(view) {
        for (var i = 0; i < view.resources.length; ++i) {
            if (view.resources[i].hasOwnProperty("fillIndex")) {
                return view.resources[i]
            }
        }
        return null
    }
    function fillIndex(view) {
        return privateState(view).fillIndex
    }
    function handleIndices(view) {
        var indices = []
        for (var i = 0; i < view.__handles.length; ++i) {
            indices.push(view.__handles[i].__handleIndex)
        }
        return indices
    }
    function grabArea(handle) {
        for (var i = 0; i < handle.children.length; ++i) {
            if (handle.children[i].hasOwnProperty("defaultMargin")) {
                return handle.children[i]
            }
        }
        return null
    }

    // The player's drag: a first small move takes hold of the handle, the next moves it. The
    // handle moves under the pointer, so the pointer's path is given in the view's coordinates.
    function drag(view, area, distance) {
        var start = area.mapToItem(view, area.width / 2, area.height / 2)
        mousePress(view, start.x, start.y)
        mouseMove(view, start.x, start.y + (distance > 0 ? 1 : -1), -1, Qt.LeftButton)
        mouseMove(view, start.x, start.y + distance, -1, Qt.LeftButton)
        mouseRelease(view, start.x, start.y + distance)
    }

    function test_anEmptyViewLaysOutNothing() {
        var view = createTemporaryObject(emptyView, testCase)
        compare(view.__items.length, 0)
        compare(view.__handles.length, 0)
        compare(view.implicitWidth, 0)
        compare(view.implicitHeight, 0)
        compare(fillIndex(view), 0)
    }

    function test_aSingleItemFillsTheViewLessItsMarginsWithoutAHandle() {
        var view = createTemporaryObject(singleItemView, testCase)
        var item = view.__items[0]
        compare(view.__handles.length, 0)
        compare(fillIndex(view), 0)
        compare(item.x, 3)
        compare(item.width, 300 - 3 - 7)
        compare(item.y, 2)
        // The cross size is clamped to the item's limits before its margins are taken off.
        compare(item.height, 150 - 2 - 4)
        view.height = 100
        compare(item.height, 100 - 2 - 4)
    }

    function test_theFillItemIsTheFirstThatAsksForItAndTheLastOtherwise_data() {
        return [
            { tag: "no flag", flags: [false, false, false], fill: 2, resizes: ["first", "second"] },
            { tag: "middle", flags: [false, true, false], fill: 1, resizes: ["first", "third"] },
            { tag: "first and middle", flags: [true, true, false], fill: 0, resizes: ["second", "third"] },
            // The last item fills by default; its own flag is never looked at.
            { tag: "last only", flags: [false, false, true], fill: 2, resizes: ["first", "second"] }
        ]
    }
    function test_theFillItemIsTheFirstThatAsksForItAndTheLastOtherwise(data) {
        var view = createTemporaryObject(threeItemView, testCase)
        view.first.Layout.fillWidth = data.flags[0]
        view.second.Layout.fillWidth = data.flags[1]
        view.third.Layout.fillWidth = data.flags[2]
        compare(fillIndex(view), data.fill)
        compare(view.__handles.length, 2)

        // A handle moved by the player resizes the item it names and leaves the others.
        for (var h = 0; h < 2; ++h) {
            var resized = view[data.resizes[h]]
            var before = resized.width
            var handle = view.__handles[h]
            handle.x = handle.x + (handle.resizeLeftItem ? 10 : -10)
            compare(resized.width, before + 10, "handle " + h)
        }
        // Whatever the choice, the row fills the view: items, handles, nothing else.
        compare(view.first.width + view.second.width + view.third.width + 2, 300)
        compare(view.third.x + view.third.width, 300)
    }

    function test_aHiddenItemTakesNoSpaceAndHidesTheHandleThatResizesIt() {
        var view = createTemporaryObject(threeItemView, testCase)
        view.first.visible = false
        compare(view.__handles[0].visible, false)
        compare(view.__handles[1].visible, true)
        compare(view.second.x, 0)
        compare(view.second.width + 1 + view.third.width, 300)

        // A hidden fill item keeps its place and its space empty.
        view.first.visible = true
        view.third.visible = false
        compare(fillIndex(view), 2)
        compare(view.third.x + view.third.width, 300)
        verify(view.third.width > 0)
    }

    function test_aMaximumBelowTheMinimumWins() {
        var view = createTemporaryObject(threeItemView, testCase)
        view.first.Layout.minimumWidth = 80
        view.first.Layout.maximumWidth = 60
        compare(view.first.width, 60)
        compare(view.second.x, 61)
    }

    function test_removingItemsRenumbersTheHandles_data() {
        return [
            { tag: "first", remove: 0, handles: [0, 1] },
            { tag: "middle", remove: 1, handles: [0, 1] },
            { tag: "last", remove: 3, handles: [0, 1] }
        ]
    }
    function test_removingItemsRenumbersTheHandles(data) {
        var view = createTemporaryObject(threeItemView, testCase)
        view.addItem(createTemporaryObject(looseItem, testCase))
        compare(handleIndices(view), [0, 1, 2])
        var removed = view.__items[data.remove]
        view.removeItem(removed)
        compare(removed.parent, null)
        compare(view.__items.length, 3)
        compare(handleIndices(view), data.handles)
        // Dropping a handle is deferred: let it go before the last item falls too.
        wait(0)
        while (view.__items.length > 1) {
            view.removeItem(view.__items[0])
            wait(0)
        }
        compare(view.__handles.length, 0)
        compare(view.__items[0].width, 300)
    }

    function test_removingAnItemItDoesNotManageChangesNothing() {
        var view = createTemporaryObject(threeItemView, testCase)
        var stranger = createTemporaryObject(looseItem, testCase)
        view.removeItem(stranger)
        compare(stranger.parent, testCase)
        compare(view.__items.length, 3)
        compare(handleIndices(view), [0, 1])
    }

    function test_childrenWithoutPositionsAreNotManaged() {
        var view = createTemporaryObject(viewWithTimer, testCase)
        compare(view.__items.length, 2)
        compare(view.__handles.length, 1)
    }

    function test_writingTheHandleAndAnnouncingItResizesEvenWhenItStaysWhereItWas() {
        var view = createTemporaryObject(verticalView, testCase)
        var handle = view.__handles[0]
        compare(view.upper.height, 100)
        compare(handle.y, 100)
        // The lower item needs more room, but the layout pass never shrinks the upper one.
        view.lower.Layout.minimumHeight = 250
        compare(handle.y, 100)
        compare(view.upper.height, 100)

        handle.y = 100
        handle.yChanged()
        compare(view.upper.height, 300 - 250 - 1)
        compare(handle.y, 49)
        compare(view.lower.y, 50)
        compare(view.lower.height, 250)
    }

    function test_aDragStopsAtTheLimitsOfTheItemsOnBothSides() {
        var view = createTemporaryObject(verticalView, testCase, { y: 50 })
        var handle = view.__handles[0]
        var area = grabArea(handle)
        waitForRendering(view)
        drag(view, area, 200)
        // The fill item keeps its minimum of 80 below the handle.
        compare(view.upper.height, 300 - 80 - 1)
        compare(view.lower.height, 80)

        drag(view, area, -250)
        compare(view.upper.height, 0)
        compare(handle.y, 0)
        compare(view.lower.y, 1)
    }

    function test_theDefaultHandleIsOnePixelWithAGrabZoneOfTwoOnEachSide() {
        var view = createTemporaryObject(threeItemView, testCase)
        var handle = view.__handles[0]
        var area = grabArea(handle)
        compare(handle.width, 1)
        compare(handle.height, 100)
        compare(area.x, -2)
        compare(area.width, 5)
        compare(area.y, 0)
        compare(area.height, 100)

        // Hovering asks for the resize cursor, leaving gives it back.
        waitForRendering(view)
        mouseMove(view, 150, 50)
        velmoMouseCursorController.clear()
        mouseMove(area, 2, 50)
        mouseMove(view, 150, 50)
        tryCompare(velmoMouseCursorController, "calls", ["setResizeVertical(true)", "setResizeVertical(false)"])
    }
}
