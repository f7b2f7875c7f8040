import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Where a dragged game object can be dropped. The object stays with the drag controller; only
// drags that carry its format (the one the drag controller gives them) are accepted, so files
// from the desktop are refused.
DropArea {
    keys: [DisplayTexts.moveObjectMimeType]
}
