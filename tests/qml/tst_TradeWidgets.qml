import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput
import "SidebarTestSupport.js" as Support

// The NPC trade and player trade widgets against fakes of their controllers.
TestCase {
    id: testCase
    name: "TradeWidgets"
    width: 400
    height: 600
    when: windowShown
    visible: true

    Component {
        id: fakeGood
        QtObject {
            property var displaySprite: null
            property string name: ""
            property string priceAndWeight: "1 gold, 1.00 oz"
            property bool canBeTraded: maximumTradeAmount > 0
            property int maximumTradeAmount: 0
        }
    }
    Component {
        id: fakeNPCTradeController
        QtObject {
            property var traderInventory: []
            property int selectedGoodIndex: -1
            property int amountPreselected: 1
            property int tradeMode: 0
            property int parentSidebarId: 255
            property var gameWindowQuickItem: null
            property string totalBalance: "1,234"
            property string inventoryBalance: "234"
            property string bankBalance: "1,000"
            property var calls: []
            function record(call) { calls = calls.concat([call]) }
            function switchToBuyItems() { record("buy") }
            function switchToSellItems() { record("sell") }
            function traderGoodsSelected(row) { record("selected " + row) }
            function contextMenuRequested(row) { record("menu " + row) }
            function lookSelectedGoods() { record("look") }
            function buyOrSellSelectedGoods(amount) { record("trade " + amount) }
            function buyOrSellPrice(amount) { return String(amount * 10) }
            function setAmountPreselected(amount) { amountPreselected = amount }
        }
    }
    Component {
        id: fakeTradeObject
        QtObject {
            property int slotID: 0
            property int objectCount: 1
            property var displaySprite: null
        }
    }
    Component {
        id: fakePlayerTradeController
        QtObject {
            property string ownName: "Me"
            property string tradePartnerName: "Partner"
            property int parentSidebarId: 255
            property var gameWindowQuickItem: null
            property var ownOffer: []
            property var counterOffer: []
            property var calls: []
            function record(call) { calls = calls.concat([call]) }
            function acceptTrade() { record("accept") }
            function rejectTrade() { record("reject") }
            function lookOwnTradeSide(slot) { record("look own " + slot) }
            function lookCounterOfferTradeSide(slot) { record("look counter " + slot) }
            function showContextMenuOwnTradeSide(slot) { record("menu own " + slot) }
            function showContextMenuCounterOfferTradeSide(slot) { record("menu counter " + slot) }
        }
    }

    function goods(maxima) {
        var list = []
        for (var i = 0; i < maxima.length; ++i) {
            list.push(createTemporaryObject(fakeGood, testCase, { name: "good " + i, maximumTradeAmount: maxima[i] }))
        }
        return list
    }

    function createWidget(file, controller) {
        var component = Qt.createComponent(file)
        compare(component.status, Component.Ready, component.errorString())
        var widget = createTemporaryObject(component, testCase, { width: 220 })
        // As a sidebar lends it: the widget's height is its content wrapper's.
        widget.widgetHeight = 330
        widget.widgetController = controller
        return widget
    }

    function npcTrade(maxima) {
        var controller = createTemporaryObject(fakeNPCTradeController, testCase)
        var widget = createWidget("qrc:/qml/npctrade.qml", controller)
        controller.traderInventory = goods(maxima)
        return { widget: widget, controller: controller,
                 table: Support.find(widget, "itemsTableView"), slider: Support.find(widget, "amountSlider") }
    }

    function test_aRefreshReselectsTheControllersRowWithoutReportingIt() {
        var trade = npcTrade([30, 40, 50])
        PlayerInput.clickRow(testCase, trade.table, 1)
        compare(trade.controller.calls, ["selected 1"])
        compare(trade.slider.value, 1, "buying starts at 1")
        trade.slider.value = 12
        // The controller's refresh: an empty list, the new index, the new list.
        trade.controller.calls = []
        trade.controller.traderInventory = []
        compare(trade.slider.value, 0)
        trade.controller.selectedGoodIndex = 2
        trade.controller.traderInventory = goods([30, 40, 8])
        compare(PlayerInput.selectedRows(trade.table), [2])
        compare(trade.slider.value, 8, "the preselected 12 within the new maximum")
        compare(trade.controller.calls, [])
        compare(Support.find(trade.widget, "priceText").text, "80")
    }

    function test_aGoodWithNothingToTradeShowsDisabledAndAnEmptySlider() {
        var trade = npcTrade([0, 5])
        PlayerInput.clickRow(testCase, trade.table, 0)
        compare(trade.slider.minimumValue, 0)
        compare(trade.slider.maximumValue, 0)
        compare(trade.slider.value, 0)
        // Both lines of a good that cannot be traded now read in the disabled colour, the others
        // in the text's own; either stays selectable.
        for (var row = 0; row < 2; ++row) {
            var name = Support.find(PlayerInput.rowItem(testCase, trade.table, row), "goodName")
            verify(name !== null)
            var lines = name.parent.children
            compare(lines.length, 2)
            for (var line = 0; line < lines.length; ++line) {
                var expected = VelmoStyle.textColors[row === 0 ? "Disabled" : lines[line].styleType]
                verify(Qt.colorEqual(lines[line].color, expected),
                       "row " + row + " line " + line + ": " + lines[line].color + ", not " + expected)
            }
        }
        compare([name.text, lines[1].text], ["good 1", "1 gold, 1.00 oz"])
        PlayerInput.click(testCase, Support.find(trade.widget, "okButton"))
        compare(trade.controller.calls, ["selected 0"], "OK with amount 0 trades nothing")
    }

    function test_sellingStartsAtTheWholeSellableAmountAndFollowsTheMode() {
        var trade = npcTrade([30, 40])
        trade.controller.tradeMode = 1
        verify(Support.find(trade.widget, "sellButton").checked)
        PlayerInput.clickRow(testCase, trade.table, 1)
        compare(trade.slider.value, 40)
        // A new trader offer trades in buy mode again; the buttons follow.
        trade.controller.tradeMode = 0
        verify(Support.find(trade.widget, "buyButton").checked)
        PlayerInput.click(testCase, Support.find(trade.widget, "okButton"))
        compare(trade.controller.calls, ["selected 1", "trade 40"])
    }

    function test_aRightClickBelowTheLastRowOpensTheMenuWithoutARow() {
        var trade = npcTrade([30])
        var row = PlayerInput.rowItem(testCase, trade.table, 0)
        var below = row.mapToItem(trade.table, row.width / 2, row.height + 5)
        verify(below.y < trade.table.height - 5, "room below the last row")
        mouseClick(trade.table, below.x, below.y, Qt.RightButton)
        compare(trade.controller.calls, ["menu -1"])
    }

    // A column without room gives the NPC trade less than it needs (152 beside a player trade at
    // 800x600, 160 its smallest): a whole row of goods stays in sight, and the parts below the
    // list scroll into view, so a good is bought seen, not blind.
    function test_aShortWidgetKeepsOneWholeRowOfGoodsInSight_data() {
        return [
            { tag: "its first height", height: 230 },
            { tag: "its smallest height", height: 160 },
            { tag: "beside a player trade at 800x600", height: 152 },
            { tag: "far below its smallest", height: 100 }
        ]
    }

    function test_aShortWidgetKeepsOneWholeRowOfGoodsInSight(data) {
        var trade = npcTrade([30, 40, 50])
        trade.widget.widgetHeight = data.height
        var content = Support.find(trade.widget, "sidebarWidgetContent")
        var list = trade.table.__listView
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, trade.table) && list.itemAtIndex(0) !== null })
        var row = list.itemAtIndex(0)
        var rowBox = row.mapToItem(content, 0, 0, row.width, row.height)
        var listBox = list.mapToItem(content, 0, 0, list.width, list.height)
        var inSight = rowBox.y >= Math.max(listBox.y, 0)
                && rowBox.y + rowBox.height <= Math.min(listBox.y + listBox.height, content.height)
        verify(inSight, "the first row at " + rowBox.y + " to " + (rowBox.y + rowBox.height) + ", the list's view "
               + listBox.y + " to " + (listBox.y + listBox.height) + ", the widget's content 0 to " + content.height)

        PlayerInput.clickRow(testCase, trade.table, 0)
        var scroller = Support.find(trade.widget, "tradeScroller")
        scroller.contentY = Math.max(scroller.contentHeight - scroller.height, 0)
        var ok = Support.find(trade.widget, "okButton")
        tryVerify(function() {
            var box = ok.mapToItem(content, 0, 0, ok.width, ok.height)
            return PlayerInput.isLaidOut(testCase, ok) && box.y >= 0 && box.y + box.height <= content.height
        }, 5000, "the OK button scrolled into sight")
        PlayerInput.click(testCase, ok)
        compare(trade.controller.calls, ["selected 0", "trade 1"])
    }

    function playerTrade(own, counter) {
        var controller = createTemporaryObject(fakePlayerTradeController, testCase)
        var offers = [[], []]
        var counts = [own, counter]
        for (var side = 0; side < 2; ++side) {
            for (var i = 0; i < counts[side]; ++i) {
                offers[side].push(createTemporaryObject(fakeTradeObject, testCase, { slotID: i, objectCount: i + 1 }))
            }
        }
        controller.ownOffer = offers[0]
        controller.counterOffer = offers[1]
        return { widget: createWidget("qrc:/qml/playertrade.qml", controller), controller: controller }
    }

    function test_offersFillRowsOfTwoAndAlwaysLeaveRoomForOneRow() {
        var trade = playerTrade(5, 1)
        compare(Support.find(trade.widget, "ownTradeItemsGrid").height, 3 * 37)
        compare(Support.find(trade.widget, "tradableGoodsOuterParent").contentHeight, 111)
        var empty = playerTrade(0, 0)
        var flickable = Support.find(empty.widget, "tradableGoodsOuterParent")
        compare(flickable.contentHeight, 0)
        tryVerify(function() { return empty.widget.maxContentHeight >= 37 })
    }

    function test_acceptedOnceTheButtonStaysAwayForTheTrade() {
        var trade = playerTrade(1, 1)
        var accept = Support.find(trade.widget, "acceptButton")
        verify(accept.visible)
        PlayerInput.click(testCase, accept)
        compare(trade.controller.calls, ["accept"])
        verify(!accept.visible)
        compare(Support.find(trade.widget, "statusText").text, qsTrId("player_trade_wait_for_partner"))
        trade.controller.counterOffer = [createTemporaryObject(fakeTradeObject, testCase)]
        verify(!accept.visible)
        PlayerInput.click(testCase, Support.find(trade.widget, "rejectButton"))
        compare(trade.controller.calls, ["accept", "reject"])
    }

    function test_slotClicksLookOrOpenTheMenuAndTheMiddleButtonDoesNothing() {
        var trade = playerTrade(2, 0)
        var grid = Support.find(trade.widget, "ownTradeItemsGrid")
        tryVerify(function() { return grid.count === 2 && PlayerInput.isLaidOut(testCase, grid) })
        var slot = Support.find(grid, "tradeSlot")
        mouseClick(slot, 10, 10, Qt.MiddleButton)
        mouseClick(slot, 10, 10, Qt.LeftButton)
        mouseClick(slot, 10, 10, Qt.RightButton)
        compare(trade.controller.calls, ["look own " + slot.slotID, "menu own " + slot.slotID])
    }

    function test_withoutControllerNothingReadsLikeAnId() {
        var npc = createWidget("qrc:/qml/npctrade.qml", null)
        compare(PlayerInput.idsShown(npc), [])
        var player = createWidget("qrc:/qml/playertrade.qml", null)
        compare(PlayerInput.idsShown(player), [])
        verify(!Support.find(player, "acceptButton").visible)
    }
}
