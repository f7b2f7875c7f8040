import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.3
import QtQuick.Layouts 1.1
import QtGraphicalEffects 1.0
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The strip under the map: one icon per spell group, a separator, then one icon per spell whose
// own cooldown runs. Under every icon a thin bar shrinks from the remaining share of the cooldown
// to nothing in real time. The cooldown bar controller replaces either list whole when any
// cooldown starts, ends or changes; the repeaters then make all icons of that list anew.
Item {
    id: cooldownBar

    /// Four entries, spell groups 1 to 4; null until the controller writes them.
    property var spellGroupCooldowns: null
    /// One entry per spell with a running cooldown.
    property var spellCooldowns: null

    /// The share of the cooldown still to run, within [0, 1]: a total of 0 or an entry that
    /// reports more time left than in all gives a bar that stays within its frame.
    function remainingFraction(remaining, total) {
        if (!(total > 0) || !(remaining > 0)) {
            return 0
        }
        return Math.min(1, remaining / total)
    }

    implicitWidth: rowLayout.width + 2 * VelmoStyle.marginCooldownBar
    implicitHeight: rowLayout.height + 2 * VelmoStyle.marginCooldownBar

    Component {
        id: iconWithProgressBarShadedWhenOnCooldown

        BorderImage {
            id: spellIconBorder
            objectName: "cooldownIcon"

            readonly property string tooltip: modelData.tooltip

            source: "/images/skin/classic/button-textured-up.png"
            border { left: 1; top: 1; right: 1; bottom: 1 }
            horizontalTileMode: BorderImage.Repeat
            verticalTileMode: BorderImage.Repeat
            Layout.preferredWidth: spellIcon.width + 2
            Layout.preferredHeight: spellIcon.height + 2 + 2

            Image {
                id: spellIcon
                anchors.left: spellIconBorder.left
                anchors.top: spellIconBorder.top
                anchors.margins: 1
                source: modelData.sourceURL
            }
            // An idle icon is darkened; a running cooldown shows at full brightness.
            Rectangle {
                objectName: "idleShade"
                anchors.fill: spellIcon
                color: "black"
                opacity: VelmoStyle.opacityOfCooldownBarIconOverlay
                visible: modelData.remainingDurationMilliseconds === 0
            }
            Rectangle {
                id: cooldownBarBackground
                anchors.top: spellIcon.bottom
                anchors.left: spellIconBorder.left
                anchors.right: spellIconBorder.right
                anchors.bottom: spellIconBorder.bottom
                anchors.margins: 1
                anchors.topMargin: 0
                color: "black"

                Rectangle {
                    objectName: "cooldownProgress"

                    // The share runs down, not the width: the row lays the icon out after the
                    // delegate was made, and a width taken then would belong to another frame.
                    property real shareLeft: 0

                    anchors.left: cooldownBarBackground.left
                    anchors.top: cooldownBarBackground.top
                    anchors.bottom: cooldownBarBackground.bottom
                    width: cooldownBarBackground.width * shareLeft
                    color: "white"

                    NumberAnimation on shareLeft {
                        from: cooldownBar.remainingFraction(modelData.remainingDurationMilliseconds,
                                                            modelData.totalDurationMilliseconds)
                        to: 0
                        duration: Math.max(0, modelData.remainingDurationMilliseconds)
                    }
                }
            }
            Tooltip {
                anchors.fill: spellIconBorder
                text: modelData.tooltip
            }
        }
    }

    RowLayout {
        id: rowLayout
        anchors.left: cooldownBar.left
        anchors.verticalCenter: cooldownBar.verticalCenter
        anchors.margins: VelmoStyle.marginCooldownBar
        Layout.fillWidth: true
        spacing: VelmoStyle.marginCooldownBar

        RowLayout {
            spacing: VelmoStyle.marginCooldownBar
            Repeater {
                id: spellGroupCooldownsRepeater
                objectName: "spellGroupCooldownsRepeater"
                model: cooldownBar.spellGroupCooldowns
                delegate: iconWithProgressBarShadedWhenOnCooldown
            }
        }
        BorderImage {
            objectName: "cooldownSeparator"
            source: "/images/skin/classic/button-textured-up.png"
            border { left: 1; top: 1; right: 1; bottom: 1 }
            Layout.preferredWidth: 2
            Layout.preferredHeight: rowLayout.height
        }
        RowLayout {
            spacing: VelmoStyle.marginCooldownBar
            Repeater {
                id: spellCooldownsRepeater
                objectName: "spellCooldownsRepeater"
                model: cooldownBar.spellCooldowns
                delegate: iconWithProgressBarShadedWhenOnCooldown
            }
        }
    }

    Lenshelp {
        anchors.fill: cooldownBar
        caption: qsTrId("spellcooldown_lenshelp_caption")
        content: qsTrId("spellcooldown_lenshelp")
    }
}
