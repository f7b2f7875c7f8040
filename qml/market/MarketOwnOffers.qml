import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// The player's open sell and buy offers; each table cancels its selected offer. The controller's
// next own-offers list replaces the tables.
ColumnLayout {
    id: ownOffers

    property var controller: null
    property var buyOffersModel: null
    property var sellOffersModel: null

    function isSet(value) {
        return value !== null && value !== undefined
    }
    function countOf(model) {
        return isSet(model) ? model.length : 0
    }
    // The selected row of the table, not its current row, which may be another or past the end.
    function cancelSelectedOffer(table) {
        if (!isSet(controller) || !table || table.selection.count <= 0) {
            return
        }
        var row = -1
        table.selection.forEach(function(selectedRow) { row = selectedRow })
        var model = table.model
        if (!isSet(model) || row < 0 || row >= model.length) {
            return
        }
        controller.onMarketOfferCancel(model[row].terminationTimestamp, model[row].terminationTimestampUniqueIdentifier)
    }

    spacing: VelmoStyle.marginUnrelated

    Component {
        id: offersTable
        MarketOfferListTable {}
    }

    RowLayout {
        VelmoText {
            objectName: "ownSellOffersCount"
            Layout.fillWidth: true
            styleType: "Dialog"
            text: qsTrId("market_sell_offers").arg(ownOffers.countOf(ownOffers.sellOffersModel))
        }
        VelmoButton {
            id: cancelSellOffer
            objectName: "cancelSellOffer"
            text: qsTrId("cancel")
            enabled: false
            // The offer leaves the list, and the next one takes its row.
            clickMovesWhatIsUnderThePointer: true
            onClicked: ownOffers.cancelSelectedOffer(sellOffersTable.item)
        }
    }
    Loader {
        id: sellOffersTable
        objectName: "ownSellOffersTable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: offersTable
        onLoaded: {
            item.model = Qt.binding(function() { return ownOffers.sellOffersModel })
            cancelSellOffer.enabled = Qt.binding(function() { return item.selection.count > 0 })
        }
    }
    RowLayout {
        VelmoText {
            objectName: "ownBuyOffersCount"
            Layout.fillWidth: true
            styleType: "Dialog"
            text: qsTrId("market_buy_offers").arg(ownOffers.countOf(ownOffers.buyOffersModel))
        }
        VelmoButton {
            id: cancelBuyOffer
            objectName: "cancelBuyOffer"
            text: qsTrId("cancel")
            enabled: false
            // The offer leaves the list, and the next one takes its row.
            clickMovesWhatIsUnderThePointer: true
            onClicked: ownOffers.cancelSelectedOffer(buyOffersTable.item)
        }
    }
    Loader {
        id: buyOffersTable
        objectName: "ownBuyOffersTable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: offersTable
        onLoaded: {
            item.model = Qt.binding(function() { return ownOffers.buyOffersModel })
            cancelBuyOffer.enabled = Qt.binding(function() { return item.selection.count > 0 })
        }
    }
}
