#pragma once
#include <QColor>
#include "protocol/ClientEnumerations.h"
namespace velmo::chat {

using EChatmessageMode = protocol::EChatmessageMode;

/// The volume of spoken text; it picks the speech bubble's header.
enum class ESpeechVolume : qint32
{
    Whisper = 0,
    Say = 1,
    Yell = 2,
    WithoutHeader = 3, ///< Monster speech: a bubble without header.
    Cast = 4,          ///< Spell words.
};

// Callers route by mode before they ask, so a mode without an answer is a programming error:
// each of these throws std::runtime_error for it.

/// The colour of a line of this mode in the chat console.
QColor chatChannelColorForChatmessageMode(EChatmessageMode mode);
/// The colour of an on-map text of this mode.
QColor textOverlayColorForChatmessageMode(EChatmessageMode mode);
/// Only the spoken modes (say, whisper, yell, spell words and monster speech) have a volume.
ESpeechVolume speechVolumeForChatmessageMode(EChatmessageMode mode);
/// Whisper, say and yell; monster speech and spell words are never sent by volume.
EChatmessageMode chatmessageModeForSpeechVolume(ESpeechVolume volume);

} // namespace velmo::chat
