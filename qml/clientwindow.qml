import QtQuick 2.5
import QtQml 2.2
import QtQuick.Window 2.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The client's one window: the title picture, a please-wait box until the game screen exists,
// and "placeholder", in which the game client creates the game screen.
Window {
    id: clientWindow

    property int numberOfSidebars: 1
    property int minWidthConsideringSidebars: VelmoStyle.mapWindowMinWidth + (VelmoStyle.mapWindowMargins + 1) * 2
                                              + numberOfSidebars * VelmoStyle.sidebarWidth

    minimumWidth: Math.max(VelmoStyle.clientMinWidth, minWidthConsideringSidebars)
    minimumHeight: VelmoStyle.clientMinHeight
    title: gamewindowContainer.windowTitleExtension !== ""
           ? gamewindowContainer.windowTitle + " - " + gamewindowContainer.windowTitleExtension
           : gamewindowContainer.windowTitle
    visible: true

    Component.onCompleted: {
        width = minimumWidth
        height = minimumHeight
    }

    // Keeps the texts of the window readable while new letters come (see there).
    VelmoGlyphCachePrimer {
    }

    Image {
        id: titlePicture
        objectName: "titlePicture"

        property real imageAspectRatio: sourceSize.height > 0 ? sourceSize.width / sourceSize.height : 1

        anchors.centerIn: parent
        visible: gamewindowContainer.backgroundImageVisible
        smooth: true
        // Unloaded while hidden.
        source: visible ? "/images/title.jpg" : ""
        fillMode: Image.PreserveAspectCrop
        // The content item: it follows every change of the window's size.
        height: parent.height
        width: height * imageAspectRatio
    }

    Item {
        id: pleaseWaitBox
        objectName: "pleaseWaitBox"

        property bool gameFinishedLoading: gamewindowContainer.children.length > 0

        anchors.top: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !gameFinishedLoading

        Timer {
            property int maximumDots: 3
            property int currentDots: 0

            interval: 750
            repeat: true
            running: pleaseWaitBox.visible
            onTriggered: {
                currentDots = (currentDots + 1) % (maximumDots + 1)
                var dots = ""
                for (var i = 0; i < currentDots; ++i) {
                    dots += "."
                }
                pleaseWaitDots.text = dots
            }
        }

        VelmoDialogFrameWithCaption {
            id: pleaseWaitFrame
            width: 250
            height: 60
            anchors.centerIn: parent
            caption: qsTrId("startscreen_please_wait_caption")

            VelmoText {
                id: pleaseWaitText
                objectName: "pleaseWaitText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: pleaseWaitFrame.border.top + VelmoStyle.marginUnrelated
                text: qsTrId("startscreen_please_wait_description")
            }
            VelmoText {
                id: pleaseWaitDots
                objectName: "pleaseWaitDots"
                anchors.left: pleaseWaitText.right
                anchors.verticalCenter: pleaseWaitText.verticalCenter
            }
        }
    }

    // Declared last, so the game screen lies above the picture and the box.
    Item {
        id: gamewindowContainer
        objectName: "placeholder"

        property string windowTitle: "Velmo"
        property string windowTitleExtension: ""
        property bool backgroundImageVisible: true
        property bool backgroundImageSmooth: false

        anchors.fill: parent
    }
}
