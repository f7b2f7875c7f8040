import QtQuick 2.5
import "qrc:/qmlcomponents"

// Texts of one font draw their letters from one glyph texture, which grows as letters come. Qt
// Quick 5.15 makes that texture at least 16 pixels high, but remembers the height it asked
// for; a font whose first letters need no more than 8 rows (the button font's small letters)
// therefore gets its texture made anew, at the same size, when its first taller letter comes.
// The texts already on screen notice a new texture only by a new size: they keep drawing the
// deleted one, and every letter becomes a solid block. A tall letter of every style font,
// drawn with the window's first frame, makes each texture ask for 16 rows or more from its
// start, so that every later growth changes its size.
// One per window, created with it; hidden texts have their letters put into the texture all
// the same.
Item {
    visible: false

    Repeater {
        // Smoothed and unsmoothed letters of a font may lie in different textures: both are
        // primed.
        model: [
            { font: VelmoStyle.defaultTextFont, antialiasing: false },
            { font: VelmoStyle.defaultTextFont, antialiasing: true },
            { font: VelmoStyle.buttonFont, antialiasing: false },
            { font: VelmoStyle.buttonFont, antialiasing: true }
        ]
        Text {
            font: modelData.font
            antialiasing: modelData.antialiasing
            renderType: VelmoStyle.textRenderingType
            text: "|"
        }
    }
}
