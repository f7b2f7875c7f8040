import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey slots side by side, and below them the player's gold, the bonus rerolls owned with
// the way to more of them in the store, and the close button. Return does nothing here: a
// reroll is asked for by its own button only.
VelmoDialog {
    id: preyDialog

    property var controller: null
    readonly property bool hasController: controller !== null && controller !== undefined

    function closeDialog() {
        if (hasController) {
            controller.closeButtonClicked()
        }
    }

    caption: qsTrId("prey_caption")
    width: preyViewsLayout.width + 2 * VelmoStyle.dialogMarginBorder
    onReturnPressedFunction: function () {}
    onCancelPressedFunction: closeDialog
    initialFocusItem: preyDialog
    KeyNavigation.tab: preyDialog

    ColumnLayout {
        id: preyViewsLayout
        objectName: "preyViewsLayout"
        anchors.left: parent.left
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        RowLayout {
            objectName: "preyViewsRow"
            spacing: VelmoStyle.marginUnrelated

            Repeater {
                model: preyDialog.hasController ? preyDialog.controller.preyList : null

                PreyView {
                    objectName: "preyView"
                    preyViewModel: modelData
                    clientSettingSmoothFiltering: preyDialog.hasController
                                                  ? preyDialog.controller.clientSettingSmoothFiltering : false
                    listRerollPrice: preyDialog.hasController ? preyDialog.controller.listRercollPrice : "?"
                    listRerollTooExpensive: preyDialog.hasController ? preyDialog.controller.listRerollTooExpensive
                                                                     : false
                    bonusRerollTooExpensive: preyDialog.hasController ? preyDialog.controller.bonusRerollsTooExpensive
                                                                      : false
                }
            }
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginRelated

            VelmoCurrencyView {
                objectName: "goldBalance"
                balance: preyDialog.hasController ? preyDialog.controller.totalBalance : qsTrId("dummy_unknown")
                rightAligned: true
                iconId: "GoldCoin"
                tooltipText: qsTrId("gold_balance_tooltip")
                             .arg(preyDialog.hasController ? preyDialog.controller.inventoryBalance
                                                           : qsTrId("dummy_unknown"))
                             .arg(preyDialog.hasController ? preyDialog.controller.bankBalance
                                                           : qsTrId("dummy_unknown"))
            }
            RowLayout {
                spacing: VelmoStyle.marginNarrow

                VelmoCurrencyView {
                    objectName: "bonusRerollBalance"
                    Layout.preferredWidth: VelmoStyle.currencyViewWidthShort
                    rightAligned: true
                    balance: preyDialog.hasController ? preyDialog.controller.bonusRerolls : "-"
                    iconId: "PreyBonusRerolls"
                }
                VelmoButton {
                    objectName: "getMoreBonusRerollsButton"
                    Layout.preferredHeight: closeButton.height
                    Layout.preferredWidth: VelmoStyle.buttonWidthStoreSmall
                    color: "blue"
                    imageSource: "/images/icon-store-16x10.png"
                    tooltipText: qsTrId("prey_get_more_bonus_rerolls_tooltip")
                    onClicked: {
                        if (preyDialog.hasController) {
                            preyDialog.controller.getMoreBonusRerollsClicked()
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                id: closeButton
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: preyDialog.closeDialog()
            }
        }
    }
}
