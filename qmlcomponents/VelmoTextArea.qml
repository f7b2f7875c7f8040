import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"
import "VelmoTextInputBehaviour.js" as Behaviour

// The client's multi-line text input in the skin's sunken frame, with a length limit of its own.
// An editable text turns characters outside Latin-1 into "?" (a text shown read-only, rich text
// among it, stays untouched); copy and cut go through the window-wide controller and a right
// click opens the edit menu.
TextArea {
    id: textArea

    /// The largest number of characters; -1 means no limit.
    property int maximumLength: -1
    /// A right click opens the window-wide context menu.
    property bool contextMenuEnabled: true
    /// Read by the copy and context menu controllers.
    readonly property bool hasSelection: selectedText.length > 0

    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
    style: VelmoTextAreaStyle {}

    onTextChanged: {
        if (maximumLength > -1 && text.length > maximumLength) {
            text = text.substring(0, maximumLength)
            cursorPosition = maximumLength
        }
        if (!readOnly) {
            Behaviour.replaceCharacters(textArea, VelmoStyle.regExpSingleNonASCIIChar)
        }
    }

    // A limit that arrives after the text cuts it as well.
    onMaximumLengthChanged: {
        if (maximumLength > -1 && text.length > maximumLength) {
            text = text.substring(0, maximumLength)
        }
    }

    Keys.onPressed: {
        // Even where a selection would be replaced: a full text takes nothing new.
        if (maximumLength > -1 && text.length >= maximumLength && !Behaviour.actsAtLengthLimit(event)) {
            event.accepted = true
        }
        Behaviour.handleKeyPress(
                    textArea, event, typeof velmoTextCopyController !== "undefined" ? velmoTextCopyController : null,
                    Qt.platform.os)
    }

    VelmoFrame1PixelDown {
        anchors.fill: parent
    }

    // Takes the right button only: the press neither moves the cursor nor the selection, so the
    // menu acts on the selection as it was.
    MouseArea {
        objectName: "contextMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: Behaviour.showContextMenu(
                       textArea, typeof velmoContextMenuController !== "undefined" ? velmoContextMenuController : null)
    }
}
