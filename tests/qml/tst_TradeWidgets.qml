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

    /// The goods whose rows the list shows, each with " (part)" when only part of it shows.
    function goodsInSight(list) {
        var shown = []
        for (var i = 0; i < list.count; ++i) {
            var row = list.itemAtIndex(i)
            var top = row ? row.y - list.contentY : -1
            if (row && top < list.height && top + row.height > 0) {
                shown.push(i + (top >= 0 && top + row.height <= list.height ? "" : " (part)"))
            }
        }
        return shown
    }

    // However the player scrolled the goods, the list rests on a row: the trade squeezed to its
    // smallest shows one whole good, not the halves of two. A wheel notch and the scroll bar's
    // arrow scroll by 20 pixels in the library's lists; a row is 35.
    function test_atItsSmallestTheTradeShowsOneWholeGoodWhereverTheGoodsWereScrolled_data() {
        return [
            { tag: "a wheel notch at its first height, then squeezed", height: 230, notches: 1 },
            { tag: "a wheel notch at 175, then squeezed", height: 175, notches: 1 },
            { tag: "scrolled to its end, then squeezed", height: 230, notches: 12 },
            { tag: "the scroll bar's lower arrow at its first height, then squeezed", height: 230, arrowClicks: 1 },
            { tag: "a wheel notch at its smallest", notches: 1 },
            { tag: "three wheel notches at its smallest", notches: 3 }
        ]
    }

    function test_atItsSmallestTheTradeShowsOneWholeGoodWhereverTheGoodsWereScrolled(data) {
        var trade = npcTrade([1, 2, 3, 4, 5, 6, 7, 8])
        trade.widget.widgetHeight = data.height ? data.height : trade.widget.minHeight
        var list = trade.table.__listView
        PlayerInput.rowItem(testCase, trade.table, 0)
        for (var notch = 0; notch < (data.notches || 0); ++notch) {
            mouseWheel(trade.table, trade.table.width / 2, trade.table.height / 2, 0, -120)
        }
        var bar = trade.table.__verticalScrollBar
        for (var click = 0; click < (data.arrowClicks || 0); ++click) {
            mouseClick(bar, bar.width / 2, bar.height - 3)
        }
        verify(list.contentY > list.originY, "the goods scrolled")
        trade.widget.widgetHeight = trade.widget.minHeight
        tryVerify(function() {
            var shown = goodsInSight(list)
            return PlayerInput.isLaidOut(testCase, trade.table) && shown.length === 1 && shown[0].indexOf("(part)") < 0
        }, 5000, "one whole good alone in sight")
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
        // Grown as far as it may, the empty trade shows its row and its buttons.
        empty.widget.widgetHeight = empty.widget.maxHeight
        var cancel = Support.find(empty.widget, "rejectButton")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, cancel) })
        verify(inSight(empty.widget, cancel), "Cancel out of sight at its largest height, " + empty.widget.maxHeight)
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

    // Item wholly in the widget's sight: inside its content area and not under the sign that more
    // lies below.
    function inSight(widget, item) {
        var content = Support.find(widget, "sidebarWidgetContent")
        var sign = Support.find(widget, "moreBelowSign")
        var bottom = sign && sign.visible ? sign.mapToItem(content, 0, 0).y : content.height
        var box = item.mapToItem(content, 0, 0, item.width, item.height)
        return item.visible && box.y >= 0 && box.y + box.height <= bottom
    }

    // The player brings Item into sight: the wheel over the sign that more lies below, a click on
    // it, or a drag upwards that starts on an empty part of the widget (Handle).
    function scrollIntoSight(widget, item, input, handle) {
        var scroller = Support.find(widget, "tradeScroller")
        var sign = Support.find(widget, "moreBelowSign")
        for (var step = 0; step < 30 && !inSight(widget, item); ++step) {
            verify(sign !== null && sign.visible, "the sign that more lies below shows while " + item.objectName + " is below")
            if (input === "wheel") {
                mouseWheel(sign, sign.width / 2, sign.height / 2, 0, -120)
            } else if (input === "click") {
                mouseClick(sign)
            } else {
                // Up by the whole content, the pointer leaving the widget on the way.
                mouseDrag(handle, 5, 5, 0, -scroller.contentHeight)
            }
            tryVerify(function() { return !scroller.moving && PlayerInput.isLaidOut(testCase, item) })
        }
        verify(inSight(widget, item), item.objectName + " never came into sight by " + input)
    }

    // A column without room gives a trade its smallest height, or less: one whole row stays in
    // sight with the sign below it, and the player reaches the buttons below by the wheel, a click
    // on the sign or a drag, and clicks them.
    function test_aSqueezedTradeShowsASignAndThePlayerReachesItsButtons_data() {
        return [
            { tag: "NPC trade at its smallest, the wheel over the sign, OK", npc: true, input: "wheel",
              button: "okButton", calls: ["selected 0", "trade 1"] },
            { tag: "NPC trade at its smallest, a click on the sign, OK", npc: true, input: "click",
              button: "okButton", calls: ["selected 0", "trade 1"] },
            { tag: "NPC trade at its smallest, a drag, OK", npc: true, input: "drag",
              button: "okButton", calls: ["selected 0", "trade 1"] },
            { tag: "player trade squeezed to 71, the wheel over the sign, Accept", height: 71, input: "wheel",
              button: "acceptButton", calls: ["accept"] },
            { tag: "player trade squeezed to 71, a drag, Reject", height: 71, input: "drag",
              button: "rejectButton", calls: ["reject"] }
        ]
    }

    function test_aSqueezedTradeShowsASignAndThePlayerReachesItsButtons(data) {
        var trade = data.npc ? npcTrade([30, 40, 50]) : playerTrade(1, 1)
        trade.widget.widgetHeight = data.height ? data.height : trade.widget.minHeight
        var firstRow = null
        var handle = null
        if (data.npc) {
            firstRow = PlayerInput.rowItem(testCase, trade.table, 0)
            // Left of the buy and sell buttons.
            handle = trade.table.parent
        } else {
            var grid = Support.find(trade.widget, "ownTradeItemsGrid")
            tryVerify(function() { return grid.count === 1 && PlayerInput.isLaidOut(testCase, grid) })
            firstRow = grid.itemAtIndex(0)
            handle = Support.find(trade.widget, "tradePartnerName").parent
        }
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, firstRow) })
        var sign = Support.find(trade.widget, "moreBelowSign")
        verify(sign !== null && sign.visible, "no sign that more lies below at " + trade.widget.widgetHeight)
        if (trade.widget.widgetHeight >= trade.widget.minHeight) {
            verify(inSight(trade.widget, firstRow), "the first row is not whole in sight above the sign")
        }
        if (data.npc) {
            PlayerInput.clickRow(testCase, trade.table, 0)
        }
        var button = Support.find(trade.widget, data.button)
        scrollIntoSight(trade.widget, button, data.input, handle)
        PlayerInput.click(testCase, button)
        compare(trade.controller.calls, data.calls)
    }

    // The player of a squeezed trade has chosen a good and scrolled down to its amount; turning
    // the wheel with the pointer over the slider scrolls the trade, either way, and OK trades
    // the amount chosen before.
    function test_theWheelOverTheAmountScrollsTheTradeAndLeavesTheAmount_data() {
        return [
            { tag: "buying 1, a notch up to go back to the goods", mode: 0, notch: 120, amount: 1,
              calls: ["selected 0", "trade 1"] },
            { tag: "selling all 30, a notch down to the gold", mode: 1, notch: -120, amount: 30,
              calls: ["selected 0", "trade 30"] }
        ]
    }

    function test_theWheelOverTheAmountScrollsTheTradeAndLeavesTheAmount(data) {
        var trade = npcTrade([30, 40, 50])
        trade.controller.tradeMode = data.mode
        trade.widget.widgetHeight = trade.widget.minHeight
        PlayerInput.clickRow(testCase, trade.table, 0)
        compare(trade.slider.value, data.amount)
        scrollIntoSight(trade.widget, Support.find(trade.widget, "okButton"), "click")
        var scroller = Support.find(trade.widget, "tradeScroller")
        var end = scroller.contentY
        var inner = Support.find(trade.slider, "innerSlider")
        verify(inSight(trade.widget, inner), "the slider in sight above the sign")
        mouseWheel(inner, inner.width / 2, inner.height / 2, 0, data.notch)
        compare(trade.slider.value, data.amount, "the wheel changed the amount")
        compare(trade.controller.amountPreselected, data.amount)
        compare(Support.find(trade.widget, "priceText").text, String(data.amount * 10))
        tryVerify(function() { return !scroller.moving }, 5000)
        verify(data.notch > 0 ? scroller.contentY < end : scroller.contentY > end,
               "the trade did not scroll from " + end + " by the notch " + data.notch)
        scrollIntoSight(trade.widget, Support.find(trade.widget, "okButton"), "click")
        PlayerInput.click(testCase, Support.find(trade.widget, "okButton"))
        compare(trade.controller.calls, data.calls)
    }

    // With room for all of it a trade shows everything, the Gold line and its buttons, and no
    // sign; a pixel less and the sign shows.
    function test_theSignShowsExactlyWhilePartOfTheTradeLiesBelow_data() {
        return [
            { tag: "NPC trade at its first height", npc: true, height: "initialHeight", sign: false,
              seen: ["goldText", "okButton"] },
            { tag: "NPC trade at its whole height", npc: true, height: "wholeHeight", sign: false,
              seen: ["goldText", "okButton"] },
            { tag: "NPC trade a pixel below it", npc: true, height: "wholeHeight", less: 1, sign: true, seen: [] },
            { tag: "player trade at its whole height", height: "wholeHeight", sign: false,
              seen: ["acceptButton", "rejectButton"] },
            { tag: "player trade a pixel below it", height: "wholeHeight", less: 1, sign: true, seen: [] }
        ]
    }

    function test_theSignShowsExactlyWhilePartOfTheTradeLiesBelow(data) {
        var trade = data.npc ? npcTrade([30, 40, 50]) : playerTrade(1, 1)
        var content = Support.find(trade.widget, "sidebarWidgetContent")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, content) })
        trade.widget.widgetHeight = trade.widget[data.height] - (data.less ? data.less : 0)
        var scroller = Support.find(trade.widget, "tradeScroller")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, scroller) && scroller.height === content.height })
        compare(trade.widget.moreBelow, data.sign, "more below at " + trade.widget.widgetHeight)
        var sign = Support.find(trade.widget, "moreBelowSign")
        compare(sign !== null && sign.visible, data.sign, "the sign at " + trade.widget.widgetHeight)
        for (var i = 0; i < data.seen.length; ++i) {
            verify(inSight(trade.widget, Support.find(trade.widget, data.seen[i])), data.seen[i] + " out of sight")
        }
    }

    function test_withoutControllerNothingReadsLikeAnId() {
        var npc = createWidget("qrc:/qml/npctrade.qml", null)
        compare(PlayerInput.idsShown(npc), [])
        var player = createWidget("qrc:/qml/playertrade.qml", null)
        compare(PlayerInput.idsShown(player), [])
        verify(!Support.find(player, "acceptButton").visible)
    }
}
