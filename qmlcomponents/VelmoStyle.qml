pragma Singleton
import QtQuick 2.5
import "qrc:/qmlcomponents"

// Every colour, font, size, margin, length limit and delay of the user interface. Derived values
// are bindings on their base values, so changing a base value reaches everything built on it.
QtObject {
    // General
    property int dragThreshold: 4
    property int maxCharacterNameLength: 30

    // Base colours
    property color white1: "#DFDFDF"
    property color white2: "#F7F7F7"
    property color red1: "#F75F5F"
    property color red2: "#D33C3C"
    property color green1: "#44AD25"
    property color blue1: "#0E84DA"
    property color blue2: "#1872c3"
    property color gold1: "#F7AF48"
    property color grey1: "#BFBFBF"
    property color orange1: "#FF9854"
    property color orange2: "#C28400"

    // Text colours by style name
    property var textColors: ({
        "AllowPermanently": "#5FF75F",
        "Caption": "#909090",
        "ContextMenu": white2,
        "CurrencyLowBalance": red2,
        "Dark": "#3F3F3F",
        "Default": "#F4F4F4",
        "Dialog": "#C0C0C0",
        "Disabled": "#707070",
        "Error": "#C04040",
        "IgnorePermanently": red1,
        "InventoryOverlay": grey1,
        "LenshelpCaption": red1,
        "LenshelpContent": white1,
        "MessageCritical": red2,
        "ModifierNegative": orange1,
        "ModifierPositive": green1,
        "ModifierZero": red2,
        "SpecialChannelChatInput": "#9F9FFE",
        "StoreColorNegativeBalance": red2,
        "StoreColorNew": gold1,
        "StoreColorPositiveBalance": green1,
        "StoreColorSale": gold1,
        "StoreColorTimed": gold1,
        "TabCaptionCurrent": white1,
        "TabCaptionFlash": white2,
        "TabCaptionIdle": "#7F7F7F",
        "TabCaptionNewMessage": red1,
        "VipGroup": "#F8F8F8",
        "VipHighlight": "#F8F8F8",
        "VipOffline": "#F86060",
        "VipOnline": "#60F860",
        "VipPending": orange1
    })
    property color defaultOutlineColor: "black"

    // Fonts
    property font defaultTextFont: Qt.font({ family: "Verdana", pixelSize: 11, bold: true })
    property font defaultTextFontStrikeout: Qt.font({ family: defaultTextFont.family, pixelSize: defaultTextFont.pixelSize,
                                                      bold: defaultTextFont.bold, strikeout: true })
    property font defaultTightFont: Qt.font({ family: defaultTextFont.family, pixelSize: defaultTextFont.pixelSize,
                                              bold: defaultTextFont.bold, letterSpacing: -0.8 })
    property font defaultLinkFont: Qt.font({ family: defaultTextFont.family, pixelSize: defaultTextFont.pixelSize,
                                             bold: defaultTextFont.bold, underline: true })
    property font buttonFont: Qt.font({ family: defaultTextFont.family, pixelSize: 8, bold: defaultTextFont.bold })
    property string numberWithThousandsSeparators: "%L1"

    // Buttons
    property color buttonTextColor: textColors["Dialog"]
    property int buttonWidthDefault: 43
    property int buttonWidthBroad: 64
    property int buttonWidthWide: 86
    property int buttonWidthExtraWide: 200
    property int buttonHeightDefault: 20
    property int buttonWidthStoreSmall: 26

    // Combo box
    property int comboBoxHeight: 20
    property color comboBoxSelectionColor: "#55808080"

    // Text fields
    property font textFieldFont: defaultTextFont
    property color textFieldTextColor: textColors["Dialog"]
    property color textFieldDisabledTextColor: textColors["Disabled"]
    property color textFieldBackgroundColor: "#363636"
    property color textFieldSelectionTextColor: textColors["Default"]
    property color textFieldSelectionColor: "#808080"
    property var textRenderingType: Text.NativeRendering
    property int textFieldHeight: 16
    property var regExpSingleNonASCIIChar: /[^\x00-\xFF]/

    // Table views
    property color tableViewBackgroundColor: "#404040"
    property color tableViewHeaderBackgroundColor: "#363636"
    property color tableViewItemBackgroundColor: "#484848"
    property color tableViewAlternateBackgroundColor: "#414141"
    property color tableViewSelectionColor: "#585858"

    // Context menu
    property color contextMenuSelectedBackgroundColor: "#808080"
    property color contextMenuOutlineColor: defaultOutlineColor
    property int entrySpacingVertical: 3
    property int entryPartMargin: 2
    property int minAfterEntrySpace: 40

    // Tooltip
    property color tooltipBackgroundColor: "#c0c0c0"
    property color tooltipTextColor: textColors["Dark"]
    property font tooltipFont: defaultTextFont
    property int tooltipBorderMargin: 4

    // Creature HUD, player trade, currency view
    property font creatureHUDFont: defaultTextFont
    property font playerTradeSmallFont: buttonFont
    property int playerTradeBorderMargin: marginNarrow
    property int currencyViewHeight: buttonHeightDefault
    property int currencyViewWidth: currencyViewWidthShort * 2
    property int currencyViewWidthShort: 52

    // Client window and login limits
    property int clientMinWidth: 800
    property int clientMinHeight: 600
    property int accountNameLength: 30
    property int passwordLength: 29

    // Dialogs
    property int dialogHeaderLineHeight: 17
    property int dialogFrameWidith: 4
    property int dialogContentToFrameMargin: 12
    property int dialogMarginBorder: dialogContentToFrameMargin + dialogFrameWidith

    // Margins
    property int marginRelated: 5
    property int marginUnrelated: marginRelated * 2
    property int marginNarrow: 2
    property int marginWide: marginRelated * 3
    property int paragraphIndentation: 12

    // Sidebars and sidebar panels
    readonly property int sidebarWidth: 176
    readonly property int sideBarPanelPaneBorderWidth: 2
    readonly property int sideBarPanelVerticalDistance: 6
    readonly property int sideBarPanelHorizontalBorderDistance: 6

    // Sidebar widgets
    readonly property int widgetHeaderLineHeight: 15
    readonly property int widgetBorderWidth: 4
    readonly property int widgetMinimizedHeight: widgetHeaderLineHeight + widgetBorderWidth
    readonly property int defaultInitialContentHeight: 57 - widgetMinimizedHeight
    // A constant on purpose: it stays 38 whatever the widget header measures.
    readonly property int widgeWithScrollbarMinContentHeight: 38
    readonly property string widgetInternalDragKey: "application/x-sidebarwidget-%1"
    readonly property string widgetSidebarDragKey: "application/x-widget-to-sidebar"

    // Map window
    readonly property int mapWindowMargins: 4
    readonly property int mapWindowHeightInFields: 11
    readonly property int mapWindowWidthInFields: 15
    readonly property int mapWindowPixelPerField: 32
    readonly property int mapWindowUnscaledHeight: mapWindowHeightInFields * mapWindowPixelPerField
    readonly property int mapWindowUnscaledWidth: mapWindowWidthInFields * mapWindowPixelPerField
    readonly property int mapWindowMinHeight: Math.ceil(mapWindowUnscaledHeight / 2)
    readonly property int mapWindowMinWidth: Math.ceil(mapWindowUnscaledWidth / 2)

    // Chat console and tabs
    property int chatInputMaxLength: 255
    property int consoletextFrameBorderWidth: 3
    property int chatBackgroundToFrameMargin: 4
    property int chatGuiMargins: 2
    property int chatTextToFrameMargin: 2
    property int tabBarHeight: 16
    property int tabOverlapFakeHeight: 2
    property int tabWidth: 96
    property int tabTextSideMargin: 5
    property int tabTextTopMarin: 2
    property color tabCaptionOutlineColor: defaultOutlineColor
    property color chatInputSpecialChannelColor: textColors["SpecialChannelChatInput"]

    // Minimap
    property int numberOfMinimapMarkers: 20
    property int numberOfMinimapMarkersPerSelectRow: 10
    property int minimapViewportSize: 107

    // Cooldown bar
    property int marginCooldownBar: 3
    property real opacityOfCooldownBarIconOverlay: 0.7

    // Colour selection and outfits
    readonly property int colorSelectionGridNumberOfColorsPerRow: 19
    readonly property int outfitMountScaleFactor: 2

    // VIP list, unjustified points
    property int vipListBottomMargin: 5
    property int numberOfVipIcons: 11
    property int maxDescriptionLength: 128
    property int skullBarSpacing: 2

    // Store
    property int storeTooltipWidth: 250
    property color storeColorNew: textColors["StoreColorNew"]
    property color storeColorSale: textColors["StoreColorSale"]
    property color storeColorTimed: textColors["StoreColorTimed"]
    property color storeColorGiftRefund: storeColorTimed
    property color storeColorNegativeBalance: textColors["StoreColorNegativeBalance"]
    property color storeColorPositiveBalance: textColors["StoreColorPositiveBalance"]
    property int storePurchaseSuccessButtonSize: 108
    property int dragonHeaderMarginToDialog: -2

    // Lens help
    property color lenshelpBackgroundColor: "#80000000"
    property color lenshelpBorderColor: "grey"
    property int lenshelpBorderWidth: 2
    property int lenshelpCornerRadius: marginRelated
    property int lenshelpContentMargin: lenshelpCornerRadius + lenshelpBorderWidth
    property color lenshelpCaptionOutlineColor: defaultOutlineColor

    // Tutorial
    property color tutorialBackgroundColor: "#AA00A000"
    property color tutorialMarkerColor: "#FF00FF00"
    property int tutorialMarkerBorderWidth: 2
    property int tutorialMarkerCornerRadius: marginRelated
    property int tutorialMarkerBorderMargins: 10
    property int tutorialTextHintStandardOffset: 15
    property int tutorialTextHintWithMarkerVisibleOffset: 25

    // GUI help and tooltip timing
    property int guiHelpDelay: 0
    property int guiHelpTooltipWidth: 400
    property int tooltipDelay: 500

    // Prey
    readonly property int preyMonsterViewSize: 134
    readonly property int preyBonusViewWidth: 66
    readonly property int preyMonsterImageSize: 128
    readonly property int preyMonsterScaleFactor: 2
    readonly property int preySelectionImageSize: 64
    readonly property int preySelectionScaleFactor: 1
    readonly property int preyMiniProgressbarWidth: 65
    readonly property color preyProgressBarColor: orange2

    // Imbuing, progress bars, inspection
    readonly property int imbuingImbuedItemScaleFactor: 2
    readonly property int imbuingAstralSourcesScaleFactor: 2
    readonly property int progressbarOrangeLargeHeight: 20
    readonly property int progressbarOrangeSmallHeight: 14
    readonly property int slimProgressBarHeight: 5
    readonly property int inspectObjectScaleFactor: 2
    readonly property int inspectObjectSpriteViewSize: 64
    readonly property int inspectObjectSpriteOuterSize: inspectObjectSpriteViewSize + 2
}
