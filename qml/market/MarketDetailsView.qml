import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// The chosen object's attributes and its price statistics, as the controller composed them.
ColumnLayout {
    property var itemDetailsModel: ""
    property var itemStatisticsModel: ""

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: VelmoStyle.marginUnrelated

    VelmoText {
        text: qsTrId("market_details")
        styleType: "Dialog"
    }
    VelmoTextArea {
        id: itemStatText
        objectName: "itemDetailsText"
        Layout.fillWidth: true
        Layout.preferredHeight: 144
        readOnly: true
        textFormat: TextEdit.PlainText
        text: itemDetailsModel
    }
    VelmoText {
        text: qsTrId("market_statistics")
        styleType: "Dialog"
    }
    VelmoTextArea {
        objectName: "itemStatisticsText"
        Layout.fillWidth: true
        Layout.preferredHeight: itemStatText.Layout.preferredHeight
        readOnly: true
        textFormat: TextEdit.PlainText
        text: itemStatisticsModel
    }
}
