import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Prices and balances with their currency icon, a discount and the low-balance warning.
TestCase {
    id: testCase
    name: "VelmoCurrencyView"
    width: 400
    height: 200
    when: windowShown
    visible: true

    Component { id: viewComponent; VelmoCurrencyView {} }

    readonly property color dialogColor: "#C0C0C0"
    readonly property color disabledColor: "#707070"
    readonly property color lowBalanceColor: "#D33C3C"

    function partOf(view, name) { return findChild(view, name) }

    function test_defaultsAreTheStyleSizeAndTheStoreCoin() {
        var view = createTemporaryObject(viewComponent, testCase, { price: "1,250" })
        compare(view.width, 104)
        compare(view.height, 20)
        compare(view.balance, "1,250")
        compare(partOf(view, "currencyIconImage").source.toString(), "qrc:/images/icon-velmocoin.png")
        compare(partOf(view, "currencyIconTooltip").text, "Velmo Coins")
    }

    function test_amountStyles_data() {
        return [
            { tag: "affordable", discount: "", low: false, strikeout: false, price: dialogColor,
              discountShown: false, discountColor: dialogColor },
            { tag: "too low", discount: "", low: true, strikeout: false, price: lowBalanceColor,
              discountShown: false, discountColor: lowBalanceColor },
            { tag: "discount equal to the price", discount: "500", low: false, strikeout: false,
              price: dialogColor, discountShown: false, discountColor: dialogColor },
            { tag: "discount", discount: "400", low: false, strikeout: true, price: disabledColor,
              discountShown: true, discountColor: dialogColor },
            { tag: "discount too low", discount: "400", low: true, strikeout: true, price: disabledColor,
              discountShown: true, discountColor: lowBalanceColor },
        ]
    }
    function test_amountStyles(row) {
        var view = createTemporaryObject(viewComponent, testCase,
                                         { price: "500", discountPrice: row.discount, tooLowBalance: row.low })
        var price = partOf(view, "priceText")
        var discount = partOf(view, "discountPriceText")
        compare(view.hasDiscount, row.discountShown)
        compare(price.font.strikeout, row.strikeout)
        verify(Qt.colorEqual(price.color, row.price), price.color)
        compare(discount.visible, row.discountShown)
        verify(Qt.colorEqual(discount.color, row.discountColor), discount.color)
        compare(discount.font.strikeout, false)
    }

    function test_iconAndItsTooltipFollowTheCurrency_data() {
        return [
            { tag: "gold", id: "GoldCoin", shown: true, source: "qrc:/images/icon-goldcoin.png", tooltip: "Gold" },
            { tag: "rerolls", id: "PreyBonusRerolls", shown: true, source: "qrc:/images/prey-bonus-rerolls-icon.png",
              tooltip: "Prey Bonus Rerolls" },
            { tag: "none", id: "", shown: false, source: "", tooltip: "" },
            { tag: "unknown", id: "Seashells", shown: true, source: "", tooltip: "" },
        ]
    }
    function test_iconAndItsTooltipFollowTheCurrency(row) {
        var view = createTemporaryObject(viewComponent, testCase, { price: "7", iconId: row.id })
        var icon = partOf(view, "currencyIconImage")
        var tooltip = partOf(view, "currencyIconTooltip")
        compare(icon.visible, row.shown)
        compare(icon.source.toString(), row.source)
        compare(tooltip.text, row.tooltip)
        compare(tooltip.enabled, row.tooltip !== "")
    }

    function test_amountTooltipOnlyWithText() {
        var view = createTemporaryObject(viewComponent, testCase, { price: "7" })
        verify(!partOf(view, "priceTooltip").enabled)
        view.tooltipText = "Your balance"
        verify(partOf(view, "priceTooltip").enabled)
        compare(partOf(view, "priceTooltip").text, "Your balance")
        compare(partOf(view, "discountPriceTooltip").text, "Your balance")
    }

    function test_rightAlignedElidesAndKeepsTheIcon() {
        var view = createTemporaryObject(viewComponent, testCase,
                                         { rightAligned: true, width: 60, price: "123,456,789,012,345" })
        var price = partOf(view, "priceText")
        var icon = partOf(view, "currencyIconImage")
        waitForRendering(view)
        verify(price.truncated)
        var iconRight = icon.mapToItem(view, icon.width, 0).x
        compare(iconRight, view.width - 1 - 2)
        verify(price.mapToItem(view, 0, 0).x >= 3)
    }

    function test_centredRowKeepsItsNaturalWidth() {
        var view = createTemporaryObject(viewComponent, testCase,
                                         { rightAligned: false, width: 60, price: "123,456,789,012,345" })
        var price = partOf(view, "priceText")
        var row = partOf(view, "currencyRow")
        waitForRendering(view)
        verify(!price.truncated)
        verify(row.width > view.width)
        fuzzyCompare(row.x + row.width / 2, view.width / 2, 1)
    }
}
