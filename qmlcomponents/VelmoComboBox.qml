import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.3
import QtQuick.Layouts 1.2
import QtQuick.Window 2.7
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A drop-down choice in the classic skin: a field with a square drop-down button, the current
// entry centred, and a list of at most 400 pixels that scrolls beyond. The wheel over the closed
// field never changes the choice: it scrolls the view that holds the field, if any (the open
// list, a window of its own, still scrolls with it).
ComboBox {
    id: comboBox

    // Dismisses an open list; nothing otherwise.
    function closePopup() {
        var list = comboBox.__popup
        if (list && list.__popupVisible) {
            // A window counts as active while a popup of its own has the keyboard, so an active
            // window here means that it or its open list has the keyboard. Once the list goes,
            // nothing else gives the window the keyboard back (a list deleted with its page
            // leaves it nowhere).
            var window = comboBox.Window.window
            var keyboardHere = window && window.active
            list.__dismissMenu()
            // Also takes the list's popup windows down (the menus of Qt 5.15 name it so).
            list.__dismissAndDestroy()
            // The window gets the keyboard back, so that the next key acts on what is in sight
            // there.
            if (keyboardHere && window.visible) {
                window.requestActivate()
            }
        }
    }

    // The open list is a window of its own, above the window of the box: nothing that takes the
    // page away (a dialog closed, covered or deleted, the session's end) takes the list with it,
    // and a list left over the items it belonged to would take the next key and click. So the
    // box itself closes it as soon as the box can no longer be seen or used, whatever the cause.
    onVisibleChanged: if (!visible) closePopup()
    onEnabledChanged: if (!enabled) closePopup()
    // The box's own context is gone by the time a deleted box leaves its window (its list closed
    // already, on its destruction): nothing of it can be read then.
    Window.onVisibilityChanged: if (comboBox && comboBox.Window.visibility === Window.Hidden) closePopup()
    Component.onDestruction: closePopup()
    // The list's window is placed beside the box once, as it opens: a box that then stands
    // elsewhere on the screen (its window resized, maximised or moved, the page laid out or
    // scrolled anew, the dialog centred again) would leave the list over what took its place.
    ScreenPlaceWatch {
        target: comboBox
        active: !!comboBox.__popup && comboBox.__popup.__popupVisible
        onPlaceLeft: comboBox.closePopup()
    }

    implicitWidth: 200
    implicitHeight: 18

    WheelPassThrough { target: comboBox }

    style: ComboBoxStyle {
        background: Item {
            BorderImage {
                objectName: "backgroundImage"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: dropDownButton.left
                border { left: 1; top: 1; right: 1; bottom: 1 }
                horizontalTileMode: BorderImage.Repeat
                verticalTileMode: BorderImage.Repeat
                source: control.pressed ? "/images/skin/classic/button-9grid-pressed.png"
                                        : "/images/skin/classic/button-9grid-idle.png"
            }
            BorderImage {
                id: dropDownButton
                objectName: "dropDownButton"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: height
                border { left: 1; top: 1; right: 1; bottom: 1 }
                horizontalTileMode: BorderImage.Stretch
                verticalTileMode: BorderImage.Stretch
                source: control.pressed ? "/images/skin/classic/button-dropdown-20x20-pressed.png"
                                        : "/images/skin/classic/button-dropdown-20x20-idle.png"
            }
        }
        label: VelmoText {
            objectName: "comboBoxLabel"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // Entries are often names from the server: never markup.
            textFormat: Text.PlainText
            text: control.currentText
            width: parent.width - parent.height - VelmoStyle.marginRelated
        }
        __dropDownStyle: MenuStyle {
            __maxPopupHeight: 400
            __menuItemType: "comboboxitem"
            frame: BorderImage {
                border { left: 1; top: 1; right: 1; bottom: 1 }
                horizontalTileMode: BorderImage.Repeat
                verticalTileMode: BorderImage.Repeat
                source: "/images/skin/classic/button-9grid-pressed.png"
            }
            itemDelegate.label: VelmoText {
                textFormat: Text.PlainText
                text: styleData.text
                color: styleData.selected ? VelmoStyle.textFieldSelectionTextColor : VelmoStyle.textFieldTextColor
            }
            itemDelegate.background: Rectangle {
                color: styleData.selected ? VelmoStyle.comboBoxSelectionColor : "transparent"
            }
            __scrollerStyle: ScrollViewStyle {}
        }
    }
}
