import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The store dialog against a controller that behaves as the store's controller does: it records
// what it is asked, replaces every list and object as a whole, empties the offer list before it
// fills it, and publishes a history page while the history is being opened.
TestCase {
    id: testCase
    name: "StoreDialog"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    function offer(id, name, price, options) {
        var result = { offerID: id, name: name, description: "About " + name, price: price,
                       priceString: price + " Coins", saleStringShort: "", highlightState: TOffer.STATE_NONE,
                       canBeBought: true, disabledReason: "", products: [], imageIdentifiers: [] }
        for (var key in options) {
            result[key] = options[key]
        }
        return result
    }
    function page(current, count, entries) {
        return { currentPage: current, numberOfPages: count, canLoadPreviousPage: current > 0,
                 canLoadNextPage: current < count - 1, transactionEntries: entries || [] }
    }

    Component {
        id: storeController
        QtObject {
            property var calls: []
            property var categoryList: []
            property var subcategoryList: []
            property var balance: ({ isValid: true, totalBalance: 500, totalBalanceString: "500 Coins",
                                     confirmedBalanceString: "200 Coins", isUpdating: false })
            property var selectedCategory: null
            property int selectedMainCategoryIndex: -1
            property var availableOffers: []
            property var transactionPage: null
            property var offersOfCategory: ({})
            property var subcategoriesOfCategory: ({})

            function showOffers(offers) {
                availableOffers = []
                availableOffers = offers
            }
            function selectMainCategory(index) {
                calls.push("selectMainCategory(" + index + ")")
                var category = categoryList[index]
                if (selectedMainCategoryIndex !== index) {
                    selectedMainCategoryIndex = index
                    selectedCategory = category
                    showOffers(offersOfCategory[category.name] || [])
                }
                subcategoryList = []
                subcategoryList = subcategoriesOfCategory[category.name] || []
            }
            function selectSubCategory(index) { calls.push("selectSubCategory(" + index + ")") }
            function requestClose() { calls.push("requestClose()") }
            function openGetCoinsUrl() { calls.push("openGetCoinsUrl()") }
            function openTransactionHistory() {
                calls.push("openTransactionHistory()")
                transactionPage = page(0, 0)
            }
            function nextTransactionPage() { calls.push("nextTransactionPage()") }
            function previousTransactionPage() { calls.push("previousTransactionPage()") }
            function buyOffer(id) { calls.push("buyOffer(" + id + ")") }
            function viewOffer(id) { calls.push("viewOffer(" + id + ")") }
            function requestTransferCredits() { calls.push("requestTransferCredits()") }
        }
    }

    /// Made as the controller makes it: hidden, then its properties, then shown.
    function openStore(withController) {
        var component = Qt.createComponent("qrc:/qml/StoreDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        if (withController !== false) {
            view.controller = createTemporaryObject(storeController, testCase)
        }
        view.visible = true
        waitForRendering(view)
        return view
    }
    /// The store with two categories, the first with offers and the second with subcategories.
    function openFilledStore() {
        var view = openStore()
        var controller = view.controller
        controller.offersOfCategory = {
            "Premium": [ offer(5, "Premium Time", 250),
                         offer(6, "Mount", 900, { description: "Fast.\nVery <b>fast</b>.",
                                                  products: [ { name: "Horse", description: "A horse",
                                                                imageIdentifiers: [] },
                                                              { name: "Saddle", description: "A saddle",
                                                                imageIdentifiers: [] } ] }),
                         offer(7, "Name Change", 100, { canBeBought: false, disabledReason: "Not now",
                                                        description: "New name" }) ],
            "Outfits": [ offer(9, "Cape", 50) ]
        }
        controller.subcategoriesOfCategory = { "Outfits": [ { name: "Hats", highlightState: TOffer.STATE_NEW } ] }
        controller.categoryList = [ { name: "Premium", highlightState: TOffer.STATE_SALE, description: "",
                                      imageIdentifiers: [] },
                                    { name: "Outfits", highlightState: TOffer.STATE_NONE, description: "",
                                      imageIdentifiers: [] } ]
        return view
    }
    function part(view, name) {
        var item = findChild(view, name)
        verify(item !== null, name)
        return item
    }
    /// The visible cell item of that name in Row of Table (cells are no children of their rows;
    /// a delegate tells its row).
    function cell(table, name, row) {
        var found = null
        function search(item, itemRow) {
            var ownRow = item.rowIndex !== undefined ? item.rowIndex : itemRow
            if (item.objectName === name && ownRow === row && item.visible) {
                found = item
            }
            for (var i = 0; i < item.children.length && found === null; ++i) {
                search(item.children[i], ownRow)
            }
        }
        tryVerify(function() { search(table, -1); return found !== null }, 5000, name + " " + row)
        return found
    }
    Component {
        id: plainTextComponent
        Text { textFormat: Text.PlainText }
    }
    /// The bubble of Tooltip shows Expected: its text item is as wide as Expected laid out as
    /// plain text in the same font (an escaped "&amp;" shown as written is wider).
    function compareShown(tooltip, expected) {
        tooltip.showTooltip()
        verify(tooltip.tooltipVisible)
        var shown = findChild(tooltip, "tooltipText")
        verify(shown !== null)
        var plain = createTemporaryObject(plainTextComponent, testCase, { text: expected, font: shown.font })
        fuzzyCompare(shown.contentWidth, plain.contentWidth, 1, shown.text)
        tooltip.hideTooltip()
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_withoutAControllerNothingIsShownOrCalled() {
        var view = openStore(false)
        compare(part(view, "balanceText").text, "-")
        compare(part(view, "balanceTooltip").text, "-")
        compare(part(view, "offersTable").rowCount, 0)
        verify(!part(view, "subCategories").visible)
        keyClick(Qt.Key_Escape)
        verify(view.visible)
        // The History button still switches the view, though nothing can be asked for.
        PlayerInput.click(testCase, part(view, "transactionHistoryButton"))
        compare(part(view, "mainContent").state, "TRANSACTIONHISTORY")
        verify(part(view, "transactionHistoryButton").enabled)
    }

    function test_theBalanceReadsItsStateAndKeysCloseOnlyByEscape() {
        var view = openStore()
        var text = part(view, "balanceText")
        compare(text.text, "500 Coins")
        compare(part(view, "balanceTooltip").text, "Transferable: 200 Coins")
        view.controller.balance = { isValid: false, totalBalanceString: "0 Coins", confirmedBalanceString: "0 Coins",
                                    isUpdating: true }
        compare(text.text, "- (updating)")
        view.controller.balance = { isValid: true, totalBalanceString: "1 Coin", confirmedBalanceString: "1 Coin",
                                    isUpdating: false }
        compare(text.text, "1 Coin")

        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(view.controller.calls, [])
        keyClick(Qt.Key_Escape)
        compare(view.controller.calls, ["requestClose()"])
        PlayerInput.click(testCase, part(view, "closeButton"))
        compare(view.controller.calls, ["requestClose()", "requestClose()"])
    }

    function test_theFirstCategoryIsChosenOnceAndTheControllersChoiceIsNotReported() {
        var view = openFilledStore()
        var controller = view.controller
        var main = part(view, "mainCategories")
        tryCompare(main, "rowCount", 2)
        compare(controller.calls, ["selectMainCategory(0)"])
        compare(PlayerInput.selectedRows(main), [0])
        compare(part(view, "offersTable").rowCount, 3)
        compare(part(view, "categoryName").text, "Premium")
        // Without subcategories the main list takes their room.
        var sub = part(view, "subCategories")
        verify(!sub.visible)
        verify(!part(view, "subCategoriesCaption").visible)
        compare(main.height, 235)
        // A selected category on sale keeps its highlight colour.
        var premium = cell(main, "categoryListNameText", 0)
        verify(Qt.colorEqual(premium.color, VelmoStyle.storeColorSale), premium.color)
        verify(Qt.colorEqual(cell(main, "categoryListNameText", 1).color, VelmoStyle.textFieldTextColor))
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "store-offers")

        // The controller moves the selection itself: nothing is reported back.
        controller.calls = []
        controller.selectedMainCategoryIndex = 1
        controller.selectedCategory = controller.categoryList[1]
        compare(PlayerInput.selectedRows(main), [1])
        compare(controller.calls, [])

        // The player's choice is reported, and subcategories make room for themselves.
        PlayerInput.clickRow(testCase, main, 1)
        compare(controller.calls, ["selectMainCategory(1)"])
        tryVerify(function() { return sub.visible })
        tryCompare(main, "height", 140)
        compare(sub.height, 68)
        verify(Qt.colorEqual(cell(sub, "categoryListNameText", 0).color, VelmoStyle.storeColorNew))
        PlayerInput.clickRow(testCase, sub, 0)
        compare(controller.calls, ["selectMainCategory(1)", "selectSubCategory(0)"])
        // Tab from a list gives the keys back to the dialog, where Escape closes.
        verify(sub.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(view.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(controller.calls[controller.calls.length - 1], "requestClose()")
    }

    function test_aCategoryClickLeavesTheHistoryAndTheDetails() {
        var view = openFilledStore()
        var main = part(view, "mainCategories")
        var content = part(view, "mainContent")
        tryCompare(main, "rowCount", 2)
        PlayerInput.click(testCase, part(view, "transactionHistoryButton"))
        compare(content.state, "TRANSACTIONHISTORY")
        PlayerInput.clickRow(testCase, main, 0)
        compare(content.state, "PRODUCTS")
        content.state = "PRODUCTDETAILS"
        PlayerInput.clickRow(testCase, main, 1)
        compare(content.state, "PRODUCTS")
    }

    function test_offersAreSelectedAndViewedAsThePlayerClicksThem() {
        var view = openFilledStore()
        var controller = view.controller
        var offers = part(view, "offersTable")
        tryCompare(offers, "rowCount", 3)
        // A player's click comes in a later event than the list.
        tryCompare(offers, "__preventInitialSelection", false)
        controller.calls = []
        // The player's first click on a new list selects the offer and views it; the offer last
        // viewed is not reported again.
        PlayerInput.clickRow(testCase, offers, 0)
        compare(view.selectedOffer.offerID, 5)
        compare(controller.calls, ["viewOffer(5)"])
        PlayerInput.clickRow(testCase, offers, 0)
        compare(controller.calls, ["viewOffer(5)"])
        verify(part(view, "offerHeader").visible)
        verify(part(view, "buyButton").visible)
        verify(!part(view, "offerGetCoinsButton").visible)
        PlayerInput.clickRow(testCase, offers, 1)
        compare(view.selectedOffer.offerID, 6)
        compare(controller.calls, ["viewOffer(5)", "viewOffer(6)"])
        // Priced above the balance: coins first.
        verify(!part(view, "buyButton").visible)
        verify(part(view, "offerGetCoinsButton").visible)
        compare(cell(offers, "offerRowText", 0).text, "Premium Time | 250 Coins")

        // A new list forgets the selection and the offer viewed; a selection the table makes by
        // itself while taking the list is undone, the player's next click selects.
        controller.showOffers(controller.offersOfCategory["Premium"].slice())
        offers.selection.select(0)
        compare(PlayerInput.selectedRows(offers), [])
        compare(view.selectedOffer, null)
        compare(offers.lastViewOfferID, -1)
        PlayerInput.clickRow(testCase, offers, 1)
        compare(controller.calls, ["viewOffer(5)", "viewOffer(6)", "viewOffer(6)"])
        compare(offers.lastViewOfferID, 6)
        compare(view.selectedOffer.offerID, 6)
        PlayerInput.clickRow(testCase, offers, 1)
        PlayerInput.click(testCase, part(view, "offerGetCoinsButton"))
        compare(controller.calls[controller.calls.length - 1], "openGetCoinsUrl()")
        controller.balance = { isValid: true, totalBalance: 900, totalBalanceString: "900 Coins",
                               confirmedBalanceString: "0 Coins", isUpdating: false }
        PlayerInput.click(testCase, part(view, "buyButton"))
        compare(controller.calls[controller.calls.length - 1], "buyOffer(6)")
    }

    function test_aSaleReadsAsWordsAfterThePrice() {
        var view = openStore()
        var saleText = qsTrId("store_offer_sale_short").arg(20).arg(qsTrId("store_offer_sale_timed_day").arg(1))
        view.controller.offersOfCategory = {
            "Mounts": [ offer(3, "Horse", 600, { saleStringShort: saleText, highlightState: TOffer.STATE_SALE }) ] }
        view.controller.categoryList = [ { name: "Mounts", highlightState: TOffer.STATE_SALE, description: "",
                                           imageIdentifiers: [] } ]
        var text = cell(part(view, "offersTable"), "offerRowText", 0).text
        verify(text.indexOf("Horse | 600 Coins") === 0, text)
        // The price ends where a word ends: a blank or a mark comes before the sale.
        verify(/^Horse \| 600 Coins[,;:(\s–-]+\S/.test(text), text)
        verify(text.indexOf("20%") > 0, text)
    }

    function test_detailsShowLineBreaksBundlesAndWhyAnOfferCannotBeBought() {
        var view = openFilledStore()
        var offers = part(view, "offersTable")
        var content = part(view, "mainContent")
        tryCompare(offers, "rowCount", 3)
        PlayerInput.clickRow(testCase, offers, 1)
        PlayerInput.clickRow(testCase, offers, 1)
        compare(view.selectedOffer.offerID, 6)
        PlayerInput.click(testCase, part(view, "detailsButton"))
        compare(content.state, "PRODUCTDETAILS")
        var details = part(view, "detailsView")
        var bundle = part(view, "bundleView")
        verify(details.visible)
        verify(bundle.visible)
        tryCompare(details, "height", 97)
        compare(bundle.height, 110)
        // Line breaks show, and the server's markup stays text.
        var shown = details.getText(0, details.length)
        verify(/Fast\.[\n\u2028\u2029]Very <b>fast<\/b>\./.test(shown), shown)
        compare(part(view, "detailsButton").text, "Back")
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "store-details")
        PlayerInput.click(testCase, part(view, "detailsButton"))
        compare(content.state, "PRODUCTS")

        // An offer that cannot be bought: disabled colour and texts, only its details button.
        var disabledRow = cell(offers, "offerRowText", 2)
        verify(Qt.colorEqual(disabledRow.color, VelmoStyle.textFieldDisabledTextColor))
        compare(cell(offers, "offerRowTooltip", 2).text, "<html>Not available: Not now<br/><br/>New name</html>")
        PlayerInput.clickRow(testCase, offers, 2)
        compare(view.selectedOffer.offerID, 7)
        verify(!part(view, "buyButton").visible)
        verify(!part(view, "offerGetCoinsButton").visible)
        verify(part(view, "detailsButton").visible)
        offers.activated(2)
        compare(content.state, "PRODUCTDETAILS")
        verify(!bundle.visible)
        tryCompare(details, "height", offers.height)
        verify(details.getText(0, details.length).indexOf("Not available: Not now") >= 0)
    }

    // A server's description holding "&" or "<" reads in the bubbles as the characters it is.
    function test_tooltipsShowTheServersCharactersAsWritten() {
        var view = openStore()
        var controller = view.controller
        controller.offersOfCategory = {
            "Food": [ offer(3, "Fish", 10, { description: "Fish & chips > bread",
                                             products: [ { name: "Fork", description: "Knife & fork",
                                                           imageIdentifiers: [] } ] }) ]
        }
        controller.categoryList = [ { name: "Food", highlightState: TOffer.STATE_NONE, description: "",
                                      imageIdentifiers: [] } ]
        var offers = part(view, "offersTable")
        tryCompare(offers, "rowCount", 1)
        compareShown(cell(offers, "offerRowTooltip", 0), "Fish & chips > bread")
        PlayerInput.clickRow(testCase, offers, 0)
        PlayerInput.clickRow(testCase, offers, 0)
        PlayerInput.click(testCase, part(view, "detailsButton"))
        tryVerify(function() { return part(view, "bundleView").visible })
        compareShown(part(view, "bundleProductTooltip"), "Knife & fork")
    }

    function test_historyPagesOneRequestAtATime() {
        var view = openFilledStore()
        var controller = view.controller
        var history = part(view, "transactionHistoryButton")
        PlayerInput.click(testCase, history)
        compare(controller.calls.indexOf("openTransactionHistory()") >= 0, true)
        // The page published during the call does not enable the button again.
        verify(!history.enabled)
        verify(part(view, "transactionHistoryHeader").visible)
        var table = part(view, "historyTable")
        verify(table.visible)
        verify(!part(view, "offersTable").visible)
        var previous = part(view, "prevPageButton")
        var next = part(view, "nextPageButton")
        var counter = part(view, "pageCounter")
        verify(!previous.visible)
        verify(!next.visible)
        verify(!counter.visible)

        controller.transactionPage = page(0, 1, [ { dateString: "2026-12-01 10:00:00", changeText: "+250",
                                                    description: "Bought coins", transactionType: 0 } ])
        verify(history.enabled)
        verify(!previous.visible)
        verify(!next.visible)

        controller.transactionPage = page(0, 3, [
            { dateString: "2026-12-01 10:00:00", changeText: "Gift", description: "From a friend",
              transactionType: THistoryEntry.TRANSACTION_TYPE_GIFT_OR_REFUND },
            { dateString: "2026-12-02 11:30:00", changeText: "-100", description: "Mount",
              transactionType: THistoryEntry.TRANSACTION_TYPE_NEGATIVE } ])
        verify(!previous.visible)
        verify(next.visible)
        compare(counter.text, "Page 1 of 3")
        compare(cell(table, "historyDate", 0).text, "2026-12-01 10:00:00:")
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "store-history")
        // A gift keeps its colour, selected or not.
        PlayerInput.clickRow(testCase, table, 0)
        verify(Qt.colorEqual(cell(table, "transactionChange", 0).color, VelmoStyle.storeColorGiftRefund))
        verify(Qt.colorEqual(cell(table, "transactionChange", 1).color, VelmoStyle.storeColorNegativeBalance))

        PlayerInput.click(testCase, next)
        compare(controller.calls[controller.calls.length - 1], "nextTransactionPage()")
        verify(!next.enabled)
        verify(!previous.enabled)
        controller.transactionPage = page(2, 3)
        verify(previous.visible)
        verify(!next.visible)
        verify(previous.enabled)
        PlayerInput.click(testCase, previous)
        compare(controller.calls[controller.calls.length - 1], "previousTransactionPage()")
        verify(!previous.enabled)
    }

    function test_transferAndGetCoinsGoToTheController() {
        var view = openStore()
        PlayerInput.click(testCase, part(view, "transferCoinsButton"))
        PlayerInput.click(testCase, part(view, "getCoinsButton"))
        compare(view.controller.calls, ["requestTransferCredits()", "openGetCoinsUrl()"])
    }
}
