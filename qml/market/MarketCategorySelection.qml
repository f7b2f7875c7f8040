import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The market's left column: a category or a name search with four filters lists the object
// types; the chosen one goes to the controller. Below: the chosen object, the search field, the
// gold and the store coins.
ColumnLayout {
    id: categorySelection

    property var controller: null
    property alias categoryModel: categoryView.model
    property var categoryItemModel: null
    property bool weaponCategorySelected: false
    property string bankGoldBalance: "0"
    property string cashGoldBalance: "0"
    property string totalGoldBalance: "0"
    property var storeCreditBalance: null
    property var itemViewIndexToSelect: -1
    property bool __ignoreItemIndexChanged: false

    function isSet(value) {
        return value !== null && value !== undefined
    }

    // Asks for the list of the selected category, or else of the search text.
    function triggerItemListUpdate() {
        if (!isSet(controller)) {
            return
        }
        var flags = [levelFilterButton.checked, vocationFilterButton.checked, oneHandFilterButton.checked,
                     twoHandFilterButton.checked]
        if (categoryView.selection.count > 0) {
            categoryView.selection.forEach(function(row) {
                controller.onMarketCategorySelected(categoryView.model[row].categoryIdentifier, flags[0], flags[1],
                                                    flags[2], flags[3])
            })
        } else {
            controller.onMarketCategorySelected(String(nameFilterText.text), flags[0], flags[1], flags[2], flags[3])
        }
    }

    spacing: VelmoStyle.marginUnrelated

    onFocusChanged: {
        if (focus) {
            nameFilterText.forceActiveFocus()
        }
    }
    onCategoryItemModelChanged: {
        __ignoreItemIndexChanged = true
        itemView.model = categoryItemModel
        __ignoreItemIndexChanged = false
    }
    onItemViewIndexToSelectChanged: itemView.currentIndex = itemViewIndexToSelect

    VelmoText {
        text: qsTrId("market_categories")
        styleType: "Dialog"
    }
    VelmoTableView {
        id: categoryView
        objectName: "categoryView"

        headerVisible: false
        Layout.preferredHeight: 60
        Layout.preferredWidth: 160
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        // The market opens, and every new category list starts, with no category selected.
        onModelChanged: selection.clear()

        TableViewColumn {
            role: "text"
        }

        Connections {
            target: categoryView.selection
            function onSelectionChanged() {
                categoryView.selection.forEach(function(row) {
                    nameFilterText.text = ""
                    categorySelection.weaponCategorySelected = categoryView.model[row].isHandWeaponCategory()
                    categorySelection.triggerItemListUpdate()
                })
            }
        }
    }
    RowLayout {
        VelmoButton {
            id: levelFilterButton
            objectName: "levelFilterButton"
            Layout.maximumWidth: 34
            checkable: true
            text: qsTrId("market_level_filter_button")
            tooltipText: qsTrId("market_level_filter_tooltip")
            onClicked: categorySelection.triggerItemListUpdate()
        }
        VelmoButton {
            id: vocationFilterButton
            objectName: "vocationFilterButton"
            Layout.maximumWidth: 34
            checkable: true
            text: qsTrId("market_vocation_filter_button")
            tooltipText: qsTrId("market_vocation_filter_tooltip")
            onClicked: categorySelection.triggerItemListUpdate()
        }
        VelmoButton {
            id: oneHandFilterButton
            objectName: "oneHandFilterButton"
            Layout.maximumWidth: 34
            checkable: true
            enabled: categorySelection.weaponCategorySelected
            text: qsTrId("market_onehand_filter_button")
            tooltipText: qsTrId("market_onehand_filter_tooltip")
            onEnabledChanged: {
                if (!enabled) {
                    checked = false
                }
            }
            onClicked: {
                twoHandFilterButton.checked = false
                categorySelection.triggerItemListUpdate()
            }
        }
        VelmoButton {
            id: twoHandFilterButton
            objectName: "twoHandFilterButton"
            Layout.maximumWidth: 34
            checkable: true
            enabled: categorySelection.weaponCategorySelected
            text: qsTrId("market_twohand_filter_button")
            tooltipText: qsTrId("market_twohand_filter_tooltip")
            onEnabledChanged: {
                if (!enabled) {
                    checked = false
                }
            }
            onClicked: {
                oneHandFilterButton.checked = false
                categorySelection.triggerItemListUpdate()
            }
        }
    }
    VelmoText {
        text: qsTrId("market_object_types")
        styleType: "Dialog"
    }
    Rectangle {
        Layout.preferredHeight: 150
        Layout.preferredWidth: 160
        color: VelmoStyle.tableViewBackgroundColor

        VelmoFrame1PixelDown {
            anchors.fill: parent
        }
        VelmoScrollView {
            anchors.fill: parent

            ListView {
                id: itemView
                objectName: "itemView"
                anchors.fill: parent
                clip: true
                interactive: false
                // Only the rows on screen are built: a new listing of hundreds of entries then costs
                // a handful of rows, not a screenful more kept in advance.
                cacheBuffer: 0

                onModelChanged: {
                    currentIndex = -1
                    selectedMarketItem.slotAppearanceInstanceSpriteInfo = null
                    selectedMarketItem.slotText = ""
                }
                onCurrentIndexChanged: {
                    if (!categorySelection.__ignoreItemIndexChanged && currentIndex > -1
                            && categorySelection.isSet(categorySelection.controller) && model
                            && currentIndex < model.length) {
                        categorySelection.controller.onMarketCategoryItemSelected(model[currentIndex].appearanceTypeID)
                    }
                }
                onCurrentItemChanged: {
                    if (currentItem) {
                        currentItem.updateSelectedMarketItem()
                    }
                }
                // The first and the last row leave the key to whoever handles it next.
                Keys.onUpPressed: {
                    var before = currentIndex
                    decrementCurrentIndex()
                    event.accepted = currentIndex !== before
                }
                Keys.onDownPressed: {
                    var before = currentIndex
                    incrementCurrentIndex()
                    event.accepted = currentIndex !== before
                }

                delegate: Rectangle {
                    id: itemRow
                    function countText() {
                        return modelData && modelData.displayItemCountInDepot ? modelData.prettyItemCountInDepot : ""
                    }
                    function updateSelectedMarketItem() {
                        selectedMarketItem.slotAppearanceInstanceSpriteInfo = Qt.binding(function() {
                            return modelData ? modelData.displaySprite : null
                        })
                        selectedMarketItem.slotText = Qt.binding(function() { return itemRow.countText() })
                    }

                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined
                    height: 36
                    color: ListView.isCurrentItem ? VelmoStyle.tableViewSelectionColor : "transparent"

                    ContainerSlot {
                        id: itemListIcon
                        objectName: "itemListIcon"
                        width: 34
                        height: 34
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.leftMargin: 1
                        anchors.topMargin: 1
                        slotAppearanceInstanceSpriteInfo: modelData ? modelData.displaySprite : null
                        slotText: itemRow.countText()
                        opacity: modelData && modelData.itemCountInDepot === 0 ? 0.5 : 1.0
                    }
                    VelmoText {
                        objectName: "itemName"
                        anchors.left: itemListIcon.right
                        anchors.leftMargin: 3
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.right: parent.right
                        styleType: "Dialog"
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: modelData ? modelData.text : ""
                        color: modelData && modelData.itemCountInDepot > 0 ? VelmoStyle.textFieldTextColor
                                                                           : VelmoStyle.textFieldDisabledTextColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            itemView.forceActiveFocus()
                            itemView.currentIndex = index
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.topMargin: VelmoStyle.marginRelated

        ContainerSlot {
            id: selectedMarketItem
            objectName: "selectedMarketItem"
        }
        ColumnLayout {
            RowLayout {
                Layout.alignment: Qt.AlignVCenter
                VelmoText {
                    text: qsTrId("market_search")
                    styleType: "Dialog"
                    verticalAlignment: Text.AlignVCenter
                    font: VelmoStyle.defaultTightFont
                }
                VelmoTextField {
                    id: nameFilterText
                    objectName: "nameFilterText"
                    maximumLength: 29
                    Layout.fillWidth: true
                    KeyNavigation.tab: nameFilterText
                    onTextChanged: {
                        if (text.length > 0) {
                            categorySelection.weaponCategorySelected = true
                            categoryView.selection.clear()
                        } else {
                            categorySelection.weaponCategorySelected = false
                        }
                        categorySelection.triggerItemListUpdate()
                    }
                }
            }
            RowLayout {
                spacing: 0
                Layout.maximumWidth: 110
                VelmoText {
                    text: qsTrId("market_gold")
                    font: VelmoStyle.defaultTightFont
                }
                VelmoText {
                    objectName: "goldText"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    font: VelmoStyle.defaultTightFont
                    text: categorySelection.totalGoldBalance
                    Tooltip {
                        anchors.fill: parent
                        text: qsTrId("gold_balance_tooltip").arg(categorySelection.cashGoldBalance)
                                                           .arg(categorySelection.bankGoldBalance)
                    }
                }
            }
            VelmoText {
                objectName: "coinsText"
                Layout.maximumWidth: 110
                elide: Text.ElideNone
                font: VelmoStyle.defaultTightFont
                text: qsTrId("market_coins").arg(
                          !categorySelection.isSet(categorySelection.storeCreditBalance) ? "-"
                          : (categorySelection.storeCreditBalance.isValid
                             ? categorySelection.storeCreditBalance.confirmedBalanceString : "-")
                            + (categorySelection.storeCreditBalance.isUpdating ? qsTrId("market_coins_updating") : ""))
            }
        }
    }
}
