import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The chat console's row of channel tabs between the two scroll buttons, and the channel
// buttons at its right end. It reads the chat's controller and models and changes nothing
// of the console below it.
RowLayout {
    id: tabBar
    objectName: "tabBar"

    property QtObject chatController: null
    property var chatChannelModel: null
    property var chatChannelTabModel: null

    function isSet(value) {
        return value !== null && value !== undefined
    }
    /// The look of a scroll button for the highlight of the hidden tabs on its side.
    function scrollButtonState(highlight) {
        return highlight === 2 ? "FLASHING" : highlight === 3 ? "UPDATE" : "IDLE"
    }
    // The bar is as high as the tabs and their overlap (the tab strip's holder below), whatever
    // its buttons measure. It sets no implicit height of its own: a layout computes that from
    // its children whenever it is read, so a value set here would not hold, and a binding that
    // reads it (the game screen's strip behind the bar) would see it change while it reads it.
    Layout.fillWidth: true
    spacing: 0

    // A button of the bar: at its top, and cut to its height should its picture be higher.
    component BarButton: VelmoIconButton {
        Layout.alignment: Qt.AlignTop
        Layout.maximumHeight: VelmoStyle.tabBarHeight + VelmoStyle.tabOverlapFakeHeight
    }

    BarButton {
        id: scrollChannelsLeftButton
        objectName: "scrollChannelsLeftButton"

        property int buttonHighlight: tabBar.isSet(tabBar.chatChannelTabModel)
                                      ? tabBar.chatChannelTabModel.leftButtonHighlight : 0

        sourceUp: "/images/console-buttonleft-up.png"
        sourceDown: "/images/console-buttonleft-down.png"
        // The ids name the way the tabs move.
        tooltipText: qsTrId("chat_move_channels_right_tooltip")
        hide: channelTabList.atXBeginning
        state: "IDLE"

        onButtonHighlightChanged: state = tabBar.scrollButtonState(buttonHighlight)
        onClicked: channelTabList.contentX = Math.max(0, channelTabList.contentX - VelmoStyle.tabWidth)

        states: [
            State {
                name: "IDLE"
            },
            State {
                name: "FLASHING"
                PropertyChanges {
                    target: scrollChannelsLeftButton
                    sourceUp: "/images/console-buttonleft-flash-up.png"
                    sourceDown: "/images/console-buttonleft-flash-down.png"
                }
            },
            State {
                name: "UPDATE"
                PropertyChanges {
                    target: scrollChannelsLeftButton
                    sourceUp: "/images/console-buttonleft-update-up.png"
                    sourceDown: "/images/console-buttonleft-update-down.png"
                }
            }
        ]
    }

    // Clips the strip between the scroll buttons; the tabs reach down over the frame.
    Item {
        id: channelTabListHolder
        objectName: "channelTabListHolder"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBottom
        implicitHeight: VelmoStyle.tabBarHeight + VelmoStyle.tabOverlapFakeHeight
        clip: true

        ListView {
            id: channelTabList
            objectName: "channelTabList"

            // A tab counts as hidden once at least half of it is out of view.
            function calculateHiddenTabs() {
                if (!tabBar.isSet(tabBar.chatChannelTabModel)) {
                    return
                }
                var half = VelmoStyle.tabWidth / 2
                var hiddenLeft = Math.floor((contentX + half) / VelmoStyle.tabWidth)
                var hiddenRight = Math.floor(Math.max(0, (contentWidth - contentX) - (width - half))
                                             / VelmoStyle.tabWidth)
                tabBar.chatChannelTabModel.setNumberOfHiddenTabs(hiddenLeft, hiddenRight)
            }

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            implicitHeight: VelmoStyle.tabBarHeight
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            highlightFollowsCurrentItem: true
            highlightMoveDuration: 0
            model: tabBar.chatChannelTabModel
            currentIndex: tabBar.isSet(tabBar.chatChannelTabModel)
                          ? tabBar.chatChannelTabModel.currentRowId : -1

            onContentWidthChanged: calculateHiddenTabs()
            onContentXChanged: calculateHiddenTabs()
            // A narrower strip keeps the current tab in sight: the player reads its lines below.
            onWidthChanged: {
                if (currentIndex >= 0) {
                    positionViewAtIndex(currentIndex, ListView.Contain)
                }
                calculateHiddenTabs()
            }

            delegate: MouseArea {
                id: tabDelegate
                objectName: "tabDelegate " + index

                property bool isCurrentTab: ListView.view.currentIndex === index

                function setTabAsCurrent() {
                    tabBar.chatChannelTabModel.onMakeChannelWithRowIdCurrent(index)
                }

                acceptedButtons: Qt.LeftButton | Qt.RightButton
                implicitWidth: tabLoader.implicitWidth
                implicitHeight: tabLoader.implicitHeight
                drag.target: tabLoader
                drag.axis: Drag.XAxis
                drag.minimumX: drag.active ? 0 : -Number.MAX_VALUE
                drag.maximumX: channelTabList.width - width
                // Tabs further right lie under those further left.
                z: isCurrentTab ? 1 : -index

                onPressed: setTabAsCurrent()
                onClicked: {
                    setTabAsCurrent()
                    tabBar.chatChannelTabModel.onChannelTabClicked(index, mouse.button, mouse.modifiers)
                }

                // The part of the tab that is dragged.
                Loader {
                    id: tabLoader
                    objectName: "tabLoader"

                    property int tabIndex: index
                    property real prevX: 0
                    property real dragX: 0

                    sourceComponent: Image {
                        source: tabDelegate.isCurrentTab ? "/images/console-tab-active.png"
                                                         : "/images/console-tab-passive.png"
                        VelmoTabCaption {
                            objectName: "caption"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.top
                            anchors.topMargin: VelmoStyle.tabTextTopMarin
                            width: VelmoStyle.tabWidth - 2 * VelmoStyle.tabTextSideMargin
                            // A channel may be named after another player.
                            textFormat: Text.PlainText
                            text: channelName
                            highlightMode: tabHighlight
                        }
                    }

                    Drag.keys: ["application/x-chatchanneltab"]
                    Drag.active: tabDelegate.drag.active
                    Drag.source: tabDelegate
                    state: Drag.active ? "DRAGGING" : ""

                    // The leading edge of the dragged tab is what the drop area sees; the
                    // slide home starts from where the tab is now.
                    onXChanged: {
                        if (!Drag.active) {
                            return
                        }
                        dragX = tabDelegate.mapFromItem(channelTabList, x, 0).x
                        Drag.hotSpot.x = x < prevX ? 0 : width
                        prevX = x
                    }

                    states: State {
                        name: "DRAGGING"
                    }
                    transitions: [
                        Transition {
                            to: "DRAGGING"
                            PropertyAction {
                                target: tabLoader
                                property: "parent"
                                value: channelTabList
                            }
                        },
                        Transition {
                            from: "DRAGGING"
                            SequentialAnimation {
                                PropertyAction {
                                    target: tabLoader
                                    property: "parent"
                                    value: tabDelegate
                                }
                                NumberAnimation {
                                    target: tabLoader
                                    property: "x"
                                    from: tabLoader.dragX
                                    to: 0
                                    duration: 50
                                    easing.type: Easing.OutQuad
                                }
                            }
                        }
                    ]
                }
            }
        }

        // Reorders while dragging: the dragged tab takes a neighbour's place as soon as
        // its leading edge passes the neighbour's middle.
        DropArea {
            objectName: "channelTabDropArea"
            anchors.fill: channelTabList
            keys: ["application/x-chatchanneltab"]

            onPositionChanged: {
                var source = drag.source
                var target = channelTabList.itemAt(channelTabList.contentX + drag.x, drag.y)
                if (!source || !target || source === target) {
                    return
                }
                var s = source.drag.target
                var t = target.drag.target
                var centre = t.parent.x - channelTabList.contentX + t.width / 2
                if (((s.tabIndex > t.tabIndex && s.x < centre) || (s.tabIndex < t.tabIndex && s.x + s.width > centre))
                        && tabBar.isSet(tabBar.chatChannelTabModel)) {
                    tabBar.chatChannelTabModel.moveTab(s.tabIndex, t.tabIndex)
                }
            }
        }
    }

    BarButton {
        id: scrollChannelsRightButton
        objectName: "scrollChannelsRightButton"

        property int buttonHighlight: tabBar.isSet(tabBar.chatChannelTabModel)
                                      ? tabBar.chatChannelTabModel.rightButtonHighlight : 0

        sourceUp: "/images/console-buttonright-up.png"
        sourceDown: "/images/console-buttonright-down.png"
        tooltipText: qsTrId("chat_move_channels_left_tooltip")
        hide: channelTabList.atXEnd
        state: "IDLE"

        onButtonHighlightChanged: state = tabBar.scrollButtonState(buttonHighlight)
        // Near the end the strip snaps to its end rather than leaving a gap.
        onClicked: {
            var newX = channelTabList.contentX + VelmoStyle.tabWidth
            if (newX + channelTabList.width > channelTabList.contentWidth) {
                channelTabList.positionViewAtEnd()
            } else {
                channelTabList.contentX = newX
            }
        }

        states: [
            State {
                name: "IDLE"
            },
            State {
                name: "FLASHING"
                PropertyChanges {
                    target: scrollChannelsRightButton
                    sourceUp: "/images/console-buttonright-flash-up.png"
                    sourceDown: "/images/console-buttonright-flash-down.png"
                }
            },
            State {
                name: "UPDATE"
                PropertyChanges {
                    target: scrollChannelsRightButton
                    sourceUp: "/images/console-buttonright-update-up.png"
                    sourceDown: "/images/console-buttonright-update-down.png"
                }
            }
        ]
    }

    BarButton {
        id: closeChannelButton
        objectName: "closeChannelButton"
        sourceUp: "/images/console-buttonclose-up.png"
        sourceDown: "/images/console-buttonclose-down.png"
        tooltipText: qsTrId("chat_close_channel_tooltip")
        hide: tabBar.isSet(tabBar.chatChannelModel) ? !tabBar.chatChannelModel.canBeClosed : true
        // The next channel comes up under the same button.
        clickMovesWhatIsUnderThePointer: true
        onClicked: {
            if (tabBar.isSet(tabBar.chatChannelModel)) {
                tabBar.chatChannelModel.closeChannel()
            }
        }
    }
    BarButton {
        id: subscribeServerMessagesButton
        objectName: "subscribeServerMessagesButton"
        sourceUp: "/images/console-buttonmessages-up.png"
        sourceDown: "/images/console-buttonmessages-down.png"
        tooltipText: qsTrId("chat_show_server_messages_tooltip")
        tooltipTextChecked: qsTrId("chat_hide_server_messages_tooltip")
        hide: tabBar.isSet(tabBar.chatChannelModel) ? !tabBar.chatChannelModel.canSubscribeToServerLog
                                                        : true
        checkable: true
        buttonShouldBeChecked: tabBar.isSet(tabBar.chatChannelModel)
                               ? tabBar.chatChannelModel.isSubscribedToServerLog : false
        // The click has toggled `checked` already.
        onClicked: {
            if (tabBar.isSet(tabBar.chatChannelModel)) {
                tabBar.chatChannelModel.setSubscribeToServerLog(checked)
            }
        }
    }
    BarButton {
        id: openChatChannelDialogButton
        objectName: "openChatChannelDialogButton"
        sourceUp: "/images/console-buttonnew-up.png"
        sourceDown: "/images/console-buttonnew-down.png"
        tooltipText: qsTrId("chat_open_channel_tooltip")
        hide: false
        onClicked: {
            if (tabBar.isSet(tabBar.chatController)) {
                tabBar.chatController.requestChannelList()
            }
        }
    }
    BarButton {
        id: showIgnorelistButton
        objectName: "showIgnorelistButton"

        // Lit for a moment after the filter dropped a line, so that the player notices.
        property bool flash: tabBar.isSet(tabBar.chatController) ? tabBar.chatController.messageIgnoredFlash
                                                                     : false

        sourceUp: flash ? "/images/console-buttonignore-up-flash.png" : "/images/console-buttonignore-up.png"
        sourceDown: "/images/console-buttonignore-down.png"
        tooltipText: qsTrId("chat_open_black_whitelist_tooltip")
        hide: false
        onClicked: {
            if (tabBar.isSet(tabBar.chatController)) {
                tabBar.chatController.openWhiteBlacklistDialog()
            }
        }
    }
}
