import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The short coloured word that marks a store offer as new, on sale or for a limited time; nothing
// for an ordinary offer.
VelmoText {
    id: highlightText
    objectName: "storeHighlightState"

    property var highlightState: TOffer.STATE_NONE

    // Shows only for a value none of the states knows.
    text: "-"
    visible: highlightState != TOffer.STATE_NONE

    states: [
        State {
            name: "NEW"
            when: highlightText.highlightState == TOffer.STATE_NEW
            PropertyChanges {
                target: highlightText
                text: qsTrId("store_offer_state_new")
                color: VelmoStyle.storeColorNew
            }
        },
        State {
            name: "SALE"
            when: highlightText.highlightState == TOffer.STATE_SALE
            PropertyChanges {
                target: highlightText
                text: qsTrId("store_offer_state_sale")
                color: VelmoStyle.storeColorSale
            }
        },
        State {
            name: "TIMED"
            when: highlightText.highlightState == TOffer.STATE_TIMED
            PropertyChanges {
                target: highlightText
                text: qsTrId("store_offer_state_time")
                color: VelmoStyle.storeColorTimed
            }
        }
    ]
}
