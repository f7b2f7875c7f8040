import QtQuick 2.2
import QtQuick.Controls 1.2
import QtQuick.Layouts 1.0
import QtQuick.Controls.Private 1.0 as Private
import QtQuick.Window 2.1

// Lays its visual children out in one row or one column with a draggable handle between each
// two neighbours. One child, the fill item, takes the space the others leave: the first whose
// Layout.fillWidth (row) or Layout.fillHeight (column) is set, else the last. A handle resizes
// the item on its side away from the fill item. The children's Layout limits and margins bound
// every size. One code path serves both orientations: the private names below hold the names of
// the properties that stand for the main and the cross axis.
Item {
    id: root

    property int orientation: Qt.Horizontal
    property Component handleDelegate: Rectangle {
        width: 1
        height: 1
        color: Qt.darker(pal.window, 1.5)
    }
    property bool resizing: false

    default property alias __contents: contents.data
    property alias __items: splitterItems.children
    property alias __handles: splitterHandles.children

    function addItem(item) {
        d.updateLayoutGuard = true
        d.addItem_impl(item)
        d.calculateImplicitSize()
        d.updateLayoutGuard = false
        d.updateFillIndex()
    }

    function removeItem(item) {
        d.updateLayoutGuard = true
        var removed = d.removeItem_impl(item)
        if (removed !== null) {
            d.calculateImplicitSize()
            d.updateLayoutGuard = false
            d.updateFillIndex()
        } else {
            d.updateLayoutGuard = false
        }
    }

    clip: true
    Component.onCompleted: d.init()
    onWidthChanged: d.updateLayout()
    onHeightChanged: d.updateLayout()
    onOrientationChanged: d.changeOrientation()
    Component.onDestruction: {
        for (var i = 0; i < splitterItems.children.length; ++i) {
            d.terminateItemConnections(splitterItems.children[i])
        }
    }

    SystemPalette { id: pal }

    QtObject {
        id: d

        property bool horizontal: orientation == Qt.Horizontal
        readonly property string offset: horizontal ? "x" : "y"
        readonly property string otherOffset: horizontal ? "y" : "x"
        readonly property string size: horizontal ? "width" : "height"
        readonly property string otherSize: horizontal ? "height" : "width"
        readonly property string implicitSize: horizontal ? "implicitWidth" : "implicitHeight"
        readonly property string implicitOtherSize: horizontal ? "implicitHeight" : "implicitWidth"
        readonly property string minimum: horizontal ? "minimumWidth" : "minimumHeight"
        readonly property string maximum: horizontal ? "maximumWidth" : "maximumHeight"
        readonly property string otherMinimum: horizontal ? "minimumHeight" : "minimumWidth"
        readonly property string otherMaximum: horizontal ? "maximumHeight" : "maximumWidth"
        readonly property string leftMargin: horizontal ? "leftMargin" : "topMargin"
        readonly property string topMargin: horizontal ? "topMargin" : "leftMargin"
        readonly property string rightMargin: horizontal ? "rightMargin" : "bottomMargin"

        property int fillIndex: -1
        property bool updateLayoutGuard: true

        /// The item's two margins along the main axis, or with other set along the cross axis.
        function extraMarginSize(item, other) {
            if (typeof other === "undefined") {
                other = false
            }
            if (other === horizontal) {
                return item.Layout.topMargin + item.Layout.bottomMargin
            }
            return item.Layout.leftMargin + item.Layout.rightMargin
        }

        // The maximum is applied last: it wins when it lies below the minimum.
        function clampedMinMax(value, minimum, maximum) {
            if (value < minimum) {
                value = minimum
            }
            if (value > maximum) {
                value = maximum
            }
            return value
        }

        function init() {
            for (var i = 0; i < __contents.length; ++i) {
                var child = __contents[i]
                // Non-visual children, timers for instance, stay where they are.
                if (!child.hasOwnProperty("x")) {
                    continue
                }
                addItem_impl(child)
                // Adding moved the child out of the contents.
                i -= 1
            }
            calculateImplicitSize()
            updateLayoutGuard = false
            updateFillIndex()
        }

        function addItem_impl(item) {
            fillIndex = __items.length
            if (splitterItems.children.length > 0) {
                handleLoader.createObject(splitterHandles,
                                          { "__handleIndex": splitterItems.children.length - 1 })
            }
            item.parent = splitterItems
            initItemConnections(item)
        }

        function removeItem_impl(item) {
            var count = __items.length
            var pos = itemPos(item)
            if (pos < 0 || pos >= count) {
                return null
            }
            fillIndex = count - 1
            var handleIndex = -1
            if (pos > 0) {
                handleIndex = pos - 1
            } else if (pos + 1 < count) {
                handleIndex = pos
            }
            if (handleIndex >= 0) {
                var handle = __handles[handleIndex]
                handle.visible = false
                handle.parent = null
                handle.destroy()
                for (var i = handleIndex; i < __handles.length; ++i) {
                    __handles[i].__handleIndex = i
                }
            }
            terminateItemConnections(item)
            item.parent = null
            return item
        }

        function itemPos(item) {
            for (var i = 0; i < __items.length; ++i) {
                if (item === __items[i]) {
                    return i
                }
            }
            return -1
        }

        function initItemConnections(item) {
            item.widthChanged.connect(updateLayout)
            item.heightChanged.connect(updateLayout)
            item.Layout.maximumWidthChanged.connect(updateLayout)
            item.Layout.minimumWidthChanged.connect(updateLayout)
            item.Layout.maximumHeightChanged.connect(updateLayout)
            item.Layout.minimumHeightChanged.connect(updateLayout)
            item.Layout.leftMarginChanged.connect(updateLayout)
            item.Layout.topMarginChanged.connect(updateLayout)
            item.Layout.rightMarginChanged.connect(updateLayout)
            item.Layout.bottomMarginChanged.connect(updateLayout)
            item.visibleChanged.connect(updateFillIndex)
            item.Layout.fillWidthChanged.connect(updateFillIndex)
            item.Layout.fillHeightChanged.connect(updateFillIndex)
        }

        function terminateItemConnections(item) {
            item.widthChanged.disconnect(updateLayout)
            item.heightChanged.disconnect(updateLayout)
            item.Layout.maximumWidthChanged.disconnect(updateLayout)
            item.Layout.minimumWidthChanged.disconnect(updateLayout)
            item.Layout.maximumHeightChanged.disconnect(updateLayout)
            item.Layout.minimumHeightChanged.disconnect(updateLayout)
            item.Layout.leftMarginChanged.disconnect(updateLayout)
            item.Layout.topMarginChanged.disconnect(updateLayout)
            item.Layout.rightMarginChanged.disconnect(updateLayout)
            item.Layout.bottomMarginChanged.disconnect(updateLayout)
            item.visibleChanged.disconnect(updateFillIndex)
            item.Layout.fillWidthChanged.disconnect(updateFillIndex)
            item.Layout.fillHeightChanged.disconnect(updateFillIndex)
        }

        // Only on start-up, add and remove: what the view asks for when it is first laid out.
        function calculateImplicitSize() {
            var implicitSize = 0
            var implicitOtherSize = 0
            for (var i = 0; i < __items.length; ++i) {
                var item = __items[i]
                implicitSize += clampedMinMax(item[d.size], item.Layout[minimum], item.Layout[maximum])
                              + extraMarginSize(item)
                var os = clampedMinMax(item[otherSize], item.Layout[otherMinimum], item.Layout[otherMaximum])
                       + extraMarginSize(item, true)
                implicitOtherSize = Math.max(implicitOtherSize, os)
                var handle = __handles[i]
                if (handle) {
                    implicitSize += handle[d.size]
                }
            }
            root[d.implicitSize] = implicitSize
            root[d.implicitOtherSize] = implicitOtherSize
        }

        // Visibility plays no part in the choice: a hidden fill item keeps its space empty.
        function updateFillIndex() {
            if (lastItem.visible !== root.visible) {
                return
            }
            var policy = (root.orientation === Qt.Horizontal) ? "fillWidth" : "fillHeight"
            for (var i = 0; i < __items.length - 1; ++i) {
                if (__items[i].Layout[policy] === true) {
                    break
                }
            }
            d.fillIndex = i
            updateLayout()
        }

        function accumulatedSize(firstIndex, lastIndex, includeFillItemMinimum) {
            var w = 0
            for (var i = firstIndex; i < lastIndex; ++i) {
                var item = __items[i]
                if (item.visible || i === d.fillIndex) {
                    if (i !== d.fillIndex) {
                        w += item[d.size] + extraMarginSize(item)
                    } else if (includeFillItemMinimum && item.Layout[minimum] !== undefined) {
                        w += item.Layout[minimum] + extraMarginSize(item)
                    }
                }
                var handle = __handles[i]
                if (handle && handle.visible) {
                    w += handle[d.size]
                }
            }
            return w
        }

        function updateLayout() {
            if (__items.length === 0 || !lastItem.visible || updateLayoutGuard === true) {
                return
            }
            updateLayoutGuard = true

            var i
            var item
            for (i = 0; i < __items.length; ++i) {
                if (i !== d.fillIndex) {
                    item = __items[i]
                    var clampedSize = clampedMinMax(item[d.size], item.Layout[minimum], item.Layout[maximum])
                    if (clampedSize != item[d.size]) {
                        item[d.size] = clampedSize
                    }
                }
            }

            // A view of size 0 leaves the fill item as it is.
            if (root[d.size] != 0) {
                var fillItem = __items[fillIndex]
                var size = root[d.size] - accumulatedSize(0, __items.length, false) - extraMarginSize(fillItem)
                fillItem[d.size] = clampedMinMax(size, fillItem.Layout[minimum], fillItem.Layout[maximum])
            }

            var lastPos = 0
            for (i = 0; i < __items.length; ++i) {
                item = __items[i]
                if (item.visible || i === d.fillIndex) {
                    var itemPos = lastPos + item.Layout[leftMargin]
                    item[d.offset] = itemPos
                    item[d.otherOffset] = item.Layout[topMargin]
                    item[d.otherSize] = clampedMinMax(root[d.otherSize], item.Layout[otherMinimum],
                                                      item.Layout[otherMaximum]) - extraMarginSize(item, true)
                    lastPos = itemPos + Math.max(0, item[d.size]) + item.Layout[rightMargin]
                }
                var handle = __handles[i]
                if (handle && handle.visible) {
                    handle[d.offset] = lastPos
                    handle[d.otherOffset] = 0
                    handle[d.otherSize] = root[d.otherSize]
                    lastPos += handle[d.size]
                }
            }

            updateLayoutGuard = false
        }

        function changeOrientation() {
            if (__items.length === 0) {
                return
            }
            updateLayoutGuard = true
            for (var i = 0; i < __items.length; ++i) {
                var item = __items[i]
                var tmp = item.x
                item.x = item.y
                item.y = tmp
                tmp = item.width
                item.width = item.height
                item.height = tmp
                var handle = __handles[i]
                if (handle) {
                    tmp = handle.x
                    handle.x = handle.y
                    handle.y = tmp
                    tmp = handle.width
                    handle.width = handle.height
                    handle.height = tmp
                }
            }
            horizontal = (orientation == Qt.Horizontal)
            updateLayoutGuard = false
            updateFillIndex()
        }
    }

    Component {
        id: handleLoader
        Loader {
            id: itemHandle

            property int __handleIndex: -1
            property QtObject styleData: QtObject {
                readonly property int index: __handleIndex
                property alias hovered: mouseArea.containsMouse
                property alias pressed: mouseArea.pressed
                readonly property bool resizing: mouseArea.drag.active
                onResizingChanged: root.resizing = resizing
            }
            property bool resizeLeftItem: (d.fillIndex > __handleIndex)

            function setResizeVertical(enabled) {
                if (typeof velmoMouseCursorController !== "undefined" && velmoMouseCursorController !== null) {
                    velmoMouseCursorController.setResizeVertical(enabled)
                }
            }

            // Clamps a moved handle between its neighbours and gives the item it resizes the
            // new size; a layout pass then puts the handle back after that item.
            function moveHandle() {
                if (d.updateLayoutGuard) {
                    return
                }
                var leftEdge
                var rightEdge
                var leftItem
                var rightItem
                var handleSize = itemHandle[d.size]
                if (resizeLeftItem) {
                    leftEdge = 0
                    for (var i = __handleIndex - 1; i >= 0; --i) {
                        var leftHandle = __handles[i]
                        if (leftHandle.visible) {
                            leftEdge = leftHandle[d.offset] + leftHandle[d.size]
                            break
                        }
                    }
                    rightEdge = root[d.size] - d.accumulatedSize(__handleIndex + 1, __items.length, true) - handleSize
                    itemHandle[d.offset] = Math.min(rightEdge, Math.max(leftEdge, itemHandle[d.offset]))
                    leftItem = __items[__handleIndex]
                    leftItem[d.size] = itemHandle[d.offset] - leftEdge
                } else {
                    rightEdge = root[d.size]
                    for (var j = __handleIndex + 1; j < __handles.length; ++j) {
                        var rightHandle = __handles[j]
                        if (rightHandle.visible) {
                            rightEdge = rightHandle[d.offset]
                            break
                        }
                    }
                    leftEdge = d.accumulatedSize(0, __handleIndex + 1, true)
                    itemHandle[d.offset] = Math.max(leftEdge - handleSize,
                                                    Math.min(rightEdge - handleSize, itemHandle[d.offset]))
                    rightItem = __items[__handleIndex + 1]
                    rightItem[d.size] = rightEdge - (itemHandle[d.offset] + handleSize)
                }
            }

            visible: __items[__handleIndex + (resizeLeftItem ? 0 : 1)] !== undefined
                     && __items[__handleIndex + (resizeLeftItem ? 0 : 1)].visible
            sourceComponent: root.handleDelegate
            onWidthChanged: d.updateLayout()
            onHeightChanged: d.updateLayout()
            onXChanged: moveHandle()
            onYChanged: moveHandle()

            MouseArea {
                id: mouseArea

                property real defaultMargin: Private.Settings.hasTouchScreen ? Screen.pixelDensity * 3.5 : 2

                anchors.fill: parent
                anchors.leftMargin: (parent.width <= 1) ? -defaultMargin : 0
                anchors.rightMargin: (parent.width <= 1) ? -defaultMargin : 0
                anchors.topMargin: (parent.height <= 1) ? -defaultMargin : 0
                anchors.bottomMargin: (parent.height <= 1) ? -defaultMargin : 0
                hoverEnabled: true
                drag.threshold: 0
                drag.target: parent
                drag.axis: root.orientation === Qt.Horizontal ? Drag.XAxis : Drag.YAxis

                onEntered: itemHandle.setResizeVertical(true)
                onExited: {
                    if (!pressed) {
                        itemHandle.setResizeVertical(false)
                    }
                }
                onReleased: itemHandle.setResizeVertical(false)
            }
        }
    }

    Item {
        id: contents
        visible: false
        anchors.fill: parent
    }
    Item {
        id: splitterItems
        anchors.fill: parent
    }
    Item {
        id: splitterHandles
        anchors.fill: parent
    }
    Item {
        id: lastItem
        onVisibleChanged: d.updateFillIndex()
    }
}
