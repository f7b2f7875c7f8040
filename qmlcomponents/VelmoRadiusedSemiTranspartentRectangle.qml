import QtQuick 2.5
import "qrc:/qmlcomponents"

// The rounded, half-transparent box behind lens help and tutorial hints.
Rectangle {
    visible: true
    color: VelmoStyle.lenshelpBackgroundColor
    radius: VelmoStyle.lenshelpCornerRadius
    border.width: VelmoStyle.lenshelpBorderWidth
    border.color: VelmoStyle.lenshelpBorderColor
}
