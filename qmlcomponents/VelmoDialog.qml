import QtQuick 2.5
import QtQuick.Window 2.2
import "qrc:/qmlcomponents"

// The base of every modal dialog. Its controller creates it hidden under a mouse shield's
// "placeholder" and shows it by making it visible. It draws the frame with the caption, lets its
// content decide its height, centres itself in the parent when it opens (once its content's
// first layout has settled) and again whenever the parent is resized; a later change of its own
// size only pushes it back inside the parent. It
// can be dragged by its caption strip without leaving the parent, puts the keyboard focus on
// initialFocusItem when shown, and turns the keys its content leaves alone into calls of three
// hooks that the concrete dialog fills.
Item {
    id: dialog
    objectName: "dialog"

    default property alias content: dialogContainer.data
    property alias caption: frame.caption
    /// Width the caption text needs, for dialogs that grow with their caption.
    property alias captionContentWidth: frame.captionContentWidth
    /// Called without arguments for Return and Enter.
    property var onReturnPressedFunction: null
    /// Called without arguments for Escape and Cancel.
    property var onCancelPressedFunction: null
    /// Called with the key code and the modifier flags for every other key.
    property var onKeyPressedFunction: null
    /// Gets the active focus each time the dialog is shown.
    property var initialFocusItem: null

    /// The dialog put another page in place of the one the player clicked on; the second
    /// press of a double click must not act on the new page (the controller passes it on).
    signal pageTurned()

    function isSet(value) {
        return value !== null && value !== undefined
    }
    function defaultReturnAction() {
        if (isSet(onReturnPressedFunction)) {
            onReturnPressedFunction()
        }
    }
    function defaultCancelAction() {
        if (isSet(onCancelPressedFunction)) {
            onCancelPressedFunction()
        }
    }
    function defaultKeyPressedAction(event) {
        if (isSet(onKeyPressedFunction)) {
            onKeyPressedFunction(event.key, event.modifiers)
        }
    }
    function centerDialog() {
        if (parent) {
            x = Math.max(0, Math.floor(parent.width / 2 - width / 2))
            y = Math.max(0, Math.floor(parent.height / 2 - height / 2))
        }
    }

    implicitWidth: 250
    implicitHeight: 150
    height: dialogContainer.height + dialogContainer.anchors.topMargin + dialogContainer.anchors.bottomMargin
    visible: false

    // Specific key handlers accept their key, so Return and Escape end here even without a hook.
    Keys.onReturnPressed: defaultReturnAction()
    Keys.onEnterPressed: defaultReturnAction()
    Keys.onEscapePressed: defaultCancelAction()
    Keys.onCancelPressed: defaultCancelAction()
    Keys.onPressed: defaultKeyPressedAction(event)

    onVisibleChanged: {
        if (visible) {
            focusScope.focus = true
            if (isSet(initialFocusItem)) {
                initialFocusItem.forceActiveFocus()
            }
            centerDialog()
            focusScope.openingFrames = 2
            if (Window.window) {
                Window.window.update()
            }
        }
    }

    // A dialog the player dragged elsewhere is centred again when the window is resized.
    Connections {
        target: dialog.parent
        function onWidthChanged() {
            dialog.centerDialog()
        }
        function onHeightChanged() {
            dialog.centerDialog()
        }
    }

    FocusScope {
        id: focusScope
        objectName: "dialogFocusScope"
        anchors.fill: parent

        /// Frames still to come before the dialog counts as opened. Layouts in the content (a
        /// message box's button row) settle in the first frames after the dialog is shown: until
        /// then a change of size centres it again, so that it opens centred on its final size.
        property int openingFrames: 0

        Component.onCompleted: dialog.centerDialog()
        onWidthChanged: {
            if (openingFrames > 0) {
                dialog.centerDialog()
            } else if (dialog.parent && dialog.x + dialog.width > dialog.parent.width) {
                dialog.x = Math.max(0, dialog.parent.width - dialog.width)
            }
        }
        // A dialog that grows downwards is pushed up, but never above the parent's top.
        onHeightChanged: {
            if (openingFrames > 0) {
                dialog.centerDialog()
            } else if (dialog.parent && dialog.y + dialog.height > dialog.parent.height) {
                dialog.y = Math.max(0, dialog.parent.height - dialog.height)
            }
        }

        Connections {
            target: focusScope.openingFrames > 0 ? dialog.Window.window : null
            // A still scene draws no further frame by itself: each opening frame asks for the next.
            function onFrameSwapped() {
                focusScope.openingFrames = Math.max(0, focusScope.openingFrames - 1)
                if (focusScope.openingFrames > 0) {
                    dialog.Window.window.update()
                }
            }
        }

        VelmoDialogFrameWithCaption {
            id: frame
            anchors.fill: parent
            z: -1
        }

        MouseArea {
            id: dragStrip
            objectName: "dialogDragStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: VelmoStyle.dialogHeaderLineHeight
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: dialog
            drag.axis: Drag.XAndYAxis
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: dialog.parent ? dialog.parent.width - dialog.width : 0
            drag.maximumY: dialog.parent ? dialog.parent.height - dialog.height : 0
            // Where the player puts it, it stays.
            drag.onActiveChanged: {
                if (drag.active) {
                    focusScope.openingFrames = 0
                }
            }
            // Clicks on the caption strip go nowhere.
            onClicked: {}
        }

        Item {
            id: dialogContainer
            objectName: "dialogContainer"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: VelmoStyle.dialogMarginBorder
            anchors.topMargin: VelmoStyle.dialogHeaderLineHeight + VelmoStyle.dialogMarginBorder - VelmoStyle.dialogFrameWidith
            height: childrenRect.height
            clip: true
        }
    }
}
