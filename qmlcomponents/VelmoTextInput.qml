import QtQuick 2.5
import "qrc:/qmlcomponents"
import "VelmoTextInputBehaviour.js" as Behaviour

// The plain, frameless text input in the text field's colours (for cells of tables, say).
// Characters outside Latin-1 become "?", copy and cut go through the window-wide controller and
// a right click opens the edit menu; validator, mask, echo mode and length are the user's.
TextInput {
    id: textInput

    /// A right click opens the window-wide context menu.
    property bool contextMenuEnabled: true
    /// Read by the copy and context menu controllers.
    readonly property bool hasSelection: selectedText.length > 0

    font: VelmoStyle.defaultTextFont
    color: enabled ? VelmoStyle.textFieldTextColor : VelmoStyle.textFieldDisabledTextColor
    selectedTextColor: VelmoStyle.textFieldSelectionTextColor
    selectionColor: VelmoStyle.textFieldSelectionColor
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true

    onTextChanged: Behaviour.replaceCharacters(textInput, VelmoStyle.regExpSingleNonASCIIChar)

    Keys.onPressed: Behaviour.handleKeyPress(
                        textInput, event, typeof velmoTextCopyController !== "undefined" ? velmoTextCopyController : null,
                        Qt.platform.os)

    // Takes the right button only: left clicks and drags still place the cursor and select.
    MouseArea {
        objectName: "contextMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: Behaviour.showContextMenu(
                       textInput, typeof velmoContextMenuController !== "undefined" ? velmoContextMenuController : null)
    }
}
