import QtQuick 2.5
import QtQuick.Controls 1.4

// The game screen: the login form with the message of the day, or the game itself.
Item {
    id: root

    property var controller: null

    anchors.fill: parent
    state: root.controller ? root.controller.gameWindowState : ""

    function bindFocusToChatInput() {
        if (root.state === "INGAME") {
            chatInput.forceActiveFocus()
        }
    }
    function releaseFocusFromChatInput() {
        chatInput.focus = false
    }

    states: State {
        name: "INGAME"
        PropertyChanges { target: loginPane; visible: false }
        PropertyChanges { target: ingamePane; visible: true }
    }
    onStateChanged: root.state === "INGAME" ? chatInput.forceActiveFocus() : accountNameField.forceActiveFocus()
    Component.onCompleted: accountNameField.forceActiveFocus()

    Item {
        id: loginPane
        objectName: "loginPane"
        anchors.fill: parent

        Column {
            id: loginMask
            objectName: "loginMask"
            anchors.centerIn: parent
            spacing: 6

            TextField {
                id: accountNameField
                objectName: "accountNameField"
                width: 240
                placeholderText: qsTr("Account name")
                onAccepted: passwordField.forceActiveFocus()
            }
            TextField {
                id: passwordField
                objectName: "passwordField"
                width: 240
                echoMode: TextInput.Password
                placeholderText: qsTr("Password")
                onAccepted: loginButton.clicked()
            }
            Button {
                id: loginButton
                objectName: "loginButton"
                width: 240
                text: qsTr("Log in")
                onClicked: root.controller.loginPressed(accountNameField.text, passwordField.text)
            }
            Button {
                objectName: "forgotButton"
                width: 240
                text: qsTr("Forgot account name or password?")
                onClicked: root.controller.forgotAccountNameOrPasswordPressed()
            }
            Button {
                objectName: "createAccountButton"
                width: 240
                text: qsTr("Create new account")
                onClicked: root.controller.createNewAccountPressed()
            }
        }

        Column {
            id: buttonMenu
            objectName: "buttonMenu"
            anchors.right: loginPane.right
            anchors.bottom: loginPane.bottom
            anchors.margins: 10
            spacing: 6

            Button { objectName: "manageAccountButton"; width: 160; text: qsTr("Manage account"); onClicked: root.controller.manageAccountPressed() }
            Button { objectName: "optionsButton"; width: 160; text: qsTr("Options"); onClicked: root.controller.optionsPressed() }
            Button { objectName: "manageClientsButton"; width: 160; text: qsTr("Manage clients"); onClicked: root.controller.mangeClientsPressed() }
            Button { objectName: "quitButton"; width: 160; text: qsTr("Exit"); onClicked: root.controller.quitPressed() }
        }

        Row {
            objectName: "logos"
            anchors.left: loginPane.left
            anchors.top: loginPane.top
            anchors.margins: 10
            spacing: 10

            Button { objectName: "velmoLogoButton"; text: qsTr("Velmo"); onClicked: root.controller.velmoLogoPressed() }
            Button { objectName: "dunMarkLogoButton"; text: qsTr("Dun Mark"); onClicked: root.controller.dunMarkLogoPressed() }
        }

        Rectangle {
            objectName: "messageOfTheDayFrame"
            anchors.left: loginPane.left
            anchors.bottom: loginPane.bottom
            anchors.margins: 10
            width: Math.min(loginPane.width / 2, 400)
            height: motdText.implicitHeight + 20
            color: "#80000000"

            // Comes from a web service: never interpreted as markup.
            Text {
                id: motdText
                objectName: "messageOfTheDayText"
                anchors.fill: parent
                anchors.margins: 10
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "white"
                text: root.controller ? root.controller.messageOfTheDay : ""
            }
        }
    }

    Item {
        id: ingamePane
        objectName: "ingamePane"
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
            anchors.bottom: chatInput.top
            height: visible ? 24 : 0

            Component {
                id: cooldownIcon
                Item {
                    objectName: "cooldownIcon"
                    property string tooltip: modelData.tooltip
                    width: 22
                    height: 24
                    Image {
                        x: 1
                        y: 1
                        width: 20
                        height: 20
                        source: modelData.sourceURL
                    }
                    // Shrinks from the remaining share of the cooldown to nothing in real time.
                    Rectangle {
                        anchors.bottom: parent.bottom
                        height: 2
                        color: "white"
                        width: parent.width * modelData.remainingDurationMilliseconds / Math.max(1, modelData.totalDurationMilliseconds)
                        NumberAnimation on width { to: 0; duration: Math.max(0, modelData.remainingDurationMilliseconds) }
                    }
                }
            }
            Row {
                anchors.fill: parent
                spacing: 1
                Repeater { objectName: "spellGroupCooldownRepeater"; model: cooldownBar.spellGroupCooldowns; delegate: cooldownIcon }
                Item { width: 2; height: 1 }
                Repeater { objectName: "spellCooldownRepeater"; model: cooldownBar.spellCooldowns; delegate: cooldownIcon }
            }
        }

        Row {
            id: fpsLatencyIndicator
            objectName: "velmoFpsLatencyIndicator"

            property var controller: null
            readonly property string latencyText: {
                var state = fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.currentLatencyState : ""
                return state === "low" ? qsTrId("latency_low")
                     : state === "medium" ? qsTrId("latency_medium")
                     : state === "high" ? qsTrId("latency_high") : "-"
            }

            anchors.left: ingamePane.left
            anchors.top: ingamePane.top
            anchors.margins: 3
            z: 100
            spacing: 3
            visible: fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.visible : false

            Image {
                objectName: "latencyIcon"
                source: fpsLatencyIndicator.latencyText === "-" ? ""
                        : "/images/latency/latency-" + fpsLatencyIndicator.controller.currentLatencyState + ".png"
            }
            Text {
                objectName: "fpsDisplay"
                color: "white"
                style: Text.Outline
                text: qsTrId("latency_text").arg(fpsLatencyIndicator.latencyText)
                                            .arg(fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.currentLatency : 0)
                      + " " + qsTrId("fps_text").arg(fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.currentFrameRate : 0)
            }
        }

        TextField {
            id: chatInput
            objectName: "chatInput"
            anchors.left: ingamePane.left
            anchors.right: ingamePane.right
            anchors.bottom: ingamePane.bottom
        }
    }

    // Declared last, so the tutorial's overlays, filter areas and trail lie above both screens.
    Item {
        id: tutorialOverlay
        objectName: "tutorialOverlay"
        anchors.fill: parent
    }
}
