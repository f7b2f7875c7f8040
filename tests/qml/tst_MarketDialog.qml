import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The market dialog and its views against a controller that records what it is asked; the
// models are shaped as the real controller's data objects.
TestCase {
    id: testCase
    name: "MarketDialog"
    width: 1000
    height: 800
    when: windowShown
    visible: true

    function category(id, text, handWeapon) {
        return { categoryIdentifier: id, text: text, isHandWeaponCategory: function() { return handWeapon } }
    }
    function item(id, name, count) {
        return { appearanceTypeID: id, text: name, displaySprite: null, displayItemCountInDepot: true,
                 prettyItemCountInDepot: String(count), itemCountInDepot: count }
    }
    function offer(id, amount, price, maximumAccept, dubious) {
        return { terminationTimestamp: 1000 + id, terminationTimestampUniqueIdentifier: id, bidder: "Trader " + id,
                 itemName: "Axe", amountText: String(amount), piecePriceText: String(price),
                 totalPriceText: String(amount * price), endsAtTime: "2026-12-24, 12:00", auctionStatus: "Active",
                 maximumAcceptAmount: maximumAccept, isDubious: dubious,
                 formatTotalValue: function(n) { return String(n * price) } }
    }

    Component {
        id: recordingController
        QtObject {
            property var calls: []
            property string bankBalance: "1,000"
            property string inventoryBalance: "250"
            property string totalBalance: "1,250"
            function onMarketCategorySelected(first, level, vocation, oneHand, twoHand) {
                calls.push("select(" + (typeof first === "string" ? "'" + first + "'" : first) + ","
                           + [level, vocation, oneHand, twoHand].join(",") + ")")
            }
            function onMarketCategoryItemSelected(id) { calls.push("item(" + id + ")") }
            function onMarketOfferCancel(timestamp, id) { calls.push("cancel(" + timestamp + "," + id + ")") }
            function onMarketOfferAccept(timestamp, id, amount) {
                calls.push("accept(" + timestamp + "," + id + "," + amount + ")")
            }
            function onMarketOfferMaximumAmountRequest(kind, price) { calls.push("maximum(" + kind + "," + price + ")") }
            function onMarketFeeRequest(amount, price) { calls.push("fee(" + amount + "," + price + ")") }
            function onMarketOfferCreate(kind, amount, price, anonymous) {
                calls.push("create(" + [kind, amount, price, anonymous].join(",") + ")")
            }
            function onMarketHistoryOpened() { calls.push("history") }
            function onMarketOwnOffersOpened() { calls.push("ownOffers") }
            function onMarketRefreshOffers() { calls.push("refresh") }
            function onCloseButtonPressed() { calls.push("close") }
            function onGetCoinsButtonClicked() { calls.push("getCoins") }
            function callsLike(prefix) {
                return calls.filter(function(call) { return call.indexOf(prefix) === 0 })
            }
        }
    }

    /// Made as the controller makes it: hidden, the controller and the categories, then shown.
    function openDialog(withController) {
        var component = Qt.createComponent("qrc:/qml/market/market.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        if (withController !== false) {
            view.controller = createTemporaryObject(recordingController, testCase)
        }
        view.categoryModel = [category(1, "Armors", false), category(17, "Axes", true), category(3, "Amulets", false)]
        view.categoryItemModel = []
        view.visible = true
        waitForRendering(view)
        return view
    }
    function part(view, name) {
        var found = findChild(view, name)
        verify(found !== null, name)
        return found
    }
    function table(view, loaderName) {
        var loader = part(view, loaderName)
        tryVerify(function() { return loader.item !== null })
        return loader.item
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_withoutControllerTheGoldIsUnknownAndButtonsCallNothing() {
        var view = openDialog(false)
        compare(part(view, "goldText").text, qsTrId("dummy_unknown"))
        for (var name of ["getCoinsButton", "detailsButton", "offersButton", "myOffersButton", "offerHistoryButton",
                          "closeButton"]) {
            var button = findChild(view, name)
            if (button.visible) {
                PlayerInput.click(testCase, button)
            }
        }
        view.itemIndexToSelect = -1
        compare(PlayerInput.idsShown(view), [])
    }

    function test_theCloseButtonLeavesOnlyFromTheOffersAndReturnsThereOtherwise_data() {
        return [
            { tag: "DETAILS", entered: [], closeText: qsTrId("market") },
            { tag: "MYOFFERS", entered: ["ownOffers"], closeText: qsTrId("market") },
            { tag: "OFFERHISTORY", entered: ["history"], closeText: qsTrId("market") },
        ]
    }
    function test_theCloseButtonLeavesOnlyFromTheOffersAndReturnsThereOtherwise(data) {
        var view = openDialog()
        compare(part(view, "closeButton").text, qsTrId("close"))
        view.state = data.tag
        compare(view.controller.calls, data.entered)
        compare(part(view, "closeButton").text, data.closeText)
        compare(part(view, "getCoinsButton").visible, data.tag === "DETAILS")
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "market-" + data.tag.toLowerCase())
        view.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(view.state, "OFFERS")
        compare(view.controller.calls, data.entered.concat(["refresh"]))
        PlayerInput.click(testCase, part(view, "closeButton"))
        compare(view.controller.calls, data.entered.concat(["refresh", "close"]))
    }

    function test_switchingBetweenOwnOffersAndHistoryAsksEachTime() {
        var view = openDialog()
        PlayerInput.click(testCase, part(view, "myOffersButton"))
        PlayerInput.click(testCase, part(view, "offerHistoryButton"))
        PlayerInput.click(testCase, part(view, "currentOffersButton"))
        PlayerInput.click(testCase, part(view, "offerHistoryButton"))
        compare(view.controller.calls, ["ownOffers", "history", "ownOffers", "history"])
        compare(view.caption, qsTrId("market_offer_history"))
    }

    function test_openingSelectsNoCategoryAndTheSearchAsksPerKeystroke() {
        var view = openDialog()
        var categories = part(view, "categoryView")
        var search = part(view, "nameFilterText")
        tryVerify(function() { return search.activeFocus })
        compare(PlayerInput.selectedRows(categories), [])
        compare(view.controller.calls, [])
        screenshot(view, "market-offers")

        PlayerInput.clickRow(testCase, categories, 1)
        compare(view.controller.calls, ["select(17,false,false,false,false)"])
        verify(part(view, "oneHandFilterButton").enabled)
        PlayerInput.click(testCase, part(view, "oneHandFilterButton"))
        PlayerInput.click(testCase, part(view, "twoHandFilterButton"))
        verify(!part(view, "oneHandFilterButton").checked)
        verify(part(view, "twoHandFilterButton").checked)
        compare(view.controller.calls.slice(1), ["select(17,false,false,true,false)", "select(17,false,false,false,true)"])

        // A category without hand weapons disables and unchecks both, without asking again.
        view.controller.calls = []
        PlayerInput.clickRow(testCase, categories, 0)
        verify(!part(view, "twoHandFilterButton").enabled)
        verify(!part(view, "twoHandFilterButton").checked)
        compare(view.controller.calls, ["select(1,false,false,false,false)"])

        view.controller.calls = []
        PlayerInput.click(testCase, search)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_X)
        compare(PlayerInput.selectedRows(categories), [])
        verify(part(view, "oneHandFilterButton").enabled)
        verify(part(view, "twoHandFilterButton").enabled)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(view.controller.calls, ["select('a',false,false,false,false)", "select('ax',false,false,false,false)",
                                        "select('a',false,false,false,false)", "select('',false,false,false,false)"])
        verify(!part(view, "oneHandFilterButton").enabled)
        keyClick(Qt.Key_Tab)
        verify(search.activeFocus)
    }

    function test_theItemListSelectsAndLeavesUpAndDownAtItsEnds() {
        var view = openDialog()
        view.categoryItemModel = [item(3270, "axe", 4), item(3300, "giant sword", 0)]
        var list = part(view, "itemView")
        compare(list.currentIndex, -1)
        tryVerify(function() { return list.itemAtIndex(0) !== null && list.itemAtIndex(0).height > 0 })
        compare(list.itemAtIndex(1).children[0].opacity, 0.5)
        mouseClick(list.itemAtIndex(0), 10, 10)
        compare(view.controller.calls, ["item(3270)"])
        compare(part(view, "selectedMarketItem").slotText, "4")
        verify(list.activeFocus)
        // What the list leaves alone travels on to the dialog.
        var keysPassedOn = []
        view.onKeyPressedFunction = function(key) { keysPassedOn.push(key) }
        keyClick(Qt.Key_Down)
        compare(view.controller.calls, ["item(3270)", "item(3300)"])
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        compare(keysPassedOn, [Qt.Key_Down])
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 0)
        compare(keysPassedOn, [Qt.Key_Down, Qt.Key_Up])
        compare(view.controller.calls, ["item(3270)", "item(3300)", "item(3270)"])

        // A new list keeps nothing selected and tells the controller nothing until it picks a row.
        view.categoryItemModel = []
        view.categoryItemModel = [item(3300, "giant sword", 0), item(3270, "axe", 4)]
        compare(list.currentIndex, -1)
        compare(part(view, "selectedMarketItem").slotText, "")
        compare(view.controller.calls.length, 3)
        // The controller's choice is selected and browsed again.
        view.itemIndexToSelect = 1
        compare(list.currentIndex, 1)
        compare(view.controller.calls[3], "item(3270)")
    }

    function test_theAcceptAreaFollowsTheTableSelectionInWholePackets_data() {
        return [
            { tag: "pieces", packet: 1, maximumAccept: 7, minimum: 1, maximum: 7 },
            { tag: "packets", packet: 25, maximumAccept: 60, minimum: 25, maximum: 50 },
            { tag: "less than a packet", packet: 25, maximumAccept: 20, minimum: 0, maximum: 0 },
            { tag: "packet size zero", packet: 0, maximumAccept: 3, minimum: 1, maximum: 3 },
        ]
    }
    function test_theAcceptAreaFollowsTheTableSelectionInWholePackets(data) {
        var view = openDialog()
        view.tradePacketSize = data.packet
        view.buyOffersModel = [offer(1, 100, 999999999, data.maximumAccept, false), offer(2, 5, 10, 0, false)]
        var buyTable = table(view, "buyOffersTable")
        var area = part(view, "buyAcceptArea").item
        var slider = findChild(area, "acceptAmountSlider")
        var accept = findChild(area, "acceptButton")
        PlayerInput.clickRow(testCase, buyTable, 0)
        compare(slider.minimumValue, data.minimum)
        compare(slider.maximumValue, data.maximum)
        compare(slider.value, data.minimum)
        compare(accept.enabled, data.minimum > 0)
        slider.value = slider.maximumValue
        compare(findChild(area, "totalValueText").text,
                qsTrId("market_total_offer_value").arg(String(data.maximum * 999999999)))
        if (accept.enabled) {
            PlayerInput.click(testCase, accept)
            compare(view.controller.callsLike("accept"), ["accept(1001,1," + data.maximum + ")"])
        }

        // Clearing the selection leaves nothing to accept.
        buyTable.selection.clear()
        compare(slider.minimumValue, 0)
        compare(slider.maximumValue, 0)
        compare(findChild(area, "totalValueText").text, qsTrId("market_total_offer_value").arg("0"))
        verify(!accept.enabled)
    }

    function test_theCreationFormAsksForLimitsAndFeesAndCreatesOnlyWhenAllowed() {
        var view = openDialog()
        view.selectedAppearanceTypeID = 3270
        view.maximumOfferCreationAmount = 12
        var price = part(view, "piecePriceText")
        var slider = part(view, "createAmountSlider")
        var create = part(view, "createOfferButton")
        compare(slider.maximumValue, 12)
        verify(!create.enabled, "no price yet")
        view.controller.calls = []
        PlayerInput.click(testCase, price)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_5)
        compare(price.text, "15")
        compare(view.controller.callsLike("maximum"), ["maximum(sell,1)", "maximum(sell,15)"])
        slider.value = 4
        verify(create.enabled === false, "no new offer allowed yet")
        view.canCreateNewOffer = true
        verify(create.enabled)
        PlayerInput.click(testCase, part(view, "anonymousButton"))
        PlayerInput.click(testCase, create)
        compare(view.controller.callsLike("create"), ["create(sell,4,15,true)"])
        PlayerInput.click(testCase, price)
        keyClick(Qt.Key_Tab)
        verify(price.activeFocus)

        // Ten digits do not fit; a switch to buying clears price and amount.
        price.text = ""
        for (var i = 0; i < 10; ++i) {
            keyClick(Qt.Key_9)
        }
        compare(price.text, "999999999")
        PlayerInput.click(testCase, part(view, "buyOfferButton"))
        compare(price.text, "")
        compare(view.controller.calls[view.controller.calls.length - 1], "maximum(buy,0)")
        // The controller's answer for no price.
        view.maximumOfferCreationAmount = 0
        compare(slider.value, 0)
        verify(!create.enabled)

        // In packets, the maximum is rounded down to whole packets.
        view.tradePacketSize = 25
        view.maximumOfferCreationAmount = 60
        compare(slider.minimumValue, 25)
        compare(slider.maximumValue, 50)
        compare(slider.stepSize, 25)
        view.maximumOfferCreationAmount = 20
        compare(slider.maximumValue, 0)
        compare(slider.minimumValue, 0)
    }

    function test_dubiousAndUnaffordableOffersAreColoured() {
        var view = openDialog()
        view.sellOffersModel = [offer(1, 1, 500, 1, true), offer(2, 1, 500, 0, false), offer(3, 1, 500, 1, false)]
        var sellTable = table(view, "sellOffersTable")
        function cellColour(row) {
            var rowItem = PlayerInput.rowItem(testCase, sellTable, row)
            var cell = findChild(rowItem, "offerCellText")
            return String(cell.color)
        }
        compare(cellColour(0), "#c87d7d")
        compare(cellColour(1), "#808080")
        compare(cellColour(2), String(VelmoStyle.textFieldTextColor))
        PlayerInput.clickRow(testCase, sellTable, 0)
        tryVerify(function() { return cellColour(0) === "#b01111" })
    }

    function test_ownOffersCancelTheSelectedRowAndTheHistoryNeverCalls() {
        var view = openDialog()
        view.state = "MYOFFERS"
        compare(part(view, "ownSellOffersCount").text, qsTrId("market_sell_offers").arg(0))
        compare(part(view, "historyBuyOffersCount").text, qsTrId("market_buy_offers").arg(0))
        var cancelSell = part(view, "cancelSellOffer")
        var cancelBuy = part(view, "cancelBuyOffer")
        verify(!cancelSell.enabled)
        view.ownSellOffersModel = [offer(1, 3, 10, 3, false), offer(2, 4, 10, 4, false)]
        view.ownBuyOffersModel = [offer(5, 3, 10, 3, false)]
        compare(part(view, "ownSellOffersCount").text, qsTrId("market_sell_offers").arg(2))
        var sellTable = table(view, "ownSellOffersTable")
        verify(!cancelSell.enabled)
        PlayerInput.clickRow(testCase, sellTable, 1)
        verify(cancelSell.enabled)
        verify(!cancelBuy.enabled, "only its own table's selection enables a cancel button")
        screenshot(view, "market-own-offers")
        PlayerInput.click(testCase, cancelSell)
        compare(view.controller.callsLike("cancel"), ["cancel(1002,2)"])

        view.ownSellOffersModel = []
        view.ownSellOffersModel = [offer(1, 3, 10, 3, false)]
        tryVerify(function() { return !cancelSell.enabled })

        view.controller.calls = []
        view.state = "OFFERHISTORY"
        view.historicSellOffersModel = [offer(7, 1, 1, 0, false)]
        PlayerInput.clickRow(testCase, table(view, "historySellOffersTable"), 0)
        view.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(view.controller.calls, ["history"])
        compare(PlayerInput.idsShown(view), [])
    }
}
