import QtQuick 2.5
import QtQml 2.2
import "qrc:/qmlcomponents"

// The caption of a tab, coloured by the tab's highlight: 1 current, 2 flashing, 3 new message,
// anything else idle.
VelmoText {
    property int highlightMode: 0

    style: Text.Outline
    styleColor: VelmoStyle.tabCaptionOutlineColor
    horizontalAlignment: Text.AlignHCenter
    clip: true
    styleType: !enabled ? "Disabled"
             : highlightMode === 1 ? "TabCaptionCurrent"
             : highlightMode === 2 ? "TabCaptionFlash"
             : highlightMode === 3 ? "TabCaptionNewMessage"
             : "TabCaptionIdle"
}
