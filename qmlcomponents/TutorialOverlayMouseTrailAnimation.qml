import QtQuick 2.5
import "qrc:/qmlcomponents"

// An animated mouse that shows a drag from sourcePoint to destinationPoint, or a use-with (a
// click on each), over and over until animationType says otherwise.
Item {
    id: root

    property point sourcePoint: Qt.point(0, 0)
    property point destinationPoint: Qt.point(0, 0)
    property string animationType: "none"
    property string targetCursorNoButton: "image://tutorial-mouse-hint-icons/0"
    property string targetCursorLeftButton: "image://tutorial-mouse-hint-icons/1"
    property string defaultCursorNoButton: "image://tutorial-mouse-hint-icons/2"
    property string defaultCursorLeftButton: "image://tutorial-mouse-hint-icons/3"
    property point mouseHotspotOffset: Qt.point(-10, -9)
    property int mouseFadeDuration: 500
    property int defaultPause: 1000
    property int mouseClickPause: 800
    property int movementDuration: 1000

    z: 9999

    function restartAnimation() {
        if (animationLoader.item) {
            animationLoader.item.restart()
        }
    }

    onSourcePointChanged: restartAnimation()
    onDestinationPointChanged: restartAnimation()
    onAnimationTypeChanged: {
        if (animationType === "draganddrop") {
            animationLoader.sourceComponent = mouseDragAndDropComponent
        } else if (animationType === "multiuse") {
            animationLoader.sourceComponent = mouseMultiuseComponent
        } else {
            animationLoader.sourceComponent = null
        }
        imageWrapper.visible = animationLoader.sourceComponent !== null
    }

    Rectangle {
        id: imageWrapper
        visible: false

        Image {
            id: mouseImage
            // Shows the cursor with the button held down; released, the plain cursor.
            property bool pressed: false
            property bool targetCursor: false
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.topMargin: root.mouseHotspotOffset.x
            anchors.leftMargin: root.mouseHotspotOffset.y
            opacity: 0
            source: targetCursor ? (pressed ? root.targetCursorLeftButton : root.targetCursorNoButton)
                                 : (pressed ? root.defaultCursorLeftButton : root.defaultCursorNoButton)
        }
        VelmoText {
            id: mouseText
            objectName: "mouseText"
            anchors.top: mouseImage.bottom
            anchors.horizontalCenter: mouseImage.horizontalCenter
            style: Text.Outline
            styleColor: VelmoStyle.lenshelpCaptionOutlineColor
            opacity: mouseImage.opacity
        }
        Loader {
            id: animationLoader
            onLoaded: item.running = true
        }
    }

    Component {
        id: mouseDragAndDropComponent
        SequentialAnimation {
            running: false
            loops: Animation.Infinite
            ScriptAction { script: { imageWrapper.x = root.sourcePoint.x; imageWrapper.y = root.sourcePoint.y; mouseImage.targetCursor = false; mouseImage.pressed = false; mouseText.text = qsTr("Drag") } }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.mouseClickPause }
            ScriptAction { script: { mouseImage.targetCursor = true; mouseImage.pressed = true } }
            PauseAnimation { duration: root.mouseClickPause }
            ParallelAnimation {
                NumberAnimation { target: imageWrapper; property: "x"; to: root.destinationPoint.x; duration: root.movementDuration }
                NumberAnimation { target: imageWrapper; property: "y"; to: root.destinationPoint.y; duration: root.movementDuration }
            }
            ScriptAction { script: { mouseImage.targetCursor = false; mouseImage.pressed = false; mouseText.text = qsTr("Drop") } }
            PauseAnimation { duration: root.defaultPause }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.defaultPause }
        }
    }

    Component {
        id: mouseMultiuseComponent
        SequentialAnimation {
            running: false
            loops: Animation.Infinite
            ScriptAction { script: { imageWrapper.x = root.sourcePoint.x; imageWrapper.y = root.sourcePoint.y; mouseImage.targetCursor = false; mouseImage.pressed = false; mouseText.text = qsTr("1st Click") } }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: root.mouseFadeDuration }
            ScriptAction { script: mouseImage.pressed = true }
            PauseAnimation { duration: root.mouseClickPause }
            ScriptAction { script: mouseImage.pressed = false }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: root.mouseFadeDuration }
            ScriptAction { script: { imageWrapper.x = root.destinationPoint.x; imageWrapper.y = root.destinationPoint.y; mouseImage.targetCursor = true; mouseText.text = qsTr("2nd Click") } }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: root.mouseFadeDuration }
            ScriptAction { script: mouseImage.pressed = true }
            PauseAnimation { duration: root.mouseClickPause }
            ScriptAction { script: mouseImage.pressed = false }
            PauseAnimation { duration: root.defaultPause }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.defaultPause }
        }
    }
}
