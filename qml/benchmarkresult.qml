import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The window after a benchmark: the average frame rate and a button that closes the window and
// with it the client.
Item {
    id: benchmarkResult

    property string fpsResultText: ""

    function close() {
        if (typeof controller !== "undefined" && controller !== null) {
            controller.closeBenchmarkResults()
        }
        Qt.quit()
    }

    implicitWidth: 320
    implicitHeight: resultLayout.implicitHeight + 2 * (resultFrame.borderWidth + VelmoStyle.marginWide)
    focus: true

    Keys.onReturnPressed: close()
    Keys.onEnterPressed: close()
    Keys.onEscapePressed: close()

    VelmoFrame3PixelFilled {
        id: resultFrame
        anchors.fill: benchmarkResult
    }

    ColumnLayout {
        id: resultLayout
        anchors.centerIn: benchmarkResult
        spacing: VelmoStyle.marginUnrelated

        VelmoText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("benchmark_result_caption")
        }
        VelmoText {
            objectName: "fpsResult"
            Layout.alignment: Qt.AlignHCenter
            text: benchmarkResult.fpsResultText
        }
        VelmoButton {
            objectName: "closeBenchmarkResultsButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("close")
            onClicked: benchmarkResult.close()
        }
    }
}
