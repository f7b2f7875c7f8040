import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Names the client, its version and copyright, and leads to the web site and the licence texts.
// Only ok, Return and Escape close it.
VelmoDialog {
    id: aboutDialog
    objectName: "aboutDialog"

    property var controller: null
    property string copyrightPeriod: isSet(controller) ? controller.copyrightPeriod : ""
    property string velmoVersion: isSet(controller) ? controller.velmoVersion : ""

    function requestClose() {
        if (isSet(controller)) {
            controller.requestClose()
        }
    }

    caption: qsTrId("aboutdialog_caption")
    width: 250
    onReturnPressedFunction: requestClose
    onCancelPressedFunction: onReturnPressedFunction
    initialFocusItem: aboutDialog
    KeyNavigation.tab: aboutDialog

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        VelmoFrame1PixelDown {
            Layout.fillWidth: true
            Layout.preferredHeight: infoLayout.height

            ColumnLayout {
                id: infoLayout
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: VelmoStyle.marginUnrelated
                anchors.rightMargin: VelmoStyle.marginUnrelated
                spacing: VelmoStyle.marginRelated

                VelmoText {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: VelmoStyle.marginUnrelated
                    text: qsTrId("aboutdialog_clientype")
                }
                VelmoText {
                    objectName: "versionText"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("aboutdialog_clientversion").arg(aboutDialog.velmoVersion)
                }
                VelmoText {
                    objectName: "copyrightText"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("aboutdialog_copyright").arg(aboutDialog.copyrightPeriod)
                }
                VelmoText {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Dunmark Games"
                }
                VelmoText {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("aboutdialog_allrightsreserved")
                }
                VelmoHorizontalSeparator {
                    Layout.fillWidth: true
                    Layout.topMargin: VelmoStyle.marginRelated
                    Layout.bottomMargin: VelmoStyle.marginRelated
                }
                GridLayout {
                    objectName: "linkGrid"
                    columns: 2
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: VelmoStyle.marginUnrelated

                    VelmoText {
                        objectName: "websiteLabel"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTrId("aboutdialog_website")
                    }
                    VelmoButton {
                        objectName: "websiteButton"
                        Layout.preferredWidth: VelmoStyle.buttonWidthWide
                        text: "velmo.example"
                        onClicked: {
                            if (aboutDialog.isSet(aboutDialog.controller)) {
                                aboutDialog.controller.requestOpenWebsite()
                            }
                        }
                    }
                    VelmoText {
                        objectName: "licensesLabel"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTrId("aboutdialog_licenses")
                    }
                    VelmoButton {
                        objectName: "licensesButton"
                        Layout.preferredWidth: VelmoStyle.buttonWidthWide
                        text: qsTrId("show")
                        onClicked: {
                            if (aboutDialog.isSet(aboutDialog.controller)) {
                                aboutDialog.controller.requestShowLicensesDialog()
                            }
                        }
                    }
                }
            }
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        VelmoButton {
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("ok")
            onClicked: aboutDialog.onReturnPressedFunction()
        }
    }
}
