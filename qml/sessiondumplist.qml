import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The session dumps of the dump folder, one of which the player picks for a replay.
VelmoSidebarWidget {
    id: gameObjectContainerInner

    property var sessiondumpListDataModel: undefined

    caption: "Sessiondumps"
    picSource: "/images/skin/classic/pic-premium.png"
    initialContentHeight: 400

    SessiondumpListBlock {
        objectName: "sessiondumpScrollView"
        anchors.fill: parent
        model: gameObjectContainerInner.sessiondumpListDataModel
        widgetController: gameObjectContainerInner.widgetController
    }
}
