#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of the prey slots and of the imbuing dialog.
void registerServiceLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
