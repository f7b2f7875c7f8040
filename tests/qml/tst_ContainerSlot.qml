import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The container slot: what it reports of clicks, drags, drops and hover, its drop frame, its
// tutorial marker and its pictures.
TestCase {
    id: testCase
    name: "ContainerSlot"
    width: 200
    height: 120
    when: windowShown
    visible: true

    Component { id: slotComponent; ContainerSlot { x: 10; y: 10; slotID: 23 } }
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

    function spyOn(slot, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: slot, signalName: signalName })
    }
    function part(slot, name) { return findChild(slot, name) }

    function test_clicksReportTheRawButtonAndModifiers_data() {
        return [
            { tag: "left", button: Qt.LeftButton, modifiers: Qt.NoModifier },
            { tag: "right", button: Qt.RightButton, modifiers: Qt.NoModifier },
            { tag: "shift left", button: Qt.LeftButton, modifiers: Qt.ShiftModifier },
            { tag: "control right", button: Qt.RightButton, modifiers: Qt.ControlModifier },
        ]
    }
    function test_clicksReportTheRawButtonAndModifiers(row) {
        var slot = createTemporaryObject(slotComponent, testCase)
        var clicks = spyOn(slot, "clicked")
        mouseClick(slot, 17, 17, row.button, row.modifiers)
        compare(clicks.count, 1)
        compare(clicks.signalArguments[0][0], 23)
        compare(clicks.signalArguments[0][1], row.button)
        compare(clicks.signalArguments[0][2], row.modifiers)
        mouseClick(slot, 17, 17, Qt.MiddleButton)
        compare(clicks.count, 1)
    }

    function test_aDragStartsAtFourPixelsAndSwallowsTheClick() {
        var slot = createTemporaryObject(slotComponent, testCase)
        var clicks = spyOn(slot, "clicked")
        var drags = spyOn(slot, "startDrag")
        mousePress(slot, 10, 10, Qt.LeftButton)
        mouseMove(slot, 13, 10, -1, Qt.LeftButton)
        compare(drags.count, 0)
        mouseMove(slot, 13, 13, -1, Qt.LeftButton)
        mouseMove(slot, 20, 20, -1, Qt.LeftButton)
        compare(drags.count, 1)
        compare(drags.signalArguments[0][0], 23)
        mouseRelease(slot, 20, 20, Qt.LeftButton)
        compare(clicks.count, 0)
    }

    function test_dropsDependOnAcceptanceAndUpdatability_data() {
        return [
            { tag: "no drop area", acceptsDrop: false, isUpdatable: true, frame: false, reported: 0 },
            { tag: "updatable", acceptsDrop: true, isUpdatable: true, frame: true, colour: "#ffffff", reported: 1 },
            { tag: "not updatable", acceptsDrop: true, isUpdatable: false, frame: true, colour: "#ff0000", reported: 0 },
            { tag: "deaf to the mouse", acceptsDrop: true, isUpdatable: true, mouseOff: true, frame: true,
              colour: "#ffffff", reported: 1 },
        ]
    }
    function test_dropsDependOnAcceptanceAndUpdatability(row) {
        var slot = createTemporaryObject(slotComponent, testCase,
                                         { acceptsDrop: row.acceptsDrop, isUpdatable: row.isUpdatable,
                                           mouseAreaEnabled: !row.mouseOff })
        compare(part(slot, "slotDropAreaLoader").item !== null, row.acceptsDrop)
        var drops = spyOn(slot, "dragDropped")
        var dragged = createTemporaryObject(draggedComponent, testCase, { x: 150, y: 100 })
        dragged.Drag.active = true
        dragged.x = 20
        dragged.y = 20
        var frame = part(slot, "highlightBorder")
        // The drag's move reaches the drop areas through the event loop.
        if (row.frame) {
            tryCompare(slot, "containsDrag", true)
        } else {
            wait(20)
            compare(slot.containsDrag, false)
        }
        compare(frame.visible, row.frame)
        if (row.frame) {
            verify(Qt.colorEqual(frame.border.color, row.colour), frame.border.color)
        }
        dragged.Drag.drop()
        compare(drops.count, row.reported)
        if (row.reported) {
            compare(drops.signalArguments[0][0], 23)
        }
    }

    function test_theTutorialMarkerFollowsItsId() {
        var slot = createTemporaryObject(slotComponent, testCase)
        var loader = part(slot, "tutorialMarkerLoader")
        compare(loader.item, null)
        slot.tutorialMarkerID = 7
        verify(loader.item !== null)
        compare(loader.item.markerID, 7)
        slot.tutorialMarkerID = 9
        compare(loader.item.markerID, 9)
        slot.tutorialMarkerID = 0
        compare(loader.item, null)
    }

    function test_hoverIsReportedOutsideTheLensHelpMode() {
        var slot = createTemporaryObject(slotComponent, testCase)
        var entered = spyOn(slot, "entered")
        mouseMove(slot, 17, 17)
        tryCompare(entered, "count", 1)
        mouseMove(testCase, 190, 110)
        // Every lens-help item is enabled exactly while the mode is on.
        part(slot, "dummyLenshelpToDetectLenshelpMode").enabled = true
        compare(part(slot, "containerMouseArea").hoverEnabled, false)
        mouseMove(slot, 17, 17)
        wait(0)
        compare(entered.count, 1)
    }

    function test_picturesComeFromTheGraphicsPack() {
        var slot = createTemporaryObject(slotComponent, testCase,
                                         { slotBackgroundImageSource: "/images/inventory-head.png", slotText: "12",
                                           showGoldenBorder: true })
        compare(part(slot, "containerSlotBorder").source.toString(), "qrc:/images/containerslot.png")
        compare(part(slot, "goldenBorder").source.toString(), "qrc:/images/containerslot-goldenborder.png")
        compare(part(slot, "containerSlotBorder").status, BorderImage.Ready)
        compare(part(slot, "goldenBorder").status, BorderImage.Ready)
        // Without an object the empty-slot picture shows.
        compare(part(slot, "slotEmptyPicture").status, Image.Ready)
        verify(part(slot, "slotEmptyPicture").visible)
        compare(part(slot, "slotTextItem").text, "12")
        compare(slot.width, 34)
    }
}
