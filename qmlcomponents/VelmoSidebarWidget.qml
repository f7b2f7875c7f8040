import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The frame of every sidebar widget: caption bar with its buttons above a clipped content area.
// The player resizes it by its grip or bottom strip, minimises and maximises it, drags it to
// exchange places within its sidebar or drops it on another sidebar. Heights are full widget
// heights (caption bar included) unless named content heights; the parent is the sidebar's
// lower pane, which lends and takes height among the widgets.
MouseArea {
    id: sidebarWidget

    property var widgetRoot: sidebarWidget
    default property alias content: sidebarWidgetContent.data
    property alias customButtonContainerData: customButtonContainer.data
    property alias caption: captionText.text
    property string picSource: ""
    property var iconAppearanceInstanceSpriteInfo: undefined
    property alias levelUpButtonVisible: levelUpButton.visible
    property QtObject widgetController: null
    property alias widgetHeight: sidebarWidgetContetWrapper.height
    property int minContentHeight: VelmoStyle.defaultInitialContentHeight
    property int maxContentHeight: 1000000
    property int initialContentHeight: VelmoStyle.defaultInitialContentHeight
    property int maximizedContentHeight: (maximized ? widgetHeight : maximizedHeight) - VelmoStyle.widgetMinimizedHeight
    property int minHeight: minContentHeight + VelmoStyle.widgetMinimizedHeight
    property int maxHeight: maxContentHeight + VelmoStyle.widgetMinimizedHeight
    property int initialHeight: Math.max(minContentHeight, initialContentHeight) + VelmoStyle.widgetMinimizedHeight
    // When true a lowered maxHeight does not cut the current height; the widget only stops growing.
    property bool maxHeightIsLazilyEnforced: false
    // False for a widget whose close ends what the player is doing (a trade): the column shrinks
    // it like any other but never closes it to make room.
    property bool closableToMakeRoom: true
    // True for a widget whose close the server never hears of (lists, skills ...): when the
    // column must close widgets to make room, these go first, containers only once none is left.
    property bool closesSilently: true
    // The full height the player last gave the widget: its first height in the column, or its
    // height when the player last resized a widget of its column. The heights the column forces
    // on it otherwise leave this alone, and the column gives it back whenever it has the room. 0
    // until it is placed.
    property int playerHeight: 0
    // The full height at which all the widget has to show is in sight: what it holds above this
    // is the first room the column takes. Its largest height unless the view says otherwise; -1
    // for none.
    property int wholeHeight: validMaxHeight ? maxHeight : -1
    // Placed, maximised or grown in the change the column is laying out: the column does not
    // close it for the widgets that were there before it.
    property bool arrivedNow: false
    // The height the player's last resize or minimise in its column left it at: it grows no
    // further until the column's height changes. -1 for none.
    property int heldHeight: -1
    // What is kept in the options as the widget's content height: before it is placed, the one
    // it was opened with.
    property int playerContentHeight: (playerHeight > 0 ? playerHeight : initialHeight) - VelmoStyle.widgetMinimizedHeight
    property bool validSidebarParent: false
    property var parentWhileDragging: widgetController ? widgetController.gameWindowQuickItem : sidebarWidget
    property int parentSidebarId: widgetController ? widgetController.parentSidebarId : 255
    property string sidbarInternalDragKey: VelmoStyle.widgetInternalDragKey.arg(parentSidebarId)
    property bool componentComplet: false
    property point animationTargetLocation: Qt.point(0, 0)
    property int globalMouseYBeforeResize: 0
    property int sizeBeforeResize: 0
    property bool resizeable: maximized && minHeight < maxHeight
    property bool validMaxHeight: minHeight <= maxHeight
    property bool maximized: true
    property int maximizedHeight: 0
    property int identifier: 0
    property bool allowFreeDrag: false
    property real mouseDownX: 0
    property bool mouseDragActive: drag.active && pressed

    implicitWidth: sidebarWidgetContetWrapper.width
    implicitHeight: widgetHeight
    onImplicitHeightChanged: height = implicitHeight
    Layout.row: identifier

    function callController(name, argument) {
        if (widgetController) {
            if (argument === undefined) {
                widgetController[name]()
            } else {
                widgetController[name](argument)
            }
        }
    }

    // The sidebar's lower pane holding the widget; read from the parent itself, since a widget
    // leaving its pane hears of its parent change after its other changes.
    function pane() {
        return parent && parent.objectName === "sidebarLowerPane" ? parent : null
    }

    function updateAnimationTargetLocation() {
        if (parentWhileDragging) {
            animationTargetLocation = sidebarWidget.mapToItem(parentWhileDragging, 0, 0)
        }
    }

    function rememberStateBeforeResize(sceneY) {
        globalMouseYBeforeResize = sceneY
        sizeBeforeResize = widgetHeight
        if (pane()) {
            pane().beginResize(sidebarWidget)
        }
        callController("setCursorToResizeVertical", true)
    }

    // Leaving a handle while resizing keeps the resize cursor until the release.
    function endResizeCursor(heldButtons) {
        if (heldButtons === Qt.NoButton) {
            callController("setCursorToResizeVertical", false)
        }
    }

    function resizeHeight(isPressed, sceneY) {
        if (isPressed) {
            tryChangeHeightTo(sizeBeforeResize + (sceneY - globalMouseYBeforeResize))
        }
    }

    // The column gives the widget what it can of the height asked for, from the free height and
    // the widgets below it, and says which heights are now the player's.
    function tryChangeHeightTo(requestedNewHeight) {
        var requestedChange = requestedNewHeight - widgetHeight
        var newHeight = Math.max(requestedNewHeight, minHeight)
        if (validMaxHeight) {
            var limit = maxHeightIsLazilyEnforced ? Math.max(widgetHeight, maxHeight) : maxHeight
            newHeight = Math.min(newHeight, limit)
        }
        if (newHeight === widgetHeight || (maxHeightIsLazilyEnforced && widgetHeight > maxHeight && requestedChange > 0)) {
            return
        }
        if (pane()) {
            pane().layOut(sidebarWidget, newHeight)
        } else {
            widgetHeight = newHeight
            playerHeight = newHeight
        }
    }

    // The column closes the widget to make room: its owner closes it as it would for the player,
    // but the widget stays in the player's layout.
    function closeToMakeRoom() {
        if (!widgetController) {
            return
        }
        if (widgetController.onRequestCloseToMakeRoom !== undefined) {
            widgetController.onRequestCloseToMakeRoom()
        } else {
            widgetController.onRequestClose()
        }
        // Out of the column at once, not only when its owner deletes it on a later turn.
        visible = false
    }

    function layOutColumn() {
        if (pane()) {
            pane().layOut()
        }
    }

    function applyInitialContentHeight() {
        // No taller than what the content can fill, as after any later change of the maximum.
        var height = validMaxHeight ? Math.min(initialHeight, maxHeight) : initialHeight
        // What another column held it at is nothing here.
        heldHeight = -1
        if (maximized) {
            widgetHeight = height
            playerHeight = height
        } else {
            maximizedHeight = height
            widgetHeight = VelmoStyle.widgetMinimizedHeight
            playerHeight = height
        }
    }

    function requestMoveToSidebar(targetSidebar) {
        callController("onRequestMoveToSidebar", targetSidebar)
    }

    function areNeighbours(widget1, widget2) {
        var upper = widget1.identifier <= widget2.identifier ? widget1 : widget2
        var lower = upper === widget1 ? widget2 : widget1
        return Math.abs(upper.y + upper.height - lower.y) <= 1
    }

    function swapWidgetsPostionWith(dragSource, upwards) {
        var myIdentifier = identifier
        var otherIdentifier = dragSource.identifier
        var neighbours = areNeighbours(sidebarWidget, dragSource)
        var freeSwap = dragSource.allowFreeDrag && !neighbours
        var neighbourSwap = neighbours && ((upwards && myIdentifier < otherIdentifier) || (!upwards && myIdentifier > otherIdentifier))
        if (freeSwap || neighbourSwap) {
            Layout.column = 1
            identifier = otherIdentifier
            dragSource.identifier = myIdentifier
            Layout.column = 0
        }
    }

    Component.onCompleted: {
        componentComplet = true
        widgetHeight = minHeight
    }
    onParentChanged: {
        validSidebarParent = !!parent && parent.objectName === "sidebarLowerPane"
        updateAnimationTargetLocation()
    }
    onYChanged: updateAnimationTargetLocation()

    onMinHeightChanged: {
        if (!componentComplet || !maximized) {
            return
        }
        if (pane()) {
            // A grown minimum is this widget's need: the column makes room for it.
            if (minHeight > widgetHeight) {
                arrivedNow = true
            }
            pane().layOut()
        } else if (minHeight > widgetHeight) {
            widgetHeight = minHeight
        }
    }
    onMaxHeightChanged: {
        if (!componentComplet) {
            return
        }
        if (pane()) {
            pane().layOut()
        } else if (maxHeight < widgetHeight && !maxHeightIsLazilyEnforced) {
            widgetHeight = maxHeight
        }
    }
    onWholeHeightChanged: {
        if (componentComplet) {
            layOutColumn()
        }
    }
    onVisibleChanged: layOutColumn()

    onMaximizedChanged: {
        if (!maximized) {
            maximizedHeight = widgetHeight
            if (pane()) {
                // The column shrinks it to its caption bar and gives its room to the widgets
                // below it only: its caption stays under the pointer.
                pane().minimiseWidget(sidebarWidget)
            } else {
                widgetHeight = VelmoStyle.widgetMinimizedHeight
            }
        } else if (!pane()) {
            widgetHeight = maximizedHeight
        } else {
            // Back to the player's height as far as the column has the room, which the widgets
            // below it give first.
            arrivedNow = true
            pane().maximiseWidget(sidebarWidget)
        }
    }

    onDoubleClicked: {
        if (mouse.y <= VelmoStyle.widgetHeaderLineHeight) {
            maximized = !maximized
        }
    }
    onPressed: {
        allowFreeDrag = false
        mouseDownX = mouse.x
    }
    onPositionChanged: {
        if (!allowFreeDrag && Math.abs(mouseDownX - mouse.x) > 25) {
            allowFreeDrag = true
        }
    }
    onReleased: sidebarWidgetContetWrapper.Drag.drop()
    onMouseDragActiveChanged: {
        callController("onSetDragActive", mouseDragActive)
        updateAnimationTargetLocation()
    }

    drag.target: sidebarWidgetContetWrapper
    drag.axis: allowFreeDrag ? Drag.XAndYAxis : Drag.YAxis
    drag.minimumX: drag.active ? 0 : -Number.MAX_VALUE
    drag.minimumY: drag.active ? 0 : -Number.MAX_VALUE
    drag.maximumX: parentWhileDragging ? parentWhileDragging.width - sidebarWidget.width : 0
    drag.maximumY: parentWhileDragging ? parentWhileDragging.height - sidebarWidget.height : 0

    Component {
        id: resourceIcon
        Image {
            anchors.fill: parent
            asynchronous: true
            source: sidebarWidget.picSource
            fillMode: Image.PreserveAspectFit
        }
    }
    Component {
        id: appearanceInstanceSpriteInfoIcon
        AppearanceInstanceSpriteViewer {
            anchors.fill: parent
            appearanceInstanceSpriteInfo: sidebarWidget.iconAppearanceInstanceSpriteInfo
        }
    }

    // Marks the widget's place in the column while its body floats elsewhere.
    VelmoFrame2PixelUpFilled {
        objectName: "dragPlaceholder"
        anchors.fill: parent
        dark: true
        visible: sidebarWidgetContetWrapper.parent !== sidebarWidget
    }

    VelmoTiledBorderImage {
        id: sidebarWidgetContetWrapper
        objectName: "sidebarWidgetBody"
        property real prevY: 0
        property int nonFreeDragHotSpotY: 1

        source: "/images/skin/classic/widget-borderimage.png"
        border { left: VelmoStyle.widgetBorderWidth; right: VelmoStyle.widgetBorderWidth; bottom: VelmoStyle.widgetBorderWidth; top: VelmoStyle.widgetHeaderLineHeight }
        horizontalTileMode: BorderImage.Repeat
        verticalTileMode: BorderImage.Repeat
        width: VelmoStyle.sidebarWidth
        z: sidebarWidget.mouseDragActive ? 999 : 1

        Drag.keys: [sidebarWidget.sidbarInternalDragKey, VelmoStyle.widgetSidebarDragKey]
        Drag.active: sidebarWidget.mouseDragActive
        Drag.source: sidebarWidget
        Drag.hotSpot.x: Math.ceil(sidebarWidget.width * 0.5)
        Drag.hotSpot.y: sidebarWidget.allowFreeDrag ? Math.ceil(sidebarWidget.height * 0.5) : nonFreeDragHotSpotY

        // The edge that leads the drag decides when a neighbour is passed.
        onYChanged: {
            if (Drag.active) {
                nonFreeDragHotSpotY = y < prevY ? 1 : height - 1
                prevY = y
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 0
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: VelmoStyle.widgetHeaderLineHeight
                Layout.minimumHeight: VelmoStyle.widgetHeaderLineHeight
                Layout.maximumHeight: VelmoStyle.widgetHeaderLineHeight
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    id: headLine
                    anchors.fill: parent
                    anchors.margins: 0
                    anchors.leftMargin: VelmoStyle.widgetBorderWidth
                    anchors.rightMargin: VelmoStyle.widgetBorderWidth - 1
                    spacing: 4

                    Item {
                        id: containerIconWrapper
                        width: 12
                        height: 12
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 12
                        Loader {
                            id: containerIconLoader
                            anchors.fill: parent
                            state: sidebarWidget.iconAppearanceInstanceSpriteInfo === undefined
                                   ? "RESOURCE_CONTAINER_ICON" : "APPEARANCE_INSTANCE_CONTAINER_ICON"
                            states: [
                                State {
                                    name: "RESOURCE_CONTAINER_ICON"
                                    PropertyChanges { target: containerIconLoader; sourceComponent: resourceIcon }
                                },
                                State {
                                    name: "APPEARANCE_INSTANCE_CONTAINER_ICON"
                                    PropertyChanges { target: containerIconLoader; sourceComponent: appearanceInstanceSpriteInfoIcon }
                                }
                            ]
                        }
                    }
                    VelmoText {
                        id: captionText
                        objectName: "captionText"
                        styleType: "Caption"
                        // A container's name comes from the server.
                        textFormat: Text.PlainText
                        text: "Sidebar Element"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        verticalAlignment: Text.AlignVCenter
                        clip: true
                    }
                    RowLayout {
                        id: customButtonContainer
                        Layout.fillHeight: false
                        spacing: 0
                    }
                    RowLayout {
                        id: buttonContainer
                        Layout.fillHeight: false
                        spacing: 0
                        VelmoIconButton {
                            id: levelUpButton
                            objectName: "levelUpButton"
                            sourceUp: "/images/skin/classic/container-level-up-up.png"
                            sourceDown: "/images/skin/classic/container-level-up-down.png"
                            tooltipText: qsTrId("container_up_tooltip")
                            visible: false
                            // The parent container takes the widget, and the arrow goes with
                            // the last level.
                            clickMovesWhatIsUnderThePointer: true
                            onClicked: sidebarWidget.callController("onLevelUpClicked")
                        }
                        VelmoIconButton {
                            id: minButton
                            objectName: "minButton"
                            sourceUp: "/images/skin/classic/min-button-small-up.png"
                            sourceDown: "/images/skin/classic/min-button-small-down.png"
                            tooltipText: qsTrId("widget_max_min_tooltip")
                            visible: sidebarWidget.maximized
                            clickMovesWhatIsUnderThePointer: true
                            onClicked: sidebarWidget.maximized = false
                        }
                        VelmoIconButton {
                            id: maxButton
                            objectName: "maxButton"
                            sourceUp: "/images/skin/classic/max-button-small-up.png"
                            sourceDown: "/images/skin/classic/max-button-small-down.png"
                            tooltipText: qsTrId("widget_max_min_tooltip")
                            visible: !sidebarWidget.maximized
                            clickMovesWhatIsUnderThePointer: true
                            onClicked: sidebarWidget.maximized = true
                        }
                        VelmoIconButton {
                            id: closeButton
                            objectName: "closeButton"
                            sourceUp: "/images/skin/classic/exit-button-small-up.png"
                            sourceDown: "/images/skin/classic/exit-button-small-down.png"
                            tooltipText: qsTrId("close_widget_tooltip")
                            clickMovesWhatIsUnderThePointer: true
                            onClicked: sidebarWidget.callController("onCloseClicked")
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: sidebarWidget.maximized
                Item {
                    id: sidebarWidgetContent
                    objectName: "sidebarWidgetContent"
                    anchors.fill: parent
                    anchors.margins: VelmoStyle.widgetBorderWidth
                    anchors.topMargin: 0
                    clip: true
                }
            }
        }

        Image {
            id: resizer
            objectName: "resizeGrip"
            source: "/images/windowresizer.png"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 3
            z: sidebarWidgetContent.z + 1
            visible: sidebarWidget.maximized && sidebarWidget.resizeable
            MouseArea {
                anchors.fill: parent
                z: sidebarWidgetContent.z - 1
                enabled: sidebarWidget.resizeable
                hoverEnabled: true
                onPressed: sidebarWidget.rememberStateBeforeResize(mapToItem(null, 0, mouse.y).y)
                onPositionChanged: sidebarWidget.resizeHeight(pressed, mapToItem(null, 0, mouse.y).y)
                onEntered: sidebarWidget.callController("setCursorToResizeVertical", true)
                onExited: sidebarWidget.endResizeCursor(pressedButtons)
                onReleased: sidebarWidget.callController("setCursorToResizeVertical", false)
            }
        }
        // The bottom strip resizes as the grip does.
        MouseArea {
            objectName: "resizeStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.01
            height: VelmoStyle.widgetBorderWidth
            z: sidebarWidgetContent.z + 1
            visible: sidebarWidget.resizeable
            enabled: sidebarWidget.resizeable
            hoverEnabled: true
            onPressed: sidebarWidget.rememberStateBeforeResize(mapToItem(null, 0, mouse.y).y)
            onPositionChanged: sidebarWidget.resizeHeight(pressed, mapToItem(null, 0, mouse.y).y)
            onEntered: sidebarWidget.callController("setCursorToResizeVertical", true)
            onExited: sidebarWidget.endResizeCursor(pressedButtons)
            onReleased: sidebarWidget.callController("setCursorToResizeVertical", false)
        }

        state: Drag.active ? "DRAGGING" : ""
        states: State { name: "DRAGGING" }
        transitions: [
            Transition {
                to: "DRAGGING"
                SequentialAnimation {
                    PropertyAction { target: sidebarWidgetContetWrapper; property: "parent"; value: sidebarWidget.parentWhileDragging }
                    PropertyAction { target: sidebarWidgetContetWrapper; property: "y"; value: sidebarWidget.animationTargetLocation.y }
                    PropertyAction { target: sidebarWidgetContetWrapper; property: "x"; value: sidebarWidget.animationTargetLocation.x }
                }
            },
            Transition {
                from: "DRAGGING"
                SequentialAnimation {
                    PauseAnimation { duration: 2 }
                    ParallelAnimation {
                        NumberAnimation { target: sidebarWidgetContetWrapper; property: "y"; to: sidebarWidget.animationTargetLocation.y; duration: 100; easing.type: Easing.OutCubic }
                        NumberAnimation { target: sidebarWidgetContetWrapper; property: "x"; to: sidebarWidget.animationTargetLocation.x; duration: 100; easing.type: Easing.OutCubic }
                    }
                    PropertyAction { target: sidebarWidgetContetWrapper; property: "parent"; value: sidebarWidget }
                    ScriptAction {
                        script: {
                            sidebarWidgetContetWrapper.x = 0
                            sidebarWidgetContetWrapper.y = 0
                        }
                    }
                }
            }
        ]
    }

    DropArea {
        id: topDropArea
        objectName: "topDropArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.floor(sidebarWidget.height * 0.5)
        z: 0
        enabled: !sidebarWidget.mouseDragActive
        keys: [sidebarWidget.sidbarInternalDragKey]
        onEntered: sidebarWidget.swapWidgetsPostionWith(drag.source, true)
    }
    DropArea {
        id: bottomDropArea
        objectName: "bottomDropArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.ceil(sidebarWidget.height * 0.5)
        z: 0
        enabled: !sidebarWidget.mouseDragActive
        keys: [sidebarWidget.sidbarInternalDragKey]
        onEntered: sidebarWidget.swapWidgetsPostionWith(drag.source, false)
    }
}
