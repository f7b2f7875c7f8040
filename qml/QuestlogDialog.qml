import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The quest log in two pages: the character's quest lines, then the missions of the chosen line
// with the selected mission's description. The view keeps no quest line of its own: the tables'
// selections, the controller's lists and the state say what is shown. Quest and mission names
// and descriptions come from the server and stay plain text.
VelmoDialog {
    id: questDialog
    objectName: "questLogDialog"

    property var controller: null
    /// True on the missions page.
    property bool __questLineVisible: false

    function requestQuestLineDetails(ModelRow) {
        var lines = questLinesTable.model
        if (!isSet(controller) || !isSet(lines) || ModelRow < 0 || ModelRow >= lines.length) {
            return
        }
        var questLine = lines[ModelRow]
        questLineName.text = questLine.questLineName
        controller.questLineDetailsRequest(questLine.questLineID)
        state = "QUESTLINE"
    }

    caption: qsTrId("quest_log_caption")
    width: 330
    // Return belongs to the tables: a quest line row opens on its activation.
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() {
        if (state === "QUESTLINE") {
            state = ""
        } else if (state === "" && isSet(controller)) {
            controller.closeButtonPressed()
        }
    }
    initialFocusItem: questLinesTable
    // Close is Back on a quest line: a double click would close the log.
    onStateChanged: {
        pageTurned()
        if (state === "") {
            questLinesTable.forceActiveFocus()
        }
    }

    states: State {
        name: "QUESTLINE"
        PropertyChanges { target: questDialog; caption: qsTrId("quest_line_caption"); __questLineVisible: true }
        PropertyChanges { target: closeButton; text: qsTrId("back") }
        StateChangeScript { script: questFlagsTable.forceActiveFocus() }
    }

    Item {
        width: parent.width
        height: 360

        ColumnLayout {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomMenuBar.top
            anchors.bottomMargin: 2 * VelmoStyle.marginUnrelated
            spacing: VelmoStyle.marginRelated

            VelmoTableView {
                id: questLinesTable
                objectName: "questLinesTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !questDialog.__questLineVisible
                model: questDialog.isSet(questDialog.controller) ? questDialog.controller.questLines : null
                // The missions open a millisecond later, once; activations in between are dropped.
                onActivated: {
                    if (selection.count > 0 && !delayedQuestLineSelectionTimer.running) {
                        delayedQuestLineSelectionTimer.rowToSelect = row
                        delayedQuestLineSelectionTimer.start()
                    }
                }
                TableViewColumn { role: "displayText" }

                Timer {
                    id: delayedQuestLineSelectionTimer
                    property int rowToSelect: -1
                    interval: 1
                    repeat: false
                    onTriggered: {
                        questDialog.requestQuestLineDetails(rowToSelect)
                        rowToSelect = -1
                    }
                }
            }
            VelmoText {
                id: questLineName
                objectName: "questLineName"
                Layout.fillWidth: true
                visible: questDialog.__questLineVisible
                styleType: "Dialog"
                textFormat: Text.PlainText
                text: "(no quest line)"
            }
            VelmoTableView {
                id: questFlagsTable
                objectName: "questFlagsTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: questDialog.__questLineVisible
                model: questDialog.isSet(questDialog.controller) ? questDialog.controller.selectedQuestLineParts : null
                selection.onSelectionChanged: {
                    questFlagDescription.cursorPosition = 0
                    questFlagDescription.text = ""
                    selection.forEach(function(row) {
                        questFlagDescription.text = questFlagsTable.model[row].description
                    })
                }
                TableViewColumn { role: "name" }
            }
            VelmoTextArea {
                id: questFlagDescription
                objectName: "questFlagDescription"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: questDialog.__questLineVisible
                readOnly: true
                wrapMode: TextEdit.WordWrap
                textFormat: TextEdit.PlainText
            }
        }

        ColumnLayout {
            id: bottomMenuBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            Layout.alignment: Qt.AlignBottom
            spacing: VelmoStyle.marginUnrelated

            VelmoHorizontalSeparator {
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: VelmoStyle.marginRelated

                VelmoButton {
                    id: showButton
                    objectName: "showButton"
                    enabled: questLinesTable.selection.count > 0
                    visible: !questDialog.__questLineVisible
                    text: qsTrId("show")
                    onClicked: questLinesTable.selection.forEach(function(row) {
                        questDialog.requestQuestLineDetails(row)
                    })
                }
                VelmoButton {
                    id: closeButton
                    objectName: "closeButton"
                    text: qsTrId("close")
                    onClicked: questDialog.onCancelPressedFunction()
                }
            }
        }
    }
}
