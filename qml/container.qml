import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One open container in a sidebar: its slots four to a row, a page bar while the server shows
// it in pages, and a drop target for objects moved into it. Every value comes from the
// container's controller; everything the player does leaves as a signal.
VelmoSidebarWidget {
    id: containerSidebarWidget
    // Closing it tells the server.
    closesSilently: false

    property int currentPage: 0
    property int numberOfPages: 0
    property int numberOfContainerSlots: 0
    property int numberOfFilledContainerSlots: 0
    property bool isUpdatable: false
    property var containerSlotsObjectsModel: undefined

    property int containerSlotsMargin: 3
    property int containerContentTopMargin: 4
    property int containerContentBottomMargin: 6
    property int containerContentLeftMargin: 7
    property int numberOfContainerSlotsPerRow: 4
    property int containerSlotInnerSize: 34
    property int containerSlotOuterSize: containerSlotInnerSize + containerSlotsMargin
    property int containerFooterHeight: 24
    property int currentContainerFooterHeight: numberOfPages > 0 ? containerFooterHeight : 0
    property bool slotContainsDrag: false

    signal slotClicked(int SlotID, int MouseButton, int KeyboardModifiers)
    signal slotEntered(int SlotID)
    signal slotExited(int SlotID)
    signal slotStartDrag(int SlotID)
    signal slotDragDropped(int SlotID)
    signal slotTargetSelected(int SlotID)
    signal previousPageClicked()
    signal nextPageClicked()

    function slotRowsHeight(slots) {
        return Math.ceil(slots / numberOfContainerSlotsPerRow) * containerSlotOuterSize
    }

    function resetScrollView() {
        containerScrollView.flickableItem.contentY = 0
    }

    caption: qsTrId("container_caption")
    initialContentHeight: slotRowsHeight(numberOfFilledContainerSlots) + currentContainerFooterHeight
                          + containerContentTopMargin + containerContentBottomMargin
    minContentHeight: containerSlotOuterSize + currentContainerFooterHeight + containerContentTopMargin
    maxContentHeight: slotRowsHeight(numberOfContainerSlots) + currentContainerFooterHeight
                      + containerContentTopMargin + containerContentBottomMargin
    maxHeightIsLazilyEnforced: true

    MouseArea {
        id: contentMouseArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton

        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: containerFooter.top

            Rectangle {
                id: highlightBorder
                objectName: "highlightBorder"
                anchors.fill: parent
                color: "transparent"
                border.width: 1
                border.color: containerSidebarWidget.isUpdatable ? "white" : "red"
                z: 999
                visible: dropArea.containsDrag || containerSidebarWidget.slotContainsDrag
            }

            VelmoObjectDropArea {
                id: dropArea
                objectName: "containerDropArea"
                anchors.fill: parent
                onDropped: {
                    if (!containerSidebarWidget.slotContainsDrag && containerSidebarWidget.isUpdatable) {
                        containerSidebarWidget.slotDragDropped(-1)
                    }
                }

                VelmoScrollView {
                    id: containerScrollView
                    objectName: "containerScrollView"
                    anchors.fill: parent

                    Flickable {
                        id: flickContent
                        boundsBehavior: Flickable.StopAtBounds
                        interactive: false
                        contentHeight: containerContent.height
                        contentWidth: containerScrollView.viewport.width

                        ColumnLayout {
                            id: containerContent
                            anchors.left: parent.left
                            anchors.right: parent.right
                            spacing: 0

                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: containerSidebarWidget.containerContentTopMargin
                            }
                            GridLayout {
                                Layout.fillWidth: true
                                Layout.leftMargin: containerSidebarWidget.containerContentLeftMargin
                                columnSpacing: containerSidebarWidget.containerSlotsMargin
                                rowSpacing: containerSidebarWidget.containerSlotsMargin
                                columns: containerSidebarWidget.numberOfContainerSlotsPerRow

                                Repeater {
                                    id: slotRepeater
                                    objectName: "containerSlotRepeater"
                                    model: containerSidebarWidget.containerSlotsObjectsModel

                                    ContainerSlot {
                                        slotID: modelData.slotID
                                        slotText: modelData.text
                                        slotAppearanceInstanceSpriteInfo: modelData.appearanceInstanceSpriteInfo
                                        acceptsDrop: modelData.acceptsDrop
                                        isUpdatable: modelData.isUpdatable
                                        tutorialMarkerID: modelData.tutorialMarkerID
                                        onContainsDragChanged: containerSidebarWidget.slotContainsDrag = containsDrag
                                        Component.onCompleted: {
                                            clicked.connect(containerSidebarWidget.slotClicked)
                                            entered.connect(containerSidebarWidget.slotEntered)
                                            exited.connect(containerSidebarWidget.slotExited)
                                            startDrag.connect(containerSidebarWidget.slotStartDrag)
                                            dragDropped.connect(containerSidebarWidget.slotDragDropped)
                                            targetSelected.connect(containerSidebarWidget.slotTargetSelected)
                                        }
                                    }
                                }
                            }
                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: containerSidebarWidget.containerContentBottomMargin
                            }
                        }
                    }
                }
            }
        }

        Column {
            id: containerFooter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            Loader {
                id: containerPagingLoader
                objectName: "containerPagingLoader"
                anchors.left: parent.left
                anchors.right: parent.right
                height: containerSidebarWidget.currentContainerFooterHeight
                sourceComponent: undefined
                states: State {
                    name: "SHOW_FOOTER"
                    when: containerSidebarWidget.numberOfPages > 0
                    PropertyChanges { target: containerPagingLoader; sourceComponent: containerPagingComponent }
                }
            }
        }
    }

    Component {
        id: containerPagingComponent

        Item {
            id: containerPaging
            objectName: "containerPaging"
            anchors.fill: parent

            Image {
                anchors.fill: parent
                source: "/images/background.png"
                fillMode: Image.Tile
                VelmoHorizontalSeparator {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                }
            }
            VelmoIconButton {
                id: previousPageButton
                objectName: "previousPageButton"
                sourceUp: "/images/container-browse-left-up.png"
                sourceDown: "/images/container-browse-left-down.png"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: 3
                anchors.topMargin: 3
                visible: containerSidebarWidget.currentPage !== 1
                Component.onCompleted: clicked.connect(containerSidebarWidget.previousPageClicked)
            }
            VelmoIconButton {
                id: nextPageButton
                objectName: "nextPageButton"
                sourceUp: "/images/container-browse-right-up.png"
                sourceDown: "/images/container-browse-right-down.png"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 3
                anchors.rightMargin: 3
                visible: containerSidebarWidget.currentPage < containerSidebarWidget.numberOfPages
                Component.onCompleted: clicked.connect(containerSidebarWidget.nextPageClicked)
            }
            VelmoText {
                objectName: "pageInformation"
                styleType: "Dialog"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("container_page_information").arg(containerSidebarWidget.currentPage)
                                                           .arg(containerSidebarWidget.numberOfPages)
            }
            states: [
                State {
                    name: "FIRST_PAGE"
                    when: containerSidebarWidget.currentPage === 1
                    PropertyChanges { target: previousPageButton; visible: false }
                },
                State {
                    name: "LAST_PAGE"
                    when: containerSidebarWidget.currentPage >= containerSidebarWidget.numberOfPages
                    PropertyChanges { target: nextPageButton; visible: false }
                }
            ]
        }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("container_lenshelp_caption")
        content: qsTrId("container_lenshelp")
        triggerRect: mapFromItem(containerSidebarWidget.widgetRoot, 0, 0, containerSidebarWidget.widgetRoot.width,
                                 containerSidebarWidget.widgetRoot.height)
    }
}
