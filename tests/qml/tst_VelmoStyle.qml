import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

TestCase {
    name: "VelmoStyle"

    function test_derivedValuesWithTheDefaults() {
        compare(VelmoStyle.marginUnrelated, 10)
        compare(VelmoStyle.marginWide, 15)
        compare(VelmoStyle.dialogMarginBorder, 16)
        compare(VelmoStyle.widgetMinimizedHeight, 19)
        compare(VelmoStyle.defaultInitialContentHeight, 38)
        compare(VelmoStyle.mapWindowUnscaledWidth, 480)
        compare(VelmoStyle.mapWindowUnscaledHeight, 352)
        compare(VelmoStyle.mapWindowMinWidth, 240)
        compare(VelmoStyle.mapWindowMinHeight, 176)
        compare(VelmoStyle.currencyViewWidth, 104)
        compare(VelmoStyle.lenshelpContentMargin, 7)
        compare(VelmoStyle.inspectObjectSpriteOuterSize, 66)
        compare(VelmoStyle.buttonFont.pixelSize, 8)
        compare(VelmoStyle.buttonFont.family, "Verdana")
        verify(VelmoStyle.defaultLinkFont.underline)
        compare(VelmoStyle.numberWithThousandsSeparators.arg(1234567), Number(1234567).toLocaleString(Qt.locale(), "f", 0))
    }

    function test_derivedValuesFollowTheirBase() {
        VelmoStyle.marginRelated = 6
        compare(VelmoStyle.marginUnrelated, 12)
        compare(VelmoStyle.marginWide, 18)
        compare(VelmoStyle.lenshelpCornerRadius, 6)
        compare(VelmoStyle.tutorialMarkerCornerRadius, 6)
        compare(VelmoStyle.lenshelpContentMargin, 8)
        compare(VelmoStyle.widgeWithScrollbarMinContentHeight, 38)
        VelmoStyle.marginRelated = 5
        compare(VelmoStyle.marginUnrelated, 10)

        VelmoStyle.red2 = "#010203"
        verify(Qt.colorEqual(VelmoStyle.textColors["ModifierZero"], "#010203"))
        VelmoStyle.red2 = "#D33C3C"
    }

    function test_textColorTable() {
        var expected = {
            "AllowPermanently": "#5FF75F", "Caption": "#909090", "ContextMenu": "#F7F7F7",
            "CurrencyLowBalance": "#D33C3C", "Dark": "#3F3F3F", "Default": "#F4F4F4", "Dialog": "#C0C0C0",
            "Disabled": "#707070", "Error": "#C04040", "IgnorePermanently": "#F75F5F", "InventoryOverlay": "#BFBFBF",
            "LenshelpCaption": "#F75F5F", "LenshelpContent": "#DFDFDF", "MessageCritical": "#D33C3C",
            "ModifierNegative": "#FF9854", "ModifierPositive": "#44AD25", "ModifierZero": "#D33C3C",
            "SpecialChannelChatInput": "#9F9FFE", "StoreColorNegativeBalance": "#D33C3C", "StoreColorNew": "#F7AF48",
            "StoreColorPositiveBalance": "#44AD25", "StoreColorSale": "#F7AF48", "StoreColorTimed": "#F7AF48",
            "TabCaptionCurrent": "#DFDFDF", "TabCaptionFlash": "#F7F7F7", "TabCaptionIdle": "#7F7F7F",
            "TabCaptionNewMessage": "#F75F5F", "VipGroup": "#F8F8F8", "VipHighlight": "#F8F8F8",
            "VipOffline": "#F86060", "VipOnline": "#60F860", "VipPending": "#FF9854"
        }
        compare(Object.keys(VelmoStyle.textColors).sort(), Object.keys(expected).sort())
        for (var key in expected) {
            verify(Qt.colorEqual(VelmoStyle.textColors[key], expected[key]), key)
        }
        verify(Qt.colorEqual(VelmoStyle.tooltipTextColor, "#3F3F3F"))
        verify(Qt.colorEqual(VelmoStyle.storeColorGiftRefund, "#F7AF48"))
        verify(Qt.colorEqual(VelmoStyle.preyProgressBarColor, "#C28400"))
    }

    function test_nonLatin1CharactersAreReplacedOneAtATime() {
        compare("\u00ff\u00e9a".replace(VelmoStyle.regExpSingleNonASCIIChar, "?"), "\u00ff\u00e9a")
        compare("a\u0100b\u4e2d".replace(VelmoStyle.regExpSingleNonASCIIChar, "?"), "a?b\u4e2d")
    }
}
