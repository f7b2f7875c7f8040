import QtQuick 2.5
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The store's offer tile and its purchase and gift dialogs as a player meets them: what they
// show of an offer, and which controller call each key and button makes.
TestCase {
    id: testCase
    name: "StoreDialogs"
    width: 900
    height: 700
    when: windowShown
    visible: true

    readonly property string confirmationUrl: "qrc:/qml/StorePurchaseConfirmationDialog.qml"
    readonly property string successUrl: "qrc:/qml/StorePurchaseSuccessDialog.qml"
    readonly property string giftUrl: "qrc:/qml/TransferCreditsDialog.qml"

    /// An offer as a TOffer presents it to the views.
    Component {
        id: fakeOffer
        QtObject {
            property var imageIdentifiers: []
            property int highlightState: TOffer.STATE_NONE
            property string name: "Blue Horse"
            property string priceString: "1,250 Coins"
        }
    }

    /// Every call recorded by name, with the data the views read.
    Component {
        id: recordingController
        QtObject {
            property var calls: []
            function record(name, args) {
                var texts = []
                for (var i = 0; i < args.length; ++i) {
                    texts.push(String(args[i]))
                }
                calls.push(name + "(" + texts.join(",") + ")")
            }

            property var offerToPurchase: null
            property string message: ""
            property int transferableCredits: 1300
            property int creditPacketSize: 250
            property int maximumNameLength: 29

            function purchaseRequested() { record("purchaseRequested", arguments) }
            function closeRequested() { record("closeRequested", arguments) }
            function requestClose() { record("requestClose", arguments) }
            function requestTransfer() { record("requestTransfer", arguments) }
            function requestCancel() { record("requestCancel", arguments) }
            function formatCreditNumber(value) {
                return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
            }
        }
    }

    Component {
        id: tileComponent
        StoreOfferDisplay {
            width: 360
            height: 80
        }
    }

    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    /// The view as its controller shows it: created hidden, then the controller, then shown.
    function open(url, controllerValues) {
        var component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        verify(!view.visible, "a dialog is created hidden")
        view.controller = createTemporaryObject(recordingController, testCase, controllerValues || {})
        view.visible = true
        waitForRendering(view)
        return view
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i) {
            keyClick(text[i])
        }
    }

    function test_tileWithoutOfferIsEmpty() {
        var tile = createTemporaryObject(tileComponent, testCase)
        compare(findChild(tile, "offerImage").imageIdentifiers.length, 0)
        verify(!findChild(tile, "offerHighlight").visible)
        compare(findChild(tile, "offerName").text, "")
        compare(findChild(tile, "offerPrice").text, qsTrId("store_offer_price").arg(""))
        verify(!findChild(tile, "previousImageButton").visible)
        verify(!findChild(tile, "nextImageButton").visible)
    }

    function test_tileShowsTheHighlightOfItsState_data() {
        return [
            { tag: "none", state: TOffer.STATE_NONE, visible: false, text: "-", color: undefined },
            { tag: "new", state: TOffer.STATE_NEW, visible: true, text: qsTrId("store_offer_state_new"), color: VelmoStyle.storeColorNew },
            { tag: "sale", state: TOffer.STATE_SALE, visible: true, text: qsTrId("store_offer_state_sale"), color: VelmoStyle.storeColorSale },
            { tag: "timed", state: TOffer.STATE_TIMED, visible: true, text: qsTrId("store_offer_state_time"), color: VelmoStyle.storeColorTimed },
            { tag: "unknown", state: 7, visible: true, text: "-", color: undefined }
        ]
    }
    function test_tileShowsTheHighlightOfItsState(row) {
        var tile = createTemporaryObject(tileComponent, testCase)
        tile.offer = createTemporaryObject(fakeOffer, testCase, { highlightState: row.state })
        var label = findChild(tile, "offerHighlight")
        compare(label.visible, row.visible)
        compare(label.text, row.text)
        if (row.color !== undefined) {
            verify(Qt.colorEqual(label.color, row.color), String(label.color))
        }
        compare(findChild(tile, "offerName").text, "Blue Horse")
        compare(findChild(tile, "offerPrice").text, qsTrId("store_offer_price").arg("1,250 Coins"))
        verify(qsTrId("store_offer_price") !== "store_offer_price", "the price reads in English")
        if (row.tag === "sale") {
            screenshot(tile, "store-offer-tile-sale")
        }
    }

    function test_tileArrowsPageThroughThePictures() {
        var tile = createTemporaryObject(tileComponent, testCase)
        tile.offer = createTemporaryObject(fakeOffer, testCase, { imageIdentifiers: ["a.png", "b.png", "c.png"] })
        var previous = findChild(tile, "previousImageButton")
        var next = findChild(tile, "nextImageButton")
        var image = findChild(tile, "dynamicallyLoadedImage")
        compare([previous.visible, next.visible], [false, true])
        mouseClick(next)
        mouseClick(next)
        compare([previous.visible, next.visible], [true, false])
        compare(image.imageKey, "c.png")
        tile.offer = createTemporaryObject(fakeOffer, testCase, { imageIdentifiers: ["d.png", "e.png"] })
        compare(image.imageKey, "d.png", "another offer starts at its first picture")
        compare([previous.visible, next.visible], [false, true])
    }

    function test_confirmationAnswers_data() {
        return [
            { tag: "Buy", input: "buyButton", tick: false, calls: ["purchaseRequested(true)"] },
            { tag: "Buy ticked", input: "buyButton", tick: true, calls: ["purchaseRequested(false)"] },
            { tag: "Return", input: Qt.Key_Return, tick: false, calls: ["purchaseRequested(true)"] },
            { tag: "Enter ticked", input: Qt.Key_Enter, tick: true, calls: ["purchaseRequested(false)"] },
            { tag: "Escape", input: Qt.Key_Escape, tick: true, calls: ["closeRequested()"] },
            { tag: "Cancel", input: "cancelButton", tick: false, calls: ["closeRequested()"] }
        ]
    }
    function test_confirmationAnswers(row) {
        var offer = createTemporaryObject(fakeOffer, testCase, { highlightState: TOffer.STATE_SALE })
        var view = open(confirmationUrl, { offerToPurchase: offer })
        compare(findChild(view, "offerName").text, "Blue Horse")
        var checkBox = findChild(view, "dontAskAgainCheckbox")
        verify(!checkBox.checked)
        if (row.tick) {
            mouseClick(checkBox)
            verify(checkBox.checked)
            view.forceActiveFocus()
        }
        keyClick(Qt.Key_Tab)
        verify(view.activeFocus, "Tab stays on the dialog")
        if (typeof row.input === "string") {
            mouseClick(findChild(view, row.input))
        } else {
            keyClick(row.input)
        }
        compare(view.controller.calls, row.calls)
        if (row.tag === "Buy") {
            screenshot(view, "store-purchase-confirmation")
        }
    }

    function test_successAnswers_data() {
        return [ { tag: "Escape", key: Qt.Key_Escape, pressed: false },
                 { tag: "Return", key: Qt.Key_Return, pressed: true },
                 { tag: "click", key: null, pressed: true } ]
    }
    // Escape closes at once; Return and a click play the pressed animation and close after it,
    // and a second click meanwhile neither restarts nor hurries it.
    function test_successAnswers(row) {
        var view = open(successUrl, { message: "Your purchase is in your store inbox." })
        var button = findChild(view, "confirmButton")
        var pressed = findChild(view, "pressedAnimation")
        if (row.key === null) {
            mouseClick(button)
        } else {
            keyClick(row.key)
        }
        if (!row.pressed) {
            compare(view.controller.calls, ["requestClose()"])
            verify(button.idleState)
            return
        }
        verify(!button.idleState)
        verify(pressed.visible && !findChild(view, "idleAnimation").visible)
        compare(view.controller.calls, [])
        // A busy machine may hold the animation back and then jump it over a frame: what counts is
        // that it is well under way when the second click comes.
        tryVerify(function() { return Number(pressed.source.toString().split("/").pop()) >= 4 },
                  5000, "the pressed frames advance")
        mouseClick(button)
        verify(pressed.source.toString() !== "image://purchasecomplete-pressed-animation/0", "no restart")
        compare(view.controller.calls, [], "no early close")
        tryCompare(view.controller, "calls", ["requestClose()"], 3000)
        compare(pressed.source.toString(), "image://purchasecomplete-pressed-animation/12",
                "closed after the last frame")
    }

    function test_successMessageScrollsOnlyWhenLong_data() {
        var longText = ""
        for (var i = 0; i < 40; ++i) {
            longText += "Line " + i + " of a very long success message.\n"
        }
        return [ { tag: "short", text: "Thank you.", scrolls: false }, { tag: "long", text: longText, scrolls: true } ]
    }
    function test_successMessageScrollsOnlyWhenLong(row) {
        var view = open(successUrl, { message: row.text })
        var area = findChild(view, "messageArea")
        compare(area.height, VelmoStyle.storePurchaseSuccessButtonSize)
        compare(area.text, row.text)
        tryCompare(area.__verticalScrollBar, "visible", row.scrolls)
        if (row.scrolls) {
            screenshot(view, "store-purchase-success-long")
        }
    }

    function test_successHeaderStandsCentredAboveTheFrame() {
        var view = open(successUrl, { message: "Thank you." })
        var header = findChild(view, "dragonHeader")
        compare(header.parent, view, "outside the clipped content")
        tryCompare(header, "status", Image.Ready)
        compare(header.width, 192)
        compare(header.x, Math.round((view.width - header.width) / 2))
        compare(header.y + header.height, -VelmoStyle.dragonHeaderMarginToDialog)
        verify(VelmoStyle.dragonHeaderMarginToDialog < 0)
        tryCompare(findChild(view, "idleAnimation"), "status", Image.Ready)
        compare(findChild(view, "idleAnimation").width, 108)
        verify(findChild(view, "dialogContainer").visible, "the dialog's own content is still there")
        view.y = 80
        screenshot(view.parent, "store-purchase-success")
    }

    function test_giftKeysAndButtons_data() {
        return [
            { tag: "Return without name", name: "", input: Qt.Key_Return, calls: [] },
            { tag: "Return", name: "Aldo", input: Qt.Key_Return, calls: ["requestTransfer(Aldo,250)"] },
            { tag: "Gift button", name: "A", input: "okButton", calls: ["requestTransfer(A,250)"] },
            { tag: "Escape", name: "Aldo", input: Qt.Key_Escape, calls: ["requestCancel()"] },
            { tag: "Cancel", name: "Aldo", input: "cancelButton", calls: ["requestCancel()"] }
        ]
    }
    function test_giftKeysAndButtons(row) {
        var view = open(giftUrl)
        var field = findChild(view, "nameField")
        verify(field.activeFocus, "the name field has the focus")
        verify(!findChild(view, "okButton").enabled, "no gift without a name")
        typeText(row.name)
        compare(findChild(view, "okButton").enabled, row.name.length > 0)
        keyClick(Qt.Key_Tab)
        verify(field.activeFocus, "Tab stays in the field")
        if (typeof row.input === "string") {
            mouseClick(findChild(view, row.input))
        } else {
            keyClick(row.input)
        }
        compare(view.controller.calls, row.calls)
    }

    function test_giftOffersWholePacketsUpToTheTransferableCoins() {
        var view = open(giftUrl, { transferableCredits: 1300, creditPacketSize: 250 })
        var slider = findChild(view, "amountSlider")
        compare([slider.minimumValue, slider.maximumValue, slider.stepSize, slider.value], [250, 1250, 250, 250])
        compare(findChild(view, "giftableAmountText").text, qsTrId("store_giftable_amount").arg("1,300"))
        compare(findChild(view, "chosenAmountText").text, qsTrId("store_gift_amount").arg("250"))
        slider.value = 1250
        compare(findChild(view, "chosenAmountText").text, qsTrId("store_gift_amount").arg("1,250"))
        typeText("A name that is much longer than the limit")
        compare(findChild(view, "nameField").text.length, 29)
        screenshot(view, "store-gift-coins")
    }

    function test_withoutControllerNothingIsCalled_data() {
        return [ { tag: "confirmation", url: confirmationUrl }, { tag: "success", url: successUrl },
                 { tag: "gift", url: giftUrl } ]
    }
    function test_withoutControllerNothingIsCalled(row) {
        var view = createTemporaryObject(Qt.createComponent(row.url), testCase)
        view.visible = true
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        verify(view.visible)
        if (row.url === giftUrl) {
            compare(findChild(view, "giftableAmountText").text, qsTrId("store_giftable_amount").arg("0"))
            compare(findChild(view, "chosenAmountText").text, qsTrId("store_gift_amount").arg("-"))
            compare(findChild(view, "nameField").maximumLength, 0)
        }
    }
}
