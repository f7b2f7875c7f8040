import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The small dialogs as a player meets them: keys and clicks reach the controller exactly as
// each dialog promises, fields keep their limits and the focus, and the layouts hold.
TestCase {
    id: testCase
    name: "SmallDialogs"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    readonly property string aboutUrl: "qrc:/qml/AboutDialog.qml"
    readonly property string channelUrl: "qrc:/qml/OpenChatChannelDialog.qml"
    readonly property string enterTextUrl: "qrc:/qml/GenericEnterTextDialog.qml"
    readonly property string crashUrl: "qrc:/qml/CrashReportDialog.qml"
    readonly property string surveyUrl: "qrc:/qml/SurveyInvitatioDialog.qml"
    readonly property string inspectUrl: "qrc:/qml/InspectPlayerDialog.qml"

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

            property string velmoVersion: "11.10.4445"
            property string copyrightPeriod: "2024-2026"
            property string submittedInformation: "ProductName: Velmo Client\nVersion: 11.10.4445"
            property string invitationText: "Tell us <b>what</b> you think. <img src=\"/images/title.jpg\">"
            property string dateString: "March 5, 2027"
            property bool showAskLater: true
            property var inspectObjectList: []
            property bool clientSettingSmoothFiltering: false

            function requestClose() { record("requestClose", arguments) }
            function requestOpenWebsite() { record("requestOpenWebsite", arguments) }
            function requestShowLicensesDialog() { record("requestShowLicensesDialog", arguments) }
            function onOpenPrivateChannelTo() { record("onOpenPrivateChannelTo", arguments) }
            function onOpenChannelFromList() { record("onOpenChannelFromList", arguments) }
            function onCancelClicked() { record("onCancelClicked", arguments) }
            function onOkClicked() { record("onOkClicked", arguments) }
            function sendButtonClicked() { record("sendButtonClicked", arguments) }
            function closeButtonClicked() { record("closeButtonClicked", arguments) }
            function onYesClicked() { record("onYesClicked", arguments) }
            function onNoClicked() { record("onNoClicked", arguments) }
            function onAskLaterClicked() { record("onAskLaterClicked", arguments) }
            function okButtonClicked() { record("okButtonClicked", arguments) }
            function copyToClipboarClicked() { record("copyToClipboarClicked", arguments) }
        }
    }

    /// One inspected object as the controller hands it over.
    Component {
        id: inspectEntry
        QtObject {
            property string objectInformation: ""
            property var displaySprite: null
            property string textOnSprite: ""
            property var imbumentIcons: []
            property string backgroundImageUrl: ""
            property string clipboardReadyText: ""
        }
    }

    function findAll(item, name, found) {
        found = found || []
        if (item.objectName === name) {
            found.push(item)
        }
        for (var i = 0; i < item.children.length; ++i) {
            findAll(item.children[i], name, found)
        }
        return found
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    /// The view as its controller shows it: created hidden, then the controller, then shown.
    function open(url, properties, controllerValues) {
        var component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, properties || {})
        verify(!view.visible, "a dialog is created hidden")
        var controller = createTemporaryObject(recordingController, testCase, controllerValues || {})
        view.controller = controller
        view.visible = true
        waitForRendering(view)
        return view
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i) {
            keyClick(text[i])
        }
    }

    function prepareChannels(view) {
        view.channelsModel = ["Trade", "Help", "Guild"]
        typeText("Aldo")
    }
    function prepareComment(view) {
        findChild(view, "commentText").text = "it froze"
    }

    function test_inputsCallTheControllerOnce_data() {
        var cases = []
        function add(dialog, url, prepare, properties, controllerValues, inputs) {
            for (var input in inputs) {
                cases.push({ tag: dialog + " " + input, url: url, prepare: prepare, properties: properties,
                             controllerValues: controllerValues, input: input, calls: inputs[input] })
            }
        }
        add("about", aboutUrl, null, {}, {}, {
                "Return": ["requestClose()"], "Enter": ["requestClose()"], "Escape": ["requestClose()"],
                "Cancel": ["requestClose()"], "okButton": ["requestClose()"],
                "websiteButton": ["requestOpenWebsite()"], "licensesButton": ["requestShowLicensesDialog()"] })
        var privateChannel = ["onOpenPrivateChannelTo(Aldo)"]
        add("open channel", channelUrl, prepareChannels, {}, {}, {
                "Return": privateChannel, "Enter": privateChannel, "Escape": ["onCancelClicked()"],
                "Cancel": ["onCancelClicked()"], "openButton": privateChannel, "cancelButton": ["onCancelClicked()"] })
        var ok = ["onOkClicked(Preset)"]
        add("enter text", enterTextUrl, null, { enteredText: "Preset" }, {}, {
                "Return": ok, "Enter": ok, "okButton": ok, "Escape": ["onCancelClicked()"],
                "Cancel": ["onCancelClicked()"], "cancelButton": ["onCancelClicked()"] })
        var send = ["sendButtonClicked(it froze)"]
        add("crash report", crashUrl, prepareComment, {}, {}, {
                "Return": send, "Enter": send, "sendButton": send, "Escape": ["closeButtonClicked()"],
                "Cancel": ["closeButtonClicked()"], "cancelButton": ["closeButtonClicked()"] })
        add("survey", surveyUrl, null, {}, {}, {
                "Return": ["onYesClicked()"], "Enter": ["onYesClicked()"], "yesButton": ["onYesClicked()"],
                "Escape": ["onNoClicked()"], "Cancel": ["onNoClicked()"], "noButton": ["onNoClicked()"],
                "askLaterButton": ["onAskLaterClicked()"] })
        return cases
    }
    function test_inputsCallTheControllerOnce(row) {
        var view = open(row.url, row.properties, row.controllerValues)
        if (row.prepare) {
            row.prepare(view)
        }
        view.controller.calls = []
        var keys = { "Return": Qt.Key_Return, "Enter": Qt.Key_Enter, "Escape": Qt.Key_Escape }
        if (keys[row.input] !== undefined) {
            keyClick(keys[row.input])
        } else if (row.input === "Cancel") {
            keyEventSender.click(view, Qt.Key_Cancel)
        } else {
            var button = findChild(view, row.input)
            verify(button !== null && button.visible, row.input)
            mouseClick(button)
        }
        compare(view.controller.calls, row.calls)
    }

    function test_withoutControllerNothingIsCalled_data() {
        return [ { tag: "about", url: aboutUrl }, { tag: "open channel", url: channelUrl },
                 { tag: "enter text", url: enterTextUrl }, { tag: "crash report", url: crashUrl },
                 { tag: "survey", url: surveyUrl }, { tag: "inspect player", url: inspectUrl } ]
    }
    // Placeholders show, and keys reach no controller (nothing to record, and no error).
    function test_withoutControllerNothingIsCalled(row) {
        var component = Qt.createComponent(row.url)
        var view = createTemporaryObject(component, testCase)
        view.visible = true
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        verify(view.visible)
        if (row.url === surveyUrl) {
            compare(findChild(view, "invitationText").text, "Dummy Invitation")
            verify(findChild(view, "dateText").text.indexOf("some point in the future") >= 0)
            verify(!findChild(view, "askLaterButton").visible)
        } else if (row.url === enterTextUrl) {
            compare(view.caption, "Generic Text Input Dialog")
            compare(view.description, "Description:")
        }
    }

    function test_enterTextKeepsTheLengthAndTheFocus() {
        var view = open(enterTextUrl, { caption: "Add VIP", description: "Enter the name:", maxInputLength: 5 })
        var field = findChild(view, "enteredTextField")
        verify(field.activeFocus)
        typeText("abcdefgh")
        compare(field.text, "abcde")
        keyClick(Qt.Key_Tab)
        verify(field.activeFocus, "Tab stays in the field")
        compare(view.width, 360)
        screenshot(view, "small-dialog-enter-text")
    }

    function test_altLettersAreHotkeysNotTyping_data() {
        return [ { tag: "add to VIP list", url: enterTextUrl, properties: { caption: "Add to VIP List" },
                   field: "enteredTextField" },
                 { tag: "open channel", url: channelUrl, properties: {}, field: "privateMessageRecipient" } ]
    }
    // With a dialog open the game's hotkeys rest: a letter held with Alt types nothing there.
    function test_altLettersAreHotkeysNotTyping(row) {
        var view = open(row.url, row.properties)
        var field = findChild(view, row.field)
        verify(field.activeFocus)
        typeText("Mi")
        keyClick(Qt.Key_S, Qt.AltModifier)
        typeText("rela")
        keyClick(Qt.Key_D, Qt.AltModifier)
        compare(field.text, "Mirela")
    }

    function test_enterTextGrowsWithItsCaptionAndStaysCentred() {
        var view = open(enterTextUrl, { caption: "Short" })
        compare(view.width, 360)
        view.caption = "A caption far too long for the three hundred and sixty pixels of the dialog"
        var captionText = findChild(view, "captionText")
        verify(captionText.implicitWidth > 328)
        compare(view.width, Math.ceil(captionText.implicitWidth + 32))
        verify(!captionText.truncated, "the whole caption shows")
        compare(view.x, Math.floor(testCase.width / 2 - view.width / 2))
        screenshot(view, "small-dialog-enter-text-long-caption")
    }

    function channelView() {
        var view = open(channelUrl)
        view.channelsModel = ["Trade", "Help", "<b>Guild</b>"]
        tryVerify(function() { return findAll(view, "cellText").length >= 3 })
        return view
    }
    /// Clicks a row of the channel list; rows are as high as the first one.
    function clickChannel(view, row, twice) {
        var list = findChild(view, "channelList")
        var cell = findAll(list, "cellText")[0]
        var y = cell.height * row + cell.height / 2 + 1
        if (twice) {
            mouseDoubleClickSequence(list, 40, y)
        } else {
            mouseClick(list, 40, y)
        }
    }

    function test_openChannelListsNamesAsText() {
        var view = channelView()
        var texts = findAll(view, "cellText").map(function(cell) { return cell.text })
        compare(texts.slice(0, 3), ["Trade", "Help", "<b>Guild</b>"])
        compare(findAll(view, "cellText")[2].textFormat, Text.PlainText)
    }

    function test_openChannelTypedNameWinsAndEmptyReturnCancels() {
        var view = channelView()
        var field = findChild(view, "privateMessageRecipient")
        verify(field.activeFocus)
        keyClick(Qt.Key_Return)
        compare(view.controller.calls, ["onCancelClicked()"], "nothing chosen: Return cancels")

        view.controller.calls = []
        clickChannel(view, 1)
        compare(view.selectedChannelRowIndex, 1)
        verify(field.activeFocus, "the list hands the focus back")
        keyClick(Qt.Key_Return)
        compare(view.controller.calls, ["onOpenChannelFromList(1)"])

        view.controller.calls = []
        typeText("Aldo")
        keyClick(Qt.Key_Tab)
        verify(field.activeFocus, "Tab stays in the field")
        keyClick(Qt.Key_Return)
        compare(view.controller.calls, ["onOpenPrivateChannelTo(Aldo)"])
        screenshot(view, "small-dialog-open-channel")
    }

    function test_openChannelDoubleClickOpensAtOnce() {
        var view = channelView()
        typeText("Aldo")
        view.controller.calls = []
        clickChannel(view, 2, true)
        compare(view.controller.calls, ["onOpenChannelFromList(2)"])
    }

    function test_openChannelNameTakesThirtyCharacters() {
        var view = channelView()
        typeText("abcdefghijklmnopqrstuvwxyzABCDEFGHIJ")
        compare(findChild(view, "privateMessageRecipient").text, "abcdefghijklmnopqrstuvwxyzABCD")
    }

    function test_aboutButtonsKeepTheirWidthWhileLabelsWrap() {
        var view = open(aboutUrl)
        verify(findChild(view, "versionText").text.indexOf("11.10.4445") >= 0)
        verify(findChild(view, "copyrightText").text.indexOf("2024-2026") >= 0)
        screenshot(view, "small-dialog-about")
        // The web site's address is read off the button: all of it.
        var address = findChild(findChild(view, "websiteButton"), "buttonLabel")
        verify(address.text.length > 0)
        verify(!address.truncated, "\"" + address.text + "\" cut to fit " + address.width + " pixels")
        var label = findChild(view, "licensesLabel")
        label.text = "The licences of the libraries that this client is built with"
        waitForRendering(view)
        verify(label.lineCount > 1, "the long label wraps")
        compare(findChild(view, "licensesButton").width, 86)
        compare(findChild(view, "websiteButton").width, 86)
        var frame = label.mapToItem(view, 0, 0)
        verify(frame.x + label.width <= view.width - 16, "the label stays inside the dialog")
        screenshot(view, "small-dialog-about-long-label")
    }

    function test_surveyButtonsSitAtTheRightEdge_data() {
        return [ { tag: "ask later offered", askLater: true, rightmost: "askLaterButton" },
                 { tag: "ask later hidden", askLater: false, rightmost: "noButton" } ]
    }
    function test_surveyButtonsSitAtTheRightEdge(row) {
        var view = open(surveyUrl, {}, { showAskLater: row.askLater })
        var buttons = findChild(view, "buttonRow")
        var rightmost = findChild(view, row.rightmost)
        compare(findChild(view, "askLaterButton").visible, row.askLater)
        // The row places a button the controller has just shown in a later polish than the one
        // that showed it.
        tryVerify(function() { return rightmost.x + rightmost.width === buttons.width }, 5000,
                  "the rightmost button never reaches the row's right edge")
        var invitation = findChild(view, "invitationText")
        compare(invitation.textFormat, Text.PlainText)
        verify(findChild(view, "dateText").text.indexOf("March 5, 2027") >= 0)
        screenshot(view, "small-dialog-survey-" + (row.askLater ? "first" : "again"))
    }

    function test_crashReportTextIsReadOnlyAndScrolls() {
        var lines = []
        for (var i = 0; i < 40; ++i) {
            lines.push("Key" + i + ": value " + i)
        }
        var view = open(crashUrl, {}, { submittedInformation: lines.join("\n") })
        var area = findChild(view, "submittedInformation")
        compare(area.height, 150)
        verify(area.readOnly)
        verify(findChild(view, "commentText").activeFocus)
        screenshot(view, "small-dialog-crash-report")
        mouseClick(area)
        keyClick(Qt.Key_A)
        compare(area.text, lines.join("\n"), "typing does not change the report")
        verify(area.flickableItem.contentHeight > area.height)
        mouseWheel(area, area.width / 2, area.height / 2, 0, -120)
        tryVerify(function() { return area.flickableItem.contentY > 0 })
        keyClick(Qt.Key_Tab)
        verify(findChild(view, "commentText").activeFocus, "Tab moves from the report to the comment")
    }

    // Head and torso worn, the other slots empty, the character last.
    function inspectionList() {
        var names = ["head", "neck", "back", "torso", "right-hand", "left-hand", "legs", "feet", "finger", "hip"]
        var list = []
        for (var i = 0; i < 10; ++i) {
            list.push(createTemporaryObject(inspectEntry, testCase, {
                          backgroundImageUrl: "/images/inventory-" + names[i] + ".png" }))
        }
        list[0].objectName = "Helmet <b>of</b> Dawn"
        list[0].objectInformation = "<table><tr><td>Armor:</td><td>7</td></tr></table>"
        list[0].clipboardReadyText = "Inspecting Helmet\nArmor: 7\n"
        list[0].imbumentIcons = ["image://imbuement-icons/3"]
        list[0].textOnSprite = "2"
        list[3].objectName = "Plate Armor"
        list[3].clipboardReadyText = "Inspecting Plate Armor\n"
        var character = createTemporaryObject(inspectEntry, testCase, { clipboardReadyText: "Inspecting Aldo\nLevel: 8\n",
                                                                        objectInformation: "Level: 8" })
        character.objectName = "Aldo"
        list.push(character)
        return list
    }
    function slotOf(view, entry) {
        var areas = findAll(view, "slotMouseArea")
        for (var i = 0; i < areas.length; ++i) {
            if (areas[i].parent.inspectModel === entry) {
                return areas[i].parent
            }
        }
        return null
    }
    function visibleFrames(view) {
        return findAll(view, "selectionFrame").filter(function(frame) { return frame.visible }).length
    }

    function test_inspectPlayerShowsTheCharacterFirstAndSelectsSlots() {
        var list = inspectionList()
        var view = open(inspectUrl, {}, { inspectObjectList: list })
        compare(view.caption, qsTrId("inspect_player_caption") + " Aldo")
        verify(view.currentSelectedObject === list[10])
        compare(findAll(view, "slotMouseArea").length, 10)
        compare(visibleFrames(view), 0, "the character is not drawn in a slot")
        compare(findChild(view, "inspectingText").textFormat, Text.PlainText)

        var helmet = slotOf(view, list[0])
        tryCompare(view, "allowHoverMouse", true)
        mouseClick(helmet)
        verify(view.currentSelectedObject === list[0])
        compare(visibleFrames(view), 1)
        verify(findChild(view, "inspectingText").text.indexOf("Helmet <b>of</b> Dawn") >= 0)
        screenshot(view, "small-dialog-inspect-player-slots")
        mouseClick(slotOf(view, list[3]), 10, 10, Qt.RightButton)
        verify(view.currentSelectedObject === list[3])
        compare(visibleFrames(view), 1, "never two frames")
    }

    function test_inspectPlayerSlotsReactFromTheNextTurn() {
        var list = inspectionList()
        var view = open(inspectUrl)
        view.controller.inspectObjectList = list
        // A click is sent through the event loop, which may already be the next turn: the
        // same turn is judged by whether the slot takes the mouse at all.
        verify(!view.allowHoverMouse)
        verify(!findChild(slotOf(view, list[0]), "slotMouseArea").enabled, "a slot ignores the mouse in the same turn")
        verify(view.currentSelectedObject === list[10])
        tryCompare(view, "allowHoverMouse", true)
        // The slots are laid out on the next frame: a click before that lands elsewhere.
        var helmet = slotOf(view, list[0])
        tryVerify(function() { return helmet.width > 0 && findChild(helmet, "slotMouseArea").enabled })
        mouseClick(helmet)
        verify(view.currentSelectedObject === list[0])
    }

    function test_inspectPlayerEmptySlotsIgnoreTheMouse() {
        var list = inspectionList()
        var view = open(inspectUrl, {}, { inspectObjectList: list })
        tryCompare(view, "allowHoverMouse", true)
        var neck = slotOf(view, list[1])
        var picture = findChild(neck, "emptySlotPicture")
        verify(picture.visible)
        compare(picture.status, Image.Ready)
        verify(!findChild(neck, "slotMouseArea").enabled)
        verify(!findChild(slotOf(view, list[0]), "emptySlotPicture").visible)

        velmoMouseCursorController.clear()
        mouseMove(neck, 10, 10)
        mouseClick(neck)
        verify(view.currentSelectedObject === list[10])
        compare(velmoMouseCursorController.calls, [])
        var helmet = slotOf(view, list[0])
        mouseMove(helmet, 10, 10)
        mouseMove(neck, 10, 10)
        compare(velmoMouseCursorController.calls, ["setPointingHand(true)", "setPointingHand(false)"])
    }

    function test_inspectPlayerToggleSelectsTheCharacter() {
        var list = inspectionList()
        var view = open(inspectUrl, {}, { inspectObjectList: list })
        tryCompare(view, "allowHoverMouse", true)
        mouseClick(slotOf(view, list[0]))
        var toggle = findChild(view, "toggleButton")
        mouseClick(toggle)
        verify(!view.showInventory)
        verify(findChild(view, "outfitView").visible)
        verify(!findChild(view, "inventoryView").visible)
        verify(view.currentSelectedObject === list[10])
        screenshot(view, "small-dialog-inspect-player-outfit")
        mouseClick(toggle)
        verify(view.showInventory)
        verify(view.currentSelectedObject === list[10])
        compare(visibleFrames(view), 0)
    }

    function test_inspectPlayerCopiesTheSelectedDetails() {
        var list = inspectionList()
        var view = open(inspectUrl, {}, { inspectObjectList: list })
        mouseClick(findChild(view, "copyButton"))
        compare(view.controller.calls, ["copyToClipboarClicked(Inspecting Aldo\nLevel: 8\n)"])
        tryCompare(view, "allowHoverMouse", true)
        mouseClick(slotOf(view, list[0]))
        view.controller.calls = []
        mouseClick(findChild(view, "copyButton"))
        compare(view.controller.calls, ["copyToClipboarClicked(Inspecting Helmet\nArmor: 7\n)"])
        view.controller.calls = []
        mouseClick(findChild(view, "closeButton"))
        compare(view.controller.calls, ["okButtonClicked()"])
    }

    function test_inspectPlayerWithoutElevenEntriesShowsNoSlots() {
        var list = inspectionList()
        var view = open(inspectUrl, {}, { inspectObjectList: list.slice(0, 10) })
        compare(findAll(view, "slotMouseArea").length, 0)
        compare(view.caption, qsTrId("inspect_player_caption"))
        verify(view.currentSelectedObject === null)
        view.controller.inspectObjectList = list
        compare(findAll(view, "slotMouseArea").length, 10)
        view.controller.inspectObjectList = []
        compare(findAll(view, "slotMouseArea").length, 0)
        verify(view.playerInformation === null)
    }
}
