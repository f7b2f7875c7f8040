import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An amount of money on a sunken field, followed by the icon of its currency. Shows only the
// texts it is given: the caller formats the numbers.
Item {
    id: root

    // Amount and icon at the right edge, the amount eliding; else the row keeps its natural
    // width and stays centred.
    property bool rightAligned: false
    property alias price: priceText.text
    // A second name of the same amount text.
    property alias balance: priceText.text
    // The reduced price; empty for none.
    property alias discountPrice: discountPriceText.text
    // Setting it replaces the icon looked up by iconId.
    property alias iconSource: currencyIconImage.source
    property string tooltipText: ""
    property bool hasDiscount: discountPriceText.text !== "" && discountPriceText.text !== priceText.text
    property bool tooLowBalance: false
    // Key of the currency in iconSources and iconTooltips; empty for no icon.
    property string iconId: "VelmoCoin"
    readonly property var iconSources: ({
        "GoldCoin": "/images/icon-goldcoin.png",
        "PreyBonusRerolls": "/images/prey-bonus-rerolls-icon.png",
        "VelmoCoin": "/images/icon-velmocoin.png"
    })
    readonly property var iconTooltips: ({
        "GoldCoin": qsTrId("currency_view_gold_tooltip"),
        "PreyBonusRerolls": qsTrId("currency_view_preybonusrerolls_tooltip"),
        "VelmoCoin": qsTrId("currency_view_zevevizoze_tooltip")
    })

    implicitHeight: VelmoStyle.currencyViewHeight
    implicitWidth: VelmoStyle.currencyViewWidth

    RowLayout {
        id: row
        objectName: "currencyRow"
        spacing: VelmoStyle.marginRelated
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.rightAligned ? parent.left : undefined
        anchors.right: root.rightAligned ? parent.right : undefined
        anchors.horizontalCenter: root.rightAligned ? undefined : parent.horizontalCenter
        anchors.leftMargin: root.rightAligned ? frame.borderWidth + VelmoStyle.marginNarrow : 0
        anchors.rightMargin: root.rightAligned ? frame.borderWidth + VelmoStyle.marginNarrow : 0

        VelmoText {
            id: priceText
            objectName: "priceText"
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            font: root.hasDiscount ? VelmoStyle.defaultTextFontStrikeout : VelmoStyle.defaultTextFont
            styleType: root.hasDiscount ? "Disabled" : root.tooLowBalance ? "CurrencyLowBalance" : "Dialog"
            Layout.fillWidth: root.rightAligned

            Tooltip {
                objectName: "priceTooltip"
                anchors.fill: parent
                text: root.tooltipText
                enabled: root.tooltipText !== ""
            }
        }

        VelmoText {
            id: discountPriceText
            objectName: "discountPriceText"
            visible: root.hasDiscount
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            font: VelmoStyle.defaultTextFont
            styleType: root.tooLowBalance ? "CurrencyLowBalance" : "Dialog"

            Tooltip {
                objectName: "discountPriceTooltip"
                anchors.fill: parent
                text: root.tooltipText
                enabled: root.tooltipText !== ""
            }
        }

        Image {
            id: currencyIconImage
            objectName: "currencyIconImage"
            visible: root.iconId !== ""
            source: visible && root.iconSources[root.iconId] !== undefined ? root.iconSources[root.iconId] : ""

            Tooltip {
                id: iconTooltip
                objectName: "currencyIconTooltip"
                anchors.fill: parent
                text: currencyIconImage.visible && root.iconTooltips[root.iconId] !== undefined
                      ? root.iconTooltips[root.iconId] : ""
                enabled: text !== ""
            }
        }
    }

    Image {
        z: -1
        anchors.fill: parent
        source: "/images/backdrop-dark-grey.png"
        fillMode: Image.Tile

        VelmoFrame1PixelDown {
            id: frame
            anchors.fill: parent
        }
    }
}
