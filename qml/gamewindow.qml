import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.1
import QtQuick.Layouts 1.2
import QtQuick.Window 2.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The whole content of the client window: the start screen (menu, logos, message of the day and
// login form over the window's title picture) or, in the in-game state, the game screen. The
// game-window controller drives the state; its names are the shared ones of DisplayTexts.
Item {
    id: gameWindowScreen

    property var controller: null
    /// Between a dialog taking the keyboard and giving it back.
    property bool dialogHoldsKeyboard: false

    function isSet(value) {
        return value !== null && value !== undefined
    }
    /// Calls a method of the controller without arguments; nothing without a controller.
    function callController(method) {
        if (isSet(controller)) {
            controller[method]()
        }
    }
    function setPointingHand(enabled) {
        if (typeof velmoMouseCursorController !== "undefined" && isSet(velmoMouseCursorController)) {
            velmoMouseCursorController.setPointingHand(enabled)
        }
    }
    /// The controller calls it when a dialog gives the keyboard back.
    function bindFocusToChatInput() {
        dialogHoldsKeyboard = false
        takeKeyboardForState()
    }
    /// The controller calls it when a dialog takes the keyboard.
    function releaseFocusFromChatInput() {
        dialogHoldsKeyboard = true
        chat.keepChatInputFocus = false
    }
    /// The chat input in the game, the account field on the start screen; nothing while a dialog
    /// holds the keyboard, which keeps it whatever state the view enters meanwhile. The chat takes
    /// it at once: a key the player types as the game screen comes is read right after this
    /// turn, and would otherwise reach whatever had the keyboard on the start screen.
    function takeKeyboardForState() {
        if (dialogHoldsKeyboard) {
            return
        }
        if (state === DisplayTexts.gameWindowStateInGame) {
            chat.keepChatInputFocus = true
            chat.takeKeyboard()
        } else {
            setFocusToAccountNameTextField()
        }
    }
    function setFocusToAccountNameTextField() {
        chat.keepChatInputFocus = false
        accountNameTextField.forceActiveFocus()
    }
    function clearLoginMaks() {
        accountNameTextField.text = ""
        passwordTextField.text = ""
    }
    /// Sends what was typed, if anything, and always empties the form: typed credentials never
    /// stay in it.
    function loginKeyPressed() {
        if (state !== DisplayTexts.gameWindowStateInGame) {
            loginClicked()
        }
    }
    function loginClicked() {
        if (isSet(controller) && (accountNameTextField.text.length > 0 || passwordTextField.text.length > 0)) {
            controller.loginPressed(accountNameTextField.text, passwordTextField.text)
        }
        clearLoginMaks()
    }

    visible: true
    anchors.fill: parent
    focus: true
    state: isSet(controller) ? controller.gameWindowState : DisplayTexts.gameWindowStateOutside

    onActiveFocusChanged: {
        if (activeFocus) {
            gameWindowFocusScope.forceActiveFocus()
        }
    }

    // What the focused item leaves alone; the text fields leave Return and Enter. Only the
    // login form answers them: in the game they belong to the chat, never to a login.
    Keys.onReturnPressed: loginKeyPressed()
    Keys.onEnterPressed: loginKeyPressed()
    Keys.onEscapePressed: clearLoginMaks()
    Keys.onCancelPressed: clearLoginMaks()

    states: [
        // Declared, so that its script runs whenever the view comes back from the game.
        State {
            name: DisplayTexts.gameWindowStateOutside
            StateChangeScript { script: gameWindowScreen.takeKeyboardForState() }
        },
        State {
            name: DisplayTexts.gameWindowStateInGame
            PropertyChanges { target: buttonMenu; visible: false }
            PropertyChanges { target: dunMarkLogo; visible: false }
            PropertyChanges { target: loginMask; visible: false }
            PropertyChanges { target: motdFrame; visible: false }
            PropertyChanges { target: gameWindow; visible: true }
            StateChangeScript { script: gameWindowScreen.takeKeyboardForState() }
        }
    ]

    FocusScope {
        id: gameWindowFocusScope
        objectName: "gameWindowFocusScope"
        anchors.fill: parent

        Image {
            id: buttonMenu
            objectName: "velmoLogoButton"
            anchors.left: gameWindowFocusScope.left
            anchors.top: gameWindowFocusScope.top
            anchors.margins: 25
            source: "/images/skin/classic/client-dragon-logo.png"

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: gameWindowScreen.setPointingHand(true)
                onExited: gameWindowScreen.setPointingHand(false)
                onClicked: gameWindowScreen.callController("velmoLogoPressed")
            }

            // Starts behind the lower half of the logo.
            VelmoFrame3PixelFilled {
                id: buttonFrame
                objectName: "buttonMenu"
                z: -1
                width: 138
                height: VelmoStyle.marginWide + borderWidth + buttonLayout.height + Math.ceil(buttonMenu.height / 2)
                        + VelmoStyle.marginWide
                anchors.top: buttonMenu.verticalCenter
                anchors.horizontalCenter: buttonMenu.horizontalCenter

                ColumnLayout {
                    id: buttonLayout
                    anchors.left: buttonFrame.left
                    anchors.right: buttonFrame.right
                    anchors.bottom: buttonFrame.bottom
                    anchors.margins: VelmoStyle.marginWide + buttonFrame.borderWidth
                    spacing: VelmoStyle.marginUnrelated

                    VelmoButton {
                        objectName: "manageAccountButton"
                        Layout.fillWidth: true
                        text: qsTrId("manage_account")
                        onClicked: {
                            gameWindowScreen.callController("manageAccountPressed")
                            gameWindowScreen.clearLoginMaks()
                        }
                    }
                    VelmoButton {
                        objectName: "manageClientsButton"
                        Layout.fillWidth: true
                        text: qsTrId("manage_clients")
                        onClicked: {
                            gameWindowScreen.callController("mangeClientsPressed")
                            gameWindowScreen.clearLoginMaks()
                        }
                    }
                    VelmoButton {
                        objectName: "optionsButton"
                        Layout.fillWidth: true
                        text: qsTrId("options")
                        onClicked: {
                            gameWindowScreen.callController("optionsPressed")
                            gameWindowScreen.clearLoginMaks()
                        }
                    }
                    VelmoButton {
                        objectName: "quitButton"
                        Layout.fillWidth: true
                        text: qsTrId("quit")
                        onClicked: {
                            gameWindowScreen.callController("quitPressed")
                            gameWindowScreen.clearLoginMaks()
                        }
                    }
                }
            }
        }

        Image {
            id: dunMarkLogo
            objectName: "dunMarkLogoButton"
            anchors.bottom: gameWindowFocusScope.bottom
            anchors.horizontalCenter: gameWindowFocusScope.horizontalCenter
            anchors.margins: Math.ceil(implicitHeight / 2)
            source: "/images/skin/classic/dunmark-logo.png"

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: gameWindowScreen.setPointingHand(true)
                onExited: gameWindowScreen.setPointingHand(false)
                onClicked: gameWindowScreen.callController("dunMarkLogoPressed")
            }
        }

        Item {
            id: motdArea
            objectName: "messageOfTheDayArea"
            anchors.top: gameWindowFocusScope.verticalCenter
            anchors.bottom: dunMarkLogo.top
            anchors.left: gameWindowFocusScope.left
            anchors.right: gameWindowFocusScope.right
            anchors.margins: dunMarkLogo.anchors.margins

            VelmoDialogFrameWithCaption {
                id: motdFrame
                objectName: "messageOfTheDayFrame"

                // Comes from a web service: never interpreted as markup.
                property string text: gameWindowScreen.isSet(gameWindowScreen.controller)
                                      ? gameWindowScreen.controller.messageOfTheDay : ""
                /// The wrapped text's height with the scroll view's margins.
                property int requiredHeight: hiddenMotd.contentHeight + motdContent.anchors.topMargin
                                             + motdContent.anchors.bottomMargin

                anchors.centerIn: parent
                width: 550
                height: Math.min(requiredHeight, motdArea.height)
                caption: qsTrId("message_of_the_day")
                visible: text.length > 0

                // Measures the text at the width it would have without a scroll bar.
                VelmoText {
                    id: hiddenMotd
                    visible: false
                    width: motdFrame.width - 2 * VelmoStyle.dialogMarginBorder
                    text: motdFrame.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }

                // The message arrives after the start screen is up: the scroll view, the
                // heaviest part of the start screen, is made only then, so the first frame does
                // not wait for it.
                Loader {
                    id: motdContent
                    anchors.fill: parent
                    anchors.margins: VelmoStyle.dialogMarginBorder
                    anchors.topMargin: VelmoStyle.dialogHeaderLineHeight + VelmoStyle.dialogContentToFrameMargin
                    active: motdFrame.text.length > 0

                    sourceComponent: VelmoScrollView {
                        id: scrollView
                        objectName: "messageOfTheDayScrollView"
                        verticalScrollBarPolicy: motdFrame.requiredHeight <= motdFrame.height ? Qt.ScrollBarAlwaysOff
                                                                                              : Qt.ScrollBarAlwaysOn

                        Flickable {
                            id: motdFlickable
                            interactive: false
                            contentHeight: motd.contentHeight

                            VelmoText {
                                id: motd
                                objectName: "messageOfTheDayText"
                                width: motdFlickable.width
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                elide: Text.ElideNone
                                text: motdFrame.text
                            }
                        }
                    }
                }
            }
        }

        VelmoFrame3PixelFilled {
            id: loginMask
            objectName: "loginMask"

            property int marginTo3PixelFrame: VelmoStyle.dialogContentToFrameMargin + 3

            anchors.bottom: gameWindowFocusScope.verticalCenter
            anchors.horizontalCenter: gameWindowFocusScope.horizontalCenter
            width: 280
            height: loginMaskColumnLayout.height + 2 * marginTo3PixelFrame
            visible: gameWindowScreen.isSet(gameWindowScreen.controller) && !gameWindowScreen.controller.isAuthenticated

            ColumnLayout {
                id: loginMaskColumnLayout

                property int rightColumnPreferredWidth: 100

                anchors.left: loginMask.left
                anchors.right: loginMask.right
                anchors.top: loginMask.top
                anchors.margins: loginMask.marginTo3PixelFrame
                spacing: VelmoStyle.marginUnrelated

                RowLayout {
                    id: columnAccountName
                    spacing: 0
                    VelmoText {
                        text: qsTrId("account_name")
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    VelmoTextField {
                        id: accountNameTextField
                        objectName: "accountNameTextField"
                        echoMode: TextInput.Password
                        Layout.preferredWidth: loginMaskColumnLayout.rightColumnPreferredWidth
                        Layout.preferredHeight: 20
                        maximumLength: VelmoStyle.accountNameLength
                        focus: true
                        Keys.onTabPressed: passwordTextField.forceActiveFocus()
                        Component.onCompleted: forceActiveFocus()
                    }
                }
                RowLayout {
                    id: columnPassword
                    spacing: 0
                    VelmoText {
                        text: qsTrId("password")
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    VelmoTextField {
                        id: passwordTextField
                        objectName: "passwordTextField"
                        echoMode: TextInput.Password
                        Layout.preferredWidth: loginMaskColumnLayout.rightColumnPreferredWidth
                        Layout.preferredHeight: 20
                        maximumLength: VelmoStyle.passwordLength
                        Keys.onTabPressed: accountNameTextField.forceActiveFocus()
                    }
                }
                ColumnLayout {
                    spacing: VelmoStyle.marginRelated
                    VelmoText {
                        objectName: "forgotButton"
                        font: VelmoStyle.defaultLinkFont
                        text: qsTrId("recover_account")
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: gameWindowScreen.setPointingHand(true)
                            onExited: gameWindowScreen.setPointingHand(false)
                            onClicked: gameWindowScreen.callController("forgotAccountNameOrPasswordPressed")
                        }
                    }
                    VelmoText {
                        objectName: "createAccountButton"
                        font: VelmoStyle.defaultLinkFont
                        text: qsTrId("create_account")
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: gameWindowScreen.setPointingHand(true)
                            onExited: gameWindowScreen.setPointingHand(false)
                            onClicked: gameWindowScreen.callController("createNewAccountPressed")
                        }
                    }
                }
                VelmoHorizontalSeparator {
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: VelmoStyle.marginUnrelated
                    Item {
                        Layout.fillWidth: true
                    }
                    VelmoButton {
                        objectName: "loginButton"
                        Layout.preferredWidth: loginMaskColumnLayout.rightColumnPreferredWidth
                        text: qsTrId("login")
                        onClicked: gameWindowScreen.loginClicked()
                    }
                }
            }
        }

        // The game screen: the map pane above the lower pane (cooldown bar and chat) in a
        // vertical split, the sidebars at the right with their manager's buttons beside them,
        // and the frame-rate and latency indicator over the map's top-left corner.
        Item {
            id: gameWindow
            objectName: "gameWindow"
            anchors.fill: parent
            visible: false

            FpsLatencyIndicator {
                objectName: "velmoFpsLatencyIndicator"
                anchors.left: gameWindow.left
                anchors.top: gameWindow.top
                anchors.leftMargin: VelmoStyle.marginRelated
                anchors.topMargin: VelmoStyle.marginRelated
                z: 100
            }

            RowLayout {
                id: gameWindowRow
                anchors.fill: gameWindow
                spacing: 0

                VelmoSplitView {
                    id: gamewindowSplitView
                    objectName: "mainFrame"

                    /// The lower pane's height the player chose: what it keeps while the window's
                    /// height changes, also while the screen is hidden (start screen, character
                    /// list, after a logout). The stored split sets it when the screen first shows,
                    /// a drag of the handle and the pane's minimum change it; nothing else does. The
                    /// layout only holds what it shows within the panes' limits, so a squeezed
                    /// lower pane or a map held back by its own limits gets its height back once
                    /// the window gives the room again.
                    property int lastGamewindowLowerPaneHeight: gamewindowLowerPane.Layout.minimumHeight
                    /// The stored split waits for the next layout of the shown screen.
                    property bool storedMapWindowHeightPending: true
                    /// The lower pane's height that the stored split gives: the one the player
                    /// chose, as it is, in every window. A file from before keeps only the map
                    /// height: then it is what that map leaves in the window's height it was
                    /// stored with (the present one when that is not known), the window's parts
                    /// beside the game screen keeping their height. At least the pane's minimum. A
                    /// function, so that a handler of the stored split's change reads the new one,
                    /// not a binding's last value.
                    function storedLowerPaneHeight() {
                        var chosen = mapWindowPane.storedLowerPaneHeight
                        if (chosen <= 0) {
                            var map = mapWindowPane.desiredMapWindowHeight + 2 * mapWindowPane.mapWindowMargin
                            var room = mapWindowPane.storedClientWindowHeight > 0
                                    ? mapWindowPane.storedClientWindowHeight - (Window.height - gameWindowRow.height)
                                    : gameWindowRow.height
                            chosen = room - (map + handleHeight)
                        }
                        return Math.max(gamewindowLowerPane.Layout.minimumHeight, chosen)
                    }
                    /// The player's split, the one thing stored of it: the lower pane the player
                    /// chose; until the stored split is shown, the stored one, so that a window
                    /// changed before the first entry or while the screen is hidden changes
                    /// nothing of it.
                    readonly property int playersLowerPaneHeight:
                        storedMapWindowHeightPending ? storedLowerPaneHeight() : lastGamewindowLowerPaneHeight
                    /// The map height the player's lower pane leaves in the window as it is now, at
                    /// least the map's minimum: stored beside it for a client that reads only the
                    /// map height.
                    readonly property int keptMapPaneHeight:
                        Math.max(mapWindowPane.Layout.minimumHeight,
                                 gameWindowRow.height - (playersLowerPaneHeight + handleHeight))
                    readonly property int handleHeight: 5

                    /// Gives the map pane this height and moves the handle there; the view lays
                    /// the panes out from the handle even when it stands where it stood, and
                    /// keeps the map within its limits and the lower pane at least at its minimum.
                    function triggerUpdateLayout(upperPaneHeight) {
                        mapWindowPane.height = upperPaneHeight
                        if (__handles.length > 0) {
                            __handles[0].y = upperPaneHeight
                            __handles[0].yChanged()
                        }
                    }
                    /// The map takes what the player's lower pane leaves; a stored split that waits
                    /// first sets the player's lower pane. Only the shown screen is laid out: a
                    /// hidden one has no lower pane to measure. A stored split waits until the row
                    /// has given the view the window's height: one it had before belongs to no
                    /// window the player sees.
                    function updateSplit() {
                        if (!visible || height <= 0 || __handles.length === 0 ||
                                (storedMapWindowHeightPending && height !== gameWindowRow.height)) {
                            return
                        }
                        if (storedMapWindowHeightPending) {
                            lastGamewindowLowerPaneHeight = storedLowerPaneHeight()
                            storedMapWindowHeightPending = false
                        }
                        // Within the map's limits: a map that already stands at a height its new
                        // limit forbids would otherwise see no change that makes the view lay out.
                        var upper = height - (lastGamewindowLowerPaneHeight + handleHeight)
                        triggerUpdateLayout(Math.min(Math.max(upper, mapWindowPane.Layout.minimumHeight),
                                                     mapWindowPane.Layout.maximumHeight))
                    }
                    function applyStoredMapWindowHeight() {
                        storedMapWindowHeightPending = true
                        updateSplit()
                    }

                    orientation: Qt.Vertical
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: false
                    handleDelegate: VelmoTiledBorderImage {
                        height: gamewindowSplitView.handleHeight
                        source: "/images/divider-horizontal.png"
                        border.top: 1
                        border.bottom: 1
                        horizontalTileMode: BorderImage.Repeat
                    }

                    // The map pane takes the whole change of the window's height.
                    onHeightChanged: updateSplit()
                    // The game screen shows again with the lower pane it had when it was hidden.
                    onVisibleChanged: updateSplit()
                    // A height the player drags the lower pane to is the one it keeps.
                    onResizingChanged: {
                        if (!resizing) {
                            lastGamewindowLowerPaneHeight = gamewindowLowerPane.height
                        }
                    }

                    MapWindowPane {
                        id: mapWindowPane
                        objectName: "mapWindowPane"
                        width: gamewindowSplitView.width
                        // A stored split the controller brings (at the start, or with other
                        // options) replaces the recorded one.
                        onDesiredMapWindowHeightChanged: gamewindowSplitView.applyStoredMapWindowHeight()
                        onDesiredMapWindowHeightRepeated: gamewindowSplitView.applyStoredMapWindowHeight()
                        heightToStore: gamewindowSplitView.keptMapPaneHeight - 2 * mapWindowMargin
                        lowerPaneHeightToStore: gamewindowSplitView.playersLowerPaneHeight
                        // New limits hold the map back or give it back what the lower pane leaves.
                        // A narrower pane lowers the limit while the view lays its panes out, and
                        // the view takes no new layout then: it comes once that one is done.
                        Layout.onMaximumHeightChanged: Qt.callLater(gamewindowSplitView.updateSplit)
                    }

                    Item {
                        id: gamewindowLowerPane
                        objectName: "gamewindowLowerPane"
                        width: gamewindowSplitView.width
                        Layout.minimumHeight: 135

                        // Backs the strip of cooldown bar and chat tabs.
                        VelmoTiledBorderImage {
                            objectName: "lowerPaneBackground"
                            anchors.left: gamewindowLowerPane.left
                            anchors.top: gamewindowLowerPane.top
                            anchors.right: gamewindowLowerPane.right
                            height: chat.tabBarHeight + (cooldownBar.visible ? cooldownBar.height : 0)
                            source: "/images/background-dark.png"
                            horizontalTileMode: BorderImage.Repeat
                            verticalTileMode: BorderImage.Repeat
                        }

                        ColumnLayout {
                            anchors.fill: gamewindowLowerPane
                            spacing: 0

                            CooldownBar {
                                id: cooldownBar
                                objectName: "cooldownBar"
                                Layout.fillWidth: true
                            }
                            Chat {
                                id: chat
                                objectName: "chat"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                focus: true
                                keepChatInputFocus: false
                            }
                        }
                    }
                }

                Item {
                    id: sidebarPane
                    objectName: "sidebarPane"
                    Layout.preferredWidth: gamewindowSidebar.width
                    Layout.fillHeight: true

                    // The sidebar controllers put the sidebars in; right to left, every further
                    // sidebar stands left of the ones before.
                    RowLayout {
                        id: gamewindowSidebar
                        objectName: "gamewindowSidebar"
                        anchors.top: sidebarPane.top
                        anchors.bottom: sidebarPane.bottom
                        spacing: 0
                        layoutDirection: Qt.RightToLeft
                    }
                    // Overlaps the sidebars by 2 pixels and lies over the map pane's right edge.
                    SidebarManager {
                        objectName: "sidebarManager"
                        anchors.top: sidebarPane.top
                        anchors.right: sidebarPane.left
                        anchors.rightMargin: -2
                    }
                }
            }
        }
    }

    // Declared last, so the tutorial's overlays, filter areas and trail lie above both screens.
    Item {
        id: tutorialOverlay
        objectName: "tutorialOverlay"
        anchors.fill: parent
    }
}
