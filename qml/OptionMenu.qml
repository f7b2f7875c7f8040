import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The options dialog: six tabs over the controller's working copies of the options, and Help,
// OK, Apply and Cancel. A page is made the first time its tab is shown and announces itself,
// so that the controller finds it by its object name; pages edit the copies directly.
VelmoDialog {
    id: optionMenu
    objectName: "optionMenu"

    property QtObject controller: null
    property QtObject optionsGeneral: null
    property QtObject optionsGraphic: null
    property QtObject optionsConsole: null
    property QtObject optionsHelpTab: null
    property QtObject optionsStatus: null
    property alias currentTabIndex: tabView.currentIndex

    signal generalOptionsCreated()
    signal graphicOptionsCreated()
    signal messagesOptionsCreated()
    signal hotkeyOptionsCreated()
    signal optionsStatusCreated()

    function callController(name, argument) {
        if (isSet(controller)) {
            if (argument === undefined) {
                controller[name]()
            } else {
                controller[name](argument)
            }
        }
    }

    caption: qsTrId("options")
    width: 541
    onReturnPressedFunction: isSet(controller) ? function() { controller.onOkClicked() } : null
    onCancelPressedFunction: isSet(controller) ? function() { controller.onCancelClicked() } : null
    initialFocusItem: tabView
    KeyNavigation.tab: tabView

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 546
        spacing: VelmoStyle.marginUnrelated

        VelmoTabView {
            id: tabView
            objectName: "optionsTabView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            frameVisible: true
            KeyNavigation.tab: tabView

            Tab {
                title: qsTrId("general")
                // The loader sizes the tab's item; the page keeps its margins inside it (anchored
                // straight in the loader, a layout page would keep the width it had before them).
                Item {
                    OptionsGeneral {
                        objectName: "optionsGeneral"
                        anchors.fill: parent
                        anchors.margins: VelmoStyle.marginUnrelated
                        optionsSet: optionMenu.optionsGeneral
                        Component.onCompleted: optionMenu.generalOptionsCreated()
                    }
                }
            }
            Tab {
                title: qsTrId("status")
                Item {
                    OptionsStatus {
                        objectName: "optionsStatus"
                        anchors.fill: parent
                        anchors.margins: VelmoStyle.marginUnrelated
                        optionsSet: optionMenu.optionsStatus
                        Component.onCompleted: optionMenu.optionsStatusCreated()
                    }
                }
            }
            Tab {
                title: qsTrId("graphics")
                Item {
                    OptionsGraphics {
                        objectName: "optionsGraphic"
                        anchors.fill: parent
                        anchors.margins: VelmoStyle.marginUnrelated
                        optionsSet: optionMenu.optionsGraphic
                        Component.onCompleted: optionMenu.graphicOptionsCreated()
                    }
                }
            }
            Tab {
                title: qsTrId("messages")
                Item {
                    OptionsMessages {
                        objectName: "optionsConsole"
                        anchors.fill: parent
                        anchors.margins: VelmoStyle.marginUnrelated
                        optionsSet: optionMenu.optionsConsole
                        Component.onCompleted: optionMenu.messagesOptionsCreated()
                    }
                }
            }
            Tab {
                title: qsTrId("hotkeys")
                Item {
                    OptionsHotkeys {
                        id: hotkeysTab
                        objectName: "optionsHotkey"
                        anchors.margins: VelmoStyle.marginUnrelated
                        controller: optionMenu.controller
                        Component.onCompleted: optionMenu.hotkeyOptionsCreated()
                    }
                }
            }
            Tab {
                title: qsTrId("help")
                Item {
                    HelpTab {
                        id: helpTab
                        anchors.fill: parent
                        anchors.margins: VelmoStyle.marginUnrelated
                        optionsSet: optionMenu.optionsHelpTab
                    }
                }
            }
        }

        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated

            VelmoButton {
                id: helpButton
                objectName: "dialogHelpButton"
                text: qsTrId("help")
                visible: optionMenu.currentTabIndex >= 0 && optionMenu.currentTabIndex <= 3
                onClicked: optionMenu.callController("onHelpClicked", optionMenu.currentTabIndex)
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: optionMenu.callController("onOkClicked")
            }
            VelmoButton {
                id: applyButton
                objectName: "applyButton"
                text: qsTrId("apply")
                onClicked: optionMenu.callController("onApplyClicked")
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: optionMenu.callController("onCancelClicked")
            }
        }
    }
}
