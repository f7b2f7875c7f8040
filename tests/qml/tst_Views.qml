import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/qmlcomponents"

// Every view loads as the client creates it, shows words rather than text ids, and answers the
// keys a player presses.
TestCase {
    id: testCase
    name: "Views"
    width: 1000
    height: 760
    when: windowShown
    // TestCase hides itself by default; views made here must be on screen to take the mouse.
    visible: true

    /// Every text shown below Item, through VelmoText, Text or a control's text.
    function shownTexts(item, texts) {
        if (item.visible && item.text !== undefined && typeof item.text === "string" && item.text !== "") {
            texts.push(item.text)
        }
        for (var i = 0; i < item.children.length; ++i) {
            shownTexts(item.children[i], texts)
        }
        return texts
    }

    // A window like the client's, so that views are drawn on the client's background.
    Component {
        id: hostWindow
        Window { width: 1000; height: 760; visible: true; color: "#041020" }
    }

    /// The view at Url in the test's window, where the test's keys go, or in a window of its own.
    function create(url, properties, ownWindow) {
        var component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        var parent = ownWindow ? createTemporaryObject(hostWindow, testCase).contentItem : testCase
        var view = createTemporaryObject(component, parent, properties || {})
        verify(view !== null, url)
        // Dialogs are created hidden; their controller shows them.
        view.visible = true
        return view
    }

    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_viewsShowWordsNotIds_data() {
        return [
            { tag: "game window", url: "qrc:/qml/gamewindow.qml" },
            { tag: "character selection", url: "qrc:/qml/CharacterSelection.qml" },
            { tag: "about", url: "qrc:/qml/AboutDialog.qml" },
            { tag: "bug report", url: "qrc:/qml/BugReportDialog.qml" },
            { tag: "crash report", url: "qrc:/qml/CrashReportDialog.qml" },
            { tag: "edit text", url: "qrc:/qml/EditTextDialog.qml" },
            { tag: "enter text", url: "qrc:/qml/GenericEnterTextDialog.qml" },
            { tag: "edit minimap marker", url: "qrc:/qml/EditMinimapMarkerDialog.qml" },
            { tag: "inspect object", url: "qrc:/qml/InspectObjectDialog.qml" },
            { tag: "inspect player", url: "qrc:/qml/InspectPlayerDialog.qml" },
            { tag: "open channel", url: "qrc:/qml/OpenChatChannelDialog.qml" },
            { tag: "quest log", url: "qrc:/qml/QuestlogDialog.qml" },
            { tag: "report violation", url: "qrc:/qml/ReportViolationDialog.qml" },
            { tag: "server dialog", url: "qrc:/qml/ServerModalDialog.qml" },
            { tag: "select outfit", url: "qrc:/qml/SelectOutfitDialog.qml" },
            { tag: "skills widget", url: "qrc:/qml/skillswidget.qml" },
            { tag: "split stack", url: "qrc:/qml/SplitStackDialog.qml" },
            { tag: "survey", url: "qrc:/qml/SurveyInvitatioDialog.qml" },
            { tag: "tutorial hint", url: "qrc:/qml/TutorialHintDialog.qml" },
            { tag: "wait", url: "qrc:/qml/WaitDialog.qml" },
            { tag: "battle list", url: "qrc:/qml/battlelist.qml" },
            { tag: "unjustified points", url: "qrc:/qml/unjustifiedpointswidget.qml" },
            { tag: "message", url: "qrc:/qmlcomponents/VelmoMessageDialog.qml" },
            { tag: "button bar", url: "qrc:/qml/ButtonBarPanel.qml" },
            { tag: "premium panel", url: "qrc:/qml/PremiumPanel.qml" },
            { tag: "hit points and mana", url: "qrc:/qml/HitpointsManaPanel.qml" },
            { tag: "white and black list", url: "qrc:/qml/WhiteBlacklistDialog.qml" },
            { tag: "options", url: "qrc:/qml/OptionMenu.qml" }
        ]
    }
    function test_viewsShowWordsNotIds(row) {
        var view = create(row.url, {}, true)
        var texts = shownTexts(view, [])
        for (var i = 0; i < texts.length; ++i) {
            verify(!/^[a-z][a-z0-9]*(_[a-z0-9]+)*_?$/.test(texts[i]), row.tag + " shows the id " + texts[i])
        }
        screenshot(view, row.tag.replace(/ /g, "-"))
    }

    function test_clientWindowShowsTitlePictureAndPleaseWait() {
        var window = create("qrc:/qml/clientwindow.qml")
        compare(window.title, "Velmo")
        compare(window.minimumWidth, 800)
        window.numberOfSidebars = 4
        compare(window.minimumWidth, 954)
        var placeholder = findChild(window.contentItem, "placeholder")
        placeholder.windowTitleExtension = "Knight Errant"
        compare(window.title, "Velmo - Knight Errant")
        var picture = findChild(window.contentItem, "titlePicture")
        tryCompare(picture, "status", Image.Ready)
        tryCompare(picture, "height", window.height)
        compare(picture.width, picture.height * picture.sourceSize.width / picture.sourceSize.height)
        var texts = shownTexts(window.contentItem, [])
        verify(texts.indexOf("Please wait") >= 0, texts.join("|"))
        verify(texts.indexOf("The client is starting") >= 0, texts.join("|"))
        screenshot(window.contentItem, "client-window")
        placeholder.backgroundImageVisible = false
        compare(picture.source.toString(), "")
        placeholder.backgroundImageVisible = true
        tryCompare(picture, "status", Image.Ready)
        verify(picture.source.toString().indexOf("/images/title.jpg") >= 0, picture.source)
        window.close()
    }

    Component {
        id: waitController
        QtObject {
            property string dialogCaption: "Waiting"
            property string dialogText: "The world is busy."
            property real fillPercentage: 0.4
            property string waitTextWithRemainingDuration: "12 seconds"
            property int aborted: 0
            function abortWait() { ++aborted }
        }
    }
    Component {
        id: hintController
        QtObject {
            property string caption: "Alternative Controls"
            property string imagePath: "/images/tutorialhints/hint_01_alternativecontrols.png"
            property int closed: 0
            function requestClose() { ++closed }
        }
    }
    Component {
        id: characterController
        QtObject {
            property string accountPremiumStatus: "Free Account"
            property var characterList: [ { characterName: "Aldo", world: "Ebbmoor", level: 8, enableDosProtection: false },
                                          { characterName: "Brin", world: "Ebbmoor", level: 12, enableDosProtection: false } ]
            property int lastSelectedIndex: 1
            property bool useDosProtection: false
            property bool showGetPremiumButton: true
            property var confirmed: null
            property int cancelled: 0
            function onCharacterSelectionConfirmed(rows) { confirmed = rows }
            function onCancelClicked() { ++cancelled }
            function onUseDosProtectionChanged(value) {}
            function onGetPremiumClicked() {}
        }
    }

    function test_viewsShowTheirControllersData_data() {
        return [
            { tag: "wait", url: "qrc:/qml/WaitDialog.qml", controller: waitController },
            { tag: "tutorial hint", url: "qrc:/qml/TutorialHintDialog.qml", controller: hintController },
            { tag: "character selection", url: "qrc:/qml/CharacterSelection.qml", controller: characterController }
        ]
    }
    function test_viewsShowTheirControllersData(row) {
        var view = create(row.url, { controller: createTemporaryObject(row.controller, testCase) }, true)
        var texts = shownTexts(view, [])
        verify(texts.length > 2, texts.join("|"))
        screenshot(view, row.tag.replace(/ /g, "-") + "-with-controller")
    }

    /// The part of the wait dialog's red bar that shows as filled.
    function barFill(wait) {
        var bar = findChild(wait, "waitProgressBar")
        for (var i = 0; i < bar.children.length; ++i) {
            if (bar.children[i].clip) {
                return bar.children[i]
            }
        }
        return null
    }

    function test_waitDialogFillsItsRedBarWithTheControllersFraction_data() {
        return [ { tag: "half", fill: 0.5 }, { tag: "full", fill: 1 } ]
    }
    function test_waitDialogFillsItsRedBarWithTheControllersFraction(row) {
        var controller = createTemporaryObject(waitController, testCase, { fillPercentage: row.fill })
        var wait = create("qrc:/qml/WaitDialog.qml", { controller: controller })
        waitForRendering(wait)
        var fill = barFill(wait)
        verify(fill.maxFillWidth > 100, fill.maxFillWidth)
        compare(fill.width, fill.maxFillWidth * row.fill)
    }

    function test_waitDialogAbortsOnceFromEveryWayOut() {
        var wait = create("qrc:/qml/WaitDialog.qml", { controller: createTemporaryObject(waitController, testCase) })
        var abortButton = findChild(wait, "abortButton")
        verify(abortButton.activeFocus)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(wait.controller.aborted, 0)
        keyClick(Qt.Key_Escape)
        compare(wait.controller.aborted, 1)
        keyEventSender.click(testCase, Qt.Key_Cancel)
        compare(wait.controller.aborted, 2)
        mouseClick(abortButton)
        compare(wait.controller.aborted, 3)
        wait.destroy()

        var orphan = create("qrc:/qml/WaitDialog.qml")
        compare(barFill(orphan).width, 0)
        keyClick(Qt.Key_Escape)
        mouseClick(findChild(orphan, "abortButton"))
        verify(orphan.visible)
    }

    function test_keysReachTheControllers() {
        var hint = create("qrc:/qml/TutorialHintDialog.qml", { controller: createTemporaryObject(hintController, testCase) })
        var picture = findChild(hint, "contentImage")
        tryCompare(picture, "status", Image.Ready)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        compare(hint.controller.closed, 2)
        hint.destroy()

        var selection = create("qrc:/qml/CharacterSelection.qml",
                               { controller: createTemporaryObject(characterController, testCase) })
        verify(findChild(selection, "characterList").activeFocus)
        keyClick(Qt.Key_Return)
        compare(selection.controller.confirmed, [1])
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(selection.controller.confirmed, [0])
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Return)
        compare(selection.controller.confirmed, [1])
        keyClick(Qt.Key_Up)
        mouseClick(findChild(selection, "okButton"))
        compare(selection.controller.confirmed, [0])
        keyClick(Qt.Key_Escape)
        compare(selection.controller.cancelled, 1)
        selection.destroy()
    }

    Component {
        id: gameWindowController
        QtObject {
            property string gameWindowState: ""
            property string messageOfTheDay: "Welcome"
            property bool isAuthenticated: false
            property var logins: []
            function loginPressed(account, password) { logins.push(account + "/" + password) }
        }
    }

    function test_loginFormTabsBetweenItsFields() {
        var game = create("qrc:/qml/gamewindow.qml", { controller: createTemporaryObject(gameWindowController, testCase) })
        var account = findChild(game, "accountNameTextField")
        var password = findChild(game, "passwordTextField")
        tryVerify(function() { return account.activeFocus })
        keyClick(Qt.Key_Tab)
        verify(password.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(account.activeFocus)
        keyClick(Qt.Key_A)
        keyEventSender.click(testCase, Qt.Key_Cancel)
        compare(account.text, "")
        verify(account.activeFocus)
        keyClick(Qt.Key_A)
        screenshot(game, "start-screen")
        screenshot(findChild(game, "loginMask"), "login-form")
    }

    function test_aTallMessageOfTheDayScrollsInsideItsArea() {
        var lines = []
        for (var i = 0; i < 60; ++i) {
            lines.push("News line " + i)
        }
        var controller = createTemporaryObject(gameWindowController, testCase, { messageOfTheDay: lines.join("\n") })
        var game = create("qrc:/qml/gamewindow.qml", { controller: controller })
        var frame = findChild(game, "messageOfTheDayFrame")
        tryCompare(frame, "height", findChild(game, "messageOfTheDayArea").height)
        compare(findChild(game, "messageOfTheDayScrollView").verticalScrollBarPolicy, Qt.ScrollBarAlwaysOn)
        screenshot(game, "start-screen-tall-message")
    }

    function test_withoutAControllerTheStartScreenOnlyEmptiesItsFields() {
        var game = create("qrc:/qml/gamewindow.qml")
        compare(game.state, "")
        verify(!findChild(game, "loginMask").visible)
        verify(!findChild(game, "messageOfTheDayFrame").visible, "no message, no frame")
        var account = findChild(game, "accountNameTextField")
        var password = findChild(game, "passwordTextField")
        var keys = [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape]
        for (var i = 0; i < keys.length; ++i) {
            account.text = "acc"
            password.text = "pw"
            game.forceActiveFocus()
            keyClick(keys[i])
            compare(account.text, "", "key " + keys[i])
            compare(password.text, "", "key " + keys[i])
        }
        var menu = ["manageAccountButton", "manageClientsButton", "optionsButton", "quitButton"]
        for (var j = 0; j < menu.length; ++j) {
            password.text = "pw"
            mouseClick(findChild(game, menu[j]))
            compare(password.text, "", menu[j])
        }
        // The logos do nothing at all.
        mouseClick(findChild(game, "velmoLogoButton"))
        mouseClick(findChild(game, "dunMarkLogoButton"))
    }

    function test_logosAndLinksAskForThePointingHand_data() {
        return [ { tag: "dragon logo", name: "velmoLogoButton" }, { tag: "maker's logo", name: "dunMarkLogoButton" },
                 { tag: "recover link", name: "forgotButton" }, { tag: "create link", name: "createAccountButton" } ]
    }
    function test_logosAndLinksAskForThePointingHand(row) {
        var game = create("qrc:/qml/gamewindow.qml", { controller: createTemporaryObject(gameWindowController, testCase) })
        var item = findChild(game, row.name)
        waitForRendering(game)
        // From wherever an earlier test left the pointer to a place without a link.
        mouseMove(game, 500, 2)
        velmoMouseCursorController.clear()
        mouseMove(item, item.width / 2, item.height / 2)
        mouseMove(game, 500, 2)
        compare(velmoMouseCursorController.calls, ["setPointingHand(true)", "setPointingHand(false)"])
    }

    function test_clientWindowStartsAtItsMinimumSizeAndCyclesThePleaseWaitDots() {
        var started = Date.now()
        var window = create("qrc:/qml/clientwindow.qml")
        compare(window.width, window.minimumWidth)
        compare(window.height, window.minimumHeight)
        var dots = findChild(window.contentItem, "pleaseWaitDots")
        compare(dots.text, "")
        var changes = []
        dots.textChanged.connect(function() { changes.push({ text: dots.text, at: Date.now() - started }) })
        tryVerify(function() { return changes.length >= 4 }, 10000)
        compare(changes.map(function(change) { return change.text }).slice(0, 4), [".", "..", "...", ""])
        // A timer may be late on a busy machine, never early; one step may make up for a late
        // one, so each step is measured from the start (less a little for the measuring itself).
        for (var i = 0; i < 4; ++i) {
            verify(changes[i].at >= (i + 1) * 750 - 20, JSON.stringify(changes))
        }

        // The game screen put into the placeholder ends the box (whose visibility runs the timer).
        var placeholder = findChild(window.contentItem, "placeholder")
        var box = findChild(window.contentItem, "pleaseWaitBox")
        verify(box.visible)
        var screen = Qt.createQmlObject("import QtQuick 2.5; Item {}", placeholder)
        verify(!box.visible)
        screen.destroy()
        window.close()
    }

    function test_splitStackMovesByButtonsAndKeys() {
        var dialog = create("qrc:/qml/SplitStackDialog.qml")
        var values = []
        var confirmed = []
        dialog.splitStackValueChanged.connect(function(value) { values.push(value) })
        dialog.splitStackConfirmed.connect(function(value) { confirmed.push(value) })
        dialog.splitStackSliderMaximumValue = 10
        dialog.splitStackSliderCurrentValue = 5
        var plus = findChild(dialog, "plusButton")
        tryVerify(function() { return plus.width > 0 })
        mouseClick(plus)
        compare(values[values.length - 1], 6)
        mouseClick(findChild(dialog, "minusButton"), 1, 1, Qt.LeftButton, Qt.ShiftModifier)
        compare(values[values.length - 1], 1)
        dialog.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(values[values.length - 1], 2)
        mouseClick(findChild(dialog, "okButton"))
        compare(confirmed, [2])
        keyClick(Qt.Key_Return)
        compare(confirmed, [2, 2])
    }
}
