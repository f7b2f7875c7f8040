import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One square slot showing one object with its count. It reports clicks (with the raw button
// and modifiers), hover, the start of a drag, a drop and a target pick, each with its slotID;
// the view that places it decides what they mean.
Item {
    id: containerSlot

    property int slotID: 0
    property alias slotText: slotTextItem.text
    property string slotBackgroundImageSource: ""
    property alias showGoldenBorder: goldenBorder.visible
    property alias slotAppearanceInstanceSpriteInfo: appearanceInstanceSpriteViewer.appearanceInstanceSpriteInfo
    /// True while a dragged object hovers over the drop area; set by the drop area.
    property bool containsDrag: false
    property int tutorialMarkerID: 0
    property alias mouseAreaEnabled: containerMouseArea.enabled
    property bool acceptsDrop: false
    /// Whether a drop is reported; also the colour of the drag-hover frame.
    property bool isUpdatable: true

    property int lastPressedX: -1
    property int lastPressedY: -1
    property bool alreadyStartedDragging: false

    signal clicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal entered(int SlotID)
    signal exited(int SlotID)
    signal targetSelected(int SlotID)
    signal startDrag(int SlotID)
    signal dragDropped(int SlotID)

    width: 34
    height: 34

    onAcceptsDropChanged: slotDropAreaLoader.sourceComponent = acceptsDrop ? dropAreaComponent : null
    onTutorialMarkerIDChanged: tutorialMarkerLoader.sourceComponent = tutorialMarkerID !== 0 ? tutorialMarkerComponent : null
    Component.onCompleted: {
        slotDropAreaLoader.sourceComponent = acceptsDrop ? dropAreaComponent : null
        tutorialMarkerLoader.sourceComponent = tutorialMarkerID !== 0 ? tutorialMarkerComponent : null
    }

    Rectangle {
        id: highlightBorder
        objectName: "highlightBorder"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: containerSlot.isUpdatable ? "white" : "red"
        z: 999
        visible: false
    }

    Component {
        id: dropAreaComponent
        VelmoObjectDropArea {
            id: slotDropArea
            anchors.fill: parent
            onDropped: {
                if (containerSlot.isUpdatable) {
                    containerSlot.dragDropped(containerSlot.slotID)
                }
            }
            Component.onCompleted: {
                highlightBorder.visible = Qt.binding(function() { return slotDropArea.containsDrag })
                containerSlot.containsDrag = Qt.binding(function() { return slotDropArea.containsDrag })
            }
        }
    }

    Component {
        id: tutorialMarkerComponent
        VelmoTutorialMarker {
            anchors.fill: parent
        }
    }

    MouseArea {
        id: containerMouseArea
        objectName: "containerMouseArea"
        property bool dualMouseClickEmulationActive: false
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.threshold: VelmoStyle.dragThreshold
        hoverEnabled: !dummyLenshelpToDetectLenshelpMode.enabled

        onPressed: {
            containerSlot.lastPressedX = mouse.x
            containerSlot.lastPressedY = mouse.y
            containerSlot.alreadyStartedDragging = false
            dualMouseClickEmulationActive = mouse.buttons === (Qt.LeftButton | Qt.RightButton)
        }
        onPositionChanged: {
            if (mouse.buttons !== Qt.LeftButton || containerSlot.alreadyStartedDragging) {
                return
            }
            var dx = containerSlot.lastPressedX - mouse.x
            var dy = containerSlot.lastPressedY - mouse.y
            if (Math.sqrt(dx * dx + dy * dy) >= drag.threshold) {
                containerSlot.alreadyStartedDragging = true
                containerSlot.startDrag(containerSlot.slotID)
            }
        }
        onClicked: {
            if (containerSlot.alreadyStartedDragging || mouse.buttons !== 0) {
                return
            }
            if (dualMouseClickEmulationActive) {
                containerSlot.clicked(containerSlot.slotID, Qt.MiddleButton, Qt.NoModifier)
            } else {
                containerSlot.clicked(containerSlot.slotID, mouse.button, mouse.modifiers)
            }
        }
        onEntered: containerSlot.entered(containerSlot.slotID)
        onExited: containerSlot.exited(containerSlot.slotID)
    }

    Lenshelp {
        id: dummyLenshelpToDetectLenshelpMode
        objectName: "dummyLenshelpToDetectLenshelpMode"
    }

    Loader {
        id: slotDropAreaLoader
        objectName: "slotDropAreaLoader"
        anchors.fill: parent
    }

    VelmoTargetSelection {
        anchors.fill: parent
        onTargetSelected: containerSlot.targetSelected(containerSlot.slotID)
    }

    Loader {
        id: tutorialMarkerLoader
        objectName: "tutorialMarkerLoader"
        anchors.fill: parent
        z: 999
        onLoaded: item.markerID = Qt.binding(function() { return containerSlot.tutorialMarkerID })
    }

    BorderImage {
        id: containerSlotBorder
        objectName: "containerSlotBorder"
        anchors.fill: parent
        source: "/images/containerslot.png"
        border { left: 1; top: 1; right: 1; bottom: 1 }
        horizontalTileMode: BorderImage.Repeat
        verticalTileMode: BorderImage.Repeat
    }

    BorderImage {
        id: goldenBorder
        objectName: "goldenBorder"
        anchors.fill: parent
        source: "/images/containerslot-goldenborder.png"
        border { left: 1; top: 1; right: 1; bottom: 1 }
        horizontalTileMode: BorderImage.Stretch
        verticalTileMode: BorderImage.Stretch
        visible: false
    }

    Item {
        id: slotInner
        anchors.fill: parent
        anchors.margins: 1

        Image {
            id: slotEmptyPicture
            objectName: "slotEmptyPicture"
            anchors.fill: parent
            source: containerSlot.slotBackgroundImageSource
            visible: !appearanceInstanceSpriteViewer.filled
        }

        AppearanceInstanceSpriteViewer {
            id: appearanceInstanceSpriteViewer
            objectName: "appearanceInstanceSpriteViewer"
            anchors.fill: parent
        }

        VelmoText {
            id: slotTextItem
            objectName: "slotTextItem"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 1
            styleType: "InventoryOverlay"
            style: Text.Outline
            text: ""
        }
    }
}
