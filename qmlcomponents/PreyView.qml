import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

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

    // The mouse is on a hover area that is enabled: its panel is shown. A MouseArea's "enabled"
    // is its own flag, not the item's effective one, and a hidden area keeps reporting the mouse
    // it had inside, so the shown state is what tells. An area that appeared under a still
    // pointer is not pointed at until the pointer moves (VelmoHoverArea).
    function pointedAt(hoverArea) {
        return hoverArea.visible && hoverArea.pointerInside
    }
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
    // The texts that name the bonus the new prey will keep as their %1 and %2.
    function switchMonsterText(text) {
        return text.arg(bonusValueText).arg(bonusTypeText)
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
                VelmoHoverArea {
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
                        objectName: "preyMonsterGridFrame"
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
                                // Every new list, and the emptied one before it, starts without a choice;
                                // an entry deleted under the pointer hears no leave.
                                onModelChanged: {
                                    preyMonsterGridSelection.currentIndex = -1
                                    preyMonsterGridSelection.delegateHovered = false
                                }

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
                                        // The bubble reads markup; the server's name goes in as its characters.
                                        text: HtmlText.plainAsRich(modelData.monsterName)
                                        delayInMs: 0
                                        onHoverEnter: preyMonsterGridSelection.delegateHovered = true
                                        onHoverLeave: preyMonsterGridSelection.delegateHovered = false
                                    }
                                }
                            }
                        }
                        VelmoHoverArea {
                            id: preyMonsterGridSelectionHoverArea
                            objectName: "preyMonsterGridSelectionHoverArea"
                            anchors.fill: parent
                            z: -1
                            hoverEnabled: true
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: VelmoStyle.marginRelated

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: VelmoStyle.marginNarrow

                            Item {
                                Layout.fillHeight: true
                                Layout.preferredWidth: VelmoStyle.preyMonsterViewSize

                                VelmoButton {
                                    id: listRerollButtonSelection
                                    objectName: "listRerollButtonSelection"
                                    anchors.fill: parent
                                    imageXOffset: -33
                                    imageSource: preyView.isInactive ? "/images/prey-list-reroll-small-reactivate.png"
                                                                     : "/images/prey-list-reroll-small.png"
                                    imageSourceDisabled: preyView.isInactive
                                                         ? "/images/prey-list-reroll-small-reactivate-disabled.png"
                                                         : "/images/prey-list-reroll-small-disabled.png"
                                    enabled: preyView.listRerollButtonEnabled
                                    onClicked: preyView.onListRerollClicked()
                                }
                                VelmoHoverArea {
                                    id: listRerollButtonSelectionHoverArea
                                    objectName: "listRerollButtonSelectionHoverArea"
                                    anchors.fill: listRerollButtonSelection
                                    z: -1
                                    hoverEnabled: true
                                    visible: !listRerollButtonSelection.enabled
                                }
                                VelmoProgressBar {
                                    objectName: "freeListRerollProgressSelection"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.verticalCenterOffset: listRerollButtonSelection.pressed ? 1 : 0
                                    anchors.rightMargin: listRerollButtonSelection.pressed ? 1 : 2
                                    width: VelmoStyle.preyMiniProgressbarWidth
                                    height: VelmoStyle.progressbarOrangeSmallHeight
                                    fillPercentage: preyView.hasModel ? preyView.preyViewModel.timeToFreeListRerollProgress : 0
                                    frameSource: "/images/1pixel-down-frame.png"
                                    backgroundSource: "/images/backdrop-dark-grey.png"
                                    fillSource: "/images/progressbar-orange-small.png"
                                    frameBorder { left: 1; top: 1; right: 1; bottom: 1 }
                                    fillOffset { left: 1; top: 1; right: 1; bottom: 1 }

                                    VelmoText {
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        horizontalAlignment: Text.AlignHCenter
                                        text: preyView.timeToFreeListReroll
                                    }
                                    // Presses go through to the button beneath the bar.
                                    VelmoHoverArea {
                                        id: freeListRerollProgressSelectionHoverArea
                                        objectName: "freeListRerollProgressSelectionHoverArea"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        propagateComposedEvents: true
                                        onClicked: mouse.accepted = false
                                        onPressed: mouse.accepted = false
                                        onReleased: mouse.accepted = false
                                    }
                                }
                            }
                            VelmoCurrencyView {
                                objectName: "listRerollPriceSelection"
                                Layout.fillWidth: true
                                price: preyView.listRerollPrice
                                discountPrice: preyView.freeListRerollAvailable ? "0" : ""
                                iconId: "GoldCoin"
                                tooLowBalance: !preyView.listRerollButtonEnabled
                            }
                        }
                        Item {
                            Layout.fillHeight: true
                            Layout.preferredWidth: VelmoStyle.preyBonusViewWidth

                            VelmoButton {
                                id: confirmSelection
                                objectName: "confirmSelection"
                                anchors.fill: parent
                                imageSource: "/images/prey-confirm-monster-selection.png"
                                imageSourceDisabled: "/images/prey-confirm-monster-selection-disabled.png"
                                enabled: preyMonsterGridSelection.currentIndex !== -1
                                onClicked: preyView.onListSelectionConfirmClicked()
                            }
                            VelmoHoverArea {
                                id: confirmSelectionHoverArea
                                objectName: "confirmSelectionHoverArea"
                                anchors.fill: confirmSelection
                                hoverEnabled: true
                                visible: !confirmSelection.enabled
                            }
                        }
                    }
                }
            }

            // The list and bonus rerolls of an inactive or active slot.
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

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: VelmoStyle.marginNarrow

                        Item {
                            Layout.preferredHeight: VelmoStyle.preyBonusViewWidth
                            Layout.preferredWidth: VelmoStyle.preyMonsterViewSize

                            VelmoButton {
                                id: listRerollButton
                                objectName: "listRerollButton"
                                anchors.fill: parent
                                imageYOffset: -9
                                imageSource: preyView.isInactive ? "/images/prey-list-reroll-reactivate.png"
                                                                 : "/images/prey-list-reroll.png"
                                imageSourceDisabled: preyView.isInactive ? "/images/prey-list-reroll-reactivate-disabled.png"
                                                                         : "/images/prey-list-reroll-disabled.png"
                                enabled: preyView.listRerollButtonEnabled
                                onClicked: preyView.onListRerollClicked()
                            }
                            VelmoHoverArea {
                                id: listRerollButtonHoverArea
                                objectName: "listRerollButtonHoverArea"
                                anchors.fill: listRerollButton
                                hoverEnabled: true
                                visible: !listRerollButton.enabled
                            }
                            VelmoProgressBar {
                                objectName: "freeListRerollProgress"
                                anchors.left: parent.left
                                anchors.bottom: parent.bottom
                                anchors.right: parent.right
                                anchors.leftMargin: listRerollButton.pressed ? 3 : 2
                                anchors.bottomMargin: listRerollButton.pressed ? 1 : 2
                                anchors.rightMargin: listRerollButton.pressed ? 1 : 2
                                height: 14
                                fillPercentage: preyView.hasModel ? preyView.preyViewModel.timeToFreeListRerollProgress : 0
                                frameSource: "/images/1pixel-down-frame.png"
                                backgroundSource: "/images/backdrop-dark-grey.png"
                                fillSource: "/images/progressbar-orange-small.png"
                                frameBorder { left: 1; top: 1; right: 1; bottom: 1 }
                                fillOffset { left: 1; top: 1; right: 1; bottom: 1 }

                                VelmoText {
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    horizontalAlignment: Text.AlignHCenter
                                    text: preyView.hasModel ? preyView.preyViewModel.timeToFreeListReroll : ""
                                }
                                // Presses go through to the button beneath the bar.
                                VelmoHoverArea {
                                    id: freeListRerollProgressHoverArea
                                    objectName: "freeListRerollProgressHoverArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    propagateComposedEvents: true
                                    onClicked: mouse.accepted = false
                                    onPressed: mouse.accepted = false
                                    onReleased: mouse.accepted = false
                                }
                            }
                        }
                        VelmoCurrencyView {
                            objectName: "listRerollPrice"
                            Layout.fillWidth: true
                            price: preyView.listRerollPrice
                            discountPrice: preyView.freeListRerollAvailable ? "0" : ""
                            iconId: "GoldCoin"
                            tooLowBalance: !preyView.listRerollButtonEnabled
                        }
                    }
                    ColumnLayout {
                        spacing: VelmoStyle.marginNarrow

                        Item {
                            Layout.preferredWidth: VelmoStyle.preyBonusViewWidth
                            Layout.preferredHeight: VelmoStyle.preyBonusViewWidth

                            VelmoButton {
                                id: bonusRerollButton
                                objectName: "bonusRerollButton"
                                anchors.fill: parent
                                imageSource: "/images/prey-bonus-reroll.png"
                                imageSourceDisabled: "/images/prey-bonus-reroll-disabled.png"
                                enabled: preyView.isActive && !preyView.bonusRerollTooExpensive
                                onClicked: preyView.onRerollPreyBonusClicked()
                            }
                            VelmoHoverArea {
                                id: bonusRerollButtonHoverArea
                                objectName: "bonusRerollButtonHoverArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                visible: !bonusRerollButton.enabled
                            }
                        }
                        VelmoCurrencyView {
                            objectName: "bonusRerollPrice"
                            Layout.fillWidth: true
                            price: "1"
                            iconId: "PreyBonusRerolls"
                            tooLowBalance: preyView.bonusRerollTooExpensive
                        }
                    }
                }
            }

            Item {
                id: unlockView
                objectName: "unlockView"
                Layout.fillWidth: true
                Layout.preferredHeight: rerollPreyView.Layout.preferredHeight
                enabled: preyView.isLocked
                visible: enabled

                ColumnLayout {
                    id: unlockLayout
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    spacing: VelmoStyle.marginRelated

                    VelmoButton {
                        id: unlockPermanentlyButton
                        objectName: "unlockPermanentlyButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.floor((unlockView.height - unlockLayout.spacing) / 2)
                        color: "blue"
                        imageSource: "/images/prey-unlock-permanently.png"
                        visible: preyView.hasModel
                                 && (preyView.preyViewModel.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                                     || preyView.preyViewModel.unlockOption === PreyRenderInfo.UNLOCK_OPTION_STORE)
                        onClicked: preyView.onUnlockPermanentlyClicked()
                    }
                    VelmoButton {
                        id: unlockTemporarilyButton
                        objectName: "unlockTemporarilyButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.floor((unlockView.height - unlockLayout.spacing) / 2)
                        color: "blue"
                        imageSource: "/images/prey-unlock-temporarily.png"
                        visible: preyView.hasModel
                                 && preyView.preyViewModel.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                        onClicked: preyView.onUnlockWithPermiumClicked()
                    }
                }
            }

            // The line of what the mouse points at; every other line takes no room.
            ColumnLayout {
                id: descriptionView
                objectName: "descriptionView"
                Layout.fillWidth: true

                VelmoText {
                    objectName: "descriptionCurrentPrey"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: preyView.pointedAt(currentPreyViewHoverArea)
                    text: preyView.isLocked ? qsTrId("prey_hover_prey_view_locked")
                        : preyView.isInactive ? qsTrId("prey_hover_prey_view_inactive")
                        : preyView.isActive ? qsTrId("prey_hover_prey_view_active")
                                              .arg(HtmlText.escape(preyView.monsterName)).arg(preyView.timeLeft)
                                              .arg(preyView.bonusGradeText).arg(preyView.bonusTypeText)
                                              + "<br>" + preyView.preyDescription
                        : ""
                }
                VelmoText {
                    objectName: "descriptionListReroll"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: (listRerollButton.enabled && listRerollButton.hovered)
                             || (listRerollButtonSelection.enabled && listRerollButtonSelection.hovered)
                    text: preyView.isInactive ? qsTrId("prey_hover_list_reroll_reactivate")
                                              : preyView.switchMonsterText(qsTrId("prey_hover_list_reroll_switch_monster"))
                }
                VelmoText {
                    objectName: "descriptionListRerollDisabled"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: preyView.pointedAt(listRerollButtonHoverArea)
                             || preyView.pointedAt(listRerollButtonSelectionHoverArea)
                    text: preyView.isInactive ? qsTrId("prey_hover_list_reroll_reactivate_too_expensive")
                        : preyView.isActive ? preyView.switchMonsterText(qsTrId("prey_hover_list_reroll_switch_monster"))
                        : ""
                }
                VelmoText {
                    objectName: "descriptionFreeListReroll"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: preyView.pointedAt(freeListRerollProgressHoverArea)
                             || preyView.pointedAt(freeListRerollProgressSelectionHoverArea)
                    text: (preyView.freeListRerollAvailable
                           ? qsTrId("prey_hover_time_free_list_reroll_available")
                           : qsTrId("prey_hover_time_free_list_reroll_wait").arg(preyView.timeToFreeListReroll))
                          + "<br>" + qsTrId("prey_hover_time_free_list_reroll_recharge")
                }
                VelmoText {
                    objectName: "descriptionBonusReroll"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: bonusRerollButton.enabled && bonusRerollButton.hovered
                    text: qsTrId("prey_hover_bonus_reroll")
                }
                VelmoText {
                    objectName: "descriptionBonusRerollDisabled"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: preyView.pointedAt(bonusRerollButtonHoverArea)
                    text: preyView.isInactive ? qsTrId("prey_hover_bonus_reroll_inactive")
                        : preyView.bonusRerollTooExpensive
                          ? qsTrId("prey_hover_bonus_reroll_get_more_in_store").arg(VelmoStyle.blue2) + "<br>"
                            + qsTrId("prey_hover_bonus_reroll_shorter")
                        : ""
                }
                VelmoText {
                    objectName: "descriptionConfirm"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: confirmSelection.enabled && confirmSelection.hovered
                    text: preyView.isInactive
                          ? qsTrId("prey_hover_confirm_reactivate").arg(HtmlText.escape(preyView.selectedPreymonsterName))
                          : qsTrId("prey_hover_confirm_switch_monster")
                            .arg(HtmlText.escape(preyView.selectedPreymonsterName))
                            .arg(preyView.bonusValueText).arg(preyView.bonusTypeText)
                }
                VelmoText {
                    objectName: "descriptionConfirmDisabled"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: preyView.pointedAt(confirmSelectionHoverArea)
                    text: qsTrId("prey_hover_confirm_disabled")
                }
                VelmoText {
                    objectName: "descriptionMonsterGrid"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: preyView.pointedAt(preyMonsterGridSelectionHoverArea)
                             || (preyMonsterGridSelection.enabled && preyMonsterGridSelection.delegateHovered)
                    text: preyView.isInactive ? qsTrId("prey_hover_monster_grid_reactivate")
                                              : preyView.switchMonsterText(qsTrId("prey_hover_monster_grid_switch_monster"))
                }
                VelmoText {
                    objectName: "descriptionUnlockPermanently"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: unlockPermanentlyButton.enabled && unlockPermanentlyButton.hovered
                    text: qsTrId("prey_hover_unlock_permanently")
                }
                VelmoText {
                    objectName: "descriptionUnlockTemporarily"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    visible: unlockTemporarilyButton.enabled && unlockTemporarilyButton.hovered
                    text: qsTrId("prey_hover_unlock_temporarily")
                }
            }
        }
    }
}
