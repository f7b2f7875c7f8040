#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of the text and list editors, server dialogs, the quest log and minimap
/// marks.
void registerDialogLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
