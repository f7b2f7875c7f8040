import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The container window: its heights from the slot counts, its page bar, where drops are
// reported and the colour of its drop frame.
TestCase {
    id: testCase
    name: "ContainerWidget"
    width: 240
    height: 400
    when: windowShown
    visible: true

    Component {
        id: slotObject
        QtObject {
            property int slotID: 0
            property string text: ""
            property var appearanceInstanceSpriteInfo: undefined
            property bool acceptsDrop: true
            property bool isUpdatable: true
            property int tutorialMarkerID: 0
        }
    }
    Component {
        id: draggedComponent
        Rectangle {
            width: 8
            height: 8
            Drag.keys: [DisplayTexts.moveObjectMimeType]
            Drag.hotSpot.x: 4
            Drag.hotSpot.y: 4
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createWidget(properties) {
        var component = Qt.createComponent("qrc:/qml/container.qml")
        compare(component.status, Component.Ready, component.errorString())
        var widget = createTemporaryObject(component, testCase, properties || {})
        verify(widget !== null)
        widget.width = 172
        widget.height = 300
        return widget
    }
    function slots(count, acceptsDrop) {
        var list = []
        for (var i = 0; i < count; ++i) {
            list.push(createTemporaryObject(slotObject, testCase, { slotID: 40 + i, acceptsDrop: acceptsDrop }))
        }
        return list
    }
    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function part(item, name) { return findChild(item, name) }
    /// Drags an object from outside onto the point of the widget, the frame shown on the way.
    function dragOnto(widget, x, y) {
        var dragged = createTemporaryObject(draggedComponent, testCase, { x: 230, y: 390 })
        dragged.Drag.active = true
        var point = widget.mapToItem(testCase, x, y)
        dragged.x = point.x - 4
        dragged.y = point.y - 4
        return dragged
    }

    function test_heightsFollowTheSlotCountsAndThePageBar_data() {
        return [
            { tag: "before the first update", capacity: 0, filled: 0, pages: 0, initial: 10, min: 41, max: 10 },
            { tag: "20 slots, 8 filled", capacity: 20, filled: 8, pages: 0, initial: 84, min: 41, max: 195 },
            { tag: "the same in pages", capacity: 20, filled: 8, pages: 2, initial: 108, min: 65, max: 219 },
            { tag: "5 slots make two rows", capacity: 5, filled: 5, pages: 0, initial: 84, min: 41, max: 84 },
        ]
    }
    function test_heightsFollowTheSlotCountsAndThePageBar(row) {
        var widget = createWidget({ numberOfContainerSlots: row.capacity, numberOfFilledContainerSlots: row.filled,
                                    numberOfPages: row.pages, currentPage: row.pages > 0 ? 1 : 0 })
        compare(widget.initialContentHeight, row.initial)
        compare(widget.minContentHeight, row.min)
        compare(widget.maxContentHeight, row.max)
        compare(part(widget, "containerPagingLoader").item !== null, row.pages > 0)
    }

    function test_pageButtonsShowOnlyWhereThereIsAPageToGoTo_data() {
        return [
            { tag: "1 of 3", page: 1, pages: 3, previous: false, next: true },
            { tag: "2 of 3", page: 2, pages: 3, previous: true, next: true },
            { tag: "3 of 3", page: 3, pages: 3, previous: true, next: false },
            { tag: "1 of 1", page: 1, pages: 1, previous: false, next: false },
        ]
    }
    function test_pageButtonsShowOnlyWhereThereIsAPageToGoTo(row) {
        var widget = createWidget({ numberOfPages: row.pages, currentPage: row.page })
        var paging = part(widget, "containerPagingLoader").item
        verify(paging !== null)
        compare(part(paging, "previousPageButton").visible, row.previous)
        compare(part(paging, "nextPageButton").visible, row.next)
        compare(part(paging, "pageInformation").text, "Page " + row.page + " of " + row.pages)
    }

    function test_pageButtonsReportTheirClicks() {
        var widget = createWidget({ numberOfPages: 3, currentPage: 2 })
        var previous = spyOn(widget, "previousPageClicked")
        var next = spyOn(widget, "nextPageClicked")
        var paging = part(widget, "containerPagingLoader").item
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, part(paging, "nextPageButton")) })
        mouseClick(part(paging, "nextPageButton"))
        mouseClick(part(paging, "previousPageButton"))
        compare(next.count, 1)
        compare(previous.count, 1)
    }

    function test_dropsReachTheControllerAsTheSlotOrTheWholeContainer_data() {
        return [
            { tag: "free area, updatable", updatable: true, slotAccepts: true, onSlot: false, reported: [-1] },
            { tag: "free area, not updatable", updatable: false, slotAccepts: true, onSlot: false, reported: [] },
            { tag: "slot without drop area", updatable: true, slotAccepts: false, onSlot: true, reported: [-1] },
            { tag: "slot with drop area", updatable: true, slotAccepts: true, onSlot: true, reported: [40] },
        ]
    }
    function test_dropsReachTheControllerAsTheSlotOrTheWholeContainer(row) {
        var widget = createWidget({ numberOfContainerSlots: 8, numberOfFilledContainerSlots: 1,
                                    isUpdatable: row.updatable, containerSlotsObjectsModel: slots(1, row.slotAccepts) })
        var drops = spyOn(widget, "slotDragDropped")
        var repeater = part(widget, "containerSlotRepeater")
        tryCompare(repeater, "count", 1)
        var slot = repeater.itemAt(0)
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, slot) })
        var point = row.onSlot ? slot.mapToItem(widget, 17, 17) : slot.mapToItem(widget, 117, 17)
        var dragged = dragOnto(widget, point.x, point.y)
        var frame = part(widget, "highlightBorder")
        tryCompare(frame, "visible", true)
        verify(Qt.colorEqual(frame.border.color, row.updatable ? "white" : "red"), frame.border.color)
        dragged.Drag.drop()
        compare(drops.count, row.reported.length)
        for (var i = 0; i < row.reported.length; ++i) {
            compare(drops.signalArguments[i][0], row.reported[i])
        }
    }

    function test_slotsForwardTheirClicksWithTheirOwnIds() {
        var widget = createWidget({ numberOfContainerSlots: 4, numberOfFilledContainerSlots: 2,
                                    containerSlotsObjectsModel: slots(2, true) })
        var clicks = spyOn(widget, "slotClicked")
        var repeater = part(widget, "containerSlotRepeater")
        tryCompare(repeater, "count", 2)
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, repeater.itemAt(1)) })
        mouseClick(repeater.itemAt(1), 17, 17, Qt.RightButton, Qt.ShiftModifier)
        compare(clicks.count, 1)
        compare(clicks.signalArguments[0][0], 41)
        compare(clicks.signalArguments[0][1], Qt.RightButton)
        compare(clicks.signalArguments[0][2], Qt.ShiftModifier)
    }
}
