#pragma once
namespace velmo::gamewindow {

/// The root contract of the chat console's view, and just enough of a view to read the two
/// models the way the console reads them.
inline const char *const ChatConsoleStub = R"(
import QtQuick 2.15
Item {
    id: root
    objectName: "chat"
    property QtObject chatController: null
    property QtObject chatChannelModel: null
    property QtObject chatChannelTabModel: null
    property string currentChatInput: ""
    property int currentSpeechVolume: 0
    property string currentSpeechVolumeButtonState: ""
    property string currentChatInputselectedText: ""
    property int scrolledToEnd: 0
    readonly property int tabCount: tabs.count
    readonly property int lineCount: lines.count
    function onTriggerScrollChatListToEnd() { scrolledToEnd += 1 }
    function onSelectAllChatInput() {}
    function tabName(row) { return chatChannelTabModel.data(chatChannelTabModel.index(row, 0), 257) }
    function lineText(row) { return lines.itemAtIndex(row) ? lines.itemAtIndex(row).text : "" }
    function dragTab(from, to) { chatChannelTabModel.moveTab(from, to) }
    function dragSelection(row, from, to) {
        chatChannelModel.startNewSelection(row, from)
        chatChannelModel.updateSelection(row, to)
    }
    width: 400
    height: 300
    ListView { id: tabs; width: 400; height: 20; orientation: ListView.Horizontal
               model: root.chatChannelTabModel; delegate: Text { text: channelName + tabHighlight } }
    ListView { id: lines; y: 20; width: 400; height: 280; model: root.chatChannelModel
               delegate: Text { text: chatText; width: sizeHint.width; height: sizeHint.height
                                property int selectionStart: selectionStartIndex
                                property int selectionEnd: selectionEndIndex
                                property var marker: tutorialMarker } }
}
)";

} // namespace velmo::gamewindow
