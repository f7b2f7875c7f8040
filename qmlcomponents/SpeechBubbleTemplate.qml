import QtQuick 2.5
import "qrc:/qmlcomponents"

// One text over the map: a creature's speech, an NPC's answer or a game message. The speech-
// bubble overlay creates these from here, sets every property that matters and places them;
// this file only decides how the text is laid out and drawn.
VelmoText {
    id: talkbox

    /// Rich text when true; plain text shows any markup literally.
    property bool useHtmlText: false
    /// Word wrap at the width the overlay gives; off, the text stays on one line.
    property bool useWrapping: true
    /// Where the overlay wants the left and top edges before it separates overlapping bubbles.
    property real preferredX: 0
    property real preferredY: 0
    /// A one-pixel frame in the text's colour, for checking the layout.
    property bool showBoundingRect: false

    visible: false
    style: Text.Outline
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideNone
    textFormat: useHtmlText ? Text.RichText : Text.PlainText
    wrapMode: useWrapping ? Text.Wrap : Text.NoWrap

    Component {
        id: debugBoundingRectComponent

        Rectangle {
            anchors.fill: parent
            border.width: 1
            color: "transparent"
        }
    }

    Loader {
        id: debugBoundingRect
        objectName: "debugBoundingRect"
        anchors.fill: parent
        sourceComponent: talkbox.showBoundingRect ? debugBoundingRectComponent : null
        onLoaded: item.border.color = Qt.binding(function() { return talkbox.color; })
    }
}
