import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The push button of every dialog: a nine-patch background by colour and state, a small
// caption, an optional centred icon and a tooltip that may differ while checked.
Button {
    id: button

    property string tooltipText: ""
    property string tooltipTextChecked: ""
    property string textStyle: "Dialog"
    /// Text.PlainText for captions that come from a server or another player.
    property int textFormat: Text.AutoText
    property string color: "grey"
    property string sourceDown: "/images/skin/classic/button-" + color + "-down.png"
    property string sourceUp: "/images/skin/classic/button-" + color + "-up.png"
    property string imageSource: ""
    property string imageSourceDisabled: ""
    property int imageXOffset: 0
    property int imageYOffset: 0
    // Hidden buttons keep their layout cell, so rows of buttons do not jump.
    property bool hide: false
    /// Its click moves what lies under the pointer (closes or folds a widget, closes a channel,
    /// removes a row): the second click of a double click on it is not taken there.
    property bool clickMovesWhatIsUnderThePointer: false

    readonly property bool showsDown: pressed || checked

    opacity: hide ? 0 : 1
    enabled: !hide
    width: VelmoStyle.buttonWidthDefault
    height: VelmoStyle.buttonHeightDefault
    Layout.preferredWidth: width
    Layout.preferredHeight: height

    style: ButtonStyle {
        background: BorderImage {
            objectName: "buttonBackground"
            anchors.fill: parent
            border { left: 1; top: 1; right: 1; bottom: 1 }
            horizontalTileMode: BorderImage.Repeat
            verticalTileMode: BorderImage.Repeat
            source: control.showsDown ? control.sourceDown : control.sourceUp
        }
        label: VelmoText {
            objectName: "buttonLabel"
            text: control.text
            textFormat: control.textFormat
            styleType: control.textStyle
            font: VelmoStyle.buttonFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Image {
        objectName: "buttonIcon"
        anchors.centerIn: parent
        // The icon sinks with the pressed background.
        anchors.horizontalCenterOffset: button.imageXOffset + (button.showsDown ? 1 : 0)
        anchors.verticalCenterOffset: button.imageYOffset + (button.showsDown ? 1 : 0)
        source: button.enabled ? button.imageSource : button.imageSourceDisabled
        visible: source != ""
    }

    Tooltip {
        objectName: "buttonTooltip"
        anchors.fill: parent
        enabled: button.tooltipText !== "" || button.tooltipTextChecked !== ""
        text: button.checked && button.tooltipTextChecked !== "" ? button.tooltipTextChecked : button.tooltipText
    }
}
