import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The bubble a Tooltip item shows at the pointer; it hugs its text and wraps at the window's
// width or the tooltip's own maximum.
Rectangle {
    id: root

    property alias text: tooltipText.text
    property int tooltipMaxWidth: 0

    z: 9999
    color: VelmoStyle.tooltipBackgroundColor
    border.width: 1
    border.color: "black"
    width: textColumn.width + 2 * VelmoStyle.tooltipBorderMargin
    height: textColumn.height + 2 * VelmoStyle.tooltipBorderMargin

    Column {
        id: textColumn
        anchors.centerIn: parent
        width: tooltipText.contentWidth

        VelmoText {
            id: tooltipText
            objectName: "tooltipText"
            font: VelmoStyle.tooltipFont
            color: VelmoStyle.tooltipTextColor
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            width: (root.tooltipMaxWidth > 0 ? Math.min(root.parent ? root.parent.width : 0, root.tooltipMaxWidth)
                                             : (root.parent ? root.parent.width : 0))
                   - 2 * VelmoStyle.tooltipBorderMargin
        }
    }
}
