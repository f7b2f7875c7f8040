import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The market: categories and objects on the left, the chosen object's offers or details beside
// them, or the player's own offers or history in their place. The controller writes every model
// below by name and destroys the dialog when the market is left.
VelmoDialog {
    id: marketDialog
    objectName: "marketDialog"

    property var controller: null
    property alias categoryModel: marketCategories.categoryModel
    property alias categoryItemModel: marketCategories.categoryItemModel
    property alias itemIndexToSelect: marketCategories.itemViewIndexToSelect
    property alias itemDetailsModel: marketDetails.itemDetailsModel
    property alias itemStatisticsModel: marketDetails.itemStatisticsModel
    property alias buyOffersModel: marketOffers.buyOffersModel
    property alias sellOffersModel: marketOffers.sellOffersModel
    property alias historicBuyOffersModel: historyView.buyOffersModel
    property alias historicSellOffersModel: historyView.sellOffersModel
    property alias ownBuyOffersModel: ownOffersView.buyOffersModel
    property alias ownSellOffersModel: ownOffersView.sellOffersModel
    property alias maximumOfferCreationAmount: marketOffers.maximumOfferCreationAmount
    property alias creationFee: marketOffers.creationFee
    property alias canCreateNewOffer: marketOffers.canCreateNewOffer
    property var storeCreditBalance: null
    property alias tradePacketSize: marketOffers.tradePacketSize
    property int selectedAppearanceTypeID: 0

    // Back to the offers from any other page; from the offers, out of the market.
    function cancelButtonAction() {
        if (state !== "OFFERS") {
            state = "OFFERS"
            return
        }
        if (isSet(controller)) {
            controller.onCloseButtonPressed()
        }
    }

    caption: qsTrId("market")
    width: 750
    onCancelPressedFunction: cancelButtonAction
    initialFocusItem: marketCategories
    // Close is Back on every page but the offers: a double click would leave the market.
    onStateChanged: pageTurned()
    state: "OFFERS"

    onControllerChanged: {
        marketCategories.controller = controller
        marketOffers.controller = controller
        ownOffersView.controller = controller
    }

    Item {
        width: parent.width
        height: marketContent.height

        ColumnLayout {
            id: marketContent
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            // Never squeezes the button row below what the offers need.
            height: Math.max(410, implicitHeight)
            spacing: VelmoStyle.marginUnrelated

            RowLayout {
                id: categoryAndOfferView
                objectName: "categoryAndOfferView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: VelmoStyle.marginUnrelated

                MarketCategorySelection {
                    id: marketCategories
                    objectName: "marketCategories"
                    Layout.maximumWidth: 160
                    Layout.alignment: Qt.AlignTop
                    storeCreditBalance: marketDialog.storeCreditBalance
                    bankGoldBalance: marketDialog.isSet(marketDialog.controller) ? marketDialog.controller.bankBalance
                                                                                 : qsTrId("dummy_unknown")
                    cashGoldBalance: marketDialog.isSet(marketDialog.controller)
                                     ? marketDialog.controller.inventoryBalance : qsTrId("dummy_unknown")
                    totalGoldBalance: marketDialog.isSet(marketDialog.controller) ? marketDialog.controller.totalBalance
                                                                                  : qsTrId("dummy_unknown")
                }
                MarketOffersView {
                    id: marketOffers
                    objectName: "marketOffers"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    selectedAppearanceTypeID: marketDialog.selectedAppearanceTypeID
                }
                MarketDetailsView {
                    id: marketDetails
                    objectName: "marketDetails"
                    visible: false
                }
            }
            MarketHistoryView {
                id: historyView
                objectName: "historyView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: false
            }
            MarketOwnOffers {
                id: ownOffersView
                objectName: "ownOffersView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: false
            }
            VelmoHorizontalSeparator {
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignRight

                VelmoButton {
                    objectName: "getCoinsButton"
                    text: qsTrId("store_get_coins")
                    color: "green"
                    Layout.preferredWidth: VelmoStyle.buttonWidthBroad
                    visible: marketDialog.state == "OFFERS" || marketDialog.state == "DETAILS"
                    onClicked: {
                        if (marketDialog.isSet(marketDialog.controller)) {
                            marketDialog.controller.onGetCoinsButtonClicked()
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Item {
                    id: categoryAndOfferViewButtonGroup
                    property int buttonWidth: 75
                }
                VelmoButton {
                    objectName: "offersButton"
                    text: qsTrId("market_offers_button")
                    visible: categoryAndOfferViewButtonGroup.visible
                    Layout.preferredWidth: categoryAndOfferViewButtonGroup.buttonWidth
                    onClicked: marketDialog.state = "OFFERS"
                }
                VelmoButton {
                    objectName: "detailsButton"
                    text: qsTrId("market_details_button")
                    visible: categoryAndOfferViewButtonGroup.visible
                    Layout.preferredWidth: categoryAndOfferViewButtonGroup.buttonWidth
                    onClicked: marketDialog.state = "DETAILS"
                }
                VelmoButton {
                    objectName: "myOffersButton"
                    text: qsTrId("market_my_offers")
                    visible: categoryAndOfferViewButtonGroup.visible
                    Layout.preferredWidth: categoryAndOfferViewButtonGroup.buttonWidth
                    onClicked: marketDialog.state = "MYOFFERS"
                }
                Item {
                    id: myOfferAndHistoryButtonGroup
                    visible: false
                }
                VelmoButton {
                    objectName: "currentOffersButton"
                    text: qsTrId("market_current_offers_button")
                    visible: myOfferAndHistoryButtonGroup.visible
                    Layout.preferredWidth: categoryAndOfferViewButtonGroup.buttonWidth
                    onClicked: marketDialog.state = "MYOFFERS"
                }
                VelmoButton {
                    objectName: "offerHistoryButton"
                    text: qsTrId("market_offer_history")
                    visible: myOfferAndHistoryButtonGroup.visible
                    Layout.preferredWidth: categoryAndOfferViewButtonGroup.buttonWidth
                    onClicked: marketDialog.state = "OFFERHISTORY"
                }
                VelmoButton {
                    id: closeButton
                    objectName: "closeButton"
                    text: qsTrId("close")
                    Layout.preferredWidth: categoryAndOfferViewButtonGroup.buttonWidth
                    onClicked: marketDialog.cancelButtonAction()
                }
            }
        }
    }

    states: [
        State {
            name: "OFFERS"
            StateChangeScript {
                script: {
                    if (marketDialog.isSet(marketDialog.controller)) {
                        marketDialog.controller.onMarketRefreshOffers()
                    }
                }
            }
        },
        State {
            name: "DETAILS"
            PropertyChanges { target: marketOffers; visible: false }
            PropertyChanges { target: marketDetails; visible: true }
            PropertyChanges { target: closeButton; text: qsTrId("market") }
        },
        State {
            name: "MYOFFERS"
            PropertyChanges { target: marketDialog; caption: qsTrId("market_my_offers") }
            PropertyChanges { target: categoryAndOfferView; visible: false }
            PropertyChanges { target: ownOffersView; visible: true }
            PropertyChanges { target: categoryAndOfferViewButtonGroup; visible: false }
            PropertyChanges { target: myOfferAndHistoryButtonGroup; visible: true }
            PropertyChanges { target: closeButton; text: qsTrId("market") }
            StateChangeScript {
                script: {
                    if (marketDialog.isSet(marketDialog.controller)) {
                        marketDialog.controller.onMarketOwnOffersOpened()
                    }
                }
            }
        },
        State {
            name: "OFFERHISTORY"
            PropertyChanges { target: marketDialog; caption: qsTrId("market_offer_history") }
            PropertyChanges { target: categoryAndOfferView; visible: false }
            PropertyChanges { target: historyView; visible: true }
            PropertyChanges { target: categoryAndOfferViewButtonGroup; visible: false }
            PropertyChanges { target: myOfferAndHistoryButtonGroup; visible: true }
            PropertyChanges { target: closeButton; text: qsTrId("market") }
            StateChangeScript {
                script: {
                    if (marketDialog.isSet(marketDialog.controller)) {
                        marketDialog.controller.onMarketHistoryOpened()
                    }
                }
            }
        }
    ]
}
