import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// The player's ended sell and buy offers with their final state; read only.
ColumnLayout {
    id: history

    property var buyOffersModel: null
    property var sellOffersModel: null

    function countOf(model) {
        return model !== null && model !== undefined ? model.length : 0
    }

    spacing: VelmoStyle.marginUnrelated

    Component {
        id: offersTable
        MarketOfferListTable {
            historic: true
        }
    }

    VelmoText {
        objectName: "historySellOffersCount"
        styleType: "Dialog"
        Layout.preferredHeight: VelmoStyle.buttonHeightDefault
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("market_sell_offers").arg(history.countOf(history.sellOffersModel))
    }
    Loader {
        objectName: "historySellOffersTable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: offersTable
        onLoaded: item.model = Qt.binding(function() { return history.sellOffersModel })
    }
    VelmoText {
        objectName: "historyBuyOffersCount"
        styleType: "Dialog"
        Layout.preferredHeight: VelmoStyle.buttonHeightDefault
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("market_buy_offers").arg(history.countOf(history.buyOffersModel))
    }
    Loader {
        objectName: "historyBuyOffersTable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: offersTable
        onLoaded: item.model = Qt.binding(function() { return history.buyOffersModel })
    }
}
