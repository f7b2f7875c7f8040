import QtQuick 2.5

// A hover area that tells whether the pointer is over it by the pointer's own movement. Qt
// marks a mouse area as holding the mouse when it becomes visible under a still pointer, by the
// place the area has at that moment, and no pointer movement takes that back if a layout moves
// the area away before the pointer moves: a dialog laid out and centred under the pointer would
// keep such marks until it closes. Only an entry or a movement over the area counts here.
MouseArea {
    id: hoverArea

    /// The pointer is over the area, as its movements and the window's hover updates tell.
    readonly property bool pointerInside: containsMouse && enteredByPointer
    property bool enteredByPointer: false

    hoverEnabled: true
    // Sent for a pointer entering or moving over the area, never for the area appearing.
    onMouseXChanged: enteredByPointer = containsMouse
    onMouseYChanged: enteredByPointer = containsMouse
    onContainsMouseChanged: {
        if (!containsMouse) {
            enteredByPointer = false
        }
    }
}
