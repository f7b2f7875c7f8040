import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The premium features the server names for the player, each an icon beside a short text,
// under a caption line that folds the list in and out. The fold-out button can glow to draw
// attention to news.
VelmoSidebarPanel {
    id: premiumPanel

    property bool maximized: panelController === null || panelController === undefined ? false : panelController.isMaximized
    property bool highlight: panelController === null || panelController === undefined ? false : panelController.highlightMaximizeButton

    ColumnLayout {
        id: premiumFeaturesRegion
        objectName: "premiumFeaturesRegion"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginRelated
        state: premiumPanel.maximized ? "MAXIMIZED" : ""

        states: State {
            name: "MAXIMIZED"
            PropertyChanges { target: premiumFeatureList; visible: true }
            PropertyChanges { target: minButton; visible: true }
            PropertyChanges { target: maxButton; visible: false }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            Image {
                source: "/images/skin/classic/pic-premium.png"
            }
            VelmoText {
                Layout.fillWidth: true
                text: qsTrId("premium_features_caption")
            }
            VelmoIconButton {
                id: minButton
                objectName: "premiumMinimizeButton"
                visible: false
                sourceUp: "/images/skin/classic/min-button-small-up.png"
                sourceDown: "/images/skin/classic/min-button-small-down.png"
                tooltipText: qsTrId("hide_premium_features_tooltip")
                clickMovesWhatIsUnderThePointer: true
                onClicked: {
                    if (panelController !== null && panelController !== undefined) {
                        panelController.minimizePanel()
                    } else {
                        premiumFeaturesRegion.state = ""
                    }
                }
            }
            VelmoIconButton {
                id: maxButton
                objectName: "premiumMaximizeButton"
                sourceUp: premiumPanel.highlight ? "/images/skin/classic/max-button-small-highlight-up.png"
                                                 : "/images/skin/classic/max-button-small-up.png"
                sourceDown: premiumPanel.highlight ? "/images/skin/classic/max-button-small-highlight-down.png"
                                                   : "/images/skin/classic/max-button-small-down.png"
                tooltipText: qsTrId("show_premium_features_tooltip")
                clickMovesWhatIsUnderThePointer: true
                onClicked: {
                    if (panelController !== null && panelController !== undefined) {
                        panelController.maximizePanel()
                    } else {
                        premiumFeaturesRegion.state = "MAXIMIZED"
                    }
                }
            }
        }
        VelmoFrame1PixelDown {
            id: premiumFeatureList
            objectName: "premiumFeatureList"
            Layout.fillWidth: true
            Layout.preferredHeight: messagesLayout.height + 2 * (borderWidth + VelmoStyle.marginNarrow)
            visible: false

            ColumnLayout {
                id: messagesLayout
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: premiumFeatureList.borderWidth
                anchors.rightMargin: premiumFeatureList.borderWidth
                anchors.topMargin: premiumFeatureList.borderWidth + VelmoStyle.marginNarrow

                Repeater {
                    objectName: "premiumMessagesRepeater"
                    model: panelController === null || panelController === undefined ? [] : panelController.premiumMessages

                    ColumnLayout {
                        id: delegateRoot
                        Layout.fillWidth: true
                        spacing: VelmoStyle.marginNarrow

                        VelmoHorizontalSeparator {
                            objectName: "premiumMessageSeparator"
                            Layout.fillWidth: true
                            visible: index !== 0
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: VelmoStyle.marginNarrow
                            Layout.rightMargin: VelmoStyle.marginNarrow
                            spacing: VelmoStyle.marginNarrow

                            Image {
                                objectName: "premiumMessageIcon"
                                source: modelData.imageUrl
                            }
                            VelmoText {
                                objectName: "premiumMessageText"
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: modelData.message
                            }
                        }
                    }
                }
            }
        }
    }
}
