import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The in-game store: the coin balance, the categories with their offers, an offer's details and
// bundle contents, and the coin history page by page. The view keeps nothing but its selections
// and its view mode; every object it shows belongs to the controller, which also closes it.
// Names and descriptions come from the server: they stay plain text, and where rich text shows
// them (details, tooltips) they are escaped first.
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

    /// The characters of a server's text, safe inside rich text, its line breaks kept.
    function escapedForRichText(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/\n/g, "<br/>")
    }
    /// Fills %1, %2, ... in one pass, so a server's text that itself holds "%2" stays as it is.
    function withArguments(text, values) {
        return text.replace(/%([1-9])/g, function(marker, number) {
            return number <= values.length ? values[number - 1] : marker
        })
    }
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
    onSelectedCategoryChanged: {
        if (isSet(controller) && mainCategories.rowCount > 0 && controller.selectedMainCategoryIndex >= 0) {
            selectionChangedFromController = true
            selectMainCategoriesRow(controller.selectedMainCategoryIndex)
            selectionChangedFromController = false
        }
    }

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

                states: [
                    State {
                        name: "PRODUCTS"
                    },
                    State {
                        name: "PRODUCTDETAILS"
                        PropertyChanges { target: detailsButton; text: qsTrId("back"); showsBack: true }
                        PropertyChanges { target: detailsView; visible: true }
                        PropertyChanges { target: offersTable; visible: false }
                    },
                    State {
                        name: "TRANSACTIONHISTORY"
                        PropertyChanges { target: detailsView; visible: false }
                        PropertyChanges { target: offersTable; visible: false }
                        PropertyChanges { target: offerButtons; visible: false }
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
                            when: offersTable.selection.count === 0 && mainContent.state !== "TRANSACTIONHISTORY"
                            PropertyChanges { target: categoryHeader; visible: true }
                            PropertyChanges { target: offerHeader; visible: false }
                            PropertyChanges { target: transactionHistoryHeader; visible: false }
                        },
                        State {
                            name: "PRODUCT"
                            when: offersTable.selection.count > 0 && mainContent.state !== "TRANSACTIONHISTORY"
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
                            PropertyChanges { target: historyTable; visible: true }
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

                VelmoText {
                    text: qsTrId("store_coin_history_products")
                    Layout.topMargin: VelmoStyle.marginRelated
                    Layout.bottomMargin: -VelmoStyle.marginRelated
                    visible: offersTable.visible
                }
                VelmoTableView {
                    id: offersTable
                    objectName: "offersTable"
                    property bool __preventInitialSelection: false
                    property int lastViewOfferID: -1

                    Layout.fillWidth: true
                    Layout.preferredHeight: 235
                    model: storeDialog.availableOffers

                    // Only the row a table may select by itself while it takes a new model is
                    // undone; a click or key of the player in a later event selects as usual.
                    onModelChanged: {
                        __preventInitialSelection = true
                        lastViewOfferID = -1
                        Qt.callLater(function() { offersTable.__preventInitialSelection = false })
                    }
                    onClicked: {
                        if (!storeDialog.isSet(storeDialog.controller) || !storeDialog.isSet(model) || row < 0
                                || row >= model.length) {
                            return
                        }
                        var offerID = model[row].offerID
                        if (lastViewOfferID !== offerID) {
                            lastViewOfferID = offerID
                            storeDialog.controller.viewOffer(lastViewOfferID)
                        }
                    }
                    onActivated: mainContent.state = "PRODUCTDETAILS"

                    selection.onSelectionChanged: {
                        var table = offersTable
                        if (table.__preventInitialSelection && table.selection.count > 0) {
                            table.selection.clear()
                            storeDialog.selectedOffer = null
                            table.__preventInitialSelection = false
                            table.lastViewOfferID = -1
                        } else if (table.selection.count > 0 && storeDialog.isSet(table.model)
                                   && table.model.length === 0) {
                            table.selection.clear()
                            storeDialog.selectedOffer = null
                            table.lastViewOfferID = -1
                        } else {
                            table.selection.forEach(function(row) {
                                storeDialog.selectedOffer = table.model[row]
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
                                    highlightState: storeDialog.isSet(modelData) ? modelData.highlightState
                                                                                 : TOffer.STATE_NONE
                                }
                                VelmoText {
                                    objectName: "offerRowText"
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: storeDialog.isSet(modelData)
                                          ? modelData.name + " | " + modelData.priceString + modelData.saleStringShort
                                          : "-"
                                    color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor
                                         : storeDialog.isSet(modelData) && !modelData.canBeBought
                                           ? VelmoStyle.textFieldDisabledTextColor : VelmoStyle.textFieldTextColor
                                }
                            }
                            Tooltip {
                                objectName: "offerRowTooltip"
                                anchors.fill: parent
                                maxWidth: VelmoStyle.storeTooltipWidth
                                text: !storeDialog.isSet(modelData) ? "-"
                                      : modelData.canBeBought ? storeDialog.escapedForRichText(styleData.value)
                                      : storeDialog.withArguments(qsTrId("store_offer_disabled_tooltip"),
                                            [storeDialog.escapedForRichText(modelData.disabledReason),
                                             storeDialog.escapedForRichText(modelData.description)])
                            }
                        }
                    }
                }

                VelmoText {
                    text: qsTrId("store_offer_details")
                    Layout.topMargin: VelmoStyle.marginRelated
                    Layout.bottomMargin: -VelmoStyle.marginRelated
                    visible: detailsView.visible
                }
                VelmoTextArea {
                    id: detailsView
                    objectName: "detailsView"
                    readOnly: true
                    textFormat: TextEdit.RichText
                    Layout.fillWidth: true
                    Layout.preferredHeight: bundleView.visible ? 97 : offersTable.height
                    visible: false
                    text: !storeDialog.isSet(storeDialog.selectedOffer) ? ""
                          : storeDialog.selectedOffer.canBeBought
                            ? storeDialog.escapedForRichText(storeDialog.selectedOffer.description)
                            : storeDialog.withArguments(qsTrId("store_offer_disabled_description"),
                                  [storeDialog.escapedForRichText(storeDialog.selectedOffer.disabledReason),
                                   storeDialog.escapedForRichText(storeDialog.selectedOffer.description)])
                }

                VelmoText {
                    text: qsTrId("store_offer_bundle_contents")
                    Layout.bottomMargin: -VelmoStyle.marginRelated
                    visible: bundleView.visible
                }
                VelmoSunkenRectangle {
                    id: bundleView
                    objectName: "bundleView"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 110
                    visible: detailsView.visible && storeDialog.isSet(storeDialog.selectedOffer)
                             && storeDialog.selectedOffer.products.length > 0

                    VelmoScrollView {
                        anchors.fill: parent
                        anchors.topMargin: 1
                        anchors.bottomMargin: 1
                        anchors.rightMargin: 1

                        ColumnLayout {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top

                            Repeater {
                                model: storeDialog.isSet(storeDialog.selectedOffer)
                                       ? storeDialog.selectedOffer.products : null

                                Item {
                                    objectName: "bundleProduct"
                                    Layout.fillWidth: true
                                    implicitHeight: productRow.implicitHeight

                                    RowLayout {
                                        id: productRow
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        spacing: VelmoStyle.marginUnrelated

                                        DynamicallyLoadedMultiImage {
                                            Layout.preferredWidth: 64
                                            Layout.preferredHeight: 64
                                            Layout.leftMargin: VelmoStyle.marginUnrelated
                                            dynamicallyLoadedImageManager: storeDialog.dynamicallyLoadedImageManager
                                            imageIdentifiers: storeDialog.isSet(modelData) ? modelData.imageIdentifiers
                                                                                           : []
                                        }
                                        VelmoText {
                                            objectName: "bundleProductName"
                                            Layout.leftMargin: VelmoStyle.marginRelated
                                            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
                                            textFormat: Text.PlainText
                                            text: storeDialog.isSet(modelData) ? modelData.name : "-"
                                        }
                                    }
                                    Tooltip {
                                        anchors.fill: parent
                                        maxWidth: VelmoStyle.storeTooltipWidth
                                        text: storeDialog.isSet(modelData)
                                              ? storeDialog.escapedForRichText(modelData.description) : "-"
                                    }
                                }
                            }
                        }
                    }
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

                VelmoText {
                    text: qsTrId("store_history_caption")
                    Layout.topMargin: VelmoStyle.marginRelated
                    Layout.bottomMargin: -VelmoStyle.marginRelated
                    visible: historyTable.visible
                }
                VelmoTableView {
                    id: historyTable
                    objectName: "historyTable"
                    visible: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: offersTable.height
                    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
                    model: storeDialog.isSet(storeDialog.transactionPage)
                           ? storeDialog.transactionPage.transactionEntries : null

                    onModelChanged: {
                        nextPageButton.enabled = true
                        prevPageButton.enabled = true
                    }

                    TableViewColumn {
                        delegate: RowLayout {
                            objectName: "historyRow"
                            readonly property int rowIndex: styleData.row
                            anchors.fill: parent
                            spacing: VelmoStyle.marginRelated

                            VelmoText {
                                objectName: "historyDate"
                                textFormat: Text.PlainText
                                text: storeDialog.isSet(modelData) ? modelData.dateString + ":" : "-"
                                color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor
                                                          : VelmoStyle.textFieldTextColor
                            }
                            VelmoText {
                                id: transactionChange
                                objectName: "transactionChange"
                                textFormat: Text.PlainText
                                text: storeDialog.isSet(modelData) ? modelData.changeText : "-"
                                states: [
                                    State {
                                        name: "POSITIVE"
                                        when: storeDialog.isSet(modelData)
                                              && modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_POSITIVE
                                        PropertyChanges {
                                            target: transactionChange
                                            color: VelmoStyle.storeColorPositiveBalance
                                        }
                                    },
                                    State {
                                        name: "NEGATIVE"
                                        when: storeDialog.isSet(modelData)
                                              && modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_NEGATIVE
                                        PropertyChanges {
                                            target: transactionChange
                                            color: VelmoStyle.storeColorNegativeBalance
                                        }
                                    },
                                    State {
                                        name: "GIFT_REFUND"
                                        when: storeDialog.isSet(modelData)
                                              && modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_GIFT_OR_REFUND
                                        PropertyChanges {
                                            target: transactionChange
                                            color: VelmoStyle.storeColorGiftRefund
                                        }
                                    }
                                ]
                            }
                            VelmoText {
                                objectName: "historyDescription"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: storeDialog.isSet(modelData) ? modelData.description : "-"
                                color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor
                                                          : VelmoStyle.textFieldTextColor
                            }
                        }
                    }
                }

                Item {
                    objectName: "pageNavigation"
                    Layout.fillWidth: true
                    visible: historyTable.visible

                    VelmoButton {
                        id: prevPageButton
                        objectName: "prevPageButton"
                        text: qsTrId("store_history_prev_page")
                        width: 1.5 * storeDialog.defaultButtonWidth
                        anchors.left: parent.left
                        visible: storeDialog.isSet(storeDialog.transactionPage)
                                 ? storeDialog.transactionPage.canLoadPreviousPage : false
                        onClicked: {
                            if (storeDialog.isSet(storeDialog.controller)) {
                                storeDialog.controller.previousTransactionPage()
                                nextPageButton.enabled = false
                                prevPageButton.enabled = false
                            }
                        }
                    }
                    VelmoText {
                        objectName: "pageCounter"
                        anchors.left: prevPageButton.right
                        anchors.right: nextPageButton.left
                        anchors.verticalCenter: prevPageButton.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        visible: prevPageButton.visible || nextPageButton.visible
                        text: storeDialog.isSet(storeDialog.transactionPage)
                              ? qsTrId("store_tansaction_page").arg(storeDialog.transactionPage.currentPage + 1)
                                                               .arg(storeDialog.transactionPage.numberOfPages)
                              : qsTrId("store_tansaction_page").arg(1).arg(1)
                    }
                    VelmoButton {
                        id: nextPageButton
                        objectName: "nextPageButton"
                        text: qsTrId("store_history_next_page")
                        width: 1.5 * storeDialog.defaultButtonWidth
                        anchors.right: parent.right
                        anchors.rightMargin: 1
                        visible: storeDialog.isSet(storeDialog.transactionPage)
                                 ? storeDialog.transactionPage.canLoadNextPage : false
                        onClicked: {
                            if (storeDialog.isSet(storeDialog.controller)) {
                                storeDialog.controller.nextTransactionPage()
                                nextPageButton.enabled = false
                                prevPageButton.enabled = false
                            }
                        }
                    }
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
