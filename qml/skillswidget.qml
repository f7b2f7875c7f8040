import QtQml 2.2
import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The character sheet in a sidebar: one row per entry of the controller's list, with its value,
// an optional slim bar and a tooltip. A right click asks the controller for the widget's menu.
VelmoSidebarWidget {
    id: skillsSidebarWidget

    signal rightButtonClicked()
    signal beforeTooltipShow()
    signal openStoreWithXpBoost()

    caption: qsTrId("skills_caption")
    picSource: "/images/skin/classic/icon-skills-widget.png"
    initialContentHeight: 200
    // Never taller than the rows need.
    maxContentHeight: skillsFlickable.contentHeight

    function rowComponent(entry) {
        if (!entry) {
            return null
        }
        switch (entry.separatorType) {
        case SkillsWidgetEntryData.NONE: return textComponent
        case SkillsWidgetEntryData.CAPTION: return captionComponent
        case SkillsWidgetEntryData.SEPARATOR: return separatorComponent
        case SkillsWidgetEntryData.XP_BOOST_BUTTON: return xpButtonSeparatorComponent
        }
        // A bigger space: only the column's spacing marks the row.
        return null
    }

    function valueStyle(entry) {
        if (!entry) {
            return "Dialog"
        }
        switch (entry.valueStringColor) {
        case SkillsWidgetEntryData.MODIFIER_POSITIVE: return "ModifierPositive"
        case SkillsWidgetEntryData.MODIFIER_NEGATIVE: return "ModifierNegative"
        case SkillsWidgetEntryData.MODIFIER_ZERO: return "ModifierZero"
        }
        return "Dialog"
    }

    Component {
        id: progressBarComponent
        SlimProgressbar {
            property var modelData: null
            objectName: "skillProgressBar"
            height: VelmoStyle.slimProgressBarHeight
            width: skillsContent.width
            progressbarColor: modelData ? modelData.progressBarColor : "white"
            progressbarPercent: modelData ? modelData.progressBarValue : 0
            progressbarBackgroundColor: "transparent"
        }
    }

    Component {
        id: textComponent
        Item {
            id: textRow
            property var modelData: null
            objectName: "skillValueRow"
            width: skillsContent.width
            height: childrenRect.height
            implicitHeight: height

            ColumnLayout {
                id: skillsRowContent
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                Item {
                    Layout.preferredWidth: skillsContent.width
                    Layout.preferredHeight: lineLabel.height

                    VelmoText {
                        id: lineLabel
                        objectName: "lineLabel"
                        styleType: "Dialog"
                        text: textRow.modelData ? textRow.modelData.caption : ""
                        anchors.left: parent.left
                        anchors.right: valueString.left

                        ColorAnimation on color {
                            id: blinkAnimation
                            objectName: "blinkAnimation"
                            property bool blink: false
                            from: VelmoStyle.white2
                            to: VelmoStyle.textColors["Dialog"]
                            duration: 1500
                            loops: 5
                            running: false
                            // Going back to false lets a running blink finish.
                            onBlinkChanged: {
                                if (blink) {
                                    restart()
                                }
                            }
                        }

                        Component.onCompleted: blinkAnimation.blink = Qt.binding(function() {
                            return textRow.modelData ? textRow.modelData.changeHighlight : false
                        })
                    }
                    VelmoText {
                        id: valueString
                        objectName: "valueString"
                        anchors.right: parent.right
                        text: textRow.modelData ? textRow.modelData.valueString : ""
                        styleType: skillsSidebarWidget.valueStyle(textRow.modelData)
                    }
                }
                Loader {
                    id: progressBarLoader
                    objectName: "progressBarLoader"
                    Layout.bottomMargin: 2
                    sourceComponent: textRow.modelData && textRow.modelData.progressBarVisible ? progressBarComponent
                                                                                               : null
                    visible: sourceComponent !== null
                    onLoaded: item.modelData = Qt.binding(function() { return textRow.modelData })
                }
            }
            Tooltip {
                anchors.fill: skillsRowContent
                text: textRow.modelData ? textRow.modelData.tooltip : ""
                onBeforeTooltipShow: skillsSidebarWidget.beforeTooltipShow()
            }
        }
    }

    Component {
        id: captionComponent
        VelmoText {
            id: caption
            property var modelData: null
            objectName: "skillCaptionRow"
            styleType: "Dialog"
            width: skillsContent.width
            text: modelData ? modelData.caption : ""

            Tooltip {
                anchors.fill: parent
                text: caption.modelData ? caption.modelData.tooltip : ""
                onBeforeTooltipShow: skillsSidebarWidget.beforeTooltipShow()
            }
        }
    }

    Component {
        id: separatorComponent
        Item {
            property var modelData: null
            objectName: "skillSeparatorRow"
            width: skillsContent.width
            height: 10
            implicitHeight: height

            VelmoHorizontalSeparator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Component {
        id: xpButtonSeparatorComponent
        Item {
            id: xpButtonSeparator
            property var modelData: null
            objectName: "xpButtonSeparator"
            width: skillsContent.width
            height: storeXpBoostButton.visible ? 16 : 10
            implicitHeight: height

            VelmoHorizontalSeparator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
            VelmoIconButton {
                id: storeXpBoostButton
                objectName: "storeXpBoostButton"
                anchors.centerIn: parent
                sourceUp: "/images/button-store-storexp-up.png"
                sourceDown: "/images/button-store-storexp-down.png"
                tooltipText: qsTrId("store_xp_boost_tooltip")
                visible: xpButtonSeparator.modelData ? xpButtonSeparator.modelData.showButton : false
                onClicked: skillsSidebarWidget.openStoreWithXpBoost()
            }
        }
    }

    VelmoScrollView {
        id: skillsScrollView
        objectName: "skillsScrollView"
        anchors.fill: parent

        Flickable {
            id: skillsFlickable
            objectName: "skillsFlickable"
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            contentWidth: skillsContent.width
            contentHeight: skillsContent.height + skillsContent.y + 5

            ColumnLayout {
                id: skillsContent
                objectName: "skillsContent"
                x: 6
                y: 8
                width: skillsScrollView.viewport.width - 2 * x
                spacing: 1

                Repeater {
                    objectName: "skillsRepeater"
                    model: skillsSidebarWidget.widgetController ? skillsSidebarWidget.widgetController.skillsModel : null

                    delegate: Loader {
                        id: rowLoader
                        property var entry: modelData
                        sourceComponent: skillsSidebarWidget.rowComponent(entry)
                        onLoaded: item.modelData = Qt.binding(function() { return rowLoader.entry })
                    }
                }
            }
        }
    }

    MouseArea {
        objectName: "rightButtonArea"
        // As wide as the rows, so the scroll bar stays free.
        x: skillsScrollView.x
        y: skillsScrollView.y
        width: skillsScrollView.viewport.width
        height: skillsScrollView.height
        acceptedButtons: Qt.RightButton
        onClicked: skillsSidebarWidget.rightButtonClicked()
    }

    Lenshelp {
        id: skillsLenshelp
        anchors.fill: parent
        caption: qsTrId("skills_caption")
        content: qsTrId("skills_lensehelp")
        triggerRect: {
            var root = skillsSidebarWidget.widgetRoot
            var topLeft = root.mapToItem(skillsLenshelp, 0, 0)
            return Qt.rect(topLeft.x, topLeft.y, root.width, root.height)
        }
    }
}
