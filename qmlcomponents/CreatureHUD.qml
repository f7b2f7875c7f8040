import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The head-up display of one creature over the map: its name, its health bar (and for the own
// character a mana bar, or the hit point and mana arcs), and its state icons. The item covers
// the creature's field; everything hangs off the middle of the field's top edge and is kept
// inside the world map by the clip functions.
Item {
    id: creatureHUDItem

    property alias creatureName: nameText.text
    property real healthPercent: 0.8
    property real manaPercent: 0.6
    property color healthColor: "#ffffff"
    property real scaleFactor: 1
    property alias showCreatureName: creatureName.visible
    property bool showHealthBar: false
    property bool showManaBar: false
    property bool styleAsArc: false
    property variant horizontalCreatureIconsDataModel
    property variant verticalCreatureIconsDataModel
    /// The creature's render information; set once from outside.
    property var creatureHUDInfo: null
    property int mapWindowMinHeight: VelmoStyle.mapWindowUnscaledHeight / 2
    property int mapWindowMinWidth: mapWindowMinHeight * 15 / 11
    property int upperMargins: 1
    property int worldmapWidth: parent ? Math.max(parent.width, mapWindowMinWidth) : 100000
    property point anchorPoint: Qt.point(width / 2, 0)
    /// The overlay's name sheet and its texture, where the overlay offers them.
    readonly property Item nameSheet: parent && parent.creatureNameSheet ? parent.creatureNameSheet : null
    readonly property Item nameSheetTexture: parent && parent.creatureNameSheetTexture ? parent.creatureNameSheetTexture : null

    width: VelmoStyle.mapWindowPixelPerField
    height: VelmoStyle.mapWindowPixelPerField

    onCreatureHUDInfoChanged: {
        var info = creatureHUDInfo
        if (info === null || info === undefined) {
            return
        }
        nameText.text = Qt.binding(function() { return info.name })
        showCreatureName = Qt.binding(function() { return info.showCreatureName })
        healthPercent = Qt.binding(function() { return info.healthPercent })
        manaPercent = Qt.binding(function() { return info.manaPercent })
        showHealthBar = Qt.binding(function() { return info.showHealthBar })
        showManaBar = Qt.binding(function() { return info.showManaBar })
        healthColor = Qt.binding(function() { return info.healthColor })
        horizontalCreatureIconsDataModel = Qt.binding(function() { return info.horizontalCreatureIcons })
        verticalCreatureIconsDataModel = Qt.binding(function() { return info.verticalCreatureIcons })
        scaleFactor = Qt.binding(function() { return info.scaleFactor })
        styleAsArc = Qt.binding(function() { return info.showAsArc })
    }

    // The controller may place a HUD without moving it in y (a creature in the top row), so
    // every child starts clipped rather than waiting for the first move.
    Component.onCompleted: {
        clipChildrenX()
        clipChildrenY()
    }
    onXChanged: clipChildrenX()
    onYChanged: clipChildrenY()

    function clipChildrenX() {
        clipXToWorldmap(creatureName)
        clipXToWorldmap(bars)
        clipXToWorldmap(symbols)
    }
    function clipChildrenY() {
        clipYToWorldmap(creatureName)
        clipYToWorldmap(symbols)
    }

    /// Keeps a child horizontally inside the world map. The assignment replaces the child's x
    /// binding: from then on only these functions move it.
    function clipXToWorldmap(itemToClip) {
        itemToClip.x = anchorPoint.x + itemToClip.xOffset
        if (creatureHUDItem.x + itemToClip.x < 0) {
            itemToClip.x = -creatureHUDItem.x
        } else if (creatureHUDItem.x + itemToClip.x + itemToClip.width > worldmapWidth) {
            itemToClip.x = worldmapWidth - creatureHUDItem.x - itemToClip.width
        }
    }

    /// Keeps a child below the world map's top edge; there is no clipping at the bottom.
    function clipYToWorldmap(itemToClip) {
        itemToClip.y = anchorPoint.y + itemToClip.yOffset
        if (creatureHUDItem.y < 0 || creatureHUDItem.y < -itemToClip.yOffset) {
            itemToClip.y = anchorPoint.y - creatureHUDItem.y
        }
    }

    Component {
        id: progressbarComponent
        SlimProgressbar { width: 27; height: 4 }
    }

    // The name's place over the creature, at the name's size: the clip functions move it. It
    // shows the name's row, cut from the overlay's name sheet or, where there is none, in place.
    Item {
        id: creatureName

        property int xOffset: width * -0.5
        property int yOffset: -height - bars.height - upperMargins

        width: nameText.width
        height: nameText.height
        x: anchorPoint.x + xOffset
        y: anchorPoint.y + yOffset
        onXOffsetChanged: creatureHUDItem.clipXToWorldmap(this)
        onYOffsetChanged: creatureHUDItem.clipYToWorldmap(this)

        // Holds the row while the name is drawn in place; like the sheet, it places the row.
        Flow {
            id: nameInPlace
            x: -nameRow.margin
            y: -nameRow.margin
        }

        TextureRegion {
            // Held at the map's right edge the name's place is no whole pixel. Text is drawn from
            // the nearest one, rounding half up; the row must land on the same pixel.
            x: -nameRow.margin + Math.round(creatureName.x) - creatureName.x
            y: -nameRow.margin
            width: nameRow.width
            height: nameRow.height
            visible: nameRow.parent === nameSheet
            source: nameSheetTexture
            sourceRect: Qt.rect(nameRow.x, nameRow.y, nameRow.width, nameRow.height)
        }
    }

    ColumnLayout {
        id: bars

        property int xOffset: width * -0.5
        property int yOffset: creatureName.height + upperMargins

        spacing: upperMargins
        x: anchorPoint.x + xOffset
        y: creatureName.y + yOffset
        onXOffsetChanged: creatureHUDItem.clipXToWorldmap(this)

        Loader {
            id: healthProgressbar
            Layout.alignment: Qt.AlignHCenter
            asynchronous: true
            visible: status === Loader.Ready
            sourceComponent: !showHealthBar || styleAsArc ? undefined : progressbarComponent
            onLoaded: {
                item.progressbarPercent = Qt.binding(function() { return creatureHUDItem.healthPercent })
                item.progressbarColor = Qt.binding(function() { return creatureHUDItem.healthColor })
            }
        }
        Loader {
            id: manaProgressbar
            Layout.alignment: Qt.AlignHCenter
            asynchronous: true
            visible: status === Loader.Ready
            sourceComponent: !showManaBar || styleAsArc ? undefined : progressbarComponent
            onLoaded: {
                item.progressbarPercent = Qt.binding(function() { return creatureHUDItem.manaPercent })
                item.progressbarColor = "blue"
            }
        }
    }

    Column {
        id: symbols

        property int xOffset: 16 - width * 0.5
        property int yOffset: upperMargins

        spacing: 2
        x: anchorPoint.x + xOffset
        y: anchorPoint.y + yOffset
        onXOffsetChanged: creatureHUDItem.clipXToWorldmap(this)
        onYOffsetChanged: creatureHUDItem.clipYToWorldmap(this)

        Row {
            spacing: 2
            Repeater {
                model: horizontalCreatureIconsDataModel
                Image { source: modelData; smooth: false }
            }
        }
        Column {
            spacing: 2
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: verticalCreatureIconsDataModel
                Image { source: modelData; smooth: false }
            }
        }
    }

    Loader {
        id: hitpointsManaArcs
        z: -1
        asynchronous: true
        visible: status === Loader.Ready
        source: styleAsArc ? "qrc:/qml/HitpointsManaArcHud.qml" : ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: Math.ceil(10 * scaleFactor)
        onLoaded: {
            item.scale = Qt.binding(function() { return creatureHUDItem.scaleFactor })
            item.fillRateHitpoints = Qt.binding(function() { return creatureHUDItem.healthPercent })
            item.hitpointsBaseColor = Qt.binding(function() { return creatureHUDItem.healthColor })
            item.hitpoinsHudVisible = Qt.binding(function() { return creatureHUDItem.showHealthBar })
            item.fillRateMana = Qt.binding(function() { return creatureHUDItem.manaPercent })
            item.manaBaseColor = "blue"
            item.manaHudVisible = Qt.binding(function() { return creatureHUDItem.showManaBar })
        }
    }

    // The name itself, with room around it for the outline and for glyphs reaching past their
    // advance. A row of the overlay's name sheet where there is one, else in the name's place;
    // either way it goes with the HUD.
    Item {
        id: nameRow

        readonly property int margin: 3

        parent: nameSheet ? nameSheet : nameInPlace
        visible: creatureName.visible
        width: Math.ceil(nameText.width) + 2 * margin
        height: Math.ceil(nameText.height) + 2 * margin

        VelmoText {
            id: nameText

            x: nameRow.margin
            y: nameRow.margin
            font: VelmoStyle.creatureHUDFont
            color: creatureHUDItem.healthColor
            style: Text.Outline
            // A creature's name comes from the server: never markup.
            textFormat: Text.PlainText
            elide: Text.ElideNone
        }
    }
}
