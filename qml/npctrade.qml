import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

// The NPC trade widget: buy/sell switch, the trader's goods, the amount slider with its price
// and the player's gold, the selected good and the OK button.
VelmoSidebarWidget {
    id: npcTradeWidget
    objectName: "npcTradeWidget"

    caption: qsTrId("npc_trade_caption")
    picSource: "/images/skin/classic/icon-trade.png"
    // Its smallest height still trades: the buy/sell switch, one whole row of goods and, below
    // it, the sign that more lies below; the amount, the gold and OK scroll into view.
    minHeight: VelmoStyle.widgetMinimizedHeight + tradeColumn.anchors.topMargin + buySellRow.implicitHeight
               + tradeColumn.spacing + itemsTableView.Layout.minimumHeight + moreBelowSign.implicitHeight
    // Its first height shows all of it, the Gold line and OK included.
    initialHeight: Math.max(230, wholeHeight)
    // Its close ends the trade, which the player can only have again from the trader.
    closableToMakeRoom: false
    closesSilently: false

    property var traderListModel: hasController() ? widgetController.traderInventory : null
    property int traderListIndex: hasController() ? widgetController.selectedGoodIndex : -1
    property int preselectedAmount: hasController() ? widgetController.amountPreselected : 1
    property bool selectionUpdateTriggeredFromController: false
    property string selectedGoodName: ""
    property int goodRowHeight: 35
    /// The list's scroll position while the controller's refresh has published only the empty
    /// list; NaN otherwise.
    property real scrollPositionOverRefresh: NaN
    /// The trade mode whose goods the list shows; -1 before the first goods.
    property int listedMode: -1
    /// What a fine wheel (a touchpad) turned over the goods since the goods last moved a row.
    property real goodsWheelPixels: 0
    /// The content's height with everything in sight and one row of goods.
    readonly property int wholeContentHeight: tradeColumn.anchors.topMargin + buySellRow.implicitHeight
                                              + itemsTableView.Layout.minimumHeight + amountRow.implicitHeight
                                              + 2 * tradeColumn.spacing + tradeColumn.anchors.bottomMargin
    // Its smallest height at which nothing needs scrolling: the room above it goes first.
    wholeHeight: wholeContentHeight + VelmoStyle.widgetMinimizedHeight
    /// Part of the trade lies below what the widget shows.
    readonly property bool moreBelow: moreBelowSign.moreBelow

    function hasController() {
        return widgetController !== null && widgetController !== undefined
    }

    function updatePriceText() {
        if (hasController()) {
            priceText.text = widgetController.buyOrSellPrice(amountSlider.value)
        }
    }

    // The buttons follow the trade's mode, so a new trader offer (buying) never leaves selling checked.
    function showTradeMode() {
        if (hasController()) {
            buyButton.checked = widgetController.tradeMode === 0
            sellButton.checked = widgetController.tradeMode !== 0
        }
    }

    /// The place nearest to Y where the goods list may rest: the top of a row, or the list's end.
    /// Squeezed to one row, the list then shows a whole good, never the halves of two.
    function goodsRestingPlace(y) {
        var list = itemsTableView.__listView
        var end = list.originY + Math.max(list.contentHeight - list.height, 0)
        var place = Math.max(list.originY, Math.min(y, end))
        var rowAbove = list.originY + Math.floor((place - list.originY) / goodRowHeight) * goodRowHeight
        var rowBelow = Math.min(rowAbove + goodRowHeight, end)
        return place - rowAbove <= rowBelow - place ? rowAbove : rowBelow
    }

    /// Moves the goods list to its nearest resting place, wherever it was put: by the scroll
    /// bar, to its end, by a refresh, or by a change of the widget's height.
    function restGoodsOnARow() {
        var list = itemsTableView.__listView
        var place = goodsRestingPlace(list.contentY)
        if (place !== list.contentY) {
            list.contentY = place
        }
    }

    function newTradeItemSelected(ModelItem, ModelIndex) {
        if (ModelItem) {
            selectedItem.slotAppearanceInstanceSpriteInfo = Qt.binding(function() { return ModelItem.displaySprite })
            var maximum = ModelItem.maximumTradeAmount
            amountSlider.value = buyButton.checked ? Math.min(preselectedAmount, maximum) : maximum
            amountSlider.minimumValue = Math.min(1, maximum)
            amountSlider.maximumValue = maximum
            if (selectionUpdateTriggeredFromController) {
                itemsTableView.selection.clear()
                itemsTableView.selection.select(ModelIndex, ModelIndex)
            }
            selectedGoodName = ModelItem.name
        } else {
            selectedItem.slotAppearanceInstanceSpriteInfo = null
            amountSlider.minimumValue = 0
            amountSlider.maximumValue = 0
            amountSlider.value = 0
            if (selectionUpdateTriggeredFromController) {
                itemsTableView.selection.clear()
            }
            selectedGoodName = ""
        }
        if (selectionUpdateTriggeredFromController) {
            updatePriceText()
        }
    }

    onTraderListModelChanged: {
        selectionUpdateTriggeredFromController = true
        // A refresh publishes an empty list before the new one, and the empty list takes the
        // view to its top: the position from before the empty list is the one to keep.
        var list = itemsTableView.__listView
        var contentY = isNaN(scrollPositionOverRefresh) ? list.contentY : scrollPositionOverRefresh
        var goodsArrived = !!traderListModel && traderListModel.length > 0
        scrollPositionOverRefresh = goodsArrived ? NaN : contentY
        itemsTableView.model = traderListModel
        var mode = hasController() ? widgetController.tradeMode : 0
        if (goodsArrived && mode !== listedMode) {
            // The other mode's goods are another list: it starts at its top, whether the player
            // switched or a new trader offer switched back to buying.
            listedMode = mode
            list.positionViewAtBeginning()
        } else {
            list.contentY = contentY
        }
        if (traderListIndex > -1 && traderListModel) {
            newTradeItemSelected(traderListModel[traderListIndex], traderListIndex)
        } else {
            newTradeItemSelected(null, traderListIndex)
        }
        selectionUpdateTriggeredFromController = false
    }
    onWidgetControllerChanged: showTradeMode()

    Connections {
        target: npcTradeWidget.hasController() ? npcTradeWidget.widgetController : null
        ignoreUnknownSignals: true
        function onTradeModeChanged() { npcTradeWidget.showTradeMode() }
    }
    // Later, once: the list and its scroll bar finish the move that put it there.
    Connections {
        target: itemsTableView.__listView
        function onContentYChanged() { Qt.callLater(npcTradeWidget.restGoodsOnARow) }
        function onHeightChanged() { Qt.callLater(npcTradeWidget.restGoodsOnARow) }
        function onContentHeightChanged() { Qt.callLater(npcTradeWidget.restGoodsOnARow) }
    }

    // A widget given less than the whole trade needs keeps one whole row of goods in sight: the
    // parts below the list scroll into view (wheel or drag) instead of squeezing the list to a
    // strip. No scroll bar: it would take the width the amount and OK row needs; the sign over
    // the bottom edge shows that there is more.
    Flickable {
        id: tradeScroller
        objectName: "tradeScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: tradeContent.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: tradeContent
            width: tradeScroller.width
            height: Math.max(tradeScroller.height, npcTradeWidget.wholeContentHeight)

            ColumnLayout {
                id: tradeColumn
                anchors.fill: parent
                anchors.topMargin: VelmoStyle.marginRelated
                anchors.bottomMargin: VelmoStyle.marginRelated

                RowLayout {
                    id: buySellRow
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: VelmoStyle.marginRelated

                    ExclusiveGroup { id: buySellGroup }
                    VelmoButton {
                        id: buyButton
                        objectName: "buyButton"
                        text: qsTrId("npc_trade_buy")
                        tooltipText: qsTrId("npc_trade_buy_tooltip")
                        tooltipTextChecked: qsTrId("npc_trade_buy_checked_tooltip")
                        checkable: true
                        checked: true
                        exclusiveGroup: buySellGroup
                        onClicked: {
                            if (npcTradeWidget.hasController()) {
                                itemsTableView.__listView.positionViewAtBeginning()
                                npcTradeWidget.widgetController.switchToBuyItems()
                            }
                        }
                    }
                    VelmoButton {
                        id: sellButton
                        objectName: "sellButton"
                        text: qsTrId("npc_trade_sell")
                        tooltipText: qsTrId("npc_trade_sell_tooltip")
                        tooltipTextChecked: qsTrId("npc_trade_sell_checked_tooltip")
                        checkable: true
                        checked: false
                        exclusiveGroup: buySellGroup
                        onClicked: {
                            if (npcTradeWidget.hasController()) {
                                itemsTableView.__listView.positionViewAtBeginning()
                                npcTradeWidget.widgetController.switchToSellItems()
                            }
                        }
                    }
                }

                VelmoTableView {
                    id: itemsTableView
                    objectName: "itemsTableView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // One whole row inside the frame.
                    Layout.minimumHeight: goodRowHeight + 2

                    rowDelegate: Rectangle {
                        height: goodRowHeight
                        color: styleData.selected ? VelmoStyle.tableViewSelectionColor : VelmoStyle.tableViewBackgroundColor
                    }

                    TableViewColumn {
                        role: "displayText"
                        delegate: RowLayout {
                            property var good: (typeof modelData !== "undefined") ? modelData : null
                            spacing: VelmoStyle.marginNarrow
                            ContainerSlot {
                                Layout.leftMargin: VelmoStyle.marginNarrow
                                mouseAreaEnabled: false
                                slotAppearanceInstanceSpriteInfo: parent.good ? parent.good.displaySprite : null
                            }
                            ColumnLayout {
                                spacing: 0
                                Layout.preferredWidth: 113
                                Layout.maximumWidth: 113
                                VelmoText {
                                    id: goodName
                                    objectName: "goodName"
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: parent.parent.good ? parent.parent.good.name : ""
                                    color: VelmoStyle.textColors[parent.parent.good && parent.parent.good.canBeTraded ? styleType : "Disabled"]
                                }
                                VelmoText {
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: parent.parent.good ? parent.parent.good.priceAndWeight : ""
                                    color: VelmoStyle.textColors[parent.parent.good && parent.parent.good.canBeTraded ? styleType : "Disabled"]
                                }
                            }
                        }
                    }

                    selection.onSelectionChanged: {
                        if (!npcTradeWidget.selectionUpdateTriggeredFromController) {
                            itemsTableView.selection.forEach(function(row) {
                                if (npcTradeWidget.hasController()) {
                                    npcTradeWidget.widgetController.traderGoodsSelected(row)
                                }
                                npcTradeWidget.newTradeItemSelected(itemsTableView.model ? itemsTableView.model[row] : null, row)
                            })
                            if (itemsTableView.selection.count === 0) {
                                npcTradeWidget.newTradeItemSelected(null, -1)
                                if (npcTradeWidget.hasController()) {
                                    npcTradeWidget.widgetController.traderGoodsSelected(-1)
                                }
                            }
                        }
                        npcTradeWidget.updatePriceText()
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: {
                            if (npcTradeWidget.hasController()) {
                                npcTradeWidget.widgetController.contextMenuRequested(itemsTableView.rowAt(mouse.x, mouse.y))
                            }
                        }
                        // A notch of the wheel moves the goods by a row; a finer wheel adds up
                        // to one. Where the goods move no further, the wheel is left to the
                        // list's own handling, which hands it on to the trade around the list.
                        onWheel: {
                            var list = itemsTableView.__listView
                            var pixels = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * goodRowHeight
                            // A turn away from the player (up) brings the goods above into sight.
                            var step = pixels > 0 ? -goodRowHeight : goodRowHeight
                            if (pixels === 0 || npcTradeWidget.goodsRestingPlace(list.contentY + step) === list.contentY) {
                                npcTradeWidget.goodsWheelPixels = 0
                                wheel.accepted = false
                                return
                            }
                            npcTradeWidget.goodsWheelPixels -= pixels
                            var rows = Math.round(npcTradeWidget.goodsWheelPixels / goodRowHeight)
                            if (rows !== 0) {
                                npcTradeWidget.goodsWheelPixels = 0
                                list.contentY = npcTradeWidget.goodsRestingPlace(list.contentY + rows * goodRowHeight)
                            }
                        }
                    }
                }

                RowLayout {
                    id: amountRow
                    Layout.alignment: Qt.AlignLeft
                    Layout.leftMargin: VelmoStyle.marginRelated
                    Layout.maximumWidth: tradeColumn.width - 2 * VelmoStyle.marginRelated

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 3
                        VelmoSlider {
                            id: amountSlider
                            objectName: "amountSlider"
                            Layout.fillWidth: true
                            minimumValue: 0
                            maximumValue: 0
                            stepSize: 1
                            value: 0
                            onValueChanged: {
                                if (npcTradeWidget.hasController() && value > 0) {
                                    priceText.text = npcTradeWidget.widgetController.buyOrSellPrice(value)
                                    npcTradeWidget.widgetController.setAmountPreselected(value)
                                }
                            }
                        }
                        RowLayout {
                            VelmoText { text: qsTrId("npc_trade_amount") }
                            VelmoText {
                                objectName: "amountText"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignRight
                                text: amountSlider.value
                            }
                        }
                        RowLayout {
                            spacing: VelmoStyle.marginNarrow
                            VelmoText { text: qsTrId("npc_trade_price") }
                            VelmoText {
                                id: priceText
                                objectName: "priceText"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignRight
                                text: "0"
                            }
                        }
                        RowLayout {
                            spacing: VelmoStyle.marginNarrow
                            VelmoText { text: qsTrId("npc_trade_money") }
                            VelmoText {
                                objectName: "goldText"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignRight
                                elide: Text.ElideRight
                                text: npcTradeWidget.hasController() ? npcTradeWidget.widgetController.totalBalance : qsTrId("dummy_unknown")
                                Tooltip {
                                    anchors.fill: parent
                                    text: qsTrId("gold_balance_tooltip")
                                        .arg(npcTradeWidget.hasController() ? npcTradeWidget.widgetController.inventoryBalance : qsTrId("dummy_unknown"))
                                        .arg(npcTradeWidget.hasController() ? npcTradeWidget.widgetController.bankBalance : qsTrId("dummy_unknown"))
                                }
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        ContainerSlot {
                            id: selectedItem
                            objectName: "selectedItem"
                            Layout.alignment: Qt.AlignRight
                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                onClicked: {
                                    if (!npcTradeWidget.hasController()) {
                                        return
                                    }
                                    if (mouse.button & Qt.LeftButton) {
                                        npcTradeWidget.widgetController.lookSelectedGoods()
                                    } else {
                                        npcTradeWidget.widgetController.contextMenuRequested(
                                            itemsTableView.selection.contains(itemsTableView.currentRow) ? itemsTableView.currentRow : -1)
                                    }
                                }
                            }
                        }
                        VelmoButton {
                            id: okButton
                            objectName: "okButton"
                            text: qsTrId("ok")
                            tooltipText: amountSlider.value === 0
                                         ? (buyButton.checked ? qsTrId("npc_trade_select_goods_to_buy_tooltip") : qsTrId("npc_trade_select_goods_to_sell_tooltip"))
                                         // The bubble reads markup: the good's name from the server goes in escaped.
                                         : HtmlText.markedRich((buyButton.checked ? qsTrId("npc_trade_ok_buy_tooltip") : qsTrId("npc_trade_ok_sell_tooltip"))
                                           .arg(amountSlider.value).arg(HtmlText.escape(npcTradeWidget.selectedGoodName)).arg(priceText.text))
                            onClicked: {
                                if (npcTradeWidget.hasController() && amountSlider.value > 0) {
                                    npcTradeWidget.widgetController.buyOrSellSelectedGoods(amountSlider.value)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    VelmoMoreBelowSign {
        id: moreBelowSign
        view: tradeScroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("npc_trade_lenshelp_caption")
        content: qsTrId("npc_trade_lenshelp")
        triggerRect: mapFromItem(npcTradeWidget.widgetRoot, 0, 0, npcTradeWidget.widgetRoot.width, npcTradeWidget.widgetRoot.height)
    }
}
