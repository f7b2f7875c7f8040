import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// The chosen object's sell and buy offers of all players, each with an accept area above its
// table, and the form that creates a new offer with its fee. The controller sends what is
// accepted or created and answers with new lists.
ColumnLayout {
    id: offersView

    property var controller: null
    property var buyOffersModel: null
    property var sellOffersModel: null
    property int maximumOfferCreationAmount: 0
    property string creationFee: "0"
    property var canCreateNewOffer: false
    property int tradePacketSize: 1
    property int selectedAppearanceTypeID: 0
    property int selectedSellOfferIndex: -1
    property int selectedBuyOfferIndex: -1
    // The server's packet size 0 would leave the sliders without a step.
    readonly property int packetStep: Math.max(1, tradePacketSize)

    function isSet(value) {
        return value !== null && value !== undefined
    }
    // The largest multiple of a packet that is not above the amount.
    function wholePackets(amount) {
        return amount - amount % packetStep
    }
    function priceText() {
        var price = parseInt(piecePriceText.text)
        return isNaN(price) ? 0 : price
    }
    function offerTypeText() {
        return sellOfferButton.checked ? "sell" : "buy"
    }
    function requestUpdateForMaximumOfferCreationAmount() {
        if (isSet(controller)) {
            controller.onMarketOfferMaximumAmountRequest(offerTypeText(), priceText())
        }
    }
    function requestUpdateForCreationFee() {
        if (isSet(controller)) {
            controller.onMarketFeeRequest(createAmountSlider.value, priceText())
        }
    }

    spacing: VelmoStyle.marginRelated

    onSellOffersModelChanged: {
        selectedSellOfferIndex = -1
        requestUpdateForMaximumOfferCreationAmount()
        requestUpdateForCreationFee()
    }
    onBuyOffersModelChanged: {
        selectedBuyOfferIndex = -1
        requestUpdateForMaximumOfferCreationAmount()
        requestUpdateForCreationFee()
    }
    onSelectedAppearanceTypeIDChanged: {
        createAmountSlider.value = selectedAppearanceTypeID === 0 ? 0 : createAmountSlider.minimumValue
        requestUpdateForMaximumOfferCreationAmount()
    }

    Component {
        id: offerTableView

        VelmoTableView {
            id: tableView

            property var itemSelectedFunction: null

            headerVisible: true
            alternatingRowColors: true
            horizontalScrollBarPolicy: Qt.ScrollBarAsNeeded
            verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
            // A new list starts without a selection, as its accept area does.
            onModelChanged: selection.clear()
            // Only the rows on screen are built: a new listing of hundreds of entries then costs
            // a handful of rows, not a screenful more kept in advance.
            __listView.cacheBuffer: 0

            TableViewColumn { role: "bidder"; title: qsTrId("market_bidder_name_header"); width: 130; movable: false }
            TableViewColumn {
                role: "amountText"; title: qsTrId("market_amount_header"); width: 60; movable: false
                horizontalAlignment: Text.AlignRight
            }
            TableViewColumn {
                role: "piecePriceText"; title: qsTrId("market_piece_price_header"); width: 85; movable: false
                horizontalAlignment: Text.AlignRight
            }
            TableViewColumn {
                role: "totalPriceText"; title: qsTrId("market_total_price_header"); width: 85; movable: false
                horizontalAlignment: Text.AlignRight
            }
            TableViewColumn { role: "endsAtTime"; title: qsTrId("market_ends_at_header"); width: 150; movable: false }

            itemDelegate: Item {
                VelmoText {
                    objectName: "offerCellText"
                    property var offer: tableView.model && styleData.row >= 0 && styleData.row < tableView.model.length
                                        ? tableView.model[styleData.row] : null
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    anchors.rightMargin: VelmoStyle.marginRelated
                    verticalAlignment: Text.AlignVCenter
                    styleType: "Dialog"
                    textFormat: Text.PlainText
                    text: styleData.value !== undefined && styleData.value !== null ? styleData.value : ""
                    elide: styleData.elideMode
                    horizontalAlignment: styleData.textAlignment
                    color: offer && offer.isDubious ? (styleData.selected ? "#B01111" : "#C87D7D")
                           : styleData.selected ? VelmoStyle.textFieldSelectionTextColor
                           : offer && offer.maximumAcceptAmount > 0 ? VelmoStyle.textFieldTextColor : "#808080"
                }
                VelmoVerticalSeparator {
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    visible: styleData.column < tableView.columnCount - 1
                }
            }

            Connections {
                target: tableView.selection
                function onSelectionChanged() {
                    if (!tableView.itemSelectedFunction) {
                        return
                    }
                    tableView.selection.forEach(function(row) { tableView.itemSelectedFunction(row) })
                    if (tableView.selection.count === 0) {
                        tableView.itemSelectedFunction(-1)
                    }
                }
            }
        }
    }

    Component {
        id: offerAcceptViewComponent

        GridLayout {
            id: offerAcceptViewRoot

            property string headerText: ""
            property var model: null
            property int modelIndex: -1

            function hasSelection() {
                return offersView.isSet(model) && modelIndex >= 0 && modelIndex < model.length
            }
            function updateTotalValue() {
                totalValueText.totalValue = amountSlider.value > 0 && hasSelection()
                        ? model[modelIndex].formatTotalValue(amountSlider.value) : "0"
            }

            columns: 4
            rowSpacing: -2
            columnSpacing: VelmoStyle.marginUnrelated
            onModelIndexChanged: {
                amountSlider.value = 0
                updateTotalValue()
            }
            onModelChanged: {
                amountSlider.value = 0
                updateTotalValue()
            }

            VelmoText {
                text: offerAcceptViewRoot.headerText
                styleType: "Dialog"
                Layout.fillWidth: true
            }
            VelmoText {
                objectName: "acceptAmountText"
                text: qsTrId("market_create_amount").arg(amountSlider.value)
                styleType: "Dialog"
                horizontalAlignment: Text.AlignRight
            }
            VelmoSlider {
                id: amountSlider
                objectName: "acceptAmountSlider"

                property bool validSelection: offerAcceptViewRoot.hasSelection()
                // An offer that allows less than one packet allows nothing.
                property int maximumPackets: validSelection
                    ? offersView.wholePackets(offerAcceptViewRoot.model[offerAcceptViewRoot.modelIndex].maximumAcceptAmount)
                    : 0

                Layout.preferredWidth: 150
                minimumValue: maximumPackets > 0 ? offersView.packetStep : 0
                maximumValue: maximumPackets
                stepSize: offersView.packetStep
                value: 0
                onValueChanged: offerAcceptViewRoot.updateTotalValue()
                onMinimumValueChanged: {
                    value = minimumValue
                    offerAcceptViewRoot.updateTotalValue()
                }
            }
            VelmoButton {
                objectName: "acceptButton"
                text: qsTrId("accept")
                enabled: amountSlider.value > 0
                onClicked: {
                    if (offersView.isSet(offersView.controller) && amountSlider.value > 0
                            && offerAcceptViewRoot.hasSelection()) {
                        var offer = offerAcceptViewRoot.model[offerAcceptViewRoot.modelIndex]
                        offersView.controller.onMarketOfferAccept(offer.terminationTimestamp,
                                                                  offer.terminationTimestampUniqueIdentifier,
                                                                  amountSlider.value)
                    }
                }
            }
            VelmoText {
                id: totalValueText
                objectName: "totalValueText"
                property string totalValue: "0"
                text: qsTrId("market_total_offer_value").arg(totalValue)
                styleType: "Dialog"
                horizontalAlignment: Text.AlignRight
                Layout.columnSpan: 2
                Layout.fillWidth: true
            }
            VelmoText {
                text: qsTrId("market_total_offer_gold")
                styleType: "Dialog"
            }
        }
    }

    Loader {
        id: sellAcceptLoader
        objectName: "sellAcceptArea"
        Layout.fillWidth: true
        sourceComponent: offerAcceptViewComponent
        onLoaded: {
            item.headerText = qsTrId("market_sell_offers_nocount")
            item.model = Qt.binding(function() { return offersView.sellOffersModel })
            item.modelIndex = Qt.binding(function() { return offersView.selectedSellOfferIndex })
        }
    }
    Loader {
        id: sellOfferLoader
        objectName: "sellOffersTable"
        Layout.fillWidth: true
        Layout.preferredHeight: 110
        sourceComponent: offerTableView
        onLoaded: {
            item.model = Qt.binding(function() { return offersView.sellOffersModel })
            item.itemSelectedFunction = function(row) { offersView.selectedSellOfferIndex = row }
        }
    }
    Loader {
        objectName: "buyAcceptArea"
        Layout.fillWidth: true
        sourceComponent: offerAcceptViewComponent
        onLoaded: {
            item.headerText = qsTrId("market_buy_offers_nocount")
            item.model = Qt.binding(function() { return offersView.buyOffersModel })
            item.modelIndex = Qt.binding(function() { return offersView.selectedBuyOfferIndex })
        }
    }
    Loader {
        objectName: "buyOffersTable"
        Layout.fillWidth: true
        Layout.preferredHeight: sellOfferLoader.Layout.preferredHeight - 1
        sourceComponent: offerTableView
        onLoaded: {
            item.model = Qt.binding(function() { return offersView.buyOffersModel })
            item.itemSelectedFunction = function(row) { offersView.selectedBuyOfferIndex = row }
        }
    }
    RowLayout {
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("market_create_offer")
            styleType: "Dialog"
        }
        VelmoButton {
            id: anonymousButton
            objectName: "anonymousButton"
            Layout.preferredWidth: 60
            text: qsTrId("market_anonymous_offer")
            tooltipText: qsTrId("market_anonymous_offer_tooltip")
            checkable: true
        }
        VelmoText {
            objectName: "createAmountText"
            text: VelmoStyle.numberWithThousandsSeparators.arg(createAmountSlider.value)
            styleType: "Dialog"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
        }
        VelmoSlider {
            id: createAmountSlider
            objectName: "createAmountSlider"
            // A maximum below one packet allows no offer at all.
            property int maximumPackets: offersView.wholePackets(Math.max(0, offersView.maximumOfferCreationAmount))
            Layout.preferredWidth: 150
            minimumValue: maximumPackets > 0 ? offersView.packetStep : 0
            maximumValue: maximumPackets
            stepSize: offersView.packetStep
            value: 0
            onValueChanged: offersView.requestUpdateForCreationFee()
        }
        VelmoButton {
            objectName: "createOfferButton"
            text: qsTrId("market_create_offer_button")
            enabled: createAmountSlider.value > 0 && offersView.priceText() > 0 && offersView.canCreateNewOffer === true
            onClicked: {
                if (offersView.isSet(offersView.controller)) {
                    offersView.controller.onMarketOfferCreate(offersView.offerTypeText(), createAmountSlider.value,
                                                              offersView.priceText(), anonymousButton.checked)
                }
            }
        }
    }
    RowLayout {
        spacing: VelmoStyle.marginUnrelated

        ExclusiveGroup {
            id: sellBuyGroup
            onCurrentChanged: {
                piecePriceText.text = ""
                createAmountSlider.value = 0
                offersView.requestUpdateForMaximumOfferCreationAmount()
            }
        }
        VelmoButton {
            id: sellOfferButton
            objectName: "sellOfferButton"
            text: qsTrId("market_sell_button")
            tooltipText: qsTrId("market_sell_button_tooltip")
            exclusiveGroup: sellBuyGroup
            checkable: true
            checked: true
            Layout.preferredWidth: 34
        }
        VelmoButton {
            id: buyOfferButton
            objectName: "buyOfferButton"
            text: qsTrId("market_buy_button")
            tooltipText: qsTrId("market_buy_button_tooltip")
            exclusiveGroup: sellBuyGroup
            checkable: true
            Layout.preferredWidth: 34
        }
        VelmoText {
            text: qsTrId("market_piece_price")
            styleType: "Dialog"
        }
        VelmoTextField {
            id: piecePriceText
            objectName: "piecePriceText"
            Layout.preferredWidth: 80
            validator: RegExpValidator { regExp: /[0-9]{0,9}/ }
            maximumLength: 9
            enabled: offersView.isSet(sellBuyGroup.current)
            KeyNavigation.tab: piecePriceText
            onEnabledChanged: {
                if (!enabled) {
                    text = ""
                }
            }
            onTextChanged: {
                offersView.requestUpdateForMaximumOfferCreationAmount()
                offersView.requestUpdateForCreationFee()
            }
        }
        VelmoText {
            id: feeText
            objectName: "feeText"
            text: qsTrId("market_fee").arg(offersView.creationFee)
            styleType: "Dialog"
        }
    }
}
