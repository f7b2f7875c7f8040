import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The player trade widget: both names above the own and the partner's offer, two slots wide
// each and scrolling together, then accept (or the waiting text) and reject.
VelmoSidebarWidget {
    id: playerTradeWidget
    objectName: "playerTradeWidget"

    caption: qsTrId("player_trade_caption")
    picSource: "/images/skin/classic/icon-trade.png"
    // Its smallest height still trades: the names, one whole row of offers and, below it, the
    // sign that more lies below; the buttons scroll into view.
    minHeight: VelmoStyle.widgetMinimizedHeight + offersTopHeight + containerSlotOuterSize + moreBelowSign.implicitHeight
    // Its first height shows the buttons.
    initialHeight: Math.max(100, wholeHeight)
    // Until both offers are whole in sight, always with room for one row.
    maxContentHeight: offersTopHeight + Math.max(containerSlotOuterSize, tradableGoodsOuterParent.contentHeight) + offersBottomHeight
    // Closing it rejects the trade, which only the player may do.
    closableToMakeRoom: false
    closesSilently: false

    property int containerSlotOuterSize: 37
    property bool tradeActive: hasController() ? widgetController.counterOffer.length > 0 : false
    /// The content's heights above and below the offers.
    readonly property int offersTopHeight: namesRow.implicitHeight + upperSeparator.implicitHeight
    readonly property int offersBottomHeight: lowerSeparator.implicitHeight + buttonsRow.implicitHeight
                                              + 2 * VelmoStyle.playerTradeBorderMargin
    // Its smallest height at which nothing needs scrolling, one row of offers and the buttons: the
    // room above it goes first.
    wholeHeight: VelmoStyle.widgetMinimizedHeight + offersTopHeight + containerSlotOuterSize + offersBottomHeight
    /// Part of the trade lies below what the widget shows.
    readonly property bool moreBelow: moreBelowSign.moreBelow

    function hasController() {
        return widgetController !== null && widgetController !== undefined
    }

    function slotClicked(OwnSide, SlotID, MouseButton) {
        if (!hasController()) {
            return
        }
        if (MouseButton === Qt.LeftButton) {
            if (OwnSide) {
                widgetController.lookOwnTradeSide(SlotID)
            } else {
                widgetController.lookCounterOfferTradeSide(SlotID)
            }
        } else if (MouseButton === Qt.RightButton) {
            if (OwnSide) {
                widgetController.showContextMenuOwnTradeSide(SlotID)
            } else {
                widgetController.showContextMenuCounterOfferTradeSide(SlotID)
            }
        }
    }

    // A widget given less than the trade needs keeps one whole row of offers in sight: the
    // buttons below scroll into view (wheel or drag) instead of squeezing the offers to a strip;
    // the sign over the bottom edge shows that they are there.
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
            height: Math.max(tradeScroller.height, playerTradeWidget.wholeHeight - VelmoStyle.widgetMinimizedHeight)

            ColumnLayout {
                id: mainLayout
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    id: namesRow
                    Layout.fillWidth: true
                    Layout.leftMargin: VelmoStyle.playerTradeBorderMargin
                    spacing: verticalSeparator.width + 2 * verticalSeparator.anchors.leftMargin
                    VelmoText {
                        id: ownName
                        objectName: "ownName"
                        styleType: "Dialog"
                        font: VelmoStyle.playerTradeSmallFont
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: playerTradeWidget.hasController() ? playerTradeWidget.widgetController.ownName : ""
                        Layout.preferredWidth: ownTradeItemsGrid.width - namesRow.Layout.leftMargin
                    }
                    VelmoText {
                        id: tradePartnerName
                        objectName: "tradePartnerName"
                        styleType: "Dialog"
                        font: VelmoStyle.playerTradeSmallFont
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: playerTradeWidget.hasController() ? playerTradeWidget.widgetController.tradePartnerName : ""
                        Layout.preferredWidth: tradePartnerItemsGrid.width
                    }
                    Item { Layout.fillWidth: true }
                }

                VelmoHorizontalSeparator {
                    id: upperSeparator
                    Layout.fillWidth: true
                }

                VelmoScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // One whole row of offers.
                    Layout.minimumHeight: playerTradeWidget.containerSlotOuterSize
                    Flickable {
                        id: tradableGoodsOuterParent
                        objectName: "tradableGoodsOuterParent"
                        anchors.fill: parent
                        interactive: false
                        contentHeight: Math.max(ownTradeItemsGrid.height, tradePartnerItemsGrid.height)

                        GridView {
                            id: ownTradeItemsGrid
                            objectName: "ownTradeItemsGrid"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            width: 2 * playerTradeWidget.containerSlotOuterSize
                            height: Math.ceil(count / 2) * playerTradeWidget.containerSlotOuterSize
                            cellWidth: playerTradeWidget.containerSlotOuterSize
                            cellHeight: playerTradeWidget.containerSlotOuterSize
                            interactive: false
                            clip: true
                            model: playerTradeWidget.hasController() ? playerTradeWidget.widgetController.ownOffer : null
                            delegate: tradeSlotDelegate
                            property bool ownSide: true
                        }

                        VelmoVerticalSeparator {
                            id: verticalSeparator
                            width: 2
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.left: ownTradeItemsGrid.right
                            anchors.leftMargin: 2
                        }

                        GridView {
                            id: tradePartnerItemsGrid
                            objectName: "tradePartnerItemsGrid"
                            anchors.top: parent.top
                            anchors.left: verticalSeparator.right
                            anchors.leftMargin: 2
                            width: 2 * playerTradeWidget.containerSlotOuterSize
                            height: Math.ceil(count / 2) * playerTradeWidget.containerSlotOuterSize
                            cellWidth: playerTradeWidget.containerSlotOuterSize
                            cellHeight: playerTradeWidget.containerSlotOuterSize
                            interactive: false
                            clip: true
                            model: playerTradeWidget.hasController() ? playerTradeWidget.widgetController.counterOffer : null
                            delegate: tradeSlotDelegate
                            property bool ownSide: false
                        }

                        Component {
                            id: tradeSlotDelegate
                            Item {
                                width: playerTradeWidget.containerSlotOuterSize
                                height: playerTradeWidget.containerSlotOuterSize
                                ContainerSlot {
                                    objectName: "tradeSlot"
                                    x: 2
                                    y: 2
                                    slotID: modelData.slotID
                                    slotAppearanceInstanceSpriteInfo: modelData.displaySprite
                                    slotText: modelData.objectCount > 1 ? modelData.objectCount : ""
                                    onClicked: playerTradeWidget.slotClicked(parent.GridView.view.ownSide, SlotID, MouseButton)
                                }
                            }
                        }
                    }
                }

                VelmoHorizontalSeparator {
                    id: lowerSeparator
                    Layout.fillWidth: true
                }

                RowLayout {
                    id: buttonsRow
                    Layout.fillWidth: true
                    Layout.margins: VelmoStyle.playerTradeBorderMargin
                    spacing: VelmoStyle.marginRelated
                    Item {
                        Layout.fillWidth: true
                        visible: acceptButton.visible
                    }
                    VelmoButton {
                        id: acceptButton
                        objectName: "acceptButton"
                        text: qsTrId("player_trade_accept")
                        tooltipText: qsTrId("player_trade_accept_tooltip")
                        visible: playerTradeWidget.tradeActive
                        onClicked: {
                            if (playerTradeWidget.hasController()) {
                                playerTradeWidget.widgetController.acceptTrade()
                            }
                            // Accepted once: the button stays away for the rest of this trade.
                            visible = false
                            statusText.text = qsTrId("player_trade_wait_for_partner")
                        }
                    }
                    VelmoText {
                        id: statusText
                        objectName: "statusText"
                        styleType: "Dialog"
                        font: VelmoStyle.playerTradeSmallFont
                        text: qsTrId("player_trade_wait_for_offer")
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        visible: !acceptButton.visible
                    }
                    VelmoButton {
                        id: rejectButton
                        objectName: "rejectButton"
                        text: playerTradeWidget.tradeActive ? qsTrId("player_trade_reject") : qsTrId("cancel")
                        tooltipText: playerTradeWidget.tradeActive ? qsTrId("player_trade_reject_tooltip") : qsTrId("player_trade_cancel_tooltip")
                        // The trade closes, and the widget below moves up.
                        clickMovesWhatIsUnderThePointer: true
                        onClicked: {
                            if (playerTradeWidget.hasController()) {
                                playerTradeWidget.widgetController.rejectTrade()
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
        caption: qsTrId("player_trade_lenshelp_caption")
        content: qsTrId("player_trade_lenshelp")
        triggerRect: mapFromItem(playerTradeWidget.widgetRoot, 0, 0, playerTradeWidget.widgetRoot.width, playerTradeWidget.widgetRoot.height)
    }
}
