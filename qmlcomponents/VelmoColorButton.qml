import QtQuick 2.4
import QtQuick.Controls 1.3
import QtQuick.Controls.Styles 1.3
import "qrc:/qmlcomponents"

// A colour swatch: a checkable button that shows its colour inside the coloured-button picture,
// pressed in while it is held or chosen.
Button {
    id: colorButton

    property color buttonColor

    checkable: true

    style: ButtonStyle {
        background: Image {
            id: backgroundImage
            objectName: "backgroundImage"
            anchors.fill: parent
            fillMode: Image.Pad
            source: control.pressed || control.checked ? "/images/button-colored-down.png"
                                                       : "/images/button-colored-up.png"

            Rectangle {
                objectName: "colorRectangle"
                anchors.fill: parent
                anchors.margins: 2
                color: control.buttonColor
            }
        }
    }
}
