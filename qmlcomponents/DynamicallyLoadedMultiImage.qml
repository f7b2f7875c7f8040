import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One of several store pictures, fetched by key, with buttons beside it to page through them.
Item {
    id: icon

    property alias dynamicallyLoadedImageManager: dynImage.dynamicallyLoadedImageManager
    property var imageIdentifiers: []
    property int currentImageIndex: 0

    onImageIdentifiersChanged: currentImageIndex = 0

    DynamicallyLoadedImage {
        id: dynImage
        objectName: "dynamicallyLoadedImage"
        anchors.fill: parent
        imageKey: icon.currentImageIndex > -1 && icon.imageIdentifiers
                  && icon.currentImageIndex < icon.imageIdentifiers.length
                  ? icon.imageIdentifiers[icon.currentImageIndex] : ""
    }

    VelmoIconButton {
        objectName: "previousImageButton"
        anchors.right: parent.left
        anchors.bottom: parent.bottom
        sourceUp: "/images/skin/classic/button-storeimage-previous-up.png"
        sourceDown: "/images/skin/classic/button-storeimage-previous-down.png"
        visible: icon.currentImageIndex > 0
        onClicked: icon.currentImageIndex -= 1
    }

    VelmoIconButton {
        objectName: "nextImageButton"
        anchors.left: parent.right
        anchors.bottom: parent.bottom
        sourceUp: "/images/skin/classic/button-storeimage-next-up.png"
        sourceDown: "/images/skin/classic/button-storeimage-next-down.png"
        visible: icon.imageIdentifiers ? icon.currentImageIndex < icon.imageIdentifiers.length - 1 : false
        onClicked: icon.currentImageIndex += 1
    }
}
