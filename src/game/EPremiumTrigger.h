#pragma once
#include <vector>
#include <QMetaType>
#include "protocol/ClientEnumerations.h"
namespace velmo::game {

/// A premium feature that the server advertises to a free account, 0 to 15; the premium panel
/// shows one message per trigger.
using EPremiumTrigger = protocol::EPremiumTrigger;

} // namespace velmo::game

Q_DECLARE_METATYPE(std::vector<velmo::protocol::EPremiumTrigger>)
