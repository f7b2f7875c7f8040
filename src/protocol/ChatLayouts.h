#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of chat texts, chat channels and the VIP list.
void registerChatLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
