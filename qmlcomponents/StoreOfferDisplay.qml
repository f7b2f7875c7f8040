import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A store offer as a tile: its picture on the left, its highlight, name and price on the right.
// The host sizes it and hands it a TOffer (or null) and the store's image manager.
Item {
    property var offer: null
    property alias dynamicallyLoadedImageManager: dynImage.dynamicallyLoadedImageManager

    VelmoSunkenRectangle {
        id: offerIcon
        objectName: "offerIcon"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: height

        DynamicallyLoadedMultiImage {
            id: dynImage
            objectName: "offerImage"
            width: 64
            height: 64
            anchors.centerIn: parent
            imageIdentifiers: offer === null || offer === undefined ? [] : offer.imageIdentifiers
        }
    }

    VelmoSunkenRectangle {
        objectName: "offerTexts"
        anchors.left: offerIcon.right
        anchors.leftMargin: VelmoStyle.marginUnrelated
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right

        ColumnLayout {
            spacing: VelmoStyle.marginRelated
            anchors.left: parent.left
            anchors.leftMargin: VelmoStyle.marginUnrelated
            anchors.right: parent.right
            anchors.rightMargin: VelmoStyle.marginUnrelated
            anchors.verticalCenter: parent.verticalCenter

            StoreHighlightState {
                objectName: "offerHighlight"
                highlightState: offer === null || offer === undefined ? TOffer.STATE_NONE : offer.highlightState
            }
            VelmoText {
                objectName: "offerName"
                Layout.fillWidth: true
                styleType: "Dialog"
                // Offer names come from the server.
                textFormat: Text.PlainText
                text: offer === null || offer === undefined ? "" : offer.name
            }
            VelmoText {
                objectName: "offerPrice"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTrId("store_offer_price").arg(offer === null || offer === undefined ? "" : offer.priceString)
            }
        }
    }
}
