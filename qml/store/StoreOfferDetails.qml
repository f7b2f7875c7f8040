import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText
import "StoreTexts.js" as StoreTexts

// One offer's description and, for a bundle, the products it holds, each with its picture.
ColumnLayout {
    id: offerDetails

    property var offer: null
    property var dynamicallyLoadedImageManager: null
    /// The height of the offer list, which the details take over.
    property real tableHeight: 0

    function isSet(value) {
        return value !== null && value !== undefined
    }

    spacing: VelmoStyle.marginUnrelated

    VelmoText {
        text: qsTrId("store_offer_details")
        Layout.topMargin: VelmoStyle.marginRelated
        Layout.bottomMargin: -VelmoStyle.marginRelated
    }
    VelmoTextArea {
        id: detailsView
        objectName: "detailsView"
        readOnly: true
        textFormat: TextEdit.RichText
        Layout.fillWidth: true
        Layout.preferredHeight: bundleView.visible ? 97 : offerDetails.tableHeight
        text: !offerDetails.isSet(offerDetails.offer) ? ""
              : offerDetails.offer.canBeBought
                ? HtmlText.escapeLines(offerDetails.offer.description)
                : StoreTexts.withArguments(qsTrId("store_offer_disabled_description"),
                      [HtmlText.escapeLines(offerDetails.offer.disabledReason),
                       HtmlText.escapeLines(offerDetails.offer.description)])
    }

    VelmoText {
        text: qsTrId("store_offer_bundle_contents")
        Layout.bottomMargin: -VelmoStyle.marginRelated
        visible: bundleView.visible
    }
    VelmoSunkenRectangle {
        id: bundleView
        objectName: "bundleView"
        Layout.fillWidth: true
        Layout.preferredHeight: 110
        visible: offerDetails.isSet(offerDetails.offer) && offerDetails.offer.products.length > 0

        VelmoScrollView {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: 1
            anchors.rightMargin: 1

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top

                Repeater {
                    model: offerDetails.isSet(offerDetails.offer)
                           ? offerDetails.offer.products : null

                    Item {
                        objectName: "bundleProduct"
                        Layout.fillWidth: true
                        implicitHeight: productRow.implicitHeight

                        RowLayout {
                            id: productRow
                            anchors.left: parent.left
                            anchors.right: parent.right
                            spacing: VelmoStyle.marginUnrelated

                            DynamicallyLoadedMultiImage {
                                Layout.preferredWidth: 64
                                Layout.preferredHeight: 64
                                Layout.leftMargin: VelmoStyle.marginUnrelated
                                dynamicallyLoadedImageManager: offerDetails.dynamicallyLoadedImageManager
                                imageIdentifiers: offerDetails.isSet(modelData) ? modelData.imageIdentifiers
                                                                               : []
                            }
                            VelmoText {
                                objectName: "bundleProductName"
                                Layout.leftMargin: VelmoStyle.marginRelated
                                Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
                                textFormat: Text.PlainText
                                text: offerDetails.isSet(modelData) ? modelData.name : "-"
                            }
                        }
                        Tooltip {
                            objectName: "bundleProductTooltip"
                            anchors.fill: parent
                            maxWidth: VelmoStyle.storeTooltipWidth
                            text: offerDetails.isSet(modelData)
                                  ? HtmlText.markedRich(HtmlText.escapeLines(modelData.description)) : "-"
                        }
                    }
                }
            }
        }
    }
}
