import QtQuick 2.8
import "qrc:/qmlcomponents"

// The layer over the map that holds the creature HUDs. An outlined name is a draw of its own:
// its material carries its colour, and the outline of one name overlapping the next keeps the
// renderer from merging them. So every HUD lays its name out once, as a row of a hidden sheet;
// the sheet is drawn into one texture whenever a name, a colour or the set of names changes, and
// each HUD shows its row of that texture. All names then share one material and reach the
// screen together. Premultiplied blending is associative: outline and text composed into the
// transparent texture and then over the map give the pixels that drawing them onto the map
// gives, and at whole pixels with nearest filtering no glyph moves.
Item {
    id: root

    /// Where a HUD puts its name's row; null where each HUD draws its name itself. The software
    /// renderer paints item by item, so a shared texture gains nothing there, and its layer
    /// does not give the pixels of the names drawn in place.
    readonly property Item creatureNameSheet: GraphicsInfo.api === GraphicsInfo.Software ? null : sheet
    /// The texture a HUD cuts its row from.
    readonly property Item creatureNameSheetTexture: sheetTexture

    // Rows wrap into columns: a crowd of names must not make the texture taller than older
    // graphics drivers allow.
    Flow {
        id: sheet
        flow: Flow.TopToBottom
        height: 2048
    }

    ShaderEffectSource {
        id: sheetTexture
        sourceItem: sheet
        // The rows only, not the sheet's whole height.
        sourceRect: Qt.rect(0, 0, sheet.implicitWidth, sheet.implicitHeight)
        hideSource: true
        live: true
        smooth: false
        // Shows nothing itself; it only has to be a visible item for its texture to be kept up.
        width: 0
        height: 0
    }
}
