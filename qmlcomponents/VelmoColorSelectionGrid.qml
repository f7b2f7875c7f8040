import QtQuick 2.4
import QtQuick.Controls 1.3
import QtQuick.Controls.Styles 1.3
import QtQuick.Layouts 1.1
import "qrc:/qmlcomponents"

// A grid of colour swatches of which one is chosen. The user of the grid gives the colours and
// reads or sets the chosen index; an index outside the list chooses none.
Item {
    id: colorGrid

    property int selectedColor: 0
    property var colors: [Qt.rgba(1, 0, 0, 1), Qt.rgba(0, 1, 0, 1), Qt.rgba(0, 0, 1, 1)]

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    // The swatches' own bindings break as soon as a click checks one, so from the first change
    // on this keeps every check mark in step with the index.
    onSelectedColorChanged: {
        for (var i = 0; i < colorButtonRepeater.count; ++i) {
            var swatch = colorButtonRepeater.itemAt(i)
            if (swatch) {
                swatch.checked = (i === selectedColor)
            }
        }
    }

    GridLayout {
        id: grid
        objectName: "grid"
        columnSpacing: 1
        rowSpacing: 1
        columns: VelmoStyle.colorSelectionGridNumberOfColorsPerRow

        ExclusiveGroup {
            id: selectedColorExclusiveGroup
        }

        Repeater {
            id: colorButtonRepeater
            objectName: "colorButtonRepeater"
            model: colorGrid.colors

            delegate: VelmoColorButton {
                objectName: "colorButton" + index
                buttonColor: modelData
                checked: colorGrid.selectedColor === index
                exclusiveGroup: selectedColorExclusiveGroup
                onClicked: colorGrid.selectedColor = index
            }
        }
    }
}
