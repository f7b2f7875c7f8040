import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.3
import "qrc:/qmlcomponents"

// A checkable textured button showing an icon: rows of these, in one exclusive group, let the
// player choose one icon of a set (a marker's symbol, a list entry's icon).
Button {
    id: iconSelectionButton

    property string iconPath

    checkable: true

    style: ButtonStyle {
        background: Image {
            id: buttonFrameImage
            objectName: "buttonFrameImage"
            anchors.fill: parent
            fillMode: Image.Pad
            source: control.pressed || control.checked ? "/images/skin/classic/button-textured-down.png"
                                                       : "/images/skin/classic/button-textured-up.png"

            Image {
                objectName: "iconImage"
                anchors.centerIn: buttonFrameImage
                source: control.iconPath
            }
        }
    }
}
