import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// One sidebar column: fixed panels in the upper pane, widgets in the lower pane, the free height
// below them. The column keeps its widgets inside the window, shrinking and then closing them
// from the bottom up, and takes widgets dropped from other sidebars.
Item {
    id: sidebar

    property QtObject controller: null
    property int sidebarId: controller ? controller.sidebarId : -1
    property alias remainingHeight: fillPane.height
    property bool checkBoundsEnabled: true
    // Switched off from outside while the window geometry is restored.
    property bool triggerCheckBoundsEnabled: true

    Layout.fillHeight: true
    Layout.preferredWidth: VelmoStyle.sidebarWidth

    function onApplyWindowBounds() {
        sidebarOuter.applyWindowBounds()
    }

    onTriggerCheckBoundsEnabledChanged: {
        if (triggerCheckBoundsEnabled) {
            checkBoundsReenableTimer.start()
        } else {
            checkBoundsReenableTimer.stop()
            checkBoundsEnabled = false
        }
    }
    onCheckBoundsEnabledChanged: onApplyWindowBounds()

    Timer {
        id: checkBoundsReenableTimer
        interval: 50
        repeat: false
        onTriggered: sidebar.checkBoundsEnabled = true
    }

    ColumnLayout {
        id: sidebarOuter
        property int oldHeight: 0

        anchors.fill: parent
        spacing: 0

        // Several requests within 1 ms lead to one check.
        function applyWindowBounds() {
            if (sidebar.checkBoundsEnabled) {
                adjustOutofWindowBoundsTimer.start()
            }
        }
        function adjustOutOfWindowBounds() {
            // A column the window has not laid out yet has no bounds to keep.
            if (height <= 0) {
                return
            }
            var overflow = upperPaneVisualItem.Layout.preferredHeight + lowerPaneWrapper.Layout.preferredHeight - sidebar.height
            if (overflow > 0) {
                sidebarLowerPane.tryShrinkTaktikShrinkEachBeforeClose(overflow)
            }
        }

        Component.onCompleted: oldHeight = height
        onHeightChanged: {
            var shrinkage = oldHeight - height
            if (shrinkage > fillPane.height) {
                sidebarLowerPane.tryShrinkTaktikShrinkEachBeforeClose(shrinkage - fillPane.height)
            }
            oldHeight = height
        }

        VelmoFrame2PixelUpFilled {
            id: upperPaneVisualItem
            objectName: "upperPaneFrame"
            visible: sidebarUpperPane.childrenRect.height > 0
            Layout.fillWidth: true
            Layout.preferredHeight: sidebarUpperPane.height + (visible ? 2 * upperPaneWrapper.anchors.margins : 0)

            Item {
                id: upperPaneWrapper
                objectName: "upperPaneWrapper"
                anchors.fill: parent
                anchors.margins: upperPaneVisualItem.borderWidth

                // Holds only the panels that the sidebar's controller puts in: the controller
                // deletes every item child of this pane before the column, so an item declared
                // in here would be deleted with them.
                GridLayout {
                    id: sidebarUpperPane
                    objectName: "sidebarUpperPane"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    columns: 1
                    rowSpacing: 0
                    columnSpacing: 0
                    onHeightChanged: sidebarOuter.applyWindowBounds()
                }
            }
        }

        Item {
            id: lowerPaneWrapper
            objectName: "lowerPaneWrapper"
            Layout.fillWidth: true
            Layout.preferredHeight: sidebarLowerPane.height

            GridLayout {
                id: sidebarLowerPane
                objectName: "sidebarLowerPane"
                // The free height as the widgets see it.
                property int remainingHeight: sidebarOuter.height - lowerPaneWrapper.height
                                              - (upperPaneVisualItem.visible ? upperPaneVisualItem.height : 0)
                property int lastChildrenLength: 0

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                columns: 2
                rowSpacing: 0
                columnSpacing: 0
                clip: true

                // The bottom-most widget first; hidden widgets take part in nothing.
                function getBottomToTopVisibleWidgetList() {
                    var list = []
                    for (var i = 0; i < children.length; ++i) {
                        if (children[i].visible) {
                            list.push(children[i])
                        }
                    }
                    list.sort(function(a, b) { return b.identifier - a.identifier })
                    return list
                }

                // Each function returns the part of its amount that it could not place.
                function tryExpantLowerWidgets(identifier, amountToExpand) {
                    var list = getBottomToTopVisibleWidgetList()
                    for (var i = 0; i < list.length && amountToExpand > 0 && list[i].identifier > identifier; ++i) {
                        amountToExpand = list[i].tryExpandUpwards(amountToExpand)
                    }
                    return amountToExpand
                }

                function tryShrinkLowerWidgets(identifier, amountToShrink) {
                    if (!sidebar.checkBoundsEnabled) {
                        return amountToShrink
                    }
                    var list = getBottomToTopVisibleWidgetList()
                    for (var i = 0; i < list.length && amountToShrink > 0 && list[i].identifier > identifier; ++i) {
                        amountToShrink = list[i].tryShrink(amountToShrink)
                    }
                    return amountToShrink
                }

                // Takes room from the listed widgets, the bottom-most first and the gentlest way
                // first: widgets whose close the server never hears of are shrunk and, one by one,
                // closed; then the others are shrunk; only then are containers closed. A widget
                // that may not be closed to make room (a trade) is only ever shrunk.
                function makeRoom(list, amountToShrink, spared) {
                    var i
                    var widget
                    for (i = 0; i < list.length && amountToShrink > 0; ++i) {
                        widget = list[i]
                        if (widget !== spared && widget.visible && widget.closesSilently) {
                            amountToShrink = widget.tryShrink(amountToShrink)
                            if (amountToShrink > 0) {
                                amountToShrink = widget.tryClose(amountToShrink)
                            }
                        }
                    }
                    for (i = 0; i < list.length && amountToShrink > 0; ++i) {
                        widget = list[i]
                        if (widget !== spared && widget.visible && !widget.closesSilently) {
                            amountToShrink = widget.tryShrink(amountToShrink)
                        }
                    }
                    for (i = 0; i < list.length && amountToShrink > 0; ++i) {
                        widget = list[i]
                        if (widget !== spared && widget.visible && !widget.closesSilently) {
                            amountToShrink = widget.tryClose(amountToShrink)
                        }
                    }
                    return amountToShrink
                }

                function tryShrinkTaktikShrinkEachBeforeClose(amountToShrink) {
                    if (!sidebar.checkBoundsEnabled) {
                        return amountToShrink
                    }
                    return makeRoom(getBottomToTopVisibleWidgetList(), amountToShrink, null)
                }

                function tryShrinkTaktikShrinkAllBeforeClose(amountToShrink, fitMeIndentifier) {
                    if (!sidebar.checkBoundsEnabled) {
                        return amountToShrink
                    }
                    var list = getBottomToTopVisibleWidgetList()
                    var fitMe = null
                    for (var i = 0; i < list.length && amountToShrink > 0; ++i) {
                        amountToShrink = list[i].tryShrink(amountToShrink)
                        if (list[i].identifier === fitMeIndentifier) {
                            fitMe = list[i]
                        }
                    }
                    return makeRoom(list, amountToShrink, fitMe)
                }

                // Makes room for a newly added widget (fitMe): it gives what it can itself first,
                // then the others give (makeRoom). fitMe then gives only what the others could
                // not, and when even closing all that may be closed leaves too little, fitMe takes
                // the room there is, below its minimum if need be: the bounds check would
                // otherwise close it, or a widget above it, for that height.
                function tryShrinkTaktikShrinkThanCloseBottomToTop(amountToShrink, fitMeIndentifier) {
                    if (!sidebar.checkBoundsEnabled) {
                        return amountToShrink
                    }
                    var list = getBottomToTopVisibleWidgetList()
                    var fitMe = null
                    var fitMeShare = 0
                    var i
                    for (i = 0; i < list.length; ++i) {
                        if (list[i].identifier === fitMeIndentifier) {
                            fitMeShare = Math.max(list[i].maxHightFromShrinking(), 0)
                            if (amountToShrink - fitMeShare <= 0) {
                                return list[i].tryShrink(amountToShrink)
                            }
                            fitMe = list[i]
                            break
                        }
                    }
                    var remaining = makeRoom(list, amountToShrink - fitMeShare, fitMe)
                    if (!fitMe) {
                        return remaining
                    }
                    var keptOpen = list.some(function(widget) { return widget !== fitMe && widget.visible })
                    if (remaining > 0 && (keptOpen || !fitMe.closableToMakeRoom)) {
                        fitMe.widgetHeight = Math.max(fitMe.minHeight - remaining, VelmoStyle.widgetMinimizedHeight)
                    } else if (remaining > 0) {
                        fitMe.tryShrink(-remaining)
                    } else {
                        fitMe.tryShrink(Math.max(fitMeShare + remaining, 0))
                    }
                    return remaining
                }

                // The free height from the widgets' own heights: the pane's laid-out height
                // lags behind widgets placed or resized earlier in the same turn.
                function freeHeightNow(except) {
                    var taken = 0
                    for (var i = 0; i < children.length; ++i) {
                        if (children[i] !== except && children[i].visible && children[i].widgetHeight !== undefined) {
                            taken += children[i].widgetHeight
                        }
                    }
                    return sidebarOuter.height - taken
                           - (upperPaneVisualItem.visible ? upperPaneVisualItem.Layout.preferredHeight : 0)
                }

                onHeightChanged: sidebarOuter.applyWindowBounds()
                onChildrenChanged: {
                    var newest = children.length > 0 ? children[children.length - 1] : null
                    if (lastChildrenLength < children.length && newest && newest.applyInitialContentHeight) {
                        newest.applyInitialContentHeight()
                        var missing = newest.widgetHeight - freeHeightNow(newest)
                        // Before the column has its height there is no room to make yet.
                        if (missing > 0 && sidebarOuter.height > 0) {
                            tryShrinkTaktikShrinkThanCloseBottomToTop(missing, newest.identifier)
                        }
                    }
                    lastChildrenLength = children.length
                }
            }
        }

        Timer {
            id: adjustOutofWindowBoundsTimer
            interval: 1
            repeat: false
            onTriggered: sidebarOuter.adjustOutOfWindowBounds()
        }

        VelmoFrame2PixelUpFilled {
            id: fillPane
            objectName: "fillPane"
            pinnedToBottom: true
            z: -1
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
        }
    }

    DropArea {
        id: widgetDroptArea
        objectName: "widgetDropArea"
        anchors.fill: parent
        enabled: sidebar.controller ? sidebar.controller.acceptsWidgetDrops : false
        keys: [VelmoStyle.widgetSidebarDragKey]
        onDropped: {
            if (drop.source && drop.source.requestMoveToSidebar) {
                drop.source.requestMoveToSidebar(sidebar.sidebarId)
            }
        }
    }
    // Marks the sidebar under a widget dragged from another one.
    Rectangle {
        objectName: "dropOutline"
        anchors.fill: parent
        visible: widgetDroptArea.containsDrag
        color: "transparent"
        border.width: 2
        border.color: "white"
    }
}
