import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Tells the player that a store purchase went through: the server's text beside a large animated
// button, under an animated header that sits on the frame. The button (or Return) plays its
// pressed animation and then closes the dialog; Escape closes it at once.
VelmoDialog {
    id: storePurchaseSuccessDialog
    objectName: "storePurchaseSuccessDialog"

    property var controller: null

    function closeDialog() {
        if (isSet(controller)) {
            controller.requestClose()
        }
    }
    function confirm() {
        confirmButton.idleState = false
    }

    caption: qsTrId("store_purchase_success")
    width: 350
    onReturnPressedFunction: confirm
    onCancelPressedFunction: closeDialog
    initialFocusItem: storePurchaseSuccessDialog
    KeyNavigation.tab: storePurchaseSuccessDialog

    // Outside the clipped content, so that it can stand above the frame.
    children: [
        Image {
            id: dragonHeader
            objectName: "dragonHeader"
            anchors.horizontalCenter: storePurchaseSuccessDialog.horizontalCenter
            anchors.bottom: storePurchaseSuccessDialog.top
            anchors.bottomMargin: VelmoStyle.dragonHeaderMarginToDialog
            visible: true

            SequentialAnimation {
                objectName: "headerAnimation"
                running: dragonHeader.visible
                loops: Animation.Infinite
                alwaysRunToEnd: true
                PropertyAnimation { target: dragonHeader; property: "source"; to: "image://dragonheader-animation/1"; duration: 0 }
                PropertyAnimation { target: dragonHeader; property: "source"; to: "image://dragonheader-animation/2"; duration: 150 }
                PropertyAnimation { target: dragonHeader; property: "source"; to: "image://dragonheader-animation/3"; duration: 150 }
                PropertyAnimation { target: dragonHeader; property: "source"; to: "image://dragonheader-animation/4"; duration: 300 }
                PropertyAnimation { target: dragonHeader; property: "source"; to: "image://dragonheader-animation/5"; duration: 150 }
                PropertyAnimation { target: dragonHeader; property: "source"; to: "image://dragonheader-animation/6"; duration: 150 }
                PropertyAnimation { target: dragonHeader; property: "source"; to: "image://dragonheader-animation/0"; duration: 3000 }
            }
        }
    ]

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        VelmoTextArea {
            objectName: "messageArea"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredHeight: VelmoStyle.storePurchaseSuccessButtonSize
            // The server's text, never markup.
            textFormat: TextEdit.PlainText
            text: storePurchaseSuccessDialog.isSet(storePurchaseSuccessDialog.controller)
                  ? storePurchaseSuccessDialog.controller.message : ""
            readOnly: true
            verticalScrollBarPolicy: Qt.ScrollBarAsNeeded
        }
        VelmoButton {
            id: confirmButton
            objectName: "confirmButton"

            property bool idleState: true

            color: "blue"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: VelmoStyle.storePurchaseSuccessButtonSize
            Layout.preferredHeight: VelmoStyle.storePurchaseSuccessButtonSize
            onClicked: idleState = false

            Image {
                id: idleAnimation
                objectName: "idleAnimation"
                anchors.centerIn: parent
                visible: confirmButton.idleState

                SequentialAnimation {
                    objectName: "idleSequence"
                    running: confirmButton.idleState
                    loops: Animation.Infinite
                    alwaysRunToEnd: false
                    PropertyAnimation { target: idleAnimation; property: "source"; to: "image://purchasecomplete-idle-animation/0"; duration: 150 }
                    PropertyAnimation { target: idleAnimation; property: "source"; to: "image://purchasecomplete-idle-animation/1"; duration: 150 }
                    PropertyAnimation { target: idleAnimation; property: "source"; to: "image://purchasecomplete-idle-animation/2"; duration: 150 }
                    PropertyAnimation { target: idleAnimation; property: "source"; to: "image://purchasecomplete-idle-animation/3"; duration: 150 }
                    PropertyAnimation { target: idleAnimation; property: "source"; to: "image://purchasecomplete-idle-animation/4"; duration: 150 }
                    PropertyAnimation { target: idleAnimation; property: "source"; to: "image://purchasecomplete-idle-animation/5"; duration: 150 }
                }
            }
            Image {
                id: pressedAnimation
                objectName: "pressedAnimation"
                anchors.centerIn: parent
                visible: !confirmButton.idleState

                SequentialAnimation {
                    objectName: "pressedSequence"
                    running: !confirmButton.idleState
                    loops: 1
                    alwaysRunToEnd: true
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/0"; duration: 0 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/1"; duration: 150 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/2"; duration: 150 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/3"; duration: 150 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/4"; duration: 150 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/5"; duration: 150 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/6"; duration: 150 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/7"; duration: 100 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/8"; duration: 100 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/9"; duration: 100 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/10"; duration: 100 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/11"; duration: 100 }
                    PropertyAnimation { target: pressedAnimation; property: "source"; to: "image://purchasecomplete-pressed-animation/12"; duration: 100 }
                    ScriptAction { script: storePurchaseSuccessDialog.closeDialog() }
                }
            }
        }
    }
}
