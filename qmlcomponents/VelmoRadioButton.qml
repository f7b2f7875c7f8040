import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import "qrc:/qmlcomponents"

// A radio button of the classic skin. An unchecked button has one look, enabled or not.
RadioButton {
    id: radioButton

    style: RadioButtonStyle {
        spacing: 4
        indicator: Image {
            objectName: "radioIndicator"
            source: !control.checked ? "/images/skin/classic/radiobutton-unchecked.png"
                  : control.enabled ? "/images/skin/classic/radiobutton-checked.png"
                  : "/images/skin/classic/radiobutton-checked-disabled.png"
        }
        label: VelmoText {
            text: control.text
        }
    }
}
