#pragma once
#include <QFont>
namespace velmo::chat {

/// The font of every text drawn over the map (speech bubbles, message areas, rising numbers):
/// made once per process, handed out as copies.
QFont defaultTextOverlayFont();

} // namespace velmo::chat
