#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of the login handshake and session control.
void registerLoginLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
