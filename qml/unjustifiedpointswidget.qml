import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The character's standing in player killing: open PvP situations, the current skull with the
// days it still lasts, and for the last day, week and month the points towards the next skull.
VelmoSidebarWidget {
    id: unjustifiedPointsWidget

    caption: qsTrId("unjustified_caption")
    picSource: "/images/skin/classic/icon-unjustified-points-widget.png"
    minContentHeight: 55
    maxContentHeight: 55

    // One period: its bar, coloured by the kills left, and the skull those kills give.
    component PeriodRow: Tooltip {
        id: periodRow
        property real progress: 0
        property int killsToNextSkull: 3
        property string nextSkullSource: ""
        implicitWidth: dataRow.implicitWidth
        implicitHeight: dataRow.implicitHeight

        RowLayout {
            id: dataRow
            spacing: VelmoStyle.skullBarSpacing
            VelmoUnjustifiedPointsProgressBar {
                objectName: "progressBar"
                fillPercentage: periodRow.progress
                killsToNextSkull: periodRow.killsToNextSkull
            }
            VelmoUnjustifiedPointsSkull {
                objectName: "nextSkull"
                skullImageSource: periodRow.nextSkullSource
            }
        }
    }

    RowLayout {
        anchors { left: parent.left; top: parent.top; right: parent.right; margins: 3 }
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.skullBarSpacing

            VelmoText {
                objectName: "openPvpSituationsText"
                Layout.fillWidth: true
                text: qsTrId("open_pvp_situations").arg(unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.openPvpSituationCount : 0)
                Tooltip {
                    anchors.fill: parent
                    text: qsTrId("open_pvp_situations_tooltip")
                }
            }
            VelmoUnjustifiedPointsSkull {
                id: currentSkull
                objectName: "currentSkull"
                Layout.alignment: Qt.AlignHCenter
                skullImageSource: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.currentSkullSource : ""
                Tooltip {
                    objectName: "currentSkullTooltip"
                    anchors.fill: parent
                    text: currentSkull.skullImageSource == "" ? qsTrId("no_skull_tooltip") : qsTrId("current_skull_tooltip")
                }
            }
            VelmoText {
                id: skullDurationText
                objectName: "skullDurationText"
                property int days: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.skullDuration : 0
                opacity: days > 0 ? 1 : 0
                text: (days > 1 ? qsTrId("skull_time_left_plural") : qsTrId("skull_time_left")).arg(days)
                Tooltip {
                    objectName: "skullDurationTooltip"
                    anchors.fill: parent
                    text: qsTrId("skull_time_left_tooltip")
                    enabled: skullDurationText.days > 0
                }
            }
        }

        ColumnLayout {
            spacing: VelmoStyle.skullBarSpacing

            PeriodRow {
                id: dayTooltip
                objectName: "dayTooltip"
                killsToNextSkull: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.fullKillsToNextSkullDay : 3
                progress: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.progressDay : 0
                nextSkullSource: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.nextSkullSource : "image://creaturestateflags-playerkiller/3"
                text: (killsToNextSkull === 1 ? qsTrId("unjustified_point_24h_tooltip") : qsTrId("unjustified_point_24h_tooltip_plural")).arg(killsToNextSkull)
            }
            PeriodRow {
                id: weekTooltip
                objectName: "weekTooltip"
                killsToNextSkull: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.fullKillsToNextSkullWeek : 3
                progress: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.progressWeek : 0
                nextSkullSource: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.nextSkullSource : "image://creaturestateflags-playerkiller/3"
                text: (killsToNextSkull === 1 ? qsTrId("unjustified_point_7days_tooltip") : qsTrId("unjustified_point_7days_tooltip_plural")).arg(killsToNextSkull)
            }
            PeriodRow {
                id: monthTooltip
                objectName: "monthTooltip"
                killsToNextSkull: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.fullKillsToNextSkullMonth : 3
                progress: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.progressMonth : 0
                nextSkullSource: unjustifiedPointsWidget.widgetController ? unjustifiedPointsWidget.widgetController.nextSkullSource : "image://creaturestateflags-playerkiller/3"
                text: (killsToNextSkull === 1 ? qsTrId("unjustified_point_30days_tooltip") : qsTrId("unjustified_point_30days_tooltip_plural")).arg(killsToNextSkull)
            }
        }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("unjustified_lenshelp_caption")
        content: qsTrId("unjustified_lenshelp")
        triggerRect: {
            var topLeft = mapFromItem(unjustifiedPointsWidget.widgetRoot, 0, 0)
            return Qt.rect(topLeft.x, topLeft.y, unjustifiedPointsWidget.widgetRoot.width, unjustifiedPointsWidget.widgetRoot.height)
        }
    }
}
