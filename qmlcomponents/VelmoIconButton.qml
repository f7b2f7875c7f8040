import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An image button: close, minimise, toggle and scroll buttons of widgets, panels and dialogs.
Button {
    id: button

    property string sourceUp: ""
    property string sourceDown: ""
    property string sourceChecked: sourceDown
    property string tooltipText: ""
    property string tooltipTextChecked: ""
    property bool hide: false
    /// Its click moves what lies under the pointer (closes or folds a widget, closes a channel,
    /// removes a row): the second click of a double click on it is not taken there.
    property bool clickMovesWhatIsUnderThePointer: false
    // The checked state the user wants, usually bound to a controller's state; a click toggles
    // `checked` at once and the next change of that state sets it right again.
    property bool buttonShouldBeChecked: false

    opacity: hide ? 0 : 1
    enabled: !hide

    onButtonShouldBeCheckedChanged: {
        if (checkable && checked !== buttonShouldBeChecked) {
            checked = buttonShouldBeChecked
        }
    }

    style: ButtonStyle {
        background: Image {
            objectName: "backgroundImage"
            anchors.fill: parent
            fillMode: Image.Pad
            source: control.pressed ? control.sourceDown : control.checked ? control.sourceChecked : control.sourceUp
        }
    }

    Tooltip {
        objectName: "iconButtonTooltip"
        anchors.fill: parent
        enabled: button.tooltipText !== "" || button.tooltipTextChecked !== ""
        text: button.checked && button.tooltipTextChecked !== "" ? button.tooltipTextChecked : button.tooltipText
    }
}
