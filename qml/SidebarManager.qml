import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The two buttons that open one more sidebar and close the leftmost one. A disabled button
// tells in its own tooltip why it cannot be used.
ColumnLayout {
    id: sidebarManager

    property QtObject controller: null

    spacing: 0

    Item {
        Layout.preferredWidth: addButton.width
        Layout.preferredHeight: addButton.height
        // Over the whole column and below its buttons, which lie over the map: a press that a
        // disabled button and its hint let through ends here, not on the map field beneath.
        MouseArea {
            objectName: "sidebarManagerPressCatcher"
            x: 0
            y: 0
            width: sidebarManager.width
            height: sidebarManager.height
            z: -1
            acceptedButtons: Qt.AllButtons
        }
        VelmoIconButton {
            id: addButton
            objectName: "addSidebarButton"
            enabled: sidebarManager.controller ? sidebarManager.controller.canOpenSidebar : false
            sourceUp: enabled ? "/images/button-sidebar-add-up.png" : "/images/button-sidebar-add-disabled.png"
            sourceDown: "/images/button-sidebar-add-down.png"
            tooltipText: qsTrId("sidebar_manager_add_tooltip")
            onClicked: {
                if (sidebarManager.controller) {
                    sidebarManager.controller.openAdditionalSidebar()
                }
            }
        }
        Tooltip {
            objectName: "addSidebarNotPossibleTooltip"
            anchors.fill: parent
            enabled: !addButton.enabled
            text: qsTrId("sidebar_manager_add_not_possible_tooltip")
        }
        // Over the whole column; inside the first cell, which stands at the column's origin, so that it
        // takes no room of its own.
        Lenshelp {
            objectName: "sidebarManagerLenshelp"
            x: 0
            y: 0
            width: sidebarManager.width
            height: sidebarManager.height
            z: 10
            caption: qsTrId("sidebar_manager_lenshelp_caption")
            content: qsTrId("sidebar_manager_lenshelp")
        }
    }
    Item {
        Layout.preferredWidth: removeButton.width
        Layout.preferredHeight: removeButton.height
        VelmoIconButton {
            id: removeButton
            objectName: "removeSidebarButton"
            enabled: sidebarManager.controller ? sidebarManager.controller.canCloseSidebar : false
            sourceUp: enabled ? "/images/button-sidebar-remove-up.png" : "/images/button-sidebar-remove-disabled.png"
            sourceDown: "/images/button-sidebar-remove-down.png"
            tooltipText: qsTrId("sidebar_manager_remove_tooltip")
            clickMovesWhatIsUnderThePointer: true
            onClicked: {
                if (sidebarManager.controller) {
                    sidebarManager.controller.closeLeftMostSidebar()
                }
            }
        }
        Tooltip {
            objectName: "removeSidebarNotPossibleTooltip"
            anchors.fill: parent
            enabled: !removeButton.enabled
            text: qsTrId("sidebar_manager_remove_not_possible_tooltip")
        }
    }
}
