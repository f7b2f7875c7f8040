import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// One table of the player's own offers: the open ones, or with `historic` the ended ones with
// the time they ended and their final state.
VelmoTableView {
    property bool historic: false

    headerVisible: true
    alternatingRowColors: true
    horizontalScrollBarPolicy: Qt.ScrollBarAsNeeded
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
    // A new list starts without a selection, so no cancel button points at a row of the old one.
    onModelChanged: selection.clear()
    // Only the rows on screen are built: a new listing of hundreds of entries then costs
    // a handful of rows, not a screenful more kept in advance.
    __listView.cacheBuffer: 0

    TableViewColumn { role: "itemName"; title: qsTrId("market_item_name_header"); width: 200; movable: false }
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
    TableViewColumn {
        role: "endsAtTime"; width: 150; movable: false
        title: historic ? qsTrId("market_ended_at_header") : qsTrId("market_ends_at_header")
    }
    TableViewColumn {
        role: "auctionStatus"; title: qsTrId("market_status_header"); width: 65; movable: false
        visible: historic
    }
}
