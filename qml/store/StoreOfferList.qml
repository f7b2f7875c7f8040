import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText
import "StoreTexts.js" as StoreTexts

// The offers of the chosen category, one row each. The first click on an offer has the controller
// view it; the chosen offer and a wish for its details go to the dialog.
ColumnLayout {
    id: offerList

    property var controller: null
    property alias offers: offersTable.model
    readonly property int selectionCount: offersTable.selection.count
    readonly property real tableHeight: offersTable.height

    /// The player chose Offer in the table; null when the table lost its choice.
    signal offerChosen(var offer)
    signal detailsRequested()

    function isSet(value) {
        return value !== null && value !== undefined
    }

    spacing: VelmoStyle.marginUnrelated

    VelmoText {
        text: qsTrId("store_coin_history_products")
        Layout.topMargin: VelmoStyle.marginRelated
        Layout.bottomMargin: -VelmoStyle.marginRelated
    }
    VelmoTableView {
        id: offersTable
        objectName: "offersTable"
        property bool __preventInitialSelection: false
        property int lastViewOfferID: -1

        Layout.fillWidth: true
        Layout.preferredHeight: 235

        // Only the row a table may select by itself while it takes a new model is
        // undone; a click or key of the player in a later event selects as usual.
        onModelChanged: {
            __preventInitialSelection = true
            lastViewOfferID = -1
            Qt.callLater(function() { offersTable.__preventInitialSelection = false })
        }
        onClicked: {
            if (!offerList.isSet(offerList.controller) || !offerList.isSet(model) || row < 0
                    || row >= model.length) {
                return
            }
            var offerID = model[row].offerID
            if (lastViewOfferID !== offerID) {
                lastViewOfferID = offerID
                offerList.controller.viewOffer(lastViewOfferID)
            }
        }
        onActivated: offerList.detailsRequested()

        selection.onSelectionChanged: {
            var table = offersTable
            if (table.__preventInitialSelection && table.selection.count > 0) {
                table.selection.clear()
                offerList.offerChosen(null)
                table.__preventInitialSelection = false
                table.lastViewOfferID = -1
            } else if (table.selection.count > 0 && offerList.isSet(table.model)
                       && table.model.length === 0) {
                table.selection.clear()
                offerList.offerChosen(null)
                table.lastViewOfferID = -1
            } else {
                table.selection.forEach(function(row) {
                    offerList.offerChosen(table.model[row])
                })
            }
        }

        TableViewColumn {
            role: "description"
            delegate: Item {
                objectName: "offerRow"
                readonly property int rowIndex: styleData.row
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    spacing: VelmoStyle.marginRelated

                    StoreHighlightState {
                        highlightState: offerList.isSet(modelData) ? modelData.highlightState
                                                                     : TOffer.STATE_NONE
                    }
                    VelmoText {
                        objectName: "offerRowText"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: offerList.isSet(modelData)
                              ? modelData.name + " | " + modelData.priceString + modelData.saleStringShort
                              : "-"
                        color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor
                             : offerList.isSet(modelData) && !modelData.canBeBought
                               ? VelmoStyle.textFieldDisabledTextColor : VelmoStyle.textFieldTextColor
                    }
                }
                Tooltip {
                    objectName: "offerRowTooltip"
                    anchors.fill: parent
                    maxWidth: VelmoStyle.storeTooltipWidth
                    // The bubble takes markup only when it looks like markup: it is marked as such.
                    text: !offerList.isSet(modelData) ? "-"
                          : HtmlText.markedRich(modelData.canBeBought ? HtmlText.escapeLines(styleData.value)
                          : StoreTexts.withArguments(qsTrId("store_offer_disabled_tooltip"),
                                [HtmlText.escapeLines(modelData.disabledReason),
                                 HtmlText.escapeLines(modelData.description)]))
                }
            }
        }
    }
}
