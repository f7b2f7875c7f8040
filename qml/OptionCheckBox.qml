import QtQuick 2.5
import "qrc:/qmlcomponents"

// An option row coupled to one member of an options page's working copy: it shows the member
// and the player's click writes it back. A row whose label says the opposite of its member is
// inverted both ways; a row may write another member than it shows (then it keeps the player's
// choice on screen instead of following the member it shows).
VelmoMenuOptionCheckBox {
    id: optionRow

    property QtObject optionsSet: null
    property string member: ""
    property string writeMember: member
    property bool inverted: false

    function shownValue() {
        return optionsSet !== null && optionsSet !== undefined ? optionsSet[member] !== inverted : false
    }

    checked: shownValue()
    onClicked: {
        if (optionsSet === null || optionsSet === undefined) {
            checked = Qt.binding(shownValue)
            return
        }
        optionsSet[writeMember] = checked !== inverted
        if (writeMember === member) {
            // The click replaced the binding; the member is the truth again.
            checked = Qt.binding(shownValue)
        }
    }
}
