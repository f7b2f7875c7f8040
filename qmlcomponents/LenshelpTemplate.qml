import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The lens-help bubble: the caption and the help text of the element under the pointer. The
// lens-help controller fills, shows and places it.
VelmoRadiusedSemiTranspartentRectangle {
    id: root

    property QtObject controller: null

    z: 9999
    width: 340
    height: contentLayout.height + 2 * VelmoStyle.lenshelpContentMargin
    visible: controller ? controller.lenshelpVisible : false

    ColumnLayout {
        id: contentLayout
        anchors { left: parent.left; top: parent.top; right: parent.right; margins: VelmoStyle.lenshelpContentMargin }
        spacing: VelmoStyle.marginRelated

        VelmoText {
            objectName: "lenshelpCaption"
            Layout.fillWidth: true
            text: root.controller ? root.controller.caption : "Caption"
            style: Text.Outline
            styleColor: VelmoStyle.lenshelpCaptionOutlineColor
            styleType: "LenshelpCaption"
        }
        VelmoText {
            objectName: "lenshelpContent"
            Layout.fillWidth: true
            text: root.controller ? root.controller.content : "Content"
            style: Text.Outline
            styleColor: VelmoStyle.lenshelpCaptionOutlineColor
            styleType: "LenshelpContent"
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            lineHeight: 1.1
        }
    }
}
