import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The game screen: the login form with the message of the day, or the game itself.
Item {
    id: root

    property var controller: null

    function bindFocusToChatInput() {
        if (root.state === "INGAME") {
            chatInput.forceActiveFocus()
        }
    }
    function releaseFocusFromChatInput() {
        chatInput.focus = false
    }
    function setPointingHand(enabled) {
        if (typeof velmoMouseCursorController !== "undefined" && velmoMouseCursorController) {
            velmoMouseCursorController.setPointingHand(enabled)
        }
    }

    anchors.fill: parent
    state: root.controller ? root.controller.gameWindowState : ""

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

        Image {
            id: velmoLogo
            objectName: "velmoLogoButton"
            signal clicked()

            anchors.left: loginPane.left
            anchors.top: loginPane.top
            anchors.margins: 25
            source: "/images/skin/classic/client-dragon-logo.png"
            onClicked: root.controller.velmoLogoPressed()

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: root.setPointingHand(true)
                onExited: root.setPointingHand(false)
                onClicked: velmoLogo.clicked()
            }

            ColumnLayout {
                id: buttonMenu
                objectName: "buttonMenu"
                anchors.top: parent.bottom
                anchors.topMargin: VelmoStyle.marginWide
                anchors.horizontalCenter: parent.horizontalCenter
                width: 138 - 2 * VelmoStyle.marginWide
                spacing: VelmoStyle.marginUnrelated

                VelmoButton { objectName: "manageAccountButton"; Layout.fillWidth: true; text: qsTrId("manage_account"); onClicked: root.controller.manageAccountPressed() }
                VelmoButton { objectName: "manageClientsButton"; Layout.fillWidth: true; text: qsTrId("manage_clients"); onClicked: root.controller.mangeClientsPressed() }
                VelmoButton { objectName: "optionsButton"; Layout.fillWidth: true; text: qsTrId("options"); onClicked: root.controller.optionsPressed() }
                VelmoButton { objectName: "quitButton"; Layout.fillWidth: true; text: qsTrId("quit"); onClicked: root.controller.quitPressed() }
            }
        }

        Image {
            id: dunMarkLogo
            objectName: "dunMarkLogoButton"
            signal clicked()

            anchors.bottom: loginPane.bottom
            anchors.horizontalCenter: loginPane.horizontalCenter
            anchors.margins: Math.ceil(implicitHeight / 2)
            source: "/images/skin/classic/dunmark-logo.png"
            onClicked: root.controller.dunMarkLogoPressed()

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: root.setPointingHand(true)
                onExited: root.setPointingHand(false)
                onClicked: dunMarkLogo.clicked()
            }
        }

        Item {
            anchors.top: loginPane.verticalCenter
            anchors.bottom: dunMarkLogo.top
            anchors.left: loginPane.left
            anchors.right: loginPane.right
            anchors.margins: dunMarkLogo.anchors.margins

            VelmoDialogFrameWithCaption {
                id: motdFrame
                objectName: "messageOfTheDayFrame"
                anchors.centerIn: parent
                width: 550
                height: Math.min(parent.height, motdText.contentHeight + VelmoStyle.dialogHeaderLineHeight
                                 + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder)
                caption: qsTrId("message_of_the_day")
                visible: motdText.text !== ""

                // Comes from a web service: never interpreted as markup.
                VelmoText {
                    id: motdText
                    objectName: "messageOfTheDayText"
                    anchors.fill: parent
                    anchors.margins: VelmoStyle.dialogMarginBorder
                    anchors.topMargin: VelmoStyle.dialogHeaderLineHeight + VelmoStyle.dialogContentToFrameMargin
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    text: root.controller ? root.controller.messageOfTheDay : ""
                }
            }
        }

        BorderImage {
            id: loginMask
            objectName: "loginMask"

            property int marginTo3PixelFrame: VelmoStyle.dialogContentToFrameMargin + 3

            anchors.bottom: loginPane.verticalCenter
            anchors.horizontalCenter: loginPane.horizontalCenter
            width: 280
            height: loginMaskColumnLayout.height + 2 * marginTo3PixelFrame
            source: "/images/3pixel-frame-borderimage.png"
            border { left: 3; top: 3; right: 3; bottom: 3 }
            horizontalTileMode: BorderImage.Repeat
            verticalTileMode: BorderImage.Repeat

            ColumnLayout {
                id: loginMaskColumnLayout

                property int rightColumnPreferredWidth: 100

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: loginMask.marginTo3PixelFrame
                spacing: VelmoStyle.marginUnrelated

                RowLayout {
                    spacing: 0
                    VelmoText { text: qsTrId("account_name") }
                    Item { Layout.fillWidth: true }
                    TextField {
                        id: accountNameField
                        objectName: "accountNameField"
                        Layout.preferredWidth: loginMaskColumnLayout.rightColumnPreferredWidth
                        Layout.preferredHeight: 20
                        echoMode: TextInput.Password
                        maximumLength: VelmoStyle.accountNameLength
                        focus: true
                        Keys.onTabPressed: passwordField.forceActiveFocus()
                        onAccepted: passwordField.forceActiveFocus()
                    }
                }
                RowLayout {
                    spacing: 0
                    VelmoText { text: qsTrId("password") }
                    Item { Layout.fillWidth: true }
                    TextField {
                        id: passwordField
                        objectName: "passwordField"
                        Layout.preferredWidth: loginMaskColumnLayout.rightColumnPreferredWidth
                        Layout.preferredHeight: 20
                        echoMode: TextInput.Password
                        maximumLength: VelmoStyle.passwordLength
                        Keys.onTabPressed: accountNameField.forceActiveFocus()
                        onAccepted: loginButton.clicked()
                    }
                }
                ColumnLayout {
                    spacing: VelmoStyle.marginRelated
                    VelmoText {
                        id: forgotLink
                        objectName: "forgotButton"
                        signal clicked()
                        font: VelmoStyle.defaultLinkFont
                        text: qsTrId("recover_account")
                        onClicked: root.controller.forgotAccountNameOrPasswordPressed()
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.setPointingHand(true)
                            onExited: root.setPointingHand(false)
                            onClicked: forgotLink.clicked()
                        }
                    }
                    VelmoText {
                        id: createAccountLink
                        objectName: "createAccountButton"
                        signal clicked()
                        font: VelmoStyle.defaultLinkFont
                        text: qsTrId("create_account")
                        onClicked: root.controller.createNewAccountPressed()
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.setPointingHand(true)
                            onExited: root.setPointingHand(false)
                            onClicked: createAccountLink.clicked()
                        }
                    }
                }
                VelmoHorizontalSeparator { Layout.fillWidth: true }
                RowLayout {
                    spacing: VelmoStyle.marginUnrelated
                    Item { Layout.fillWidth: true }
                    VelmoButton {
                        id: loginButton
                        objectName: "loginButton"
                        Layout.preferredWidth: loginMaskColumnLayout.rightColumnPreferredWidth
                        text: qsTrId("login")
                        onClicked: root.controller.loginPressed(accountNameField.text, passwordField.text)
                    }
                }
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
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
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

        TextField {
            id: chatInput
            objectName: "chatInput"
            anchors.left: ingamePane.left
            anchors.right: ingamePane.right
            anchors.bottom: ingamePane.bottom
            maximumLength: VelmoStyle.chatInputMaxLength
        }
    }

    // Declared last, so the tutorial's overlays, filter areas and trail lie above both screens.
    Item {
        id: tutorialOverlay
        objectName: "tutorialOverlay"
        anchors.fill: parent
    }
}
