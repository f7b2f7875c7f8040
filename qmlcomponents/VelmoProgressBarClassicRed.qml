import QtQuick 2.5
import "qrc:/qmlcomponents"

// The classic red bar of the skin.
VelmoProgressBar {
    frameSource: "/images/skin/classic/progress-bar-empty.png"
    frameBorder { left: 4; right: 4; top: 0; bottom: 0 }
    fillSource: "/images/skin/classic/progress-bar-full.png"
    fillBorder { left: 4; right: 4; top: 0; bottom: 0 }
}
