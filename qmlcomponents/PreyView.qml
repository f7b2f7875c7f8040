import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One prey slot: its current prey, or the monsters offered to choose from, the rerolls or the
// ways to unlock it, and a line that explains what the mouse points at. The host binds the slot's
// render info and the prices; the view calls the render info, never the host's controller.
Item {
    id: preyView

    property bool clientSettingSmoothFiltering: false
    property var preyViewModel: null
    readonly property bool hasModel: preyViewModel !== null && preyViewModel !== undefined
    property bool isLocked: hasModel ? preyViewModel.isLocked : false
    property bool isInactive: hasModel ? preyViewModel.isInactive : false
    property bool isActive: hasModel ? preyViewModel.isActive : false
    property bool isSelecting: hasModel ? preyViewModel.isSelecting : false
    property bool freeListRerollAvailable: hasModel ? preyViewModel.hasFreeListReroll : false
    property string listRerollPrice: "1234"
    property bool listRerollTooExpensive: false
    property bool listRerollButtonEnabled: freeListRerollAvailable || !listRerollTooExpensive
    property bool bonusRerollTooExpensive: false
    property string monsterName: hasModel ? preyViewModel.monsterName : ""
    property string bonusValueText: hasModel ? preyViewModel.bonusValueText : ""
    property int bonusGrade: hasModel ? preyViewModel.bonusGrade : 0
    property int maximumBonusGrade: hasModel ? preyViewModel.maximumBonusGrade : 0
    property string bonusGradeText: hasModel ? preyViewModel.bonusGradeText : ""
    property string bonusTypeText: hasModel ? preyViewModel.bonusTypeText : ""
    property string preyDescription: hasModel ? preyViewModel.preyDescription : ""
    property string timeLeft: hasModel ? preyViewModel.timeLeft : ""
    property string timeToFreeListReroll: hasModel ? preyViewModel.timeToFreeListReroll : ""
    property string selectedPreymonsterName: ""

    function onRerollPreyBonusClicked() {
        if (hasModel) {
            preyViewModel.rerollPreyBonusClicked()
        }
    }
    function onListRerollClicked() {
        if (hasModel) {
            preyViewModel.listRerollClicked()
        }
    }
    function onListSelectionConfirmClicked() {
        if (hasModel && preyMonsterGridSelection.currentIndex > -1) {
            preyViewModel.confirmListRerollClicked(preyMonsterGridSelection.currentIndex)
        }
    }
    function onUnlockPermanentlyClicked() {
        if (hasModel) {
            preyViewModel.unlockPermanentlyClicked()
        }
    }
    function onUnlockWithPermiumClicked() {
        if (hasModel) {
            preyViewModel.unlockWithPermiumClicked()
        }
    }
    function getCaptionText() {
        var text = qsTrId("prey_locked")
        if (isInactive && !isSelecting) {
            text = qsTrId("prey_inactive")
        } else if (isActive) {
            text = monsterName
        } else if (isSelecting) {
            text = preyMonsterGridSelection.currentIndex === -1 ? qsTrId("prey_select_your_prey")
                                                                : qsTrId("prey_selected") + " " + selectedPreymonsterName
        }
        return text
    }

    implicitWidth: 213
    implicitHeight: 407
    clip: true

    VelmoFrame2PixelUpFilledWithCaption {
        id: frame
        objectName: "preyViewFrame"
        anchors.fill: parent
        caption: preyView.getCaptionText()
        captionHorizontalAlignment: preyMonsterGridSelection.currentIndex === -1 ? Text.AlignHCenter : Text.AlignLeft
        // The monster names come from the server.
        captionTextFormat: Text.PlainText

        ColumnLayout {
            id: rootLayout
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: frame.borderWidth + VelmoStyle.marginNarrow
            anchors.topMargin: frame.captionHeight + VelmoStyle.marginNarrow
            spacing: VelmoStyle.marginRelated

            // The current prey: picture, bonus with its grade, and the time left.
            Item {
                id: currentPreyView
                objectName: "currentPreyView"
                Layout.fillWidth: true
                Layout.preferredHeight: currentPreyViewLayout.height
                enabled: !preyView.isSelecting
                visible: enabled

                ColumnLayout {
                    id: currentPreyViewLayout
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    spacing: VelmoStyle.marginNarrow

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: VelmoStyle.marginRelated

                        VelmoFrame1PixelDown {
                            id: preyMonster
                            Layout.preferredWidth: VelmoStyle.preyMonsterViewSize
                            Layout.preferredHeight: VelmoStyle.preyMonsterViewSize

                            AppearanceInstanceSpriteViewer {
                                id: preyMonsterDisplay
                                objectName: "preyMonsterDisplay"
                                anchors.centerIn: parent
                                visible: preyView.isActive
                                height: VelmoStyle.preyMonsterImageSize
                                width: height
                                fixedScaleFactor: VelmoStyle.preyMonsterScaleFactor
                                smoothTextureFiltering: preyView.clientSettingSmoothFiltering
                                appearanceInstanceSpriteInfo: preyView.hasModel ? preyView.preyViewModel.monsterIcon : null
                            }
                            Image {
                                objectName: "noPreyPicture"
                                anchors.centerIn: parent
                                source: "/images/prey-noprey.png"
                                visible: !preyMonsterDisplay.visible
                            }
                        }
                        VelmoFrame1PixelDown {
                            id: preyBounus
                            Layout.preferredHeight: VelmoStyle.preyMonsterViewSize
                            Layout.preferredWidth: VelmoStyle.preyBonusViewWidth

                            ColumnLayout {
                                anchors.left: parent.left
                                anchors.top: parent.top
                                anchors.right: parent.right
                                anchors.topMargin: VelmoStyle.marginRelated + preyBounus.borderWidth
                                spacing: VelmoStyle.marginRelated - 1

                                Item {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: bonusIcon.height
                                    Image {
                                        id: bonusIcon
                                        objectName: "bonusIcon"
                                        anchors.centerIn: parent
                                        source: preyView.hasModel ? preyView.preyViewModel.bonusIcon
                                                                  : "/images/prey-bonus-none.png"
                                    }
                                }
                                RowLayout {
                                    Item { Layout.preferredWidth: VelmoStyle.marginRelated }
                                    VelmoHorizontalSeparator {
                                        id: seperator
                                        Layout.fillWidth: true
                                    }
                                    Item { Layout.preferredWidth: VelmoStyle.marginRelated }
                                }
                                GridLayout {
                                    objectName: "gradeStars"
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignHCenter
                                    // Two rows; without a model there are no stars, and a grid needs a column all the same.
                                    columns: Math.max(1, preyView.maximumBonusGrade / 2)
                                    rowSpacing: VelmoStyle.marginNarrow
                                    columnSpacing: VelmoStyle.marginNarrow

                                    Repeater {
                                        model: preyView.maximumBonusGrade
                                        Image {
                                            objectName: "gradeStar"
                                            source: index < preyView.bonusGrade ? "/images/icon-star-active.png"
                                                                                : "/images/icon-star-inactive.png"
                                        }
                                    }
                                }
                            }
                        }
                    }
                    VelmoProgressBar {
                        id: timeLeftProgressBar
                        objectName: "timeLeftProgressBar"
                        Layout.fillWidth: true
                        Layout.preferredHeight: VelmoStyle.progressbarOrangeLargeHeight
                        fillPercentage: preyView.hasModel ? preyView.preyViewModel.timeLeftProgress : 0
                        frameSource: "/images/1pixel-down-frame.png"
                        backgroundSource: "/images/backdrop-dark-grey.png"
                        fillSource: "/images/progressbar-orange-large.png"
                        frameBorder { left: 1; top: 1; right: 1; bottom: 1 }
                        fillOffset { left: 1; top: 1; right: 1; bottom: 1 }

                        VelmoText {
                            objectName: "timeLeftText"
                            anchors.centerIn: parent
                            text: preyView.timeLeft
                        }
                    }
                }
                MouseArea {
                    id: currentPreyViewHoverArea
                    anchors.fill: parent
                    z: -1
                    hoverEnabled: true
                }
            }

            // The monsters offered: takes the room of the current prey and the reroll panels.
            Item {
                objectName: "monsterSelectionView"
                Layout.fillWidth: true
                Layout.preferredHeight: currentPreyView.Layout.preferredHeight + rootLayout.spacing
                                        + rerollPreyView.Layout.preferredHeight
                enabled: preyView.isSelecting
                visible: enabled

                ColumnLayout {
                    id: listSelectionViewLayout
                    anchors.fill: parent
                    spacing: VelmoStyle.marginRelated

                    VelmoFrame1PixelDown {
                        id: gridFrame
                        Layout.fillWidth: true
                        Layout.preferredHeight: preyMonsterGridSelection.height + 2 * gridFrame.borderWidth + 2

                        GridLayout {
                            id: preyMonsterGridSelection
                            objectName: "preyMonsterGridSelection"

                            property int currentIndex: -1
                            property bool delegateHovered: false

                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.topMargin: gridFrame.borderWidth + 1
                            anchors.leftMargin: gridFrame.borderWidth + 2
                            width: 3 * VelmoStyle.preyBonusViewWidth
                            columns: 3
                            columnSpacing: 0
                            rowSpacing: 0

                            Repeater {
                                model: preyView.hasModel ? preyView.preyViewModel.listRerollData : null
                                // Every new list, and the emptied one before it, starts without a choice.
                                onModelChanged: preyMonsterGridSelection.currentIndex = -1

                                Rectangle {
                                    objectName: "preyMonsterGridEntry"
                                    readonly property bool selected: preyMonsterGridSelection.currentIndex === index
                                    Layout.preferredWidth: VelmoStyle.preyBonusViewWidth
                                    Layout.preferredHeight: VelmoStyle.preyBonusViewWidth
                                    color: selected ? VelmoStyle.comboBoxSelectionColor : "transparent"
                                    border.width: selected ? 1 : 0
                                    border.color: "black"

                                    AppearanceInstanceSpriteViewer {
                                        anchors.centerIn: parent
                                        height: VelmoStyle.preySelectionImageSize
                                        width: height
                                        fixedScaleFactor: VelmoStyle.preySelectionScaleFactor
                                        smoothTextureFiltering: preyView.clientSettingSmoothFiltering
                                        appearanceInstanceSpriteInfo: modelData.monsterIcon
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        z: -1
                                        onClicked: {
                                            preyMonsterGridSelection.currentIndex = index
                                            preyView.selectedPreymonsterName = modelData.monsterName
                                        }
                                    }
                                    Tooltip {
                                        anchors.fill: parent
                                        text: modelData.monsterName
                                        delayInMs: 0
                                        onHoverEnter: preyMonsterGridSelection.delegateHovered = true
                                        onHoverLeave: preyMonsterGridSelection.delegateHovered = false
                                    }
                                }
                            }
                        }
                    }
                    // The list reroll and confirm row of the prey dialog joins here.
                }
            }

            // The list and bonus rerolls of the prey dialog join here.
            Item {
                id: rerollPreyView
                objectName: "rerollPreyView"
                Layout.fillWidth: true
                Layout.preferredHeight: rerollPreyViewLayout.height
                enabled: !preyView.isSelecting && !preyView.isLocked
                visible: enabled

                RowLayout {
                    id: rerollPreyViewLayout
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    spacing: VelmoStyle.marginRelated
                }
            }

            // The unlock buttons of the prey dialog join here, in the room of the reroll panel.
            Item {
                id: unlockView
                objectName: "unlockView"
                Layout.fillWidth: true
                Layout.preferredHeight: rerollPreyView.Layout.preferredHeight
                enabled: preyView.isLocked
                visible: enabled
            }

            // The lines that explain what the mouse points at join here.
            ColumnLayout {
                id: descriptionView
                objectName: "descriptionView"
                Layout.fillWidth: true
            }
        }
    }
}
