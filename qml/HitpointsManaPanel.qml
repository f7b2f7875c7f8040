import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The player's hit points above the mana, each as a bar and a number.
VelmoSidebarPanel {
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        EnergyBar {
            objectName: "hitpointsBar"
            symbolImage: "/images/hitpoints-symbol.png"
            barBorderImage: "/images/hitpoints-manapoints-bar-border.png"
            barFillImage: "/images/hitpoints-bar-filled.png"
            currentValue: panelController ? panelController.currentHitpoints : 0
            maxValue: panelController ? panelController.maxHitpoints : 0
        }
        EnergyBar {
            objectName: "manaBar"
            symbolImage: "/images/mana-symbol.png"
            barBorderImage: "/images/hitpoints-manapoints-bar-border.png"
            barFillImage: "/images/mana-bar-filled.png"
            currentValue: panelController ? panelController.currentMana : 0
            maxValue: panelController ? panelController.maxMana : 0
        }
    }
    Lenshelp {
        anchors.fill: parent
        triggerRect: mapFromItem(panelRoot, 0, 0, panelRoot.width, panelRoot.height)
        caption: qsTrId("hp_mana_lenshelp_caption")
        content: qsTrId("hp_mana_lenshelp")
    }
}
