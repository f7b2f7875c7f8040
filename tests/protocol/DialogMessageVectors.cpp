/*
 * Supplies test vectors for messages that show texts, lists, quests and dialogs to the player, as
 * pairs of wire bytes and expected text. Lists are sent as a count followed by that many records,
 * so a wrong count would shift the fields after it.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {

std::vector<TServerMessageVector> dialogMessageVectors()
{
    // The quest log counts its lines in a u16, while quest line flags, buttons and choices are
    // counted in a u8. After both lists the modal dialog ends with escape button, enter button and
    // persistence: 2, 1, 1 selects "Cancel" for escape and "Go" for enter. Empty strings and zero
    // buttons still appear in the text, and a line break in a value is expected as an escaped \n.
    return {
        {"edit text", TWire{150}.u32(9).u16(2821).u8(255).u16(512).str("Once upon a time").str("Ann").str("12 Jan"),
         "edit_identifier: 9 object { type_id: 2821 } maximum_text_length: 512 text: \"Once upon a time\" "
         "text_author: \"Ann\" text_date: \"12 Jan\""},
        {"edit list", TWire{151, 1}.u32(4).str("Ann\nBob"),
         "edit_list_type: EEditListType_1 edit_identifier: 4 text: \"Ann\\nBob\""},
        {"automap flag", TWire{221}.coord(1000, 1001, 7).u8(3).str("depot"),
         "position { x: 1000 y: 1001 z: 7 } mark_type: 3 description: \"depot\""},
        {"message dialog", TWire{237, 10}.str("Imbued."), "dialog_type: EMessageDialogType_10 message: \"Imbued.\""},
        {"quest log", TWire{240}.u16(2).u16(1).str("The Ape City").u8(0).u16(2).str("Shipment").u8(1),
         "quest_lines { quest_id: 1 name: \"The Ape City\" completed: false } "
         "quest_lines { quest_id: 2 name: \"Shipment\" completed: true }"},
        {"quest line", TWire{241}.u16(1).u8(2).str("First task").str("Find the key.").str("Second task").str(""),
         "quest_id: 1 flags { name: \"First task\" description: \"Find the key.\" } "
         "flags { name: \"Second task\" description: \"\" }"},
        {"modal dialog",
         TWire{250}
             .u32(77).str("Travel").str("Where to?")
             .u8(2).str("Go").u8(1).str("Cancel").u8(2)
             .u8(1).str("Thais").u8(4)
             .u8(2).u8(1).u8(1),
         "dialog_id: 77 title: \"Travel\" message: \"Where to?\" buttons { label: \"Go\" value: 1 } "
         "buttons { label: \"Cancel\" value: 2 } choices { label: \"Thais\" value: 4 } default_escape_button: 2 "
         "default_enter_button: 1 is_persistent: true"},
        {"modal dialog without buttons or choices", TWire{250}.u32(78).str("").str("").u8(0).u8(0).u8(0).u8(0).u8(0),
         "dialog_id: 78 title: \"\" message: \"\" default_escape_button: 0 default_enter_button: 0 "
         "is_persistent: false"},
    };
}

} // namespace velmo::protocol::test
