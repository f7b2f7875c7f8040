import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.3
import "qrc:/qmlcomponents"
import "VelmoTextInputBehaviour.js" as Behaviour

// The client's single-line text input in the skin's sunken frame. Characters outside Latin-1
// become "?" (except in a password, which may hold any character), line feeds become blanks,
// copy and cut go through the window-wide controller and a right click opens the edit menu.
TextField {
    id: textField

    /// A right click opens the window-wide context menu.
    property bool contextMenuEnabled: true
    /// Read by the copy and context menu controllers.
    readonly property bool hasSelection: selectedText.length > 0
    /// When false, line feeds in the text are replaced by blanks.
    property bool allowNewline: false

    implicitHeight: VelmoStyle.textFieldHeight

    style: TextFieldStyle {
        background: Item {
            Rectangle {
                anchors.fill: parent
                color: VelmoStyle.textFieldBackgroundColor
            }
            VelmoFrame1PixelDown {
                id: backgroundImage
                anchors.fill: parent
            }
        }
        font: VelmoStyle.defaultTextFont
        textColor: control.enabled ? VelmoStyle.textFieldTextColor : VelmoStyle.textFieldDisabledTextColor
        selectionColor: VelmoStyle.textFieldSelectionColor
        padding.top: 1
        padding.bottom: 1
    }

    onTextChanged: {
        if (echoMode === TextInput.Normal) {
            Behaviour.replaceCharacters(textField, VelmoStyle.regExpSingleNonASCIIChar)
        }
        if (!allowNewline && text.indexOf("\n") >= 0) {
            text = text.replace(/\n/g, " ")
        }
    }

    Keys.onPressed: Behaviour.handleKeyPress(
                        textField, event, typeof velmoTextCopyController !== "undefined" ? velmoTextCopyController : null,
                        Qt.platform.os)

    // Takes the right button only: the press neither moves the cursor nor the selection, so the
    // menu acts on the selection as it was.
    MouseArea {
        objectName: "contextMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: Behaviour.showContextMenu(
                       textField, typeof velmoContextMenuController !== "undefined" ? velmoContextMenuController : null)
    }
}
