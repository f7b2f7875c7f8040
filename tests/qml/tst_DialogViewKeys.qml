import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// Every dialog view, shown as its controller shows it, answers Return and Escape with the call
// its controller expects (or with nothing where the view leaves the key alone).
TestCase {
    id: testCase
    name: "DialogViewKeys"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    /// One controller for every view: the data they read, and every call recorded by name.
    Component {
        id: recordingController
        QtObject {
            property var calls: []
            function record(name, args) {
                var texts = []
                for (var i = 0; i < args.length; ++i) {
                    texts.push(String(args[i]))
                }
                calls.push(name + "(" + texts.join(",") + ")")
            }

            property string dialogCaption: "Waiting"
            property string dialogText: "The world is busy."
            property real fillPercentage: 0.25
            property string waitTextWithRemainingDuration: "5 seconds"
            property string submittedInformation: "Crash at 0x1"
            property string invitationText: "Tell us what you think."
            property string dateString: "1 May"
            property bool showAskLater: true
            property var inspectObjectList: []
            property bool clientSettingSmoothFiltering: false
            property var modelData: null
            property var questLines: []
            property var selectedQuestLineParts: []
            property string dialogType: "name"
            property string reportedCharacterName: "Aldo"
            property string reportedStatement: ""
            property var ruleViolationReasons: ["Offensive Name"]
            property string selectedReportReasonName: "Offensive Name"
            property string selectedReportReasonDescription: "A name that offends."
            property var classifications: ["Map", "Typo"]
            property int preselectedClassificationIndex: 0
            property string dialogTitle: "Choose"
            property var selectionList: ["First", "Second"]
            property var answerButtons: ["Yes", "No"]
            property int defaultEnterButtonIndex: 0
            property int defaultEscapeButtonIndex: 1
            property string caption: "Alternative Controls"
            property string imagePath: "/images/tutorialhints/hint_01_alternativecontrols.png"
            property string accountPremiumStatus: "Free Account"
            property var characterList: [ { characterName: "Aldo", world: "Ebbmoor", level: 8, enableDosProtection: false },
                                          { characterName: "Brin", world: "Ebbmoor", level: 12, enableDosProtection: false } ]
            property int lastSelectedIndex: 1
            property bool showGetPremiumButton: false
            property bool useDosProtection: false

            function abortWait() { record("abortWait", arguments) }
            function sendButtonClicked() { record("sendButtonClicked", arguments) }
            function closeButtonClicked() { record("closeButtonClicked", arguments) }
            function onYesClicked() { record("onYesClicked", arguments) }
            function onNoClicked() { record("onNoClicked", arguments) }
            function onAskLaterClicked() { record("onAskLaterClicked", arguments) }
            function onOkClicked() { record("onOkClicked", arguments) }
            function onCancelClicked() { record("onCancelClicked", arguments) }
            function okButtonClicked() { record("okButtonClicked", arguments) }
            function copyToClipboarClicked() { record("copyToClipboarClicked", arguments) }
            function submitNewText() { record("submitNewText", arguments) }
            function abortEditing() { record("abortEditing", arguments) }
            function closeButtonPressed() { record("closeButtonPressed", arguments) }
            function questLineDetailsRequest() { record("questLineDetailsRequest", arguments) }
            function submitReport() { record("submitReport", arguments) }
            function cancelReport() { record("cancelReport", arguments) }
            function selectReportReason() { record("selectReportReason", arguments) }
            function requestSendBugReport() { record("requestSendBugReport", arguments) }
            function requestClose() { record("requestClose", arguments) }
            function answerButtonClicked() { record("answerButtonClicked", arguments) }
            function onCharacterSelectionConfirmed() { record("onCharacterSelectionConfirmed", arguments) }
            function onUseDosProtectionChanged() { record("onUseDosProtectionChanged", arguments) }
            function onGetPremiumClicked() { record("onGetPremiumClicked", arguments) }
            function onDialogButtonClicked() { record("onDialogButtonClicked", arguments) }
            function onDialogReturnKeyPressed() { record("onDialogReturnKeyPressed", arguments) }
            function onDialogEscapeKeyPressed() { record("onDialogEscapeKeyPressed", arguments) }
            function onDialogKeyPressed() { record("onDialogKeyPressed", arguments) }
        }
    }

    function readOnlyText() {
        return { dialogCaption: "Letter", editDescription: "", editText: "Dear friend", textIsEditable: false,
                 maximumEditTextLength: 100 }
    }
    function editableText() {
        var text = readOnlyText()
        text.textIsEditable = true
        return text
    }
    function connectSplitStackSignals(view, controller) {
        view.splitStackConfirmed.connect(function(value) { controller.record("splitStackConfirmed", [value]) })
        view.splitStackCanceled.connect(function() { controller.record("splitStackCanceled", []) })
    }
    // The send button needs a comment; Return then reaches the dialog from the focused button,
    // which leaves the key alone.
    function commentAndFocusTheSendButton(view) {
        keyClick(Qt.Key_X)
        findChild(view, "sendButton").forceActiveFocus()
    }

    function test_returnAndEscape_data() {
        return [
            { tag: "message", url: "qrc:/qmlcomponents/VelmoMessageDialog.qml",
              returnCalls: ["onDialogReturnKeyPressed()"], escapeCalls: ["onDialogEscapeKeyPressed()"] },
            { tag: "wait", url: "qrc:/qml/WaitDialog.qml", returnCalls: [], escapeCalls: ["abortWait()"] },
            { tag: "character selection", url: "qrc:/qml/CharacterSelection.qml",
              returnCalls: ["onCharacterSelectionConfirmed(1)"], escapeCalls: ["onCancelClicked()"] },
            { tag: "crash report", url: "qrc:/qml/CrashReportDialog.qml",
              returnCalls: ["sendButtonClicked()"], escapeCalls: ["closeButtonClicked()"] },
            { tag: "survey invitation", url: "qrc:/qml/SurveyInvitatioDialog.qml",
              returnCalls: ["onYesClicked()"], escapeCalls: ["onNoClicked()"] },
            { tag: "enter text", url: "qrc:/qml/GenericEnterTextDialog.qml", properties: { enteredText: "Preset" },
              returnCalls: ["onOkClicked(Preset)"], escapeCalls: ["onCancelClicked()"] },
            { tag: "inspect object", url: "qrc:/qml/InspectObjectDialog.qml",
              returnCalls: ["okButtonClicked()"], escapeCalls: ["okButtonClicked()"] },
            { tag: "inspect player", url: "qrc:/qml/InspectPlayerDialog.qml",
              returnCalls: ["okButtonClicked()"], escapeCalls: ["okButtonClicked()"] },
            { tag: "edit text read-only", url: "qrc:/qml/EditTextDialog.qml", modelData: readOnlyText(),
              returnCalls: [], escapeCalls: ["abortEditing()"] },
            { tag: "edit text editable", url: "qrc:/qml/EditTextDialog.qml", modelData: editableText(),
              returnCalls: [], escapeCalls: ["abortEditing()"] },
            { tag: "quest log", url: "qrc:/qml/QuestlogDialog.qml", returnCalls: [], escapeCalls: ["closeButtonPressed()"] },
            { tag: "report violation", url: "qrc:/qml/ReportViolationDialog.qml",
              returnCalls: [], escapeCalls: ["cancelReport()"] },
            { tag: "bug report in the comment", url: "qrc:/qml/BugReportDialog.qml",
              returnCalls: [], escapeCalls: ["requestClose()"] },
            { tag: "bug report with a comment", url: "qrc:/qml/BugReportDialog.qml", prepare: commentAndFocusTheSendButton,
              returnCalls: ["requestSendBugReport(0,x)"], escapeCalls: ["requestClose()"] },
            { tag: "server dialog", url: "qrc:/qml/ServerModalDialog.qml",
              returnCalls: ["answerButtonClicked(0,0)"], escapeCalls: ["answerButtonClicked(1,0)"] },
            { tag: "split stack", url: "qrc:/qml/SplitStackDialog.qml", connect: connectSplitStackSignals,
              returnCalls: ["splitStackConfirmed(100)"], escapeCalls: ["splitStackCanceled()"] },
            { tag: "tutorial hint", url: "qrc:/qml/TutorialHintDialog.qml",
              returnCalls: ["requestClose()"], escapeCalls: ["requestClose()"] }
        ]
    }
    function test_returnAndEscape(row) {
        compare(callsAfterKey(row, Qt.Key_Return), row.returnCalls, "Return")
        compare(callsAfterKey(row, Qt.Key_Escape), row.escapeCalls, "Escape")
    }

    /// Creates the view as its controller does (hidden, then controller, then shown), presses
    /// the key and gives what the controller was asked.
    function callsAfterKey(row, key) {
        var component = Qt.createComponent(row.url)
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, row.properties || {})
        verify(!view.visible, "a dialog is created hidden")
        var controller = createTemporaryObject(recordingController, testCase)
        if (row.modelData) {
            controller.modelData = row.modelData
        }
        if ("controller" in view) {
            view.controller = controller
        }
        if (row.connect) {
            row.connect(view, controller)
        }
        view.visible = true
        if (row.prepare) {
            row.prepare(view)
        }
        controller.calls = []
        keyClick(key)
        var calls = controller.calls
        view.visible = false
        view.destroy()
        return calls
    }
}
