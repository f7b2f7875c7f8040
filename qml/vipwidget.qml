import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The VIP list in a sidebar: one row per VIP with its icon and its name coloured by its state,
// under group headings while the list shows groups. Right clicks on a row, a heading or the free
// area and a double click on a row go to the controller.
VelmoSidebarWidget {
    id: vipSidebarWidget

    property var vipModel: null

    caption: qsTrId("vip_caption")
    picSource: "/images/skin/classic/icon-vip-widget.png"
    initialContentHeight: 200

    function nameStyle(highlighted, state) {
        if (highlighted) {
            return "VipHighlight"
        }
        switch (state) {
        case 0: return "VipOffline"
        case 2: return "VipPending"
        }
        return "VipOnline"
    }

    VelmoScrollView {
        id: vipListScrollView
        objectName: "vipListScrollView"
        anchors.fill: parent

        ListView {
            id: vipListView
            objectName: "vipListView"
            anchors.fill: parent
            anchors.margins: 2
            model: vipSidebarWidget.vipModel
            interactive: false
            pixelAligned: true
            boundsBehavior: Flickable.StopAtBounds
            spacing: 3

            section.property: vipSidebarWidget.vipModel && vipSidebarWidget.vipModel.showGroups ? "groupName" : ""
            section.delegate: Item {
                id: sectionComponent
                objectName: "vipGroupHeading"
                property string groupName: section
                width: vipListView.width
                height: sectionLayout.height

                MouseArea {
                    objectName: "vipGroupMouseArea"
                    anchors.fill: sectionLayout
                    acceptedButtons: Qt.RightButton
                    onClicked: {
                        if (vipSidebarWidget.widgetController) {
                            vipSidebarWidget.widgetController.onVipOrGroupClicked("", sectionComponent.groupName,
                                                                                  mouse.button, mouse.modifiers)
                        }
                    }
                }

                ColumnLayout {
                    id: sectionLayout
                    width: vipListView.width
                    spacing: 2

                    Item { Layout.fillWidth: true; height: 2 }
                    VelmoText {
                        objectName: "vipGroupName"
                        Layout.fillWidth: true
                        styleType: "VipGroup"
                        textFormat: Text.PlainText
                        text: sectionComponent.groupName !== "" ? sectionComponent.groupName
                                                                : qsTrId("vip_ungrouped_group_name")
                    }
                    VelmoHorizontalSeparator { Layout.fillWidth: true }
                    Item { Layout.fillWidth: true; height: 2 }
                }
            }

            delegate: MouseArea {
                id: vipRow
                objectName: "vipRow"
                property string name: vipName
                width: vipListView.width
                height: vipRowEntry.height
                acceptedButtons: Qt.RightButton
                onClicked: {
                    if (vipSidebarWidget.widgetController) {
                        vipSidebarWidget.widgetController.onVipOrGroupClicked(vipName, "", mouse.button, mouse.modifiers)
                    }
                }

                MouseArea {
                    objectName: "vipRowDoubleClickArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onDoubleClicked: {
                        if (vipSidebarWidget.widgetController) {
                            vipSidebarWidget.widgetController.onVipDoubleClicked(vipName)
                        }
                    }
                }

                RowLayout {
                    id: vipRowEntry
                    width: parent.width
                    spacing: 4

                    Image {
                        objectName: "vipIcon"
                        source: "image://vip-icons/" + vipIconId
                    }
                    VelmoText {
                        id: nameText
                        objectName: "vipNameText"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: vipName
                        styleType: vipSidebarWidget.nameStyle(vipHighlighted, vipState)
                    }
                }
            }

            footer: Item {
                width: vipListView.width
                height: VelmoStyle.vipListBottomMargin
            }

            MouseArea {
                objectName: "vipFreeAreaMouseArea"
                parent: vipListView.contentItem
                y: vipListView.originY
                width: vipListView.width
                height: Math.max(vipListView.contentHeight, vipListView.height)
                z: -1
                acceptedButtons: Qt.RightButton
                onClicked: {
                    if (vipSidebarWidget.widgetController) {
                        vipSidebarWidget.widgetController.onWidgetClicked(mouse.button, mouse.modifiers)
                    }
                }
            }
        }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("vip_caption")
        content: qsTrId("vip_widget_lenshelp")
        triggerRect: mapFromItem(vipSidebarWidget.widgetRoot, 0, 0, vipSidebarWidget.widgetRoot.width,
                                 vipSidebarWidget.widgetRoot.height)
    }
}
