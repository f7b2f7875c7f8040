import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import "qrc:/qmlcomponents"

// A tab view of the classic skin on a raised frame.
TabView {
    style: TabViewStyle {
        frameOverlap: VelmoStyle.tabOverlapFakeHeight
        tab: Item {
            implicitWidth: 60
            implicitHeight: title.height + 8
            BorderImage {
                objectName: "tabBackground"
                anchors.fill: parent
                border { left: 2; top: 2; right: 2; bottom: 2 }
                horizontalTileMode: BorderImage.Repeat
                verticalTileMode: BorderImage.Repeat
                source: styleData.selected ? "/images/console-tab-active.png" : "/images/console-tab-passive.png"
            }
            VelmoText {
                id: title
                objectName: "tabTitle"
                anchors.centerIn: parent
                text: styleData.title
                font: VelmoStyle.buttonFont
                color: VelmoStyle.buttonTextColor
                // A long title runs past its tab rather than losing its end.
                elide: Text.ElideNone
            }
        }
        frame: Item {
            VelmoFrame2PixelUpFilled {
                anchors.fill: parent
            }
        }
    }
}
