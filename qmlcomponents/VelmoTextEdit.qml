import QtQuick 2.5
import "qrc:/qmlcomponents"

// A text edit in the client's font and colours; users set text, format and selection.
TextEdit {
    font: VelmoStyle.defaultTextFont
    color: VelmoStyle.textColors["Default"]
    selectionColor: VelmoStyle.textFieldSelectionColor
    selectedTextColor: VelmoStyle.textFieldSelectionTextColor
    renderType: VelmoStyle.textRenderingType
    antialiasing: false
}
