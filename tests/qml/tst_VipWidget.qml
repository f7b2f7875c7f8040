import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "SidebarTestSupport.js" as Sidebar

// The VIP widget's rows, headings and clicks, with a list and a controller that records the calls.
TestCase {
    id: testCase
    name: "VipWidget"
    width: 400
    height: 700
    when: windowShown
    visible: true

    Component {
        id: controllerComponent
        QtObject {
            property var calls: []
            property Item gameWindowQuickItem: null
            property int parentSidebarId: 255
            function setCursorToResizeVertical() {}
            function onVipOrGroupClicked(vip, group, button, modifiers) { calls.push(["vip", vip, group, button]) }
            function onWidgetClicked(button, modifiers) { calls.push(["widget", button]) }
            function onVipDoubleClicked(vip) { calls.push(["double", vip]) }
        }
    }
    Component {
        id: modelComponent
        ListModel {
            property bool showGroups: false
        }
    }
    Component {
        id: widgetComponent
        Loader { source: "qrc:/qml/vipwidget.qml" }
    }

    /// The widget on screen listing Rows ({vipName, vipState, vipHighlighted, vipIconId, groupName}).
    function widgetWith(rows, showGroups) {
        var model = createTemporaryObject(modelComponent, testCase)
        for (var i = 0; i < rows.length; ++i) {
            model.append({ vipName: rows[i].vipName, vipState: rows[i].vipState || 0,
                           vipHighlighted: rows[i].vipHighlighted || false, vipIconId: rows[i].vipIconId || 0,
                           groupName: rows[i].groupName || "" })
        }
        model.showGroups = showGroups || false
        var loader = createTemporaryObject(widgetComponent, testCase)
        var widget = loader.item
        verify(widget !== null)
        widget.height = 400
        widget.widgetController = createTemporaryObject(controllerComponent, testCase)
        widget.vipModel = model
        waitForRendering(widget)
        return widget
    }
    function listView(widget) { return Sidebar.find(widget, "vipListView") }
    function rowItem(widget, index) {
        var list = listView(widget)
        tryVerify(function() { return list.itemAtIndex(index) !== null && list.itemAtIndex(index).height > 0 })
        return list.itemAtIndex(index)
    }
    function headings(widget) {
        var found = []
        var collect = function(item) {
            if (item.objectName === "vipGroupHeading" && item.visible) {
                found.push(Sidebar.find(item, "vipGroupName").text)
            }
            for (var i = 0; i < item.children.length; ++i) {
                collect(item.children[i])
            }
        }
        collect(listView(widget).contentItem)
        return found.sort()
    }

    function test_headingsShowOnlyWithGroups_data() {
        return [
            { tag: "groups off", showGroups: false, headings: [] },
            { tag: "groups on", showGroups: true, headings: ["Friends", qsTrId("vip_ungrouped_group_name")].sort() }
        ]
    }
    function test_headingsShowOnlyWithGroups(row) {
        var widget = widgetWith([{ vipName: "Mira", groupName: "Friends" }, { vipName: "Odo", groupName: "" }],
                                row.showGroups)
        rowItem(widget, 1)
        compare(headings(widget), row.headings)
    }

    function test_theNameIsColouredByStateAndHighlight_data() {
        return [
            { tag: "offline", state: 0, highlighted: false, style: "VipOffline" },
            { tag: "online", state: 1, highlighted: false, style: "VipOnline" },
            { tag: "pending", state: 2, highlighted: false, style: "VipPending" },
            { tag: "unknown state", state: 7, highlighted: false, style: "VipOnline" },
            { tag: "highlighted offline", state: 0, highlighted: true, style: "VipHighlight" }
        ]
    }
    function test_theNameIsColouredByStateAndHighlight(row) {
        var widget = widgetWith([{ vipName: "<b>Mira</b>", vipState: row.state, vipHighlighted: row.highlighted,
                                   vipIconId: 4 }])
        var name = Sidebar.find(rowItem(widget, 0), "vipNameText")
        compare(name.styleType, row.style)
        compare(String(name.color).toLowerCase(), String(VelmoStyle.textColors[row.style]).toLowerCase())
        compare(name.textFormat, Text.PlainText, "a player's name is never markup")
        compare(Sidebar.find(rowItem(widget, 0), "vipIcon").source, "image://vip-icons/4")
    }

    function test_clicksReachTheControllerOnce() {
        var widget = widgetWith([{ vipName: "Mira", vipState: 1 }, { vipName: "Odo" }])
        var controller = widget.widgetController
        var first = rowItem(widget, 0)
        mouseClick(first, 10, first.height / 2, Qt.LeftButton)
        compare(controller.calls, [], "a single left click does nothing")
        mouseDoubleClickSequence(first, 10, first.height / 2, Qt.LeftButton)
        compare(controller.calls, [["double", "Mira"]])

        controller.calls = []
        mouseClick(first, 10, first.height / 2, Qt.RightButton)
        compare(controller.calls, [["vip", "Mira", "", Qt.RightButton]])

        controller.calls = []
        var list = listView(widget)
        var belowRows = rowItem(widget, 1).mapToItem(list, 0, rowItem(widget, 1).height).y + 2
        mouseClick(list, list.width / 2, belowRows, Qt.RightButton)
        compare(controller.calls, [["widget", Qt.RightButton]])
    }

    function test_aRightClickOnAHeadingNamesItsGroup() {
        var widget = widgetWith([{ vipName: "Mira", groupName: "Friends" }], true)
        var row = rowItem(widget, 0)
        var list = listView(widget)
        // The heading stands above its first row.
        var rowTop = row.mapToItem(list, 0, 0).y
        mouseClick(list, list.width / 2, rowTop - 6, Qt.RightButton)
        compare(widget.widgetController.calls, [["vip", "", "Friends", Qt.RightButton]])
    }
}
