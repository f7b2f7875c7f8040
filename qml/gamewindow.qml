import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.1
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The whole content of the client window: the start screen (menu, logos, message of the day and
// login form over the window's title picture) or, in state "INGAME", the game screen. The
// game-window controller drives the state.
Item {
    id: gameWindowScreen

    property var controller: null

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
    function bindFocusToChatInput() {
        if (state === "INGAME") {
            chat.keepChatInputFocus = true
        } else {
            setFocusToAccountNameTextField()
        }
    }
    function releaseFocusFromChatInput() {
        chat.keepChatInputFocus = false
    }
    function setFocusToAccountNameTextField() {
        releaseFocusFromChatInput()
        accountNameTextField.forceActiveFocus()
    }
    function clearLoginMaks() {
        accountNameTextField.text = ""
        passwordTextField.text = ""
    }
    /// Sends what was typed, if anything, and always empties the form: typed credentials never
    /// stay in it.
    function loginKeyPressed() {
        if (state !== "INGAME") {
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
    state: isSet(controller) ? controller.gameWindowState : ""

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
            name: ""
            StateChangeScript { script: gameWindowScreen.setFocusToAccountNameTextField() }
        },
        State {
            name: "INGAME"
            PropertyChanges { target: buttonMenu; visible: false }
            PropertyChanges { target: dunMarkLogo; visible: false }
            PropertyChanges { target: loginMask; visible: false }
            PropertyChanges { target: motdFrame; visible: false }
            PropertyChanges { target: ingamePane; visible: true }
            StateChangeScript { script: gameWindowScreen.bindFocusToChatInput() }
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

        // The game screen. Named as the split view that will hold it, over which lens help shows.
        Item {
            id: ingamePane
            objectName: "mainFrame"
            anchors.fill: parent
            visible: false

            Item {
                id: mapWindowPane
                objectName: "mapWindowPane"
                anchors.left: ingamePane.left
                anchors.right: ingamePane.right
                anchors.top: ingamePane.top
                anchors.bottom: cooldownBar.top
            }

            Item {
                id: cooldownBar
                objectName: "cooldownBar"

                // Written by the cooldown bar controller; each a list of cooldown entries.
                property var spellGroupCooldowns: null
                property var spellCooldowns: null

                anchors.left: ingamePane.left
                anchors.right: ingamePane.right
                anchors.bottom: chat.top
                height: visible ? rowLayout.height + 2 * VelmoStyle.marginCooldownBar : 0

                Component {
                    id: cooldownIcon
                    BorderImage {
                        objectName: "cooldownIcon"
                        property string tooltip: modelData.tooltip

                        source: "/images/skin/classic/button-textured-up.png"
                        border { left: 1; top: 1; right: 1; bottom: 1 }
                        horizontalTileMode: BorderImage.Repeat
                        verticalTileMode: BorderImage.Repeat
                        Layout.preferredWidth: spellIcon.width + 2
                        Layout.preferredHeight: spellIcon.height + 2 + 2

                        Image {
                            id: spellIcon
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.margins: 1
                            source: modelData.sourceURL
                        }
                        // An idle icon is darkened; a running cooldown shows at full brightness.
                        Rectangle {
                            anchors.fill: spellIcon
                            color: "black"
                            opacity: VelmoStyle.opacityOfCooldownBarIconOverlay
                            visible: modelData.remainingDurationMilliseconds === 0
                        }
                        Rectangle {
                            id: cooldownBarBackground
                            anchors { top: spellIcon.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1; topMargin: 0 }
                            color: "black"
                            // Shrinks from the remaining share of the cooldown to nothing in real time.
                            Rectangle {
                                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                                color: "white"
                                NumberAnimation on width {
                                    from: cooldownBarBackground.width * modelData.remainingDurationMilliseconds
                                          / Math.max(1, modelData.totalDurationMilliseconds)
                                    to: 0
                                    duration: Math.max(0, modelData.remainingDurationMilliseconds)
                                }
                            }
                        }
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.tooltip
                        }
                    }
                }
                RowLayout {
                    id: rowLayout
                    anchors.left: cooldownBar.left
                    anchors.verticalCenter: cooldownBar.verticalCenter
                    anchors.margins: VelmoStyle.marginCooldownBar
                    spacing: VelmoStyle.marginCooldownBar
                    RowLayout {
                        spacing: VelmoStyle.marginCooldownBar
                        Repeater { objectName: "spellGroupCooldownRepeater"; model: cooldownBar.spellGroupCooldowns; delegate: cooldownIcon }
                    }
                    BorderImage {
                        source: "/images/skin/classic/button-textured-up.png"
                        border { left: 1; top: 1; right: 1; bottom: 1 }
                        Layout.preferredWidth: 2
                        Layout.preferredHeight: rowLayout.height
                    }
                    RowLayout {
                        spacing: VelmoStyle.marginCooldownBar
                        Repeater { objectName: "spellCooldownRepeater"; model: cooldownBar.spellCooldowns; delegate: cooldownIcon }
                    }
                }
            }

            RowLayout {
                id: fpsLatencyIndicator
                objectName: "velmoFpsLatencyIndicator"

                property var controller: null

                anchors.left: ingamePane.left
                anchors.top: ingamePane.top
                anchors.margins: VelmoStyle.marginRelated
                z: 100
                visible: fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.visible : false

                Image {
                    id: latencyIcon
                    objectName: "latencyIcon"

                    Tooltip {
                        id: latencyTooltip
                        property string latencyText: "-"
                        anchors.fill: parent
                        text: qsTrId("latency_text").arg(latencyTooltip.latencyText)
                              .arg(fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.currentLatency : 0)
                    }

                    states: [
                        State {
                            name: "LOW_LATENCY"
                            when: fpsLatencyIndicator.controller && fpsLatencyIndicator.controller.currentLatencyState === "low"
                            PropertyChanges { target: latencyIcon; source: "/images/latency/latency-low.png" }
                            PropertyChanges { target: latencyTooltip; latencyText: qsTrId("latency_low") }
                        },
                        State {
                            name: "MEDIUM_LATENCY"
                            when: fpsLatencyIndicator.controller && fpsLatencyIndicator.controller.currentLatencyState === "medium"
                            PropertyChanges { target: latencyIcon; source: "/images/latency/latency-medium.png" }
                            PropertyChanges { target: latencyTooltip; latencyText: qsTrId("latency_medium") }
                        },
                        State {
                            name: "HIGH_LATENCY"
                            when: fpsLatencyIndicator.controller && fpsLatencyIndicator.controller.currentLatencyState === "high"
                            PropertyChanges { target: latencyIcon; source: "/images/latency/latency-high.png" }
                            PropertyChanges { target: latencyTooltip; latencyText: qsTrId("latency_high") }
                        }
                    ]
                }
                VelmoText {
                    objectName: "fpsDisplay"
                    styleType: "Default"
                    style: Text.Outline
                    text: latencyTooltip.text + " "
                          + qsTrId("fps_text").arg(fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.currentFrameRate : 0)
                }
            }

            // Until the game screen's panes are laid out, a strip of fixed height at the bottom.
            Chat {
                id: chat
                objectName: "chat"
                anchors.left: ingamePane.left
                anchors.right: ingamePane.right
                anchors.bottom: ingamePane.bottom
                height: 160
                focus: true
                keepChatInputFocus: false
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
