import QtQuick 2.5
import QtQuick.Layouts 1.2

// An engraved vertical line: a dark line beside a bright one, tiled along the height.
RowLayout {
    spacing: 0

    Image {
        Layout.fillHeight: true
        source: "/images/skin/classic/vertical-line-dark.png"
        fillMode: Image.TileVertically
    }
    Image {
        Layout.fillHeight: true
        source: "/images/skin/classic/vertical-line-bright.png"
        fillMode: Image.TileVertically
    }
}
