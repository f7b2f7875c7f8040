import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput
import "SidebarTestSupport.js" as Support

// The panels of a sidebar's upper pane reorder by dragging; the sidebar manager's two buttons
// open and close sidebars.
TestCase {
    id: testCase
    name: "SidebarPanelsAndButtons"
    width: 600
    height: 600
    when: windowShown
    visible: true

    // The upper pane as the sidebar column holds it: a one-column grid inside a wrapper.
    Component {
        id: paneComponent
        Item {
            width: 172
            height: 400
            property alias pane: upperPane
            GridLayout {
                id: upperPane
                objectName: "sidebarUpperPane"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                columns: 1
                rowSpacing: 0
                columnSpacing: 0
            }
        }
    }
    Component {
        id: panelComponent
        VelmoSidebarPanel {
            property int contentHeight: 40
            Rectangle { objectName: "panelContent"; width: 160; height: contentHeight; color: "#405060" }
        }
    }
    Component {
        id: fakeManager
        QtObject {
            property bool canOpenSidebar: false
            property bool canCloseSidebar: false
            property var calls: []
            function openAdditionalSidebar() { calls = calls.concat(["open"]) }
            function closeLeftMostSidebar() { calls = calls.concat(["close"]) }
        }
    }

    function createPanels(heights) {
        var wrapper = createTemporaryObject(paneComponent, testCase)
        var panels = []
        for (var i = 0; i < heights.length; ++i) {
            var panel = createTemporaryObject(panelComponent, null, { contentHeight: heights[i] })
            panel.identifier = i + 1
            panel.parent = wrapper.pane
            panels.push(panel)
        }
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, panels[panels.length - 1]) })
        return panels
    }

    function createButtons(controller) {
        var component = Qt.createComponent("qrc:/qml/SidebarManager.qml")
        compare(component.status, Component.Ready, component.errorString())
        return createTemporaryObject(component, testCase, { controller: controller })
    }

    function test_aPanelIsItsContentPlusItsMargins() {
        var panel = createPanels([40])[0]
        compare(panel.width, 172)
        compare(panel.height, 46)
        var content = Support.find(panel, "sidebarPanelContent")
        compare(content.width, 160)
        compare(content.x, 6)
        compare(content.y, 3)
        compare(panel.parentWhileDragging, panel.parent.parent, "drags over the whole pane's holder")
        panel.parent = testCase
        compare(panel.parentWhileDragging, panel)
    }

    function test_onlyTouchingNeighboursSwapAndOnlyFromTheFarHalf() {
        var panels = createPanels([40, 40, 40])
        var first = panels[0], second = panels[1], third = panels[2]
        first.swapPanelsPostionWith(second, false)
        compare([first.identifier, second.identifier], [1, 2], "the upper one's lower half")
        third.swapPanelsPostionWith(second, true)
        compare([second.identifier, third.identifier], [2, 3], "the lower one's upper half")
        first.swapPanelsPostionWith(third, true)
        compare([first.identifier, third.identifier], [1, 3], "not touching")
        first.swapPanelsPostionWith(second, true)
        compare([first.identifier, second.identifier, third.identifier], [2, 1, 3])
        tryCompare(second, "y", 0)
        tryCompare(first, "y", 46)
    }

    function test_draggingAPanelDownPastTheMiddleOfTheNextSwapsThemAndTheContentGlidesHome() {
        var panels = createPanels([40, 60])
        var dragged = panels[0]
        var body = Support.find(dragged, "sidebarPanelBody")
        mousePress(dragged, 80, 20)
        // The bottom edge leads: it passes the lower panel's middle (46 + 33) after 34 px of
        // movement, which starts some pixels after the press.
        for (var dy = 0; dy <= 60; dy += 2) {
            mouseMove(dragged, 80, 20 + dy)
            // The drag's events reach the drop areas through the event loop.
            wait(0)
            if (dy > 15) {
                verify(dragged.mouseDragActive)
                verify(!Support.find(dragged, "bottomDropArea").enabled, "never its own drag")
                verify(Support.find(body, "dragBackground").visible)
            }
            if (dy <= 30) {
                compare(dragged.identifier, 1, "bottom edge above the middle at " + dy)
            }
        }
        tryCompare(dragged, "identifier", 2)
        compare(panels[1].identifier, 1)
        mouseRelease(dragged, 80, 80)
        tryCompare(body, "parent", dragged)
        tryCompare(body, "y", 0)
        tryCompare(dragged, "y", 66)
    }

    function test_withoutAControllerBothButtonsAreOffAndSayWhy() {
        var buttons = createButtons(null)
        var add = Support.find(buttons, "addSidebarButton")
        var remove = Support.find(buttons, "removeSidebarButton")
        verify(!add.enabled)
        verify(!remove.enabled)
        compare(add.sourceUp, "/images/button-sidebar-add-disabled.png")
        compare(remove.sourceUp, "/images/button-sidebar-remove-disabled.png")
        verify(Support.find(buttons, "addSidebarNotPossibleTooltip").enabled)
        verify(Support.find(buttons, "removeSidebarNotPossibleTooltip").enabled)
        compare(PlayerInput.idsShown(buttons), [])
        mouseClick(add)
        mouseClick(remove)
    }

    function test_theButtonsFollowTheControllerAndCallIt() {
        var controller = createTemporaryObject(fakeManager, testCase)
        var buttons = createButtons(controller)
        var add = Support.find(buttons, "addSidebarButton")
        var remove = Support.find(buttons, "removeSidebarButton")
        controller.canOpenSidebar = true
        verify(add.enabled)
        compare(add.sourceUp, "/images/button-sidebar-add-up.png")
        verify(!Support.find(buttons, "addSidebarNotPossibleTooltip").enabled)
        verify(!remove.enabled)
        PlayerInput.click(testCase, add)
        mouseClick(remove)
        compare(controller.calls, ["open"])
        controller.canCloseSidebar = true
        PlayerInput.click(testCase, remove)
        compare(controller.calls, ["open", "close"])
        if (screenshotFolder !== "") {
            waitForRendering(buttons)
            grabImage(buttons).save(screenshotFolder + "/sidebar-manager-buttons.png")
        }
    }
}
