import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

// One map marker over the minimap: its symbol with the description as tooltip, and a blinking
// highlight for 15 seconds after the marker was made or changed. The overlay controller sets
// minimapMarkerInfo, parents the item and places it 6 pixels up and left of the field's centre.
Item {
    id: minimapMarkerItem

    property var highlightShowDurationMillis: 15000
    property var minimapMarkerInfo: null
    property var minimapMarkerInfoSymbol: minimapMarkerInfo ? minimapMarkerInfo.symbol : "image://minimap-markers/0"
    property var minimapMarkerInfoTooltiptext: minimapMarkerInfo ? minimapMarkerInfo.tooltiptext : ""
    property var minimapMarkerInfoLastModifiedTimestamp: minimapMarkerInfo ? minimapMarkerInfo.lastModifiedTimestamp : null

    onMinimapMarkerInfoLastModifiedTimestampChanged: updateHighlightIfAllDataAvailable()
    onParentChanged: updateHighlightIfAllDataAvailable()

    // The description is the player's own text (or an imported one): shown as it is, never as markup.
    function asPlainTooltipText(text) {
        if (!text) {
            return ""
        }
        return HtmlText.markedRich(HtmlText.escapeLines(text))
    }

    function updateHighlightIfAllDataAvailable() {
        if (parent && minimapMarkerInfoLastModifiedTimestamp !== null && minimapMarkerInfoLastModifiedTimestamp !== undefined) {
            updateHighlight()
        }
    }

    function updateHighlight() {
        var hideHighlightAfterMillis = minimapMarkerInfoLastModifiedTimestamp.getTime() + highlightShowDurationMillis - Date.now()
        if (hideHighlightAfterMillis > 0) {
            highlight.visible = Qt.binding(function() { return minimapMarkerItem.parent ? minimapMarkerItem.parent.highlightsVisible : false })
            hideHighlightTimer.interval = hideHighlightAfterMillis
            hideHighlightTimer.restart()
        }
    }

    Timer {
        id: hideHighlightTimer
        objectName: "hideHighlightTimer"
        repeat: false
        running: false
        onTriggered: highlight.visible = false
    }

    Image {
        id: highlight
        objectName: "highlight"
        source: "/images/minimap/background-for-highlighting-markers.png"
        anchors.centerIn: symbol
        visible: false
    }

    Image {
        id: symbol
        objectName: "symbol"
        x: 0
        y: 0
        source: minimapMarkerItem.minimapMarkerInfoSymbol

        Tooltip {
            objectName: "markerTooltip"
            anchors.fill: parent
            text: minimapMarkerItem.asPlainTooltipText(minimapMarkerItem.minimapMarkerInfoTooltiptext)
            onHoverEnter: {
                if (minimapMarkerItem.parent) {
                    minimapMarkerItem.parent.infoOfCurrentlyHoveredMinimapMarker = minimapMarkerItem.minimapMarkerInfo
                }
            }
            onHoverLeave: {
                if (minimapMarkerItem.parent) {
                    minimapMarkerItem.parent.infoOfCurrentlyHoveredMinimapMarker = null
                }
            }
        }
    }
}
