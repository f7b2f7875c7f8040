import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One sidebar column: fixed panels in the upper pane, widgets in the lower pane, the free height
// below them. The column keeps its widgets inside the window by one rule (see the lower pane),
// and takes widgets dropped from other sidebars.
Item {
    id: sidebar

    property QtObject controller: null
    property int sidebarId: controller ? controller.sidebarId : -1
    // The free height below the widgets; read to choose a sidebar for a new widget.
    property alias remainingHeight: sidebarLowerPane.remainingHeight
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
    onVisibleChanged: onApplyWindowBounds()

    Timer {
        id: checkBoundsReenableTimer
        interval: 50
        repeat: false
        onTriggered: sidebar.checkBoundsEnabled = true
    }

    ColumnLayout {
        id: sidebarOuter

        anchors.fill: parent
        spacing: 0

        function applyWindowBounds() {
            sidebarLowerPane.layOut()
        }

        onHeightChanged: sidebarLowerPane.layOut()

        VelmoFrame2PixelUpFilled {
            id: upperPaneVisualItem
            objectName: "upperPaneFrame"
            visible: sidebarUpperPane.childrenRect.height > 0
            Layout.fillWidth: true
            Layout.preferredHeight: sidebarUpperPane.height + (visible ? 2 * upperPaneWrapper.anchors.margins : 0)
            // The widgets' room changes with the panels' height.
            Layout.onPreferredHeightChanged: sidebarLowerPane.layOut()
            onVisibleChanged: sidebarLowerPane.layOut()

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
                }
            }
        }

        Item {
            id: lowerPaneWrapper
            objectName: "lowerPaneWrapper"
            Layout.fillWidth: true
            Layout.preferredHeight: sidebarLowerPane.height

            // The widgets' heights and which of them close are decided by one rule
            // (SidebarColumnRule), from the column's height and each widget's minimum, player's
            // height, whole height and kind, on every change: widgets that arrive, a window that
            // changes, a minimise or a maximise, a close; and the player's resize, which sets the
            // player's heights of the column.
            GridLayout {
                id: sidebarLowerPane
                objectName: "sidebarLowerPane"
                // The free height below the widgets, from the heights the rule gave them: the
                // laid-out pane lags a polish behind.
                property int remainingHeight: 0
                // The widgets the column has placed; a child not among them has just arrived.
                property var placedWidgets: []
                property bool layingOut: false
                property bool layOutAgain: false
                // The column's height when the player's resize or minimise held widgets at their
                // heights (-1 while none is held): the holds last until it changes.
                property real heldForColumnHeight: -1
                // The column as it was when the player took a grip: every move of that drag is
                // reckoned from it, so that a drag back gives back what it took.
                property var resizeStart: null
                // The widgets to minimise in the next passes, one a pass.
                property var minimising: []
                // The column before and after the last minimise: a maximise of that widget, while
                // the column is as the minimise left it, gives back the column as it was.
                property var minimiseUndo: null
                // The minimise the next pass undoes.
                property var undoing: null

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                columns: 2
                rowSpacing: 0
                columnSpacing: 0
                clip: true

                function isWidget(item) {
                    return !!item && item.applyInitialContentHeight !== undefined
                }

                // Top to bottom; hidden widgets take part in nothing.
                function visibleWidgets() {
                    var list = []
                    for (var i = 0; i < children.length; ++i) {
                        if (isWidget(children[i]) && children[i].visible) {
                            list.push(children[i])
                        }
                    }
                    list.sort(function(a, b) { return a.identifier - b.identifier })
                    return list
                }

                function columnHeight() {
                    return sidebarOuter.height - (upperPaneVisualItem.visible ? upperPaneVisualItem.Layout.preferredHeight : 0)
                }

                function updateRemainingHeight() {
                    var taken = 0
                    var widgets = visibleWidgets()
                    for (var i = 0; i < widgets.length; ++i) {
                        taken += widgets[i].widgetHeight
                    }
                    remainingHeight = Math.max(columnHeight() - taken, 0)
                }

                // Nothing is decided for a column the window has not laid out or does not show
                // (the game screen hidden, the window's geometry being restored): the widgets
                // that arrive meanwhile are laid out as arrivals once it can.
                function canDecide() {
                    return sidebar.checkBoundsEnabled && sidebar.visible && sidebarOuter.height > 0
                }

                function kindOf(widget) {
                    return !widget.closableToMakeRoom ? "trade" : (widget.closesSilently ? "list" : "container")
                }

                // Runs the rule over the widgets and applies its answer: for the player's resize
                // of resized to resizedHeight, the resize's rule.
                function layOut(resized, resizedHeight) {
                    if (layingOut) {
                        layOutAgain = true
                        return
                    }
                    if (!canDecide()) {
                        if (resized) {
                            // Only into the free height while nothing else may change.
                            var height = Math.min(resizedHeight, resized.widgetHeight + remainingHeight)
                            if (height !== resized.widgetHeight) {
                                resized.widgetHeight = height
                                resized.playerHeight = height
                            }
                        }
                        minimising.forEach(function(widget) { widget.widgetHeight = VelmoStyle.widgetMinimizedHeight })
                        minimising = []
                        updateRemainingHeight()
                        return
                    }
                    layingOut = true
                    try {
                        // A change the answer itself brings about (a widget closed) runs it again.
                        do {
                            layOutAgain = false
                            applyRule(resized, resizedHeight)
                        } while (layOutAgain)
                    } finally {
                        layingOut = false
                    }
                    updateRemainingHeight()
                    Qt.callLater(sidebarLowerPane.endChange)
                }

                function ruleInputOf(widget) {
                    return {
                        kind: kindOf(widget),
                        minHeight: widget.minHeight,
                        playerHeight: widget.playerHeight,
                        maxHeight: widget.validMaxHeight ? widget.maxHeight : -1,
                        maxHeightIsLazy: widget.maxHeightIsLazilyEnforced,
                        wholeHeight: widget.wholeHeight,
                        height: widget.widgetHeight,
                        minimised: !widget.maximized,
                        arrivedNow: widget.arrivedNow,
                        heldHeight: widget.heldHeight
                    }
                }

                function heightsOf(widgets) {
                    return widgets.map(function(widget) { return widget.widgetHeight })
                }

                function sameList(a, b) {
                    return a.length === b.length && a.every(function(item, i) { return item === b[i] })
                }

                // The holds keep the player's arrangement while the room is what it was.
                function releaseHoldsIfTheRoomChanged(height) {
                    if (heldForColumnHeight < 0 || heldForColumnHeight === height) {
                        return
                    }
                    heldForColumnHeight = -1
                    for (var i = 0; i < children.length; ++i) {
                        if (isWidget(children[i])) {
                            children[i].heldHeight = -1
                        }
                    }
                }

                // The player takes widget's grip.
                function beginResize(widget) {
                    resizeStart = null
                    if (canDecide()) {
                        var widgets = visibleWidgets()
                        resizeStart = { widget: widget, columnHeight: columnHeight(), widgets: widgets,
                                        input: widgets.map(ruleInputOf), heights: heightsOf(widgets) }
                    }
                }

                // The column as resized's drag found it, while nothing but the drag changed it since;
                // otherwise the column as it is now.
                function resizeStartFor(resized, widgets) {
                    var start = resizeStart
                    if (!start || start.widget !== resized || start.columnHeight !== columnHeight()
                            || !sameList(start.widgets, widgets) || !sameList(start.heights, heightsOf(widgets))) {
                        beginResize(resized)
                        start = resizeStart
                    }
                    // What the widgets are (their limits, their state) is read now.
                    return widgets.map(function(widget, i) {
                        var input = ruleInputOf(widget)
                        input.height = start.input[i].height
                        input.playerHeight = start.input[i].playerHeight
                        input.heldHeight = start.input[i].heldHeight
                        return input
                    })
                }

                // The player minimises widget: its caption stays where it is.
                function minimiseWidget(widget) {
                    minimising = minimising.concat([widget])
                    layOut()
                }

                // The player maximises widget: right after its minimise it gets back the column
                // as it was, else its own height as far as the column has the room.
                function maximiseWidget(widget) {
                    var undo = minimiseUndo
                    minimiseUndo = null
                    var widgets = visibleWidgets()
                    if (undo && undo.widget === widget && undo.columnHeight === columnHeight()
                            && sameList(undo.widgets, widgets) && sameList(undo.after, heightsOf(widgets))) {
                        // The pass gives each widget its height before the minimise, as far as
                        // it is held at it; it takes back only the room it gave, which it had.
                        for (var i = 0; i < widgets.length; ++i) {
                            widgets[i].heldHeight = undo.before[i]
                        }
                        heldForColumnHeight = undo.columnHeight
                        widget.arrivedNow = false
                        undoing = undo
                    }
                    layOut()
                }

                function applyRule(resized, resizedHeight) {
                    var height = columnHeight()
                    releaseHoldsIfTheRoomChanged(height)
                    var widgets = visibleWidgets()
                    var resizedIndex = resized ? widgets.indexOf(resized) : -1
                    var minimisedIndex = -1
                    while (minimisedIndex < 0 && minimising.length > 0) {
                        var next = minimising[0]
                        minimising = minimising.slice(1)
                        minimisedIndex = widgets.indexOf(next)
                        if (minimisedIndex < 0) {
                            // Hidden: nothing of the column moves.
                            next.widgetHeight = VelmoStyle.widgetMinimizedHeight
                        }
                    }
                    // The next minimise of the same change in a pass of its own.
                    layOutAgain = layOutAgain || minimising.length > 0
                    var column = { height: height, leastWidgetHeight: VelmoStyle.widgetMinimizedHeight }
                    var input = resizedIndex >= 0 && minimisedIndex < 0 ? resizeStartFor(resized, widgets)
                                                                        : widgets.map(ruleInputOf)
                    var answer
                    if (minimisedIndex >= 0) {
                        // It still has its height, from which the rule minimises it.
                        input[minimisedIndex].minimised = false
                        answer = SidebarColumnRule.minimise(column, input, minimisedIndex)
                    } else if (resizedIndex >= 0) {
                        answer = SidebarColumnRule.resize(column, input, resizedIndex, resizedHeight)
                    } else {
                        answer = SidebarColumnRule.decide(column, input)
                    }
                    for (var i = 0; i < widgets.length; ++i) {
                        if (answer.closed[i]) {
                            widgets[i].closeToMakeRoom()
                        } else {
                            widgets[i].widgetHeight = answer.heights[i]
                            widgets[i].playerHeight = answer.playerHeights[i]
                            widgets[i].heldHeight = answer.heldHeights[i]
                            if (answer.heldHeights[i] >= 0) {
                                heldForColumnHeight = height
                            }
                        }
                    }
                    if (resizedIndex >= 0 && minimisedIndex < 0 && resizeStart) {
                        resizeStart.heights = heightsOf(widgets)
                    }
                    if (minimisedIndex >= 0) {
                        minimiseUndo = { widget: widgets[minimisedIndex], columnHeight: height, widgets: widgets,
                                         before: input.map(function(widget) { return widget.height }),
                                         heldBefore: input.map(function(widget) { return widget.heldHeight }),
                                         after: heightsOf(widgets) }
                    }
                    if (undoing && sameList(undoing.widgets, widgets)) {
                        // Back as it was, held as it was.
                        for (i = 0; i < widgets.length; ++i) {
                            widgets[i].heldHeight = undoing.heldBefore[i]
                        }
                        heldForColumnHeight = undoing.heldBefore.some(function(held) { return held >= 0 }) ? height : -1
                    }
                    undoing = null
                }

                // The change is over: what arrived in it is now like every other widget.
                function endChange() {
                    if (!canDecide()) {
                        return
                    }
                    for (var i = 0; i < children.length; ++i) {
                        if (isWidget(children[i])) {
                            children[i].arrivedNow = false
                        }
                    }
                }

                onChildrenChanged: {
                    var placed = []
                    for (var i = 0; i < children.length; ++i) {
                        var widget = children[i]
                        if (!isWidget(widget)) {
                            continue
                        }
                        if (placedWidgets.indexOf(widget) < 0) {
                            widget.applyInitialContentHeight()
                            widget.arrivedNow = true
                        }
                        placed.push(widget)
                    }
                    placedWidgets = placed
                    layOut()
                }
            }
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
