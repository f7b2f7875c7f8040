import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

VelmoTutorialMarker {
}
