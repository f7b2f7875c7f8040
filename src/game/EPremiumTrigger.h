#pragma once
#include <vector>
#include <QMetaType>
#include <QtGlobal>
namespace velmo::game {

/// A premium feature that the server advertises to a free account, 0 to 15; the premium panel
/// shows one message per trigger.
enum class EPremiumTrigger : quint8
{
};

} // namespace velmo::game

Q_DECLARE_METATYPE(std::vector<velmo::game::EPremiumTrigger>)
