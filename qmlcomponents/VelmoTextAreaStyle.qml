import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.3
import QtQuick.Controls.Private 1.0
import "qrc:/qmlcomponents"

// The look of a text area: the text field colours and font, and the skin's scroll bars.
VelmoScrollViewStyle {
    readonly property TextArea control: __control
    property font font: VelmoStyle.textFieldFont
    property color textColor: VelmoStyle.textFieldTextColor
    property color backgroundColor: VelmoStyle.textFieldBackgroundColor
    property color selectionColor: VelmoStyle.textFieldSelectionColor
    property color selectedTextColor: VelmoStyle.textFieldSelectionTextColor
    property int renderType: VelmoStyle.textRenderingType
}
