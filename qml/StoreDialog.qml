import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "store"

// The in-game store: the coin balance, the categories with their offers, an offer's details and
// bundle contents, and the coin history page by page. The view keeps nothing but its selections
// and its view mode; every object it shows belongs to the controller, which also closes it.
// Names and descriptions come from the server: they stay plain text, and where rich text shows
// them (details, tooltips) they are escaped first.
// The pages beside the categories (offer list, offer details, coin history) are in store/; the
// dialog switches between them through its main content's state.
VelmoDialog {
    id: storeDialog
    objectName: "storeDialog"

    property var controller: null
    property var dynamicallyLoadedImageManager: null
    property var balance: isSet(controller) ? controller.balance : null
    property var selectedCategory: isSet(controller) ? controller.selectedCategory : null
    property var availableOffers: isSet(controller) ? controller.availableOffers : []
    property var transactionPage: isSet(controller) ? controller.transactionPage : null
    /// True only while the view copies the controller's category selection into its list.
    property bool selectionChangedFromController: false
    property var selectedOffer: null
    property int defaultButtonWidth: 65

    function selectMainCategoriesRow(row) {
        mainCategories.currentRow = row
        mainCategories.selection.clear()
        mainCategories.selection.select(row)
    }

    caption: qsTrId("store_caption")
    width: 550
    initialFocusItem: storeDialog
    KeyNavigation.tab: storeDialog
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() {
        if (isSet(controller)) {
            controller.requestClose()
        }
    }

    onAvailableOffersChanged: {
        selectedOffer = null
        mainContent.state = "PRODUCTS"
    }
    onTransactionPageChanged: {
        if (isSet(transactionPage)) {
            transactionHistoryButton.enabled = true
        }
    }
    /// Highlights the main category whose offers the controller lists, without reporting it back.
    function highlightListedMainCategory() {
        if (isSet(controller) && mainCategories.rowCount > 0 && controller.selectedMainCategoryIndex >= 0) {
            selectionChangedFromController = true
            selectMainCategoriesRow(controller.selectedMainCategoryIndex)
            selectionChangedFromController = false
        }
    }
    onSelectedCategoryChanged: highlightListedMainCategory()

    Item {
        id: storeContent
        objectName: "storeContent"
        width: parent.width
        height: 420

        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: VelmoStyle.marginUnrelated

            ColumnLayout {
                id: sideColumn
                Layout.maximumWidth: 155
                Layout.preferredWidth: Layout.maximumWidth
                Layout.alignment: Qt.AlignTop
                spacing: VelmoStyle.marginUnrelated

                VelmoSunkenRectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 50

                    ColumnLayout {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.topMargin: VelmoStyle.marginRelated
                        spacing: VelmoStyle.marginRelated

                        VelmoText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTrId("store_balance")
                        }
                        VelmoText {
                            id: balanceText
                            objectName: "balanceText"
                            styleType: "Dialog"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            text: !storeDialog.isSet(storeDialog.balance) ? "-"
                                  : (storeDialog.balance.isValid ? storeDialog.balance.totalBalanceString : "-")
                                    + (storeDialog.balance.isUpdating ? " " + qsTrId("store_balance_updating") : "")

                            Tooltip {
                                objectName: "balanceTooltip"
                                anchors.fill: parent
                                maxWidth: VelmoStyle.storeTooltipWidth
                                text: storeDialog.isSet(storeDialog.balance)
                                      ? qsTrId("store_transferable_balance").arg(storeDialog.balance.confirmedBalanceString)
                                      : "-"
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                    spacing: 2 * VelmoStyle.marginUnrelated

                    VelmoButton {
                        id: transactionHistoryButton
                        objectName: "transactionHistoryButton"
                        text: qsTrId("store_history")
                        Layout.preferredWidth: storeDialog.defaultButtonWidth
                        onClicked: {
                            if (storeDialog.isSet(storeDialog.controller)) {
                                storeDialog.controller.openTransactionHistory()
                                enabled = false
                            }
                            mainContent.state = "TRANSACTIONHISTORY"
                        }
                    }
                    VelmoButton {
                        objectName: "getCoinsButton"
                        text: qsTrId("store_get_coins")
                        color: "green"
                        Layout.preferredWidth: storeDialog.defaultButtonWidth
                        onClicked: {
                            if (storeDialog.isSet(storeDialog.controller)) {
                                storeDialog.controller.openGetCoinsUrl()
                            }
                        }
                    }
                }

                VelmoText {
                    text: qsTrId("store_categories")
                    Layout.topMargin: VelmoStyle.marginRelated
                    Layout.bottomMargin: -VelmoStyle.marginRelated
                }
                VelmoTableView {
                    id: mainCategories
                    objectName: "mainCategories"
                    property bool __preventedInitialUpdate: false

                    Layout.fillWidth: true
                    Layout.preferredHeight: subCategories.visible ? 140 : 235
                    model: storeDialog.isSet(storeDialog.controller) ? storeDialog.controller.categoryList : null
                    KeyNavigation.tab: storeDialog

                    // A new list clears the table's selection, also when the store is opened again
                    // while it shows: the listed category keeps its highlight once the table has
                    // taken the new rows.
                    onModelChanged: Qt.callLater(storeDialog.highlightListedMainCategory)
                    onRowCountChanged: {
                        if (selection.count === 0 && rowCount > 0) {
                            __preventedInitialUpdate = true
                            selection.select(0, 0)
                        }
                    }
                    onClicked: mainContent.state = "PRODUCTS"

                    selection.onSelectionChanged: {
                        if (!__preventedInitialUpdate) {
                            __preventedInitialUpdate = true
                            return
                        }
                        if (storeDialog.isSet(storeDialog.controller) && !storeDialog.selectionChangedFromController) {
                            selection.forEach(function(row) {
                                storeDialog.controller.selectMainCategory(row)
                            })
                        }
                    }

                    TableViewColumn {
                        delegate: categoryRow
                    }
                }
                VelmoText {
                    objectName: "subCategoriesCaption"
                    text: qsTrId("store_subcategories")
                    Layout.bottomMargin: -VelmoStyle.marginRelated
                    visible: subCategories.visible
                }
                VelmoTableView {
                    id: subCategories
                    objectName: "subCategories"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 68
                    model: storeDialog.isSet(storeDialog.controller) ? storeDialog.controller.subcategoryList : null
                    visible: storeDialog.isSet(model) && model.length > 0
                    KeyNavigation.tab: storeDialog

                    onClicked: mainContent.state = "PRODUCTS"

                    selection.onSelectionChanged: {
                        if (storeDialog.isSet(storeDialog.controller) && !storeDialog.selectionChangedFromController) {
                            selection.forEach(function(row) {
                                storeDialog.controller.selectSubCategory(row)
                            })
                        }
                    }

                    TableViewColumn {
                        delegate: categoryRow
                    }
                }

                VelmoIconButton {
                    objectName: "transferCoinsButton"
                    sourceUp: "/images/skin/classic/button-transfercoins-up.png"
                    sourceDown: "/images/skin/classic/button-transfercoins-down.png"
                    onClicked: {
                        if (storeDialog.isSet(storeDialog.controller)) {
                            storeDialog.controller.requestTransferCredits()
                        }
                    }
                }
            }

            ColumnLayout {
                id: mainContent
                objectName: "mainContent"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: VelmoStyle.marginUnrelated
                state: "PRODUCTS"
                // Details and Back are one button: a double click would turn the page back.
                onStateChanged: storeDialog.pageTurned()

                states: [
                    State {
                        name: "PRODUCTS"
                    },
                    State {
                        name: "PRODUCTDETAILS"
                        PropertyChanges { target: detailsButton; text: qsTrId("back"); showsBack: true }
                        PropertyChanges { target: offerDetailsPage; visible: true }
                        PropertyChanges { target: offerListPage; visible: false }
                    },
                    State {
                        name: "TRANSACTIONHISTORY"
                        PropertyChanges { target: offerListPage; visible: false }
                        PropertyChanges { target: offerButtons; visible: false }
                        PropertyChanges { target: transactionHistoryPage; visible: true }
                    }
                ]

                Item {
                    id: mainHeader
                    objectName: "mainHeader"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 80

                    states: [
                        State {
                            name: "CATEGORY"
                            when: offerListPage.selectionCount === 0 && mainContent.state !== "TRANSACTIONHISTORY"
                            PropertyChanges { target: categoryHeader; visible: true }
                            PropertyChanges { target: offerHeader; visible: false }
                            PropertyChanges { target: transactionHistoryHeader; visible: false }
                        },
                        State {
                            name: "PRODUCT"
                            when: offerListPage.selectionCount > 0 && mainContent.state !== "TRANSACTIONHISTORY"
                            PropertyChanges { target: categoryHeader; visible: false }
                            PropertyChanges { target: offerHeader; visible: true }
                            PropertyChanges { target: transactionHistoryHeader; visible: false }
                        },
                        State {
                            name: "TRANSACTIONHISTORY"
                            when: mainContent.state === "TRANSACTIONHISTORY"
                            PropertyChanges { target: categoryHeader; visible: false }
                            PropertyChanges { target: offerHeader; visible: false }
                            PropertyChanges { target: transactionHistoryHeader; visible: true }
                        }
                    ]

                    VelmoSunkenRectangle {
                        id: categoryHeader
                        objectName: "categoryHeader"
                        anchors.fill: parent

                        DynamicallyLoadedMultiImage {
                            id: categoryIcon
                            objectName: "categoryIcon"
                            width: 64
                            height: 64
                            anchors.left: parent.left
                            anchors.leftMargin: VelmoStyle.marginUnrelated
                            anchors.verticalCenter: parent.verticalCenter
                            dynamicallyLoadedImageManager: storeDialog.dynamicallyLoadedImageManager
                            imageIdentifiers: storeDialog.isSet(storeDialog.selectedCategory)
                                              ? storeDialog.selectedCategory.imageIdentifiers : []
                        }
                        ColumnLayout {
                            anchors.left: categoryIcon.right
                            anchors.leftMargin: 2 * VelmoStyle.marginUnrelated
                            anchors.right: parent.right
                            anchors.rightMargin: VelmoStyle.marginUnrelated
                            anchors.top: parent.top
                            anchors.topMargin: VelmoStyle.marginUnrelated
                            spacing: VelmoStyle.marginRelated

                            VelmoText {
                                objectName: "categoryName"
                                styleType: "Default"
                                textFormat: Text.PlainText
                                text: storeDialog.isSet(storeDialog.selectedCategory) ? storeDialog.selectedCategory.name : ""
                            }
                            VelmoText {
                                objectName: "categoryDescription"
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: storeDialog.isSet(storeDialog.selectedCategory)
                                      ? storeDialog.selectedCategory.description : ""
                            }
                        }
                    }
                    StoreOfferDisplay {
                        id: offerHeader
                        objectName: "offerHeader"
                        anchors.fill: parent
                        visible: false
                        offer: storeDialog.selectedOffer
                        dynamicallyLoadedImageManager: storeDialog.dynamicallyLoadedImageManager
                    }
                    VelmoSunkenRectangle {
                        id: transactionHistoryHeader
                        objectName: "transactionHistoryHeader"
                        anchors.fill: parent
                        visible: false

                        Image {
                            id: transactionIcon
                            anchors.left: parent.left
                            anchors.leftMargin: VelmoStyle.marginUnrelated
                            anchors.verticalCenter: parent.verticalCenter
                            source: "/images/transaction-history-logo.png"
                        }
                        ColumnLayout {
                            anchors.left: transactionIcon.right
                            anchors.leftMargin: 2 * VelmoStyle.marginUnrelated
                            anchors.right: parent.right
                            anchors.rightMargin: VelmoStyle.marginUnrelated
                            anchors.top: parent.top
                            anchors.topMargin: VelmoStyle.marginUnrelated
                            spacing: VelmoStyle.marginRelated

                            VelmoText {
                                styleType: "Default"
                                text: qsTrId("store_coin_history_caption")
                            }
                            VelmoText {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: qsTrId("store_coin_history_description")
                            }
                        }
                    }
                }

                StoreOfferList {
                    id: offerListPage
                    objectName: "offerListPage"
                    Layout.fillWidth: true
                    controller: storeDialog.controller
                    offers: storeDialog.availableOffers

                    onOfferChosen: storeDialog.selectedOffer = offer
                    onDetailsRequested: mainContent.state = "PRODUCTDETAILS"
                }
                StoreOfferDetails {
                    id: offerDetailsPage
                    objectName: "offerDetailsPage"
                    Layout.fillWidth: true
                    visible: false
                    offer: storeDialog.selectedOffer
                    dynamicallyLoadedImageManager: storeDialog.dynamicallyLoadedImageManager
                    tableHeight: offerListPage.tableHeight
                }

                RowLayout {
                    id: offerButtons
                    objectName: "offerButtons"
                    Layout.alignment: Qt.AlignRight
                    spacing: VelmoStyle.marginUnrelated
                    visible: storeDialog.isSet(storeDialog.selectedOffer)

                    VelmoButton {
                        id: detailsButton
                        objectName: "detailsButton"
                        /// True in the details: the button leads back to the offer list.
                        property bool showsBack: false
                        text: qsTrId("store_details")
                        Layout.preferredWidth: storeDialog.defaultButtonWidth
                        onClicked: mainContent.state = showsBack ? "PRODUCTS" : "PRODUCTDETAILS"
                    }
                    VelmoButton {
                        objectName: "offerGetCoinsButton"
                        text: qsTrId("store_get_coins")
                        color: "green"
                        textStyle: "Default"
                        Layout.preferredWidth: storeDialog.defaultButtonWidth
                        visible: storeDialog.isSet(storeDialog.selectedOffer) && storeDialog.isSet(storeDialog.balance)
                                 && storeDialog.selectedOffer.canBeBought
                                 && storeDialog.selectedOffer.price > storeDialog.balance.totalBalance
                        onClicked: {
                            if (storeDialog.isSet(storeDialog.controller)) {
                                storeDialog.controller.openGetCoinsUrl()
                            }
                        }
                    }
                    VelmoButton {
                        id: buyButton
                        objectName: "buyButton"
                        text: qsTrId("store_buy_now")
                        color: "green"
                        textStyle: "Default"
                        Layout.preferredWidth: storeDialog.defaultButtonWidth
                        visible: storeDialog.isSet(storeDialog.selectedOffer) && storeDialog.isSet(storeDialog.balance)
                                 && storeDialog.selectedOffer.canBeBought
                                 && storeDialog.selectedOffer.price <= storeDialog.balance.totalBalance
                        onClicked: {
                            if (storeDialog.isSet(storeDialog.controller) && storeDialog.isSet(storeDialog.selectedOffer)) {
                                storeDialog.controller.buyOffer(storeDialog.selectedOffer.offerID)
                            }
                        }
                    }
                }

                StoreTransactionHistory {
                    id: transactionHistoryPage
                    objectName: "transactionHistoryPage"
                    Layout.fillWidth: true
                    visible: false
                    controller: storeDialog.controller
                    transactionPage: storeDialog.transactionPage
                    defaultButtonWidth: storeDialog.defaultButtonWidth
                    tableHeight: offerListPage.tableHeight
                }
            }
        }

        ColumnLayout {
            id: bottomMenuBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            Layout.alignment: Qt.AlignBottom
            spacing: VelmoStyle.marginUnrelated

            VelmoHorizontalSeparator {
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: VelmoStyle.marginRelated

                VelmoButton {
                    objectName: "closeButton"
                    text: qsTrId("close")
                    onClicked: storeDialog.onCancelPressedFunction()
                }
            }
        }
    }

    Component {
        id: categoryRow

        VelmoText {
            id: categoryListNameText
            objectName: "categoryListNameText"
            readonly property int rowIndex: styleData.row
            anchors.fill: parent
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: storeDialog.isSet(modelData) ? modelData.name : "-"
            color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor : VelmoStyle.textFieldTextColor
            states: [
                State {
                    name: "NEW"
                    when: storeDialog.isSet(modelData) && modelData.highlightState === TOffer.STATE_NEW
                    PropertyChanges { target: categoryListNameText; color: VelmoStyle.storeColorNew }
                },
                State {
                    name: "SALE"
                    when: storeDialog.isSet(modelData) && modelData.highlightState === TOffer.STATE_SALE
                    PropertyChanges { target: categoryListNameText; color: VelmoStyle.storeColorSale }
                },
                State {
                    name: "TIMED"
                    when: storeDialog.isSet(modelData) && modelData.highlightState === TOffer.STATE_TIMED
                    PropertyChanges { target: categoryListNameText; color: VelmoStyle.storeColorTimed }
                }
            ]
        }
    }
}
