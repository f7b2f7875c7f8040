#pragma once
#include <vector>
#include <QtGlobal>
namespace velmo::market {

/// The catalogue's professions 0 to 4 keep their numbers; any other value (the catalogue's "any"
/// and "promoted") throws std::runtime_error "unhandled enum value".
std::vector<quint8> convertProfessionsFromProtobuf(const std::vector<int> &professions);

} // namespace velmo::market
