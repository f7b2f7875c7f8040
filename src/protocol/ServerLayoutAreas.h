#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Registers the message layouts of every area of the protocol.
void registerServerLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
