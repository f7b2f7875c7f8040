import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The inventory and status panel and its combat controls against a fake controller: which
// slots stand where, the two forms, the state bar, the blessing, and what the tactics buttons
// show and ask.
TestCase {
    id: testCase
    name: "InventoryPanel"
    width: 200
    height: 260
    when: windowShown
    visible: true

    Component {
        id: fakeController
        QtObject {
            property bool inventoryMinimized: false
            property int soulpoints: 0
            property int capacity: 0
            property var playerStates: []
            property bool adventurersBlessing: false
            property bool combatOffensive: false
            property bool combatBalanced: true
            property bool combatDefensive: false
            property bool chaseEnabled: false
            property bool secureModeEnabled: true
            property bool pvpModeDove: true
            property bool pvpModeWhiteHand: false
            property bool pvpModeYellowHand: false
            property bool pvpModeRedFist: false
            property bool exportModeButtonEnable: false
            property var calls: []
            function record(call) { calls = calls.concat([call]) }
            function onCombatModeOffensiveRequested() { record("offensive") }
            function onCombatModeBalancedRequested() { record("balanced") }
            function onCombatModeDefensiveRequested() { record("defensive") }
            function onChaseModeChangeRequested(chase) { record("chase " + chase) }
            function onSecureModeEnabledRequested(secure) { record("secure " + secure) }
            function onPvPModeDoveRequested() { record("dove") }
            function onPvPModeWhiteHandRequested() { record("white hand") }
            function onPvPModeYellowHandRequested() { record("yellow hand") }
            function onPvPModeRedFistRequested() { record("red fist") }
            function onStoreInboxButtonClicked() { record("store inbox") }
        }
    }
    Component {
        id: slotObject
        QtObject {
            property int slotID: 0
            property string text: ""
            property var appearanceInstanceSpriteInfo: undefined
            property bool acceptsDrop: true
            property string backgroundImage: ""
            property int tutorialMarkerID: 0
        }
    }
    Component {
        id: stateObject
        QtObject {
            property string imageSource: ""
            property string tooltip: ""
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

    readonly property var slotNames: ["", "head", "neck", "back", "torso", "right-hand", "left-hand", "legs", "feet",
                                      "finger", "hip", "store-inbox"]

    function createPanel(controller) {
        var component = Qt.createComponent("qrc:/qml/inventory.qml")
        compare(component.status, Component.Ready, component.errorString())
        var panel = createTemporaryObject(component, testCase)
        verify(panel !== null)
        var model = []
        for (var slot = 0; slot < 12; ++slot) {
            model.push(createTemporaryObject(slotObject, testCase, {
                slotID: slot, backgroundImage: slot === 0 ? "" : "/images/inventory-" + slotNames[slot] + ".png" }))
        }
        if (controller) {
            panel.panelController = controller
        }
        panel.inventoryContainerSlotsModel = model
        return panel
    }
    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function part(item, name) { return findChild(item, name) }
    function slotIds(repeater) {
        var ids = []
        for (var i = 0; i < repeater.count; ++i) {
            ids.push(repeater.itemAt(i).slotID)
        }
        return ids
    }
    function states(count) {
        var list = []
        for (var i = 0; i < count; ++i) {
            list.push(createTemporaryObject(stateObject, testCase,
                                            { imageSource: "image://playerstate-flags/" + i, tooltip: "state " + i }))
        }
        return list
    }
    function click(item) { PlayerInput.click(testCase, item) }

    function test_theFullFormShowsTenSlotsInThreeColumns() {
        var panel = createPanel(null)
        compare(slotIds(part(panel, "leftSlotRepeater")), [2, 6, 9])
        compare(slotIds(part(panel, "middleSlotRepeater")), [1, 4, 7, 8])
        compare(slotIds(part(panel, "rightSlotRepeater")), [3, 5, 10])
        compare(part(panel, "leftSlotRepeater").itemAt(0).slotBackgroundImageSource, "/images/inventory-neck.png")
        var soul = part(panel, "soulpointsBox")
        var capacity = part(panel, "capacityBox")
        var left = part(panel, "leftSlotRepeater").itemAt(2)
        var right = part(panel, "rightSlotRepeater").itemAt(2)
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, capacity) })
        verify(soul.mapToItem(panel, 0, 0).y > left.mapToItem(panel, 0, 0).y, "soul under the left column")
        compare(soul.mapToItem(panel, 0, 0).x, left.mapToItem(panel, 0, 0).x)
        compare(capacity.mapToItem(panel, 0, 0).x, right.mapToItem(panel, 0, 0).x)
        compare(part(panel, "inventoryMaximized").implicitWidth, 106)
        compare(part(panel, "inventoryMaximized").childrenRect.height, 142)
    }

    function test_theControllersNumbersBlessingAndStatesReachTheView() {
        var controller = createTemporaryObject(fakeController, testCase)
        var panel = createPanel(controller)
        controller.soulpoints = 100
        controller.capacity = 123
        compare(part(panel, "soulpointsBox").item.slotText, "100")
        compare(part(panel, "capacityBox").item.slotText, "123")
        compare(part(panel, "middleSlotRepeater").itemAt(0).showGoldenBorder, false)
        controller.adventurersBlessing = true
        var golden = true
        var names = ["leftSlotRepeater", "middleSlotRepeater", "rightSlotRepeater"]
        for (var n = 0; n < names.length; ++n) {
            var repeater = part(panel, names[n])
            for (var i = 0; i < repeater.count; ++i) {
                golden = golden && repeater.itemAt(i).showGoldenBorder
            }
        }
        verify(golden, "every equipment slot has the golden frame")
        verify(part(panel, "iconAdventurersBlessingMaximized").visible)
        compare(part(panel, "iconAdventurersBlessingMinimized").visible, false)
        panel.panelController = null
        compare(part(panel, "capacityBox").item.slotText, "0")
        compare(part(panel, "middleSlotRepeater").itemAt(0).showGoldenBorder, false)
    }

    function test_theStatesBarShowsAtMostWhatFits_data() {
        return [
            { tag: "empty", count: 0, width: 106, shown: 0 },
            { tag: "fits", count: 3, width: 106, shown: 3 },
            { tag: "longer than the bar", count: 14, width: 106, shown: 10 },
        ]
    }
    function test_theStatesBarShowsAtMostWhatFits(row) {
        var controller = createTemporaryObject(fakeController, testCase)
        controller.playerStates = states(row.count)
        var panel = createPanel(controller)
        var bar = part(panel, "statesBar")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, bar) })
        compare(bar.maximumIcons, Math.floor(bar.width / 10))
        var repeater = part(bar, "stateIconRepeater")
        compare(repeater.count, Math.min(row.count, bar.maximumIcons))
        if (row.count > 0) {
            compare(repeater.itemAt(0).source, "image://playerstate-flags/0")
        }
        verify(row.count <= bar.maximumIcons || repeater.count < row.count)
    }

    function test_switchingFormsIsKeptByTheController() {
        var controller = createTemporaryObject(fakeController, testCase)
        var panel = createPanel(controller)
        click(part(panel, "inventoryMinButton"))
        compare(panel.state, "MINIMIZED")
        compare(controller.inventoryMinimized, true)
        compare(part(panel, "combatControls").state, "MINIMIZED")
        verify(part(panel, "inventoryMinimized").visible)
        click(part(panel, "inventoryMaxButton"))
        compare(panel.state, "")
        compare(controller.inventoryMinimized, false)

        var minimizedController = createTemporaryObject(fakeController, testCase, { inventoryMinimized: true })
        var minimizedPanel = createPanel(minimizedController)
        compare(minimizedPanel.state, "MINIMIZED")
    }

    function test_aDropOnTheSmallFormIsForSlotZero() {
        var controller = createTemporaryObject(fakeController, testCase, { inventoryMinimized: true })
        var panel = createPanel(controller)
        var drops = spyOn(panel, "slotDragDropped")
        var area = part(panel, "minimizedInventoryDropArea")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, area) })
        var dragged = createTemporaryObject(draggedComponent, testCase, { x: 190, y: 250 })
        dragged.Drag.active = true
        var point = area.mapToItem(testCase, area.width / 2, area.height / 2)
        dragged.x = point.x - 4
        dragged.y = point.y - 4
        tryCompare(part(panel, "minimizedHighlightBorder"), "visible", true)
        dragged.Drag.drop()
        compare(drops.count, 1)
        compare(drops.signalArguments[0][0], 0)
    }

    function test_theStoreInboxAndStopButtonsReachTheController() {
        var controller = createTemporaryObject(fakeController, testCase)
        var panel = createPanel(controller)
        var stops = spyOn(panel, "stopClicked")
        click(part(panel, "storeInboxButton"))
        compare(controller.calls, ["store inbox"])
        click(part(panel, "stopButton"))
        compare(stops.count, 1)
    }

    function test_tacticsButtonsShowTheControllersStateAndAskIt() {
        var controller = createTemporaryObject(fakeController, testCase)
        var panel = createPanel(controller)
        compare(part(panel, "combatButtonBalanced").checked, true)
        compare(part(panel, "buttonStand").checked, true, "standing while chase is off")
        compare(part(panel, "buttonSecureMode").checked, false, "secure mode on: unchecked")
        compare(part(panel, "smallButtonSecureMode").checked, false)
        click(part(panel, "buttonStand"))
        click(part(panel, "buttonFollow"))
        click(part(panel, "combatButtonBalanced"))
        click(part(panel, "buttonSecureMode"))
        compare(controller.calls, ["chase false", "chase true", "balanced", "secure false"])
        controller.combatBalanced = false
        controller.combatDefensive = true
        compare(part(panel, "combatButtonDefensive").checked, true)
        compare(part(panel, "combatButtonBalanced").checked, false)
    }

    function test_changingTheExpertButtonsEnabledStateLeavesTheExpertModeOnce() {
        var controller = createTemporaryObject(fakeController, testCase, { exportModeButtonEnable: true })
        var panel = createPanel(controller)
        var controls = part(panel, "combatControls")
        var expert = part(panel, "buttonExpert")
        compare(expert.enabled, true)
        click(expert)
        compare(controls.expertModeEnabled, true)
        verify(part(panel, "pvpControls").visible)
        click(part(panel, "buttonRedFist"))
        controller.calls = []
        controller.exportModeButtonEnable = false
        compare(controls.expertModeEnabled, false)
        compare(part(panel, "pvpControls").visible, false)
        compare(controller.calls, ["dove"])
        compare(expert.enabled, false)
    }

    function test_theSmallFormsExpertButtonMirrorsTheExpertMode() {
        var controller = createTemporaryObject(fakeController, testCase,
                                               { exportModeButtonEnable: true, inventoryMinimized: true })
        var panel = createPanel(controller)
        var small = part(panel, "enableExpertMode")
        click(small)
        compare(part(panel, "combatControls").expertModeEnabled, true)
        verify(part(panel, "pvpControls").visible)
        compare(part(panel, "buttonExpert").visible, false)
        click(small)
        compare(part(panel, "combatControls").expertModeEnabled, false)
        compare(controller.calls, ["dove"])
    }
}
