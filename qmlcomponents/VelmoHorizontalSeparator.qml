import QtQuick 2.5
import QtQuick.Layouts 1.2

// An engraved horizontal line: a dark line over a bright one, tiled along the width.
ColumnLayout {
    spacing: 0

    Image {
        Layout.fillWidth: true
        source: "/images/skin/classic/horizontal-line-dark.png"
        fillMode: Image.Tile
    }
    Image {
        Layout.fillWidth: true
        source: "/images/skin/classic/horizontal-line-bright.png"
        fillMode: Image.Tile
    }
}
