import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText
import "qrc:/qml"

// The prey slots in the sidebar: a row per unlocked slot with its monster, bonus, name and time
// left; a click anywhere on the list asks for the prey dialog.
VelmoSidebarWidget {
    id: preySidebarWidget

    function hoverText(entry) {
        if (entry === null || entry === undefined) {
            return ""
        }
        if (entry.isActive) {
            // The name comes from the server; the other values are the client's own.
            return qsTrId("prey_hover_prey_view_active").arg(HtmlText.escape(entry.monsterName)).arg(entry.timeLeft)
                                                         .arg(entry.bonusGradeText).arg(entry.bonusTypeText)
                   + "<br>" + entry.preyDescription + "<br><br>" + qsTrId("prey_widget_tooltip_click_widget")
        }
        return qsTrId("prey_widget_tooltip_inactive")
    }

    readonly property int rowHeight: 22
    readonly property int slotCount: 3

    caption: qsTrId("prey_caption")
    picSource: "/images/skin/classic/icon-prey-widget.png"
    // Until the player gives it a height of his own: room for every slot and the footer, which
    // the frame bounds by the rows there are (maxContentHeight).
    initialContentHeight: slotCount * rowHeight + VelmoStyle.marginRelated
    minContentHeight: VelmoStyle.widgeWithScrollbarMinContentHeight
    maxContentHeight: Math.max(preyList.contentHeight, VelmoStyle.widgeWithScrollbarMinContentHeight)

    VelmoScrollView {
        anchors.fill: parent

        ListView {
            id: preyList
            objectName: "preyList"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            rebound: Transition {}
            model: preySidebarWidget.widgetController ? preySidebarWidget.widgetController.preyList : null

            delegate: Item {
                id: preyRow
                objectName: "preyRow"
                readonly property bool hasEntry: modelData !== null && modelData !== undefined
                // Read from the slot, not from "visible": that one also turns false while the game
                // screen is hidden, and the list would lose its rows' height, and the widget its
                // own, whenever a session ends.
                readonly property bool unlocked: hasEntry ? !modelData.isLocked : false

                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                anchors.rightMargin: 7
                visible: unlocked
                height: unlocked ? preySidebarWidget.rowHeight : 0

                RowLayout {
                    anchors.fill: parent
                    spacing: VelmoStyle.marginNarrow

                    Item {
                        Layout.fillHeight: true
                        Layout.preferredWidth: height

                        AppearanceInstanceSpriteViewer {
                            id: preyMonsterDisplay
                            objectName: "preyMonsterDisplay"
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            appearanceInstanceSpriteInfo: preyRow.hasEntry ? modelData.monsterIcon : null
                            visible: preyRow.hasEntry ? modelData.isActive : false
                        }
                        Image {
                            objectName: "noPreyPicture"
                            anchors.centerIn: parent
                            source: "/images/prey-noprey-small.png"
                            visible: !preyMonsterDisplay.visible
                        }
                    }
                    Image {
                        id: bonusIcon
                        objectName: "bonusIcon"
                        source: preyRow.hasEntry ? modelData.bonusIconSmall : "/images/prey-bonus-none-small.png"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: VelmoStyle.marginNarrow

                        VelmoText {
                            objectName: "preyName"
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            // The monster's name comes from the server.
                            textFormat: Text.PlainText
                            text: preyRow.hasEntry && modelData.isActive ? modelData.monsterName : qsTrId("prey_inactive")
                        }
                        SlimProgressbar {
                            objectName: "timeLeftBar"
                            height: VelmoStyle.slimProgressBarHeight
                            Layout.fillWidth: true
                            progressbarPercent: preyRow.hasEntry && modelData.isActive ? modelData.timeLeftProgress : 0
                            progressbarColor: VelmoStyle.preyProgressBarColor
                            progressbarBackgroundColor: "transparent"
                        }
                    }
                }
                Tooltip {
                    objectName: "preyRowTooltip"
                    anchors.fill: parent
                    text: preySidebarWidget.hoverText(modelData)
                }
            }
            footer: Item {
                height: VelmoStyle.marginRelated
            }

            // Beneath the rows, whose tooltips let presses through: a click anywhere opens the dialog.
            MouseArea {
                objectName: "openPreyDialogArea"
                anchors.fill: parent
                onClicked: {
                    if (preySidebarWidget.widgetController) {
                        preySidebarWidget.widgetController.requestOpenPreyDialog()
                    }
                }
            }
        }
    }
    Lenshelp {
        id: lenshelp
        anchors.fill: parent
        triggerRect: lenshelp.mapFromItem(preySidebarWidget.widgetRoot, 0, 0, preySidebarWidget.widgetRoot.width,
                                          preySidebarWidget.widgetRoot.height)
        caption: qsTrId("preywidget_lenshelp_caption")
        content: qsTrId("preywidget_lenshelp")
    }
}
