#pragma once
#include <QtGlobal>
namespace velmo::protocol {

/// The code itself when the server may send it, else 0. 213 is rejected: the buddy-group data
/// travels as extension 213 but arrives with code 212.
quint8 isValidGameserverMessageType(quint8 code);

} // namespace velmo::protocol
