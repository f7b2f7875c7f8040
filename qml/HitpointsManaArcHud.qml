import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The own character's hit points (left) and mana (right) as two quarter arcs of one circle
// around the character, each filling from the bottom upwards. The geometry follows the camera
// zoom by recomputing radius and band rather than transforming the item, so the outline keeps
// its width at every zoom.
Item {
    id: hudRoot

    readonly property real baseRadius: 80
    readonly property real baseWidth: 10
    readonly property real arcBoarderWidth: 1.25
    readonly property real antiAliasBounds: 2
    readonly property real fillColoerAlpha: 0.75
    readonly property real sinOrCos45: Math.sqrt(2) * 0.5

    /// The camera zoom. Declared here it shadows Item.scale, so the item itself never scales.
    property real scale: 1
    property real fillRateHitpoints: 1
    property color hitpointsBaseColor: "green"
    property alias hitpoinsHudVisible: hitpointsHud.visible
    property real fillRateMana: 1
    property color manaBaseColor: "blue"
    property alias manaHudVisible: manaHud.visible

    readonly property real radius: scale * baseRadius
    readonly property real arcWidth: scale * baseWidth
    readonly property real outerRadius: radius + 0.5 * arcWidth
    readonly property real innerRadius: radius - 0.5 * arcWidth
    readonly property real xInner: innerRadius * sinOrCos45
    readonly property real yOuter: outerRadius * sinOrCos45

    implicitWidth: 2 * outerRadius + 2 * antiAliasBounds
    implicitHeight: 2 * yOuter + 2 * antiAliasBounds

    onScaleChanged: {
        hitpointsHud.requestPaint()
        manaHud.requestPaint()
    }
    onFillRateHitpointsChanged: hitpointsHud.requestPaint()
    onFillRateManaChanged: manaHud.requestPaint()

    /// Draws one quarter arc: the filled part, the empty rest in translucent black, then the
    /// outline of the whole band on top.
    function drawHud(fillRate, fillColor, rightArc, context2D, canvasObject) {
        var direction = rightArc ? -1 : 1
        var anticlockwise = rightArc
        var k = rightArc ? 0 : 1
        var centerX = (xInner - antiAliasBounds) * direction + (rightArc ? 0 : canvasObject.width)
        var centerY = yOuter + antiAliasBounds
        var startAngle = (k - 0.25) * direction * Math.PI
        var endAngle = (0.25 + k) * direction * Math.PI
        var fillAngle = (0.5 * fillRate + k - 0.25) * direction * Math.PI

        context2D.reset()

        context2D.beginPath()
        context2D.arc(centerX, centerY, radius, startAngle, fillAngle, anticlockwise)
        context2D.lineWidth = arcWidth
        context2D.strokeStyle = fillColor
        context2D.stroke()

        context2D.beginPath()
        context2D.arc(centerX, centerY, radius, fillAngle, endAngle, anticlockwise)
        context2D.lineWidth = arcWidth
        context2D.strokeStyle = Qt.rgba(0, 0, 0, 0.25)
        context2D.stroke()

        context2D.beginPath()
        context2D.arc(centerX, centerY, outerRadius, startAngle, endAngle, anticlockwise)
        context2D.lineTo(centerX + innerRadius * Math.cos(endAngle), centerY + innerRadius * Math.sin(endAngle))
        context2D.arc(centerX, centerY, innerRadius, endAngle, startAngle, !anticlockwise)
        context2D.closePath()
        context2D.lineWidth = arcBoarderWidth
        context2D.strokeStyle = Qt.rgba(0, 0, 0, 1)
        context2D.stroke()
    }

    Canvas {
        id: hitpointsHud
        anchors.left: parent.left
        width: hudRoot.outerRadius - hudRoot.xInner + 2 * hudRoot.antiAliasBounds
        height: 2 * hudRoot.yOuter + 2 * hudRoot.antiAliasBounds
        onPaint: hudRoot.drawHud(hudRoot.fillRateHitpoints,
                                 Qt.rgba(hudRoot.hitpointsBaseColor.r, hudRoot.hitpointsBaseColor.g,
                                         hudRoot.hitpointsBaseColor.b, hudRoot.fillColoerAlpha),
                                 false, getContext("2d"), hitpointsHud)
    }

    Canvas {
        id: manaHud
        anchors.right: parent.right
        width: hitpointsHud.width
        height: hitpointsHud.height
        onPaint: hudRoot.drawHud(hudRoot.fillRateMana,
                                 Qt.rgba(hudRoot.manaBaseColor.r, hudRoot.manaBaseColor.g,
                                         hudRoot.manaBaseColor.b, hudRoot.fillColoerAlpha),
                                 true, getContext("2d"), manaHud)
    }
}
