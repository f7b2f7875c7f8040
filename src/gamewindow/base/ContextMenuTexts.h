#pragma once
#include <QString>
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// The context-menu text of a game action: its translated entry text, with the name the action
/// carries filled in where it names a creature, player, VIP or group. An action type without an
/// entry text gives "Unknown Game Action (<code>)". Raises std::runtime_error when an action of
/// a naming type is not of the class that carries the name.
QString contextMenuTextForGameAction(const input::IGameAction &gameAction);

} // namespace velmo::gamewindow
