import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The imbuing dialog against a controller that records what it is asked and publishes data
// shaped as the real controller's data objects.
TestCase {
    id: testCase
    name: "ImbuingDialog"
    width: 1000
    height: 800
    when: windowShown
    visible: true

    function source(name, count, need, enough) {
        return { name: name, imbuedItemAppearanceInstance: null,
                 resourceString: need === 0 ? "" : count + "/" + need, hasEnoughToImbue: enough }
    }
    function imbuement(overrides) {
        var data = { name: "Vampirism", description: "Steals <b>life</b> with every hit.", premiumOnly: false,
                     successRate: 0.35, successRateString: "35%", goldCost: 15000, goldCostString: "15,000",
                     protectionGoldCost: 10000, protectionGoldCostString: "10,000",
                     goldPlusProtectionGoldCost: 25000, goldPlusProtectionGoldCostString: "25,000",
                     astralSources: [source("Vampire Teeth", 25, 20, true), source("", 0, 0, true),
                                     source("", 0, 0, true)],
                     enoughAstralSourcesForImbuement: true, isDummyWhenNoImbuementAvailable: false }
        for (var key in overrides) {
            data[key] = overrides[key]
        }
        return data
    }
    function slot(id, selected, available) {
        return { slotId: id, isActiveInUi: selected, isAvailableForImbuement: available,
                 imageSource: available ? "/images/imbuing/imbuing-slot-empty.png"
                                        : "/images/imbuing/imbuing-slot-locked.png" }
    }

    Component {
        id: recordingController
        QtObject {
            signal imbuingQmlDataChanged()
            property var calls: []
            property var imbuedItemAppearanceInstance: null
            property var imbuementSlots: [slot(0, true, true), slot(1, false, true), slot(2, false, false)]
            property var imbuementCategories: ["Critical Hit", "Life Leech"]
            property var imbuementNamesForCategory: ["Vampirism", "Lich Shroud"]
            property var currentImbuementData: imbuement({})
            property var existingImbuement: null
            property string bankGoldBalanceString: "20,000"
            property string inventoryGoldBalanceString: "5,000"
            property double totalGoldBalance: 25000
            property string totalGoldBalanceString: "25,000"
            property bool isPremium: false
            property bool clientSettingSmoothFiltering: false
            function requestClose() { calls.push("requestClose") }
            function requestSelectImbuementSlot(slotId) { calls.push("requestSelectImbuementSlot(" + slotId + ")") }
            function requestSelectImbuementCategory(index) { calls.push("requestSelectImbuementCategory(" + index + ")") }
            function requestSelectImbuement(index) { calls.push("requestSelectImbuement(" + index + ")") }
            function requestImbue(charm) { calls.push("requestImbue(" + charm + ")") }
            function requestClearImbuement() { calls.push("requestClearImbuement") }
            function requestOpenStoreWithPremiumCategory() { calls.push("requestOpenStoreWithPremiumCategory") }
        }
    }

    /// Made as the controller makes it: hidden, then the controller, then shown.
    function openDialog(withController) {
        var component = Qt.createComponent("qrc:/qml/ImbuingDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        if (withController !== false) {
            view.controller = createTemporaryObject(recordingController, testCase)
            view.updateImbuementComboBoxes(1, 0)
        }
        view.visible = true
        waitForRendering(view)
        return view
    }
    function part(view, name) {
        var item = findChild(view, name)
        verify(item !== null, name)
        return item
    }
    function hoverText(view) {
        return part(view, "hoverText").text
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_withoutControllerNothingFails() {
        var view = openDialog(false)
        verify(findChild(view, "imbuementSlot0") === null)
        var balance = part(view, "goldBalance")
        compare(balance.balance, "-")
        compare(balance.tooltipText, qsTrId("gold_balance_tooltip").replace("%1", qsTrId("dummy_unknown"))
                                                                  .replace("%2", qsTrId("dummy_unknown")))
    }

    function test_aNewImbuementShowsItsChoiceAndKeysOnlyClose() {
        var view = openDialog()
        compare(view.caption, qsTrId("imbuing_dialog_caption"))
        compare(part(view, "categoriesCombobox").currentText, "Life Leech")
        compare(part(view, "descriptionText").text, "Steals <b>life</b> with every hit.")
        compare(part(view, "successRateText").text, "35%")
        compare(part(view, "successRateText").color, VelmoStyle.red1)
        verify(!part(view, "timeLeftProgressBar").visible)
        verify(part(view, "imbueButton").enabled)
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "imbuing-new-imbuement")

        view.forceActiveFocus()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        keyClick(Qt.Key_Tab)
        compare(view.controller.calls, [])
        keyClick(Qt.Key_Escape)
        compare(view.controller.calls, ["requestClose"])
        PlayerInput.click(testCase, part(view, "closeButton"))
        compare(view.controller.calls, ["requestClose", "requestClose"])
    }

    function test_slotCellsSelectOnlyAvailableSlotsAndExplainThemselves() {
        var view = openDialog()
        var locked = part(view, "imbuementSlot2")
        PlayerInput.click(testCase, locked)
        compare(view.controller.calls, [], "a locked slot does nothing")
        mouseMove(locked, 10, 10)
        compare(hoverText(view), qsTrId("imbuing_time_locked_slot_tooltip"))
        // Straight on to the neighbour, then out of both.
        var free = part(view, "imbuementSlot1")
        mouseMove(free, 10, 10)
        compare(hoverText(view), qsTrId("imbuing_time_available_slot_tooltip"))
        mouseMove(view, 2, 2)
        compare(hoverText(view), "")

        PlayerInput.click(testCase, free)
        PlayerInput.click(testCase, part(view, "imbuementSlot0"))
        compare(view.controller.calls, ["requestSelectImbuementSlot(1)", "requestSelectImbuementSlot(0)"])
        compare(part(view, "imbuementSlot0").source.toString(), "qrc:/images/1pixel-down-frame.png")
        compare(part(view, "imbuementSlot1").source.toString(), "qrc:/images/1pixel-up-frame.png")
    }

    function test_anotherSlotUnchecksTheCharm() {
        var view = openDialog()
        var charm = part(view, "useProtectionButton")
        verify(charm.enabled)
        PlayerInput.click(testCase, charm)
        verify(charm.checked)
        compare(part(view, "successRateText").text, "100%")
        compare(part(view, "successRateText").color, VelmoStyle.green1)
        compare(part(view, "imbuementPriceView").balance, "25,000")
        view.imbuementSlotSelectionChanged()
        verify(!charm.checked)
        compare(part(view, "imbuementPriceView").balance, "15,000")
    }

    function test_theControllersChoiceIsNotReportedBackButThePlayersIs() {
        var view = openDialog()
        var categories = part(view, "categoriesCombobox")
        var imbuements = part(view, "imbuementCombobox")
        var charm = part(view, "useProtectionButton")
        charm.checked = true
        view.updateImbuementComboBoxes(0, 1)
        compare(categories.currentIndex, 0)
        compare(imbuements.currentIndex, 1)
        compare(view.controller.calls, [])
        verify(charm.checked)

        categories.currentIndex = 1
        compare(view.controller.calls, ["requestSelectImbuementCategory(1)"])
        verify(!charm.checked)
        charm.checked = true
        imbuements.currentIndex = 0
        compare(view.controller.calls, ["requestSelectImbuementCategory(1)", "requestSelectImbuement(0)"])
        verify(!charm.checked)
        imbuements.currentIndex = -1
        compare(view.controller.calls.length, 2, "no choice, no call")
    }

    function test_newListsKeepTheControllersChoiceAndReportNothing() {
        var view = openDialog()
        view.controller.imbuementNamesForCategory = ["Vampirism", "Lich Shroud", "Void"]
        view.updateImbuementComboBoxes(1, 2)
        view.controller.imbuingQmlDataChanged()
        compare(part(view, "categoriesCombobox").currentIndex, 1)
        compare(part(view, "imbuementCombobox").currentIndex, 2)
        compare(part(view, "imbuementCombobox").currentText, "Void")
        compare(view.controller.calls, [])
    }

    // The price includes the charm while it is checked, and a click on Imbue asks for what the
    // player sees: the charm goes with the request.
    function test_thePriceDecidesTheImbueButton_data() {
        return [ { tag: "equal to the gold", gold: 15000, charm: false, enabled: true },
                 { tag: "one piece more", gold: 14999, charm: false, enabled: false },
                 { tag: "with the charm, equal to the gold", gold: 25000, charm: true, enabled: true } ]
    }
    function test_thePriceDecidesTheImbueButton(data) {
        var view = openDialog()
        view.controller.totalGoldBalance = data.gold
        if (data.charm) {
            PlayerInput.click(testCase, part(view, "useProtectionButton"))
            verify(part(view, "useProtectionButton").checked)
        }
        compare(part(view, "imbueButton").enabled, data.enabled)
        compare(part(view, "imbuementPriceView").tooLowBalance, !data.enabled)
        if (!data.enabled) {
            mouseMove(part(view, "imbueButton"), 10, 10)
            compare(hoverText(view), qsTrId("imbuing_imbue_button_tooltip"))
            return
        }
        PlayerInput.click(testCase, part(view, "imbueButton"))
        compare(view.controller.calls, ["requestImbue(" + data.charm + ")"])
    }

    function test_premiumDecidesPremiumOnlyImbuements() {
        var view = openDialog()
        view.controller.currentImbuementData = imbuement({ premiumOnly: true })
        var premium = part(view, "premiumStatusButton")
        verify(!premium.hide)
        verify(premium.enabled)
        verify(!part(view, "imbueButton").enabled, "premium-only without premium")
        PlayerInput.click(testCase, premium)
        compare(view.controller.calls, ["requestOpenStoreWithPremiumCategory"])

        view.controller.isPremium = true
        verify(!premium.enabled, "a premium player never reaches the store here")
        verify(premium.checked)
        verify(part(view, "imbueButton").enabled)
        screenshot(view, "imbuing-premium-only")
    }

    function test_nothingAvailableHidesTheRows() {
        var view = openDialog()
        // As the controller publishes it: each list holds the single entry "-".
        view.controller.imbuementCategories = ["-"]
        view.controller.imbuementNamesForCategory = ["-"]
        view.controller.currentImbuementData = imbuement({ name: "-", description: "Nothing to imbue.",
                                                            isDummyWhenNoImbuementAvailable: true,
                                                            enoughAstralSourcesForImbuement: false })
        view.updateImbuementComboBoxes(0, 0)
        view.controller.imbuingQmlDataChanged()
        compare(view.controller.calls, [])
        verify(view.noImbuementAvailable)
        verify(!part(view, "categoriesCombobox").enabled)
        compare(part(view, "actionRow").opacity, 0)
        verify(!part(view, "imbueButton").enabled)
        mouseMove(part(view, "imbueButton"), 10, 10)
        compare(hoverText(view), "", "no help for what cannot be seen")
        screenshot(view, "imbuing-nothing-available")
    }

    function test_anOccupiedSlotShowsItsTimeAndClearButton() {
        var view = openDialog()
        view.controller.imbuementCategories = ["Life Leech"]
        view.controller.imbuementNamesForCategory = ["Vampirism"]
        view.controller.existingImbuement = { remainingDuration: "19:30h", remainingDurationPercentage: 0.5,
                                              clearingGoldCost: 30000, clearingGoldCostString: "30,000" }
        view.updateImbuementComboBoxes(0, 0)
        view.controller.imbuingQmlDataChanged()
        compare(part(view, "categoriesCombobox").currentText, "Life Leech")
        verify(view.editingExistingImbuement)
        verify(!part(view, "categoriesCombobox").enabled)
        verify(!part(view, "successRateText").visible)
        var bar = part(view, "timeLeftProgressBar")
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, bar) && bar.visible })
        verify(bar.width >= 264 + 3 * VelmoStyle.marginRelated, bar.width)
        compare(part(view, "remainingTimeText").text, "19:30h")
        verify(!part(view, "clearButton").enabled, "30,000 is more than 25,000")
        screenshot(view, "imbuing-existing-imbuement")
        view.controller.totalGoldBalance = 30000
        verify(part(view, "clearButton").enabled)
        PlayerInput.click(testCase, part(view, "clearButton"))
        compare(view.controller.calls, ["requestClearImbuement"])
    }
}
