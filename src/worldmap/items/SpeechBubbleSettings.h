#pragma once
// The speech-bubble overlay's process-wide switch, read from config.ini once when the client
// starts; the overlay reads it for every bubble item it creates.
namespace velmo::worldmap::instances {

/// Every bubble draws a one-pixel frame around itself, for checking the layout.
inline bool ShowSpeechBubbleBoundingRect = false;

} // namespace velmo::worldmap::instances
