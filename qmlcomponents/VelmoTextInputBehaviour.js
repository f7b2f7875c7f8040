.pragma library
// What every text input of the library shares: characters outside Latin-1 become "?", a key
// held with Alt is a hotkey and types nothing where Alt makes no text, Ctrl+C and Ctrl+X go
// through the window-wide text copy controller, and a right click opens the window-wide context
// menu. The inputs hand in the root context's controllers and the system they run on, which
// this library cannot see itself.

function isSet(value) {
    return value !== null && value !== undefined
}

/// Replaces every character that SingleCharacterPattern (a pattern of one character) matches
/// by "?" in one pass. The replacement keeps the length, so the cursor is put back where it
/// was. The text is assigned only when something changed, so the text-change handler that
/// calls this runs once more and then ends.
function replaceCharacters(input, singleCharacterPattern) {
    var text = input.text
    var replaced = text.replace(new RegExp(singleCharacterPattern.source, "g"), "?")
    if (replaced !== text) {
        var cursor = input.cursorPosition
        input.text = replaced
        input.cursorPosition = cursor
    }
}

/// Whether Os (as Qt.platform.os names the system) is a Mac, whose Option key Qt reports as Alt.
function isMac(os) {
    return os === "osx" || os === "macos"
}

/// The keys of an input that are not its own typing: a character key held with Alt is a hotkey
/// (while a dialog is open the game's hotkeys rest, and the key does nothing at all), and Ctrl+C
/// and Ctrl+X (other modifiers may be held too) go to the copy controller and end there, so the
/// input's own copy and cut never run: a password is never copied. Without the controller the
/// input copies and cuts itself. Alt with Ctrl is the AltGr of many keyboards and still types;
/// so does a Mac's Option, which makes the text of many keys ("@", "|" or "[" on some layouts).
/// Os is the system the input runs on, Qt.platform.os.
function handleKeyPress(input, event, copyController, os) {
    if ((event.modifiers & Qt.AltModifier) !== 0 && (event.modifiers & Qt.ControlModifier) === 0
            && event.text !== "" && !isMac(os)) {
        event.accepted = true
        return
    }
    if (!isSet(copyController) || (event.modifiers & Qt.ControlModifier) === 0) {
        return
    }
    if (event.key === Qt.Key_C) {
        copyController.copyFromTextInputQmlItemIfPossible(input)
        event.accepted = true
    } else if (event.key === Qt.Key_X) {
        copyController.cutFromTextInputQmlItemIfPossible(input)
        event.accepted = true
    }
}

/// Whether a key still acts in a text at its length limit: it deletes, moves (with any
/// modifiers, so Shift still selects) or leaves, or it is Ctrl+X.
function actsAtLengthLimit(event) {
    var keys = [Qt.Key_Backspace, Qt.Key_Delete, Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down,
                Qt.Key_Escape, Qt.Key_Tab, Qt.Key_Home, Qt.Key_End]
    return keys.indexOf(event.key) >= 0 || (event.key === Qt.Key_X && (event.modifiers & Qt.ControlModifier) !== 0)
}

function showContextMenu(input, contextMenuController) {
    if (input.contextMenuEnabled && isSet(contextMenuController)) {
        contextMenuController.showContextMenuForTextInputQmlItem(input)
    }
}
