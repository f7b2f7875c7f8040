import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

// The one text item of the client: font, colour and elision come from the style, and a text
// cut short shows itself whole in a tooltip.
Text {
    id: root

    property string styleType: "Dialog"

    font: VelmoStyle.defaultTextFont
    color: enabled ? VelmoStyle.textColors[styleType] : VelmoStyle.textColors["Disabled"]
    styleColor: VelmoStyle.defaultOutlineColor
    elide: Text.ElideRight
    renderType: VelmoStyle.textRenderingType
    // Native rendering looks ragged only on the smallest sizes.
    antialiasing: font.pixelSize < 10

    Tooltip {
        anchors.fill: parent
        // The bubble reads markup; a plain text (a player's words, a server's title) must reach
        // it as the same plain characters.
        text: root.textFormat === Text.PlainText
              ? HtmlText.plainAsRich(root.text)
              : root.text
        enabled: root.truncated
    }
}
