import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The connection latency as one of three icons with a tooltip, and beside it the latency text
// and the frame rate. Its controller sets itself into `controller`, feeds the values every frame
// and decides whether the indicator shows; without a controller it stays hidden.
RowLayout {
    id: fpsLatencyIndicator

    property var controller: null

    visible: fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.visible : false

    Image {
        id: latencyIcon
        objectName: "latencyIcon"
        state: "LOW_LATENCY"

        Tooltip {
            id: latencyTooltip
            objectName: "latencyTooltip"

            property string latencyText: "-"

            anchors.fill: latencyIcon
            text: qsTrId("latency_text").arg(latencyTooltip.latencyText)
                  .arg(fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.currentLatency : 0)
        }

        states: [
            State {
                name: "LOW_LATENCY"
                when: fpsLatencyIndicator.controller && fpsLatencyIndicator.controller.currentLatencyState === "low"
                PropertyChanges { target: latencyIcon; source: "/images/latency/latency-low.png" }
                PropertyChanges { target: latencyTooltip; latencyText: qsTrId("latency_low") }
            },
            State {
                name: "MEDIUM_LATENCY"
                when: fpsLatencyIndicator.controller && fpsLatencyIndicator.controller.currentLatencyState === "medium"
                PropertyChanges { target: latencyIcon; source: "/images/latency/latency-medium.png" }
                PropertyChanges { target: latencyTooltip; latencyText: qsTrId("latency_medium") }
            },
            State {
                name: "HIGH_LATENCY"
                when: fpsLatencyIndicator.controller && fpsLatencyIndicator.controller.currentLatencyState === "high"
                PropertyChanges { target: latencyIcon; source: "/images/latency/latency-high.png" }
                PropertyChanges { target: latencyTooltip; latencyText: qsTrId("latency_high") }
            }
        ]
    }
    VelmoText {
        id: fpsDisplay
        objectName: "fpsDisplay"
        styleType: "Default"
        style: Text.Outline
        text: latencyTooltip.text + " "
              + qsTrId("fps_text").arg(fpsLatencyIndicator.controller ? fpsLatencyIndicator.controller.currentFrameRate : 0)
    }
}
