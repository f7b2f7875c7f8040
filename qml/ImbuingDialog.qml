import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

// The imbuing shrine: the item with its three slots; for a free slot the choice of an
// imbuement by category and name with its materials, protection charm and price; for an
// occupied slot its remaining time and the price of clearing it. Every element explains itself
// in the help frame while the mouse rests on it.
VelmoDialog {
    id: imbueDialog

    property var controller: null
    property var imbuementSlots: controller ? controller.imbuementSlots : []
    property var currentImbuementData: controller ? controller.currentImbuementData : null
    property var existingImbuement: controller ? controller.existingImbuement : null
    property bool editingExistingImbuement: isSet(existingImbuement)
    property bool updateFromControllerInProgress: false
    property bool noImbuementAvailable: isSet(existingImbuement) ? false
                                        : (isSet(currentImbuementData)
                                           ? currentImbuementData.isDummyWhenNoImbuementAvailable : false)
    property bool clientSettingSmoothFiltering: controller ? controller.clientSettingSmoothFiltering : false

    function isSet(value) {
        return value !== null && value !== undefined
    }
    // The controller shows its own choice; the change handlers must not report it back.
    function updateImbuementComboBoxes(CategoryIndex, ImbuementIndex) {
        updateFromControllerInProgress = true
        categoriesCombobox.currentIndex = CategoryIndex
        imbuementCombobox.currentIndex = ImbuementIndex
        updateFromControllerInProgress = false
    }
    // A combo box resets its index to 0 whenever its model changes, which its change handler
    // would report as the player's choice. The models therefore change here, under the guard,
    // and keep the indexes the controller set.
    function updateComboBoxModels() {
        var categoryIndex = categoriesCombobox.currentIndex
        var imbuementIndex = imbuementCombobox.currentIndex
        updateFromControllerInProgress = true
        categoriesCombobox.model = controller ? controller.imbuementCategories : null
        imbuementCombobox.model = controller ? controller.imbuementNamesForCategory : null
        categoriesCombobox.currentIndex = categoryIndex
        imbuementCombobox.currentIndex = imbuementIndex
        updateFromControllerInProgress = false
    }
    function aboutToBeClosed() {
        categoriesCombobox.closePopup()
        imbuementCombobox.closePopup()
    }
    function imbuementSlotSelectionChanged() {
        useProtectionButton.checked = false
    }
    function showHelp(text) {
        hoverText.text = text
    }

    caption: qsTrId("imbuing_dialog_caption")
    width: 575
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() {
        if (controller) {
            controller.requestClose()
        }
    }
    initialFocusItem: imbueDialog
    KeyNavigation.tab: imbueDialog
    onControllerChanged: updateComboBoxModels()

    Connections {
        target: controller
        ignoreUnknownSignals: true
        function onImbuingQmlDataChanged() { updateComboBoxModels() }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        VelmoFrame2PixelUpFilledWithCaption {
            id: itemFrame
            caption: qsTrId("imbuing_item_information_caption")
            Layout.fillWidth: true
            Layout.preferredHeight: itemInfoAndSlotLayout.height + captionHeight + 2 * VelmoStyle.marginUnrelated

            RowLayout {
                id: itemInfoAndSlotLayout
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: itemFrame.borderWidth + VelmoStyle.marginUnrelated
                anchors.topMargin: itemFrame.captionHeight + VelmoStyle.marginUnrelated
                spacing: 2 * VelmoStyle.marginUnrelated

                AppearanceInstanceSpriteViewer {
                    objectName: "imbuedItemSprite"
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    fixedScaleFactor: VelmoStyle.imbuingImbuedItemScaleFactor
                    smoothTextureFiltering: imbueDialog.clientSettingSmoothFiltering
                    appearanceInstanceSpriteInfo: controller ? controller.imbuedItemAppearanceInstance : null
                }
                Item {
                    Layout.fillWidth: true
                    height: 1
                }
                VelmoText {
                    text: qsTrId("imbuing_select_slot")
                    verticalAlignment: Text.AlignVCenter
                }
                Repeater {
                    model: imbueDialog.imbuementSlots

                    BorderImage {
                        property bool checked: modelData.isActiveInUi

                        objectName: "imbuementSlot" + index
                        Layout.preferredWidth: 66
                        Layout.preferredHeight: 66
                        border { left: 1; top: 1; right: 1; bottom: 1 }
                        source: checked ? "/images/1pixel-down-frame.png" : "/images/1pixel-up-frame.png"
                        horizontalTileMode: BorderImage.Repeat
                        verticalTileMode: BorderImage.Repeat

                        Image {
                            objectName: "slotImage"
                            anchors.fill: parent
                            anchors.margins: 1
                            source: modelData.imageSource
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                if (controller && modelData.isAvailableForImbuement) {
                                    controller.requestSelectImbuementSlot(modelData.slotId)
                                }
                            }
                            onEntered: showHelp(modelData.isAvailableForImbuement
                                                ? qsTrId("imbuing_time_available_slot_tooltip")
                                                : qsTrId("imbuing_time_locked_slot_tooltip"))
                            onExited: showHelp("")
                        }
                    }
                }
            }
        }

        VelmoFrame2PixelUpFilledWithCaption {
            id: imbuementFrame
            objectName: "imbuementFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: emptySlotImbuementLayout.height + captionHeight + 2 * VelmoStyle.marginUnrelated
            // The caption reads markup, the imbuement's name comes from the server: escaped.
            caption: editingExistingImbuement
                     ? HtmlText.plainAsRich(qsTrId("imbuing_item_existing_slot_caption")
                       .replace("%1", isSet(currentImbuementData) ? currentImbuementData.name : ""))
                     : qsTrId("imbuing_item_empty_slot_caption")

            ColumnLayout {
                id: emptySlotImbuementLayout
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: imbuementFrame.borderWidth + VelmoStyle.marginUnrelated
                anchors.topMargin: imbuementFrame.captionHeight + VelmoStyle.marginUnrelated
                spacing: VelmoStyle.marginUnrelated

                RowLayout {
                    spacing: VelmoStyle.marginRelated

                    VelmoComboBox {
                        id: categoriesCombobox
                        objectName: "categoriesCombobox"
                        Layout.fillWidth: true
                        enabled: !editingExistingImbuement && !noImbuementAvailable
                        onCurrentIndexChanged: {
                            if (!controller || updateFromControllerInProgress || currentIndex < 0) {
                                return
                            }
                            controller.requestSelectImbuementCategory(currentIndex)
                            useProtectionButton.checked = false
                        }
                    }
                    VelmoComboBox {
                        id: imbuementCombobox
                        objectName: "imbuementCombobox"
                        Layout.fillWidth: true
                        enabled: !editingExistingImbuement && !noImbuementAvailable
                        onCurrentIndexChanged: {
                            if (!controller || updateFromControllerInProgress || currentIndex < 0) {
                                return
                            }
                            controller.requestSelectImbuement(currentIndex)
                            useProtectionButton.checked = false
                        }
                    }
                }

                RowLayout {
                    spacing: VelmoStyle.marginUnrelated

                    VelmoText {
                        objectName: "descriptionText"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 50
                        verticalAlignment: Text.AlignTop
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: isSet(currentImbuementData) ? currentImbuementData.description : ""
                    }
                    Item {
                        Layout.alignment: Qt.AlignRight | Qt.AlignTop
                        Layout.preferredWidth: 128
                        Layout.preferredHeight: 37

                        MouseArea {
                            id: premiumStatusButtonHoverArea
                            property string text: premiumStatusButton.checked
                                                  ? qsTrId("imbuing_time_premium_available_tooltip")
                                                  : qsTrId("imbuing_time_premium_only_tooltip")
                            anchors.fill: parent
                            hoverEnabled: enabled
                            enabled: !premiumStatusButton.enabled && !premiumStatusButton.hide
                            onEntered: showHelp(text)
                            onExited: showHelp("")
                        }
                        VelmoButton {
                            id: premiumStatusButton
                            property bool isPremium: controller ? controller.isPremium : false
                            objectName: "premiumStatusButton"
                            anchors.fill: parent
                            hide: (isSet(currentImbuementData) && !currentImbuementData.premiumOnly)
                                  || editingExistingImbuement
                            checkable: isPremium
                            checked: isPremium
                            enabled: !isPremium && !hide
                            color: isPremium ? "grey" : "blue"
                            imageSource: isPremium ? "/images/imbuing/imbuing-icon-premium.png"
                                                   : "/images/imbuing/imbuing-icon-nopremium.png"
                            imageSourceDisabled: imageSource
                            onClicked: {
                                if (!checkable && controller) {
                                    controller.requestOpenStoreWithPremiumCategory()
                                }
                            }
                            onHoveredChanged: showHelp(hovered ? premiumStatusButtonHoverArea.text : "")
                        }
                    }
                }

                RowLayout {
                    spacing: VelmoStyle.marginRelated
                    opacity: noImbuementAvailable ? 0 : 1

                    VelmoText {
                        Layout.fillWidth: true
                        text: editingExistingImbuement ? qsTrId("imbuing_time_remaining")
                                                       : qsTrId("imbuing_required_materials")
                    }
                    VelmoText {
                        text: editingExistingImbuement ? qsTrId("imbuing_remove_imbuement")
                                                       : qsTrId("imbuing_success_rate")
                    }
                    VelmoText {
                        property real successChance: !isSet(currentImbuementData) ? 0
                                                     : (useProtectionButton.checked ? 1 : currentImbuementData.successRate)
                        objectName: "successRateText"
                        visible: !editingExistingImbuement
                        Layout.preferredWidth: 40
                        horizontalAlignment: Text.AlignRight
                        text: useProtectionButton.checked ? "100%"
                              : (isSet(currentImbuementData) ? currentImbuementData.successRateString : "")
                        color: successChance <= 0.5 ? VelmoStyle.red1
                               : (successChance >= 1 ? VelmoStyle.green1 : VelmoStyle.textColors["Dialog"])
                    }
                }

                RowLayout {
                    objectName: "actionRow"
                    spacing: VelmoStyle.marginRelated
                    opacity: noImbuementAvailable ? 0 : 1

                    Item {
                        id: resourcesContainer
                        visible: !editingExistingImbuement
                        Layout.preferredWidth: resourceLayout.width + VelmoStyle.marginRelated + useProtectionLayout.width
                        Layout.preferredHeight: resourceLayout.height

                        RowLayout {
                            id: resourceLayout

                            Repeater {
                                model: isSet(currentImbuementData) ? currentImbuementData.astralSources : []

                                ColumnLayout {
                                    objectName: "astralSource" + index
                                    spacing: VelmoStyle.marginNarrow

                                    Image {
                                        id: resourceBackground
                                        Layout.preferredWidth: 66
                                        Layout.preferredHeight: 66
                                        source: "/images/backdrop-dark-grey.png"
                                        fillMode: Image.Tile

                                        VelmoFrame1PixelDown {
                                            anchors.fill: parent

                                            AppearanceInstanceSpriteViewer {
                                                width: 64
                                                height: 64
                                                fixedScaleFactor: VelmoStyle.imbuingAstralSourcesScaleFactor
                                                smoothTextureFiltering: imbueDialog.clientSettingSmoothFiltering
                                                appearanceInstanceSpriteInfo: modelData.imbuedItemAppearanceInstance
                                            }
                                        }
                                        MouseArea {
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            onEntered: {
                                                if (!isSet(modelData) || modelData.resourceString === "") {
                                                    showHelp("")
                                                } else {
                                                    showHelp((modelData.hasEnoughToImbue
                                                              ? qsTrId("imbuing_time_resource_available_tooltip")
                                                              : qsTrId("imbuing_time_resource_unavailable_tooltip"))
                                                             .replace("%1", modelData.name))
                                                }
                                            }
                                            onExited: showHelp("")
                                        }
                                    }
                                    VelmoCurrencyView {
                                        objectName: "resourceCount"
                                        balance: modelData.resourceString
                                        rightAligned: false
                                        iconId: ""
                                        Layout.preferredWidth: resourceBackground.width
                                        tooLowBalance: !modelData.hasEnoughToImbue
                                    }
                                }
                            }
                        }
                        ColumnLayout {
                            id: useProtectionLayout
                            spacing: VelmoStyle.marginNarrow
                            anchors.left: resourceLayout.right
                            anchors.leftMargin: VelmoStyle.marginRelated

                            Item {
                                Layout.preferredWidth: 66
                                Layout.preferredHeight: 66

                                MouseArea {
                                    id: useProtectionButtonHoverArea
                                    property string text: qsTrId("imbuing_protection_charm_tooltip")
                                    anchors.fill: parent
                                    hoverEnabled: enabled
                                    enabled: !noImbuementAvailable && !useProtectionButton.enabled
                                             && resourcesContainer.visible
                                    onEntered: showHelp(text)
                                    onExited: showHelp("")
                                }
                                VelmoButton {
                                    id: useProtectionButton
                                    objectName: "useProtectionButton"
                                    checkable: true
                                    anchors.fill: parent
                                    imageSource: "/images/imbuing/imbuing-icon-useprotection-active.png"
                                    imageSourceDisabled: "/images/imbuing/imbuing-icon-useprotection-disabled.png"
                                    enabled: isSet(currentImbuementData) && currentImbuementData.successRate < 1
                                             && isSet(controller)
                                             && currentImbuementData.protectionGoldCost <= controller.totalGoldBalance
                                    onHoveredChanged: showHelp(noImbuementAvailable || !hovered
                                                               ? "" : useProtectionButtonHoverArea.text)
                                }
                            }
                            VelmoCurrencyView {
                                objectName: "protectionPriceView"
                                balance: isSet(currentImbuementData) ? currentImbuementData.protectionGoldCostString : ""
                                rightAligned: false
                                iconId: "GoldCoin"
                                Layout.preferredWidth: useProtectionButton.width
                                tooLowBalance: isSet(controller) && isSet(currentImbuementData)
                                               ? currentImbuementData.protectionGoldCost > controller.totalGoldBalance
                                               : false
                            }
                        }
                    }

                    VelmoProgressBar {
                        id: timeLeftProgressBar
                        objectName: "timeLeftProgressBar"
                        Layout.preferredHeight: VelmoStyle.progressbarOrangeLargeHeight
                        Layout.preferredWidth: Math.max(264 + 3 * VelmoStyle.marginRelated, resourcesContainer.width)
                        fillPercentage: isSet(existingImbuement) ? existingImbuement.remainingDurationPercentage : 0
                        visible: editingExistingImbuement
                        frameSource: "/images/1pixel-down-frame.png"
                        backgroundSource: "/images/backdrop-dark-grey.png"
                        fillSource: "/images/progressbar-orange-large.png"
                        frameBorder { left: 1; top: 1; right: 1; bottom: 1 }
                        fillOffset { left: 1; top: 1; right: 1; bottom: 1 }

                        VelmoText {
                            objectName: "remainingTimeText"
                            anchors.centerIn: parent
                            text: isSet(existingImbuement) ? existingImbuement.remainingDuration : ""
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: showHelp(qsTrId("imbuing_time_remaining_tooltip"))
                            onExited: showHelp("")
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                    }
                    Image {
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                        source: "/images/skin/classic/indicator-arrowright.png"
                        visible: !editingExistingImbuement
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                    }
                    ColumnLayout {
                        id: imbueButtonLayout
                        spacing: VelmoStyle.marginNarrow
                        Layout.alignment: Qt.AlignRight
                        visible: !editingExistingImbuement

                        Item {
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 66

                            MouseArea {
                                id: imbueButtonHoverArea
                                property string text: qsTrId("imbuing_imbue_button_tooltip")
                                anchors.fill: parent
                                hoverEnabled: enabled
                                enabled: !noImbuementAvailable && !imbueButton.enabled && imbueButtonLayout.visible
                                onEntered: showHelp(text)
                                onExited: showHelp("")
                            }
                            VelmoButton {
                                id: imbueButton
                                property bool canPayGoldCost: !imbuementPriceView.tooLowBalance
                                property bool correctPremiumRequiredment: isSet(controller) && isSet(currentImbuementData)
                                                                          && (controller.isPremium
                                                                              || !currentImbuementData.premiumOnly)
                                property bool correctAstralSources: isSet(currentImbuementData)
                                                                    && currentImbuementData.enoughAstralSourcesForImbuement
                                objectName: "imbueButton"
                                anchors.fill: parent
                                imageSource: "/images/imbuing/imbuing-icon-imbue-active.png"
                                imageSourceDisabled: "/images/imbuing/imbuing-icon-imbue-disabled.png"
                                enabled: canPayGoldCost && correctPremiumRequiredment && correctAstralSources
                                onClicked: {
                                    if (controller) {
                                        controller.requestImbue(useProtectionButton.checked)
                                    }
                                }
                                onHoveredChanged: showHelp(noImbuementAvailable || !hovered ? "" : imbueButtonHoverArea.text)
                            }
                        }
                        VelmoCurrencyView {
                            id: imbuementPriceView
                            property int imbuementPrice: !isSet(currentImbuementData) ? 0
                                                         : (useProtectionButton.checked
                                                            ? currentImbuementData.goldPlusProtectionGoldCost
                                                            : currentImbuementData.goldCost)
                            property string imbuementPriceString: !isSet(currentImbuementData) ? ""
                                                                  : (useProtectionButton.checked
                                                                     ? currentImbuementData.goldPlusProtectionGoldCostString
                                                                     : currentImbuementData.goldCostString)
                            objectName: "imbuementPriceView"
                            balance: imbuementPriceString
                            rightAligned: false
                            iconId: "GoldCoin"
                            tooLowBalance: controller ? imbuementPrice > controller.totalGoldBalance : false
                            Layout.preferredWidth: imbueButton.width
                        }
                    }
                    ColumnLayout {
                        id: clearButtonLayout
                        spacing: VelmoStyle.marginNarrow
                        Layout.alignment: Qt.AlignRight
                        visible: editingExistingImbuement

                        Item {
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 66

                            MouseArea {
                                id: clearButtonHoverArea
                                property string text: qsTrId("imbuing_clear_button_tooltip")
                                anchors.fill: parent
                                hoverEnabled: enabled
                                enabled: !clearButton.enabled && clearButtonLayout.visible
                                onEntered: showHelp(text)
                                onExited: showHelp("")
                            }
                            VelmoButton {
                                id: clearButton
                                property bool canPayGoldCost: !clearPriceView.tooLowBalance
                                objectName: "clearButton"
                                anchors.fill: parent
                                imageSource: "/images/imbuing/imbuing-icon-remove-active.png"
                                imageSourceDisabled: "/images/imbuing/imbuing-icon-remove-disabled.png"
                                enabled: canPayGoldCost
                                onClicked: {
                                    if (controller) {
                                        controller.requestClearImbuement()
                                    }
                                }
                                onHoveredChanged: showHelp(hovered ? clearButtonHoverArea.text : "")
                            }
                        }
                        VelmoCurrencyView {
                            id: clearPriceView
                            property int clearPrice: isSet(existingImbuement) ? existingImbuement.clearingGoldCost : 0
                            property string clearPriceString: isSet(existingImbuement)
                                                              ? existingImbuement.clearingGoldCostString : ""
                            objectName: "clearPriceView"
                            balance: clearPriceString
                            rightAligned: false
                            iconId: "GoldCoin"
                            tooLowBalance: controller ? clearPrice > controller.totalGoldBalance : false
                            Layout.preferredWidth: clearButton.width
                        }
                    }
                }
            }
        }

        VelmoFrame2PixelUpFilled {
            id: helpFrame
            Layout.fillWidth: true
            Layout.preferredHeight: 75

            VelmoText {
                id: hoverText
                objectName: "hoverText"
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.margins: helpFrame.borderWidth + VelmoStyle.marginUnrelated
                wrapMode: Text.Wrap
            }
        }

        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: VelmoStyle.marginRelated

            VelmoCurrencyView {
                objectName: "goldBalance"
                balance: controller ? controller.totalGoldBalanceString : "-"
                rightAligned: true
                iconId: "GoldCoin"
                tooltipText: qsTrId("gold_balance_tooltip")
                             .replace("%1", controller ? controller.inventoryGoldBalanceString : qsTrId("dummy_unknown"))
                             .replace("%2", controller ? controller.bankGoldBalanceString : qsTrId("dummy_unknown"))
            }
            Item {
                Layout.fillWidth: true
                height: 1
            }
            VelmoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: imbueDialog.onCancelPressedFunction()
            }
        }
    }
}
