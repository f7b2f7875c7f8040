import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// A blinking frame over one marked element and, with a hint, a text box beside it. A pure
// view: the tutorial overlay controller places, fills and removes it; clicks pass through.
Item {
    id: baseplate

    property alias htmlText: textElement.text
    property alias caption: captionElement.text
    property alias showBorder: borderItem.visible
    property alias textHintRectangle: textHintRectangle.anchors
    property int textHintRectangleBorderOffset: showBorder ? VelmoStyle.tutorialTextHintWithMarkerVisibleOffset
                                                          : VelmoStyle.tutorialTextHintStandardOffset
    property alias textAnchor: textHintRectangle.state
    property bool textHintVisible: htmlText !== ""

    Rectangle {
        id: borderItem
        objectName: "borderItem"
        anchors.fill: parent
        anchors.margins: -VelmoStyle.tutorialMarkerBorderMargins
        color: "transparent"
        border.width: VelmoStyle.tutorialMarkerBorderWidth
        border.color: VelmoStyle.tutorialMarkerColor
        radius: VelmoStyle.tutorialMarkerCornerRadius
    }

    SequentialAnimation {
        objectName: "blinkAnimation"
        running: borderItem.visible
        loops: Animation.Infinite
        NumberAnimation { target: borderItem; property: "opacity"; to: 0; duration: 500 }
        NumberAnimation { target: borderItem; property: "opacity"; to: 1; duration: 500 }
    }

    VelmoRadiusedSemiTranspartentRectangle {
        id: textHintRectangle
        objectName: "textHintRectangle"
        z: 9999
        width: textElement.width + 2 * VelmoStyle.lenshelpContentMargin
        height: contentLayout.height + 2 * VelmoStyle.lenshelpContentMargin
        color: VelmoStyle.tutorialBackgroundColor
        visible: baseplate.textHintVisible
        state: "topCenter"

        ColumnLayout {
            id: contentLayout
            anchors { left: parent.left; top: parent.top; right: parent.right; margins: VelmoStyle.lenshelpContentMargin }
            spacing: VelmoStyle.marginRelated

            VelmoText {
                id: captionElement
                objectName: "captionElement"
                // The box is as wide as the hint text; a longer caption reaches beyond it whole.
                Layout.minimumWidth: implicitWidth
                text: "Caption"
                style: Text.Outline
                styleColor: VelmoStyle.lenshelpCaptionOutlineColor
                styleType: "LenshelpCaption"
                textFormat: Text.PlainText
            }
            VelmoText {
                id: textElement
                objectName: "textElement"
                text: "Content"
                style: Text.Outline
                styleColor: VelmoStyle.lenshelpCaptionOutlineColor
                styleType: "LenshelpContent"
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                lineHeight: 1.1
            }
        }

        states: [
            State { name: "topLeft"
                AnchorChanges { target: textHintRectangle; anchors.bottom: baseplate.top; anchors.left: baseplate.left }
                PropertyChanges { target: textHintRectangle; anchors.bottomMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "topCenter"
                AnchorChanges { target: textHintRectangle; anchors.bottom: baseplate.top; anchors.horizontalCenter: baseplate.horizontalCenter }
                PropertyChanges { target: textHintRectangle; anchors.bottomMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "topRight"
                AnchorChanges { target: textHintRectangle; anchors.bottom: baseplate.top; anchors.right: baseplate.right }
                PropertyChanges { target: textHintRectangle; anchors.bottomMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "bottomLeft"
                AnchorChanges { target: textHintRectangle; anchors.top: baseplate.bottom; anchors.left: baseplate.left }
                PropertyChanges { target: textHintRectangle; anchors.topMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "bottomCenter"
                AnchorChanges { target: textHintRectangle; anchors.top: baseplate.bottom; anchors.horizontalCenter: baseplate.horizontalCenter }
                PropertyChanges { target: textHintRectangle; anchors.topMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "bottomRight"
                AnchorChanges { target: textHintRectangle; anchors.top: baseplate.bottom; anchors.right: baseplate.right }
                PropertyChanges { target: textHintRectangle; anchors.topMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "leftTop"
                AnchorChanges { target: textHintRectangle; anchors.right: baseplate.left; anchors.top: baseplate.top }
                PropertyChanges { target: textHintRectangle; anchors.rightMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "leftCenter"
                AnchorChanges { target: textHintRectangle; anchors.right: baseplate.left; anchors.verticalCenter: baseplate.verticalCenter }
                PropertyChanges { target: textHintRectangle; anchors.rightMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "leftBottom"
                AnchorChanges { target: textHintRectangle; anchors.right: baseplate.left; anchors.bottom: baseplate.bottom }
                PropertyChanges { target: textHintRectangle; anchors.rightMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "rightTop"
                AnchorChanges { target: textHintRectangle; anchors.left: baseplate.right; anchors.top: baseplate.top }
                PropertyChanges { target: textHintRectangle; anchors.leftMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "rightCenter"
                AnchorChanges { target: textHintRectangle; anchors.left: baseplate.right; anchors.verticalCenter: baseplate.verticalCenter }
                PropertyChanges { target: textHintRectangle; anchors.leftMargin: baseplate.textHintRectangleBorderOffset } },
            State { name: "rightBottom"
                AnchorChanges { target: textHintRectangle; anchors.left: baseplate.right; anchors.bottom: baseplate.bottom }
                PropertyChanges { target: textHintRectangle; anchors.leftMargin: baseplate.textHintRectangleBorderOffset } }
        ]
    }
}
