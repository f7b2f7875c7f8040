import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The coin history, one page of transactions at a time. A page button asks the controller for
// the next or previous page; both stay off until that page arrives.
ColumnLayout {
    id: transactionHistory

    property var controller: null
    property var transactionPage: null
    property int defaultButtonWidth: 0
    /// The height of the offer list, which the history takes over.
    property real tableHeight: 0

    function isSet(value) {
        return value !== null && value !== undefined
    }

    spacing: VelmoStyle.marginUnrelated

    VelmoText {
        text: qsTrId("store_history_caption")
        Layout.topMargin: VelmoStyle.marginRelated
        Layout.bottomMargin: -VelmoStyle.marginRelated
    }
    VelmoTableView {
        id: historyTable
        objectName: "historyTable"
        Layout.fillWidth: true
        Layout.preferredHeight: transactionHistory.tableHeight
        verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        model: transactionHistory.isSet(transactionHistory.transactionPage)
               ? transactionHistory.transactionPage.transactionEntries : null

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
                    text: transactionHistory.isSet(modelData) ? modelData.dateString + ":" : "-"
                    color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor
                                              : VelmoStyle.textFieldTextColor
                }
                VelmoText {
                    id: transactionChange
                    objectName: "transactionChange"
                    textFormat: Text.PlainText
                    text: transactionHistory.isSet(modelData) ? modelData.changeText : "-"
                    states: [
                        State {
                            name: "POSITIVE"
                            when: transactionHistory.isSet(modelData)
                                  && modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_POSITIVE
                            PropertyChanges {
                                target: transactionChange
                                color: VelmoStyle.storeColorPositiveBalance
                            }
                        },
                        State {
                            name: "NEGATIVE"
                            when: transactionHistory.isSet(modelData)
                                  && modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_NEGATIVE
                            PropertyChanges {
                                target: transactionChange
                                color: VelmoStyle.storeColorNegativeBalance
                            }
                        },
                        State {
                            name: "GIFT_REFUND"
                            when: transactionHistory.isSet(modelData)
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
                    text: transactionHistory.isSet(modelData) ? modelData.description : "-"
                    color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor
                                              : VelmoStyle.textFieldTextColor
                }
            }
        }
    }

    Item {
        objectName: "pageNavigation"
        Layout.fillWidth: true

        VelmoButton {
            id: prevPageButton
            objectName: "prevPageButton"
            text: qsTrId("store_history_prev_page")
            width: 1.5 * transactionHistory.defaultButtonWidth
            anchors.left: parent.left
            visible: transactionHistory.isSet(transactionHistory.transactionPage)
                     ? transactionHistory.transactionPage.canLoadPreviousPage : false
            onClicked: {
                if (transactionHistory.isSet(transactionHistory.controller)) {
                    transactionHistory.controller.previousTransactionPage()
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
            text: transactionHistory.isSet(transactionHistory.transactionPage)
                  ? qsTrId("store_tansaction_page").arg(transactionHistory.transactionPage.currentPage + 1)
                                                   .arg(transactionHistory.transactionPage.numberOfPages)
                  : qsTrId("store_tansaction_page").arg(1).arg(1)
        }
        VelmoButton {
            id: nextPageButton
            objectName: "nextPageButton"
            text: qsTrId("store_history_next_page")
            width: 1.5 * transactionHistory.defaultButtonWidth
            anchors.right: parent.right
            anchors.rightMargin: 1
            visible: transactionHistory.isSet(transactionHistory.transactionPage)
                     ? transactionHistory.transactionPage.canLoadNextPage : false
            onClicked: {
                if (transactionHistory.isSet(transactionHistory.controller)) {
                    transactionHistory.controller.nextTransactionPage()
                    nextPageButton.enabled = false
                    prevPageButton.enabled = false
                }
            }
        }
    }
}
