import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import "qrc:/qmlcomponents"

// The check box of options, menus and dialogs; a disabled box keeps its image, greys its label.
CheckBox {
    id: checkBox

    property var styleType: "Dialog"
    // A label that a player or the server wrote is set to Text.PlainText.
    property int textFormat: Text.AutoText

    style: CheckBoxStyle {
        spacing: 4
        indicator: Image {
            objectName: "checkBoxIndicator"
            source: control.checked ? "/images/skin/classic/checkbox-checked.png"
                                    : "/images/skin/classic/checkbox-unchecked.png"
        }
        label: VelmoText {
            objectName: "checkBoxLabel"
            text: control.text
            textFormat: control.textFormat
            styleType: control.styleType
        }
    }
}
