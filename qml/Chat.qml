import QtQuick 2.5
import QtQml 2.8
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The chat console at the bottom of the game screen: the channel tabs, the current channel's
// lines and the input row. The chat controller writes itself and its two models into the
// three controller properties and takes them away again; until then the console shows nothing
// and sends nothing. Sending is the chat controller's answer to the Return hotkey, which reads
// and writes the current* properties below.
FocusScope {
    id: chatRoot

    property alias keepChatInputFocus: chatInputLayout.keepChatInputFocus
    property QtObject chatController: null
    property var chatChannelModel: null
    property var chatChannelTabModel: null
    property alias currentChatInput: chatInput.text
    property alias currentSpeechVolume: speechVolumeButton.speechVolume
    property alias currentSpeechVolumeButtonState: speechVolumeButton.state
    property alias currentChatInputselectedText: chatInput.selectedText
    property alias tabBarHeight: tabBar.implicitHeight
    property bool writeToLocalChat: isSet(chatChannelModel) ? chatChannelModel.writesToLocalChat : true

    function onTriggerScrollChatListToEnd() {
        chatList.scrollViewToEnd()
    }
    function onSelectAllChatInput() {
        chatInput.selectAll()
    }
    function isSet(value) {
        return value !== null && value !== undefined
    }
    /// Gives the keys to the line or the row, as the chat mode has it, in this turn: a key read
    /// straight after reaches them.
    function takeKeyboard() {
        chatInputLayout.refreshActiveFocus()
        chatInput.refreshActiveFocus()
    }

    focus: true

    ColumnLayout {
        id: chat
        anchors.fill: parent
        // The tabs reach down over the upper edge of the message frame.
        spacing: -VelmoStyle.tabOverlapFakeHeight

        ChatTabBar {
            id: tabBar
            chatController: chatRoot.chatController
            chatChannelModel: chatRoot.chatChannelModel
            chatChannelTabModel: chatRoot.chatChannelTabModel
        }

        Item {
            id: chatConsole
            objectName: "chatConsole"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The tabs are drawn over the message frame.
            z: tabBar.z - 1

            VelmoFrame2PixelUpFilled {
                anchors.fill: parent
                pinnedToBottom: true
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: VelmoStyle.chatBackgroundToFrameMargin
                spacing: VelmoStyle.chatGuiMargins

                VelmoFrame3Pixel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    VelmoScrollView {
                        id: chatOutput
                        objectName: "chatOutput"
                        anchors.fill: parent
                        anchors.margins: VelmoStyle.consoletextFrameBorderWidth
                        frameVisible: false
                        verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
                        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

                        ListView {
                            id: chatList
                            objectName: "chatList"

                            // Whether the list was at its end when that last changed: only then
                            // do new lines and resizes keep it there.
                            property bool lastAtYEnd: true

                            function scrollViewToEnd() {
                                currentIndex = count - 1
                                positionViewAtEnd()
                                // Once more after the delegates made meanwhile have their heights.
                                scrollToEndTrigger.restart()
                            }

                            leftMargin: VelmoStyle.chatTextToFrameMargin
                            rightMargin: VelmoStyle.chatTextToFrameMargin
                            clip: true
                            cacheBuffer: height + 200
                            model: chatRoot.chatChannelModel
                            interactive: false
                            boundsBehavior: Flickable.StopAtBounds
                            pixelAligned: true
                            highlightFollowsCurrentItem: false

                            Component.onCompleted: positionViewAtEnd()
                            onModelChanged: {
                                if (chatRoot.isSet(chatRoot.chatChannelModel)) {
                                    chatRoot.chatChannelModel.setChatWidth(width)
                                    chatRoot.chatChannelModel.setChatFont(VelmoStyle.defaultTextFont)
                                    chatRoot.chatChannelModel.setAutoScrollToEnd(atYEnd)
                                }
                            }
                            onWidthChanged: {
                                if (chatRoot.isSet(chatRoot.chatChannelModel)) {
                                    chatRoot.chatChannelModel.setChatWidth(width)
                                }
                                if (lastAtYEnd) {
                                    scrollViewToEnd()
                                }
                            }
                            onHeightChanged: {
                                if (lastAtYEnd) {
                                    scrollViewToEnd()
                                }
                            }
                            onAtYEndChanged: {
                                if (chatRoot.isSet(chatRoot.chatChannelModel)) {
                                    chatRoot.chatChannelModel.setAutoScrollToEnd(atYEnd)
                                }
                                lastAtYEnd = atYEnd
                            }

                            // A few lines sit at the bottom, next to the input row. The list's
                            // content height is only estimated from the lines it has made, and a
                            // new margin makes other ones: the margin follows once that settled
                            // instead of reading its own result.
                            Binding {
                                target: chatList
                                property: "topMargin"
                                value: Math.max(0, chatList.height - chatList.contentHeight)
                                delayed: true
                            }

                            Timer {
                                id: scrollToEndTrigger
                                objectName: "scrollToEndTrigger"
                                interval: 2
                                repeat: false
                                onTriggered: chatList.positionViewAtEnd()
                            }

                            delegate: VelmoTextEdit {
                                id: chatEntry
                                objectName: "chatEntry"

                                property int selectionStartIndexFromModel: selectionStartIndex
                                property int selectionEndIndexFromModel: selectionEndIndex
                                property int entryIndex: index
                                property var tutorialMarkerRenderInfo: tutorialMarker
                                property rect tutorialMakerRect: Qt.rect(0, 0, 0, 0)

                                // The model's selection roles are the truth; the entry follows them.
                                function updateSelectionIfChanged() {
                                    if (selectionStart !== selectionStartIndex || selectionEnd !== selectionEndIndex) {
                                        select(selectionStartIndex, selectionEndIndex)
                                    }
                                }
                                // The smallest rectangle over every cursor position of the marked
                                // characters, the one after the last included.
                                function updateTutorialMakerRect() {
                                    // A marker made for the line's former text (its new one
                                    // follows) may point beyond the text it now has.
                                    if (tutorialMarkerRenderInfo === undefined || tutorialMarkerRenderInfo === null
                                            || tutorialMarkerRenderInfo.startIndex + tutorialMarkerRenderInfo.length > length) {
                                        tutorialMakerRect = Qt.rect(0, 0, 0, 0)
                                        return
                                    }
                                    var left = width
                                    var right = 0
                                    var top = height
                                    var bottom = 0
                                    for (var i = 0; i <= tutorialMarkerRenderInfo.length; ++i) {
                                        var r = positionToRectangle(tutorialMarkerRenderInfo.startIndex + i)
                                        left = Math.min(left, r.left)
                                        right = Math.max(right, r.right)
                                        top = Math.min(top, r.top)
                                        bottom = Math.max(bottom, r.bottom)
                                    }
                                    tutorialMakerRect = Qt.rect(left, top, right - left, bottom - top)
                                }

                                anchors.left: parent ? parent.left : undefined
                                anchors.right: parent ? parent.right : undefined
                                text: chatText
                                height: sizeHint.height
                                textFormat: TextEdit.RichText
                                wrapMode: TextEdit.Wrap
                                activeFocusOnPress: false
                                enabled: false
                                selectByMouse: false
                                selectByKeyboard: false
                                readOnly: true
                                persistentSelection: true

                                Component.onCompleted: updateSelectionIfChanged()
                                onSelectionStartIndexFromModelChanged: updateSelectionIfChanged()
                                onSelectionEndIndexFromModelChanged: updateSelectionIfChanged()
                                onTutorialMarkerRenderInfoChanged: {
                                    tutorialMarkerLoader.sourceComponent =
                                            tutorialMarkerRenderInfo != undefined ? tutorialMarkerComponent : null
                                    updateTutorialMakerRect()
                                }
                                onTextChanged: updateTutorialMakerRect()
                                onWidthChanged: updateTutorialMakerRect()

                                Component {
                                    id: tutorialMarkerComponent
                                    VelmoTutorialMarker {}
                                }
                                Loader {
                                    id: tutorialMarkerLoader
                                    objectName: "tutorialMarkerLoader"
                                    x: chatEntry.tutorialMakerRect.x
                                    y: chatEntry.tutorialMakerRect.y
                                    width: chatEntry.tutorialMakerRect.width
                                    height: chatEntry.tutorialMakerRect.height
                                    z: 999
                                    onLoaded: item.markerID = Qt.binding(function() {
                                        return chatRoot.isSet(chatEntry.tutorialMarkerRenderInfo)
                                                ? chatEntry.tutorialMarkerRenderInfo.tutorialMarkerID : 0
                                    })
                                }
                            }

                            // All mouse input on the lines: the entries themselves are disabled.
                            MouseArea {
                                id: chatMouseAreaOverlay
                                objectName: "chatMouseAreaOverlay"

                                function getItemAtMousePostion(mouse) {
                                    return chatList.itemAt(mouse.x + chatList.contentX,
                                                           Math.max(0, mouse.y + chatList.contentY))
                                }
                                function getIndexAtMousePostion(mouse) {
                                    return chatList.indexAt(mouse.x + chatList.contentX,
                                                            Math.max(0, mouse.y + chatList.contentY))
                                }
                                function getPositionAtItem(item, mouse) {
                                    if (!item) {
                                        return 0
                                    }
                                    var point = chatMouseAreaOverlay.mapToItem(item, mouse.x, mouse.y)
                                    return item.positionAt(point.x, Math.max(0, point.y))
                                }
                                function startSelection(mouse) {
                                    var row = getIndexAtMousePostion(mouse)
                                    var item = getItemAtMousePostion(mouse)
                                    chatRoot.chatChannelModel.startNewSelection(row, getPositionAtItem(item, mouse))
                                }
                                function selectText(mouse) {
                                    if (!pressed) {
                                        return
                                    }
                                    // A drag beyond the top or bottom edge selects up to the
                                    // first or last row in view.
                                    var point = { x: mouse.x, y: Math.min(Math.max(mouse.y, 5), height - 5) }
                                    var row = getIndexAtMousePostion(point)
                                    var item = getItemAtMousePostion(point)
                                    chatRoot.chatChannelModel.updateSelection(row, getPositionAtItem(item, point))
                                }
                                function selectWord(mouse) {
                                    var row = getIndexAtMousePostion(mouse)
                                    var item = getItemAtMousePostion(mouse)
                                    if (!item) {
                                        return
                                    }
                                    item.cursorPosition = getPositionAtItem(item, mouse)
                                    item.selectWord()
                                    chatRoot.chatChannelModel.selectTextPassage(row, item.selectionStart, item.selectionEnd)
                                }

                                // Over the list itself, not its content: the functions take
                                // the list's view coordinates.
                                parent: chatList
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                enabled: chatRoot.isSet(chatRoot.chatController) && chatRoot.isSet(chatRoot.chatChannelModel)
                                         && chatList.count > 0

                                onPressed: {
                                    if (mouse.button === Qt.LeftButton) {
                                        startSelection(mouse)
                                        chatInput.deselect()
                                    }
                                }
                                onPositionChanged: {
                                    if (mouse.buttons === Qt.LeftButton) {
                                        selectText(mouse)
                                        chatInput.deselect()
                                    }
                                }
                                onWheel: {
                                    if (wheel.buttons === Qt.LeftButton) {
                                        selectText(wheel)
                                        chatInput.deselect()
                                    }
                                    // The scroll view scrolls on.
                                    wheel.accepted = false
                                }
                                onDoubleClicked: {
                                    if (mouse.button === Qt.LeftButton) {
                                        selectWord(mouse)
                                        chatInput.deselect()
                                    }
                                }
                                onClicked: {
                                    var item = getItemAtMousePostion(mouse)
                                    if (!item) {
                                        return
                                    }
                                    chatRoot.chatChannelModel.onChannelClicked(item.entryIndex, mouse.button, mouse.modifiers)
                                    if (mouse.button !== Qt.LeftButton) {
                                        return
                                    }
                                    var point = chatMouseAreaOverlay.mapToItem(item, mouse.x, mouse.y)
                                    var link = item.linkAt(point.x, point.y)
                                    if (chatRoot.chatController && link !== "") {
                                        chatRoot.chatController.sendKeyword(link)
                                    }
                                }
                            }
                        }
                    }
                }

                RowLayout {
                    id: chatInputLayout
                    objectName: "chatInputLayout"

                    property int chatMode: chatRoot.isSet(chatRoot.chatController) ? chatRoot.chatController.chatMode : 0
                    property bool keepChatInputFocus: true
                    // With the chat mode off the row holds the keys, so they act as hotkeys.
                    property bool keepChatInputFocusForModeOff: keepChatInputFocus ? chatMode === 0 : keepChatInputFocus

                    // Takes the focus back; never straight from a focus change, so that the
                    // change which took it away is complete first.
                    function refreshActiveFocus() {
                        if (!activeFocus && keepChatInputFocusForModeOff) {
                            forceActiveFocus()
                        }
                    }

                    Layout.fillWidth: true
                    spacing: VelmoStyle.chatGuiMargins
                    focus: true
                    KeyNavigation.tab: chatInputLayout

                    Component.onCompleted: refreshActiveFocusModeOffTimer.start()
                    onActiveFocusChanged: refreshActiveFocusModeOffTimer.start()
                    onKeepChatInputFocusForModeOffChanged: refreshActiveFocusModeOffTimer.start()

                    Timer {
                        id: refreshActiveFocusModeOffTimer
                        interval: 0
                        repeat: false
                        onTriggered: chatInputLayout.refreshActiveFocus()
                    }

                    VelmoIconButton {
                        id: speechVolumeButton
                        objectName: "speechVolumeButton"

                        property int speechVolume: 0

                        sourceUp: "/images/console-buttonsay-up.png"
                        sourceDown: "/images/console-buttonsay-down.png"
                        tooltipText: qsTrId("chat_adjust_speech_volume_tooltip")
                        hide: !chatRoot.writeToLocalChat
                        state: ""

                        // Another channel, or back to the local chat: always say again.
                        onHideChanged: state = ""
                        onClicked: {
                            if (state === "") {
                                state = "YELL_MODE"
                            } else if (state === "YELL_MODE") {
                                state = "WHISPER_MODE"
                            } else {
                                state = ""
                            }
                        }

                        states: [
                            State {
                                name: "YELL_MODE"
                                PropertyChanges {
                                    target: speechVolumeButton
                                    sourceUp: "/images/console-buttonyell-up.png"
                                    sourceDown: "/images/console-buttonyell-down.png"
                                    speechVolume: 1
                                }
                            },
                            State {
                                name: "WHISPER_MODE"
                                PropertyChanges {
                                    target: speechVolumeButton
                                    sourceUp: "/images/console-buttonwhisper-up.png"
                                    sourceDown: "/images/console-buttonwhisper-down.png"
                                    speechVolume: -1
                                }
                            }
                        ]
                    }

                    VelmoTextField {
                        id: chatInput
                        objectName: "chatInput"

                        // With the chat mode on the line holds the keys, so they are typed.
                        property bool keepChatInputFocusForModeOn: chatInputLayout.keepChatInputFocus
                                                                   ? chatInputLayout.chatMode !== 0
                                                                   : chatInputLayout.keepChatInputFocus

                        function refreshActiveFocus() {
                            if (!activeFocus && keepChatInputFocusForModeOn) {
                                forceActiveFocus()
                            }
                        }
                        function isExactlyShift(modifiers) {
                            return modifiers === Qt.ShiftModifier
                        }

                        Layout.fillWidth: true
                        maximumLength: VelmoStyle.chatInputMaxLength
                        textColor: chatRoot.writeToLocalChat ? VelmoStyle.textColors["Default"]
                                                             : VelmoStyle.chatInputSpecialChannelColor
                        focus: true
                        KeyNavigation.tab: chatInput

                        // Shift with the arrows does here what the bare arrows do elsewhere.
                        Keys.onUpPressed: {
                            if (chatRoot.chatController && (event.modifiers & Qt.ShiftModifier)) {
                                text = chatRoot.chatController.getOlderChatInputHistoryEntry()
                            } else {
                                event.accepted = false
                            }
                        }
                        Keys.onDownPressed: {
                            if (chatRoot.chatController && (event.modifiers & Qt.ShiftModifier)) {
                                var entry = chatRoot.chatController.getNewerChatInputHistoryEntry()
                                if (entry === "") {
                                    // Past the newest entry: the half-typed text stays in the history.
                                    chatRoot.chatController.addEntryToChatInputHistory(text)
                                }
                                text = entry
                            } else {
                                event.accepted = false
                            }
                        }
                        Keys.onLeftPressed: {
                            if (isExactlyShift(event.modifiers)) {
                                var from = Math.min(cursorPosition, selectionStart)
                                cursorPosition = Math.max(0, from - 1)
                            }
                        }
                        Keys.onRightPressed: {
                            if (isExactlyShift(event.modifiers)) {
                                var to = Math.max(cursorPosition, selectionEnd)
                                cursorPosition = Math.min(length, to + 1)
                            }
                        }
                        // The number pad's 7, 9, 1 and 3 with NumLock off walk diagonally, as its
                        // arrows walk: like the arrows they do nothing here (the cursor stays).
                        Keys.onPressed: {
                            var diagonals = [Qt.Key_Home, Qt.Key_PageUp, Qt.Key_End, Qt.Key_PageDown]
                            if (event.modifiers === Qt.KeypadModifier && diagonals.indexOf(event.key) >= 0) {
                                event.accepted = true
                            }
                        }

                        onSelectedTextChanged: {
                            if (selectedText !== "" && chatRoot.isSet(chatRoot.chatChannelModel)) {
                                chatRoot.chatChannelModel.startNewSelection(0, 0)
                            }
                        }
                        Component.onCompleted: refreshActiveFocusModeOnTimer.start()
                        onActiveFocusChanged: refreshActiveFocusModeOnTimer.start()
                        onKeepChatInputFocusForModeOnChanged: refreshActiveFocusModeOnTimer.start()

                        Timer {
                            id: refreshActiveFocusModeOnTimer
                            interval: 0
                            repeat: false
                            onTriggered: chatInput.refreshActiveFocus()
                        }

                        // While the line does not hold the keys, a click into it asks for the
                        // chat mode instead of reaching the field.
                        MouseArea {
                            objectName: "chatInputClickArea"
                            anchors.fill: parent
                            enabled: !chatInput.keepChatInputFocusForModeOn
                            onClicked: {
                                if (chatRoot.chatController) {
                                    mouse.accepted = false
                                    chatRoot.chatController.onChatInputClicked()
                                }
                            }
                        }
                    }

                    VelmoButton {
                        id: chatEnabledButton
                        objectName: "chatEnabledButton"

                        function getButtonText() {
                            switch (chatInputLayout.chatMode) {
                            case 1:
                                return qsTrId("chat_mode_on")
                            case 2:
                                return qsTrId("chat_mode_temporary_on")
                            default:
                                return qsTrId("chat_mode_off")
                            }
                        }

                        Layout.preferredHeight: VelmoStyle.textFieldHeight
                        Layout.preferredWidth: VelmoStyle.buttonWidthBroad
                        text: getButtonText()
                        tooltipText: qsTrId("chat_mode_button_tooltip")
                        onClicked: {
                            if (chatRoot.chatController) {
                                chatRoot.chatController.onChatModeButtonClicked()
                            }
                        }
                    }
                }
            }
        }
    }

    Lenshelp {
        x: tabBar.x
        y: tabBar.y
        width: tabBar.width
        height: tabBar.height
        z: 100
        caption: qsTrId("chat_tab_lenshelp_caption")
        content: qsTrId("chat_tab_lenshelp")
    }
    Lenshelp {
        x: chatConsole.x
        y: chatConsole.y
        width: chatConsole.width
        height: chatConsole.height
        z: 100
        caption: qsTrId("chat_lenshelp_caption")
        content: qsTrId("chat_lenshelp")
    }
}
