import QtQuick 2.5
import "qrc:/qmlcomponents"

// An animated mouse that shows a drag from sourcePoint to destinationPoint, or a use-with (a
// click on each), over and over until animationType says otherwise. Every point is floored so
// the cursor pictures land on whole pixels.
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

    function moveCursorTo(point) {
        imageWrapper.x = Math.floor(point.x)
        imageWrapper.y = Math.floor(point.y)
    }

    onSourcePointChanged: restartAnimation()
    onDestinationPointChanged: restartAnimation()
    onAnimationTypeChanged: {
        if (animationType === "draganddrop") {
            animationLoader.sourceComponent = mouseDragAndDropComponent
            imageWrapper.visible = true
        } else if (animationType === "multiuse") {
            animationLoader.sourceComponent = mouseMultiuseComponent
            imageWrapper.visible = true
        } else {
            animationLoader.sourceComponent = null
            imageWrapper.visible = false
        }
    }

    Rectangle {
        id: imageWrapper
        objectName: "imageWrapper"
        visible: false

        Image {
            id: mouseImage
            objectName: "mouseImage"
            source: root.defaultCursorLeftButton
            anchors.top: parent.top
            anchors.left: parent.left
            // Kept as the tutorial has always placed its cursor: x sets the top margin, y the left.
            anchors.topMargin: root.mouseHotspotOffset.x
            anchors.leftMargin: root.mouseHotspotOffset.y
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
            objectName: "animationLoader"
            onLoaded: item.running = true
        }
    }

    Component {
        id: mouseDragAndDropComponent
        SequentialAnimation {
            id: animation
            running: false
            loops: Animation.Infinite
            ScriptAction {
                script: {
                    root.moveCursorTo(root.sourcePoint)
                    mouseImage.opacity = 0
                    mouseImage.source = root.defaultCursorNoButton
                    mouseText.text = ""
                }
            }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.defaultPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.targetCursorLeftButton }
            PropertyAction { target: mouseText; property: "text"; value: "Drag" }
            PauseAnimation { duration: root.defaultPause }
            PathAnimation {
                target: imageWrapper
                duration: root.movementDuration
                easing.type: Easing.InOutQuad
                path: Path {
                    startX: Math.floor(root.sourcePoint.x)
                    startY: Math.floor(root.sourcePoint.y)
                    PathCurve { x: Math.floor(root.destinationPoint.x); y: Math.floor(root.destinationPoint.y) }
                }
            }
            PauseAnimation { duration: root.defaultPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.defaultCursorNoButton }
            PropertyAction { target: mouseText; property: "text"; value: "Drop" }
            PauseAnimation { duration: root.defaultPause }
            PropertyAction { target: mouseText; property: "text"; value: "" }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.defaultPause }
        }
    }

    Component {
        id: mouseMultiuseComponent
        SequentialAnimation {
            id: animation
            running: false
            loops: Animation.Infinite
            // The caption stays as it was until the cursor has faded in.
            ScriptAction {
                script: {
                    root.moveCursorTo(root.sourcePoint)
                    mouseImage.opacity = 0
                    mouseImage.source = root.defaultCursorNoButton
                }
            }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: root.mouseFadeDuration }
            PropertyAction { target: mouseText; property: "text"; value: "1st Click" }
            PauseAnimation { duration: root.defaultPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.defaultCursorLeftButton }
            PauseAnimation { duration: root.mouseClickPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.defaultCursorNoButton }
            PauseAnimation { duration: root.mouseClickPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.targetCursorNoButton }
            PauseAnimation { duration: root.defaultPause }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.defaultPause }
            ScriptAction { script: root.moveCursorTo(root.destinationPoint) }
            PropertyAction { target: mouseImage; property: "source"; value: root.targetCursorNoButton }
            PropertyAction { target: mouseText; property: "text"; value: "2nd Click" }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 1; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.defaultPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.targetCursorLeftButton }
            PauseAnimation { duration: root.mouseClickPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.targetCursorNoButton }
            PauseAnimation { duration: root.mouseClickPause }
            PropertyAction { target: mouseImage; property: "source"; value: root.defaultCursorNoButton }
            PauseAnimation { duration: root.defaultPause }
            PropertyAction { target: mouseText; property: "text"; value: "" }
            NumberAnimation { target: mouseImage; property: "opacity"; to: 0; duration: root.mouseFadeDuration }
            PauseAnimation { duration: root.defaultPause }
        }
    }
}
