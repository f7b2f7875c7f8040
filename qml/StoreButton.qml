import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The button that opens the store. It glows and sparkles while the server's last pointer into
// the store is fresh, and wears the server's "new" and "sale" badges.
VelmoIconButton {
    property QtObject buttonController: typeof panelController === "undefined" || panelController === null
                                        ? null : panelController.storeButtonController
    property bool highlighted: buttonController === null || buttonController === undefined
                               ? false : buttonController.highlighted

    objectName: "storeButton"
    sourceUp: "/images/button-store-up.png"
    sourceDown: "/images/button-store-down.png"
    tooltipText: qsTrId("store_button_tooltip")

    onClicked: {
        if (buttonController !== null && buttonController !== undefined) {
            buttonController.onOpenStoreButtonClicked()
        }
    }

    Image {
        objectName: "storeButtonGlow"
        anchors.centerIn: parent
        source: "/images/button-store-highlight.png"
        visible: highlighted
    }
    Image {
        id: buttonHighlight
        objectName: "storeButtonSparkle"
        anchors.centerIn: parent
        visible: highlighted

        SequentialAnimation {
            objectName: "storeButtonSparkleAnimation"
            running: highlighted
            loops: Animation.Infinite
            alwaysRunToEnd: true

            SequentialAnimation {
                loops: 3
                alwaysRunToEnd: true
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/0"; duration: 5000 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/1"; duration: 50 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/2"; duration: 50 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/3"; duration: 50 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/4"; duration: 20 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/5"; duration: 20 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/6"; duration: 20 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/7"; duration: 20 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/8"; duration: 20 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: "image://store-button-animation/9"; duration: 20 }
                PropertyAnimation { target: buttonHighlight; property: "source"; to: ""; duration: 50 }
            }
            PropertyAnimation { target: buttonHighlight; property: "source"; to: ""; duration: 30000 }
        }
    }
    Image {
        objectName: "storeButtonNewBadge"
        anchors.left: parent.left
        anchors.top: parent.top
        source: "/images/button-store-new.png"
        visible: buttonController === null || buttonController === undefined ? false : buttonController.newFlag
    }
    Image {
        objectName: "storeButtonSaleBadge"
        anchors.right: parent.right
        anchors.top: parent.top
        source: "/images/button-store-sale.png"
        visible: buttonController === null || buttonController === undefined ? false : buttonController.saleFlag
    }
    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("store_button_lenshelp_caption")
        content: qsTrId("store_button_lenshelp")
    }
}
