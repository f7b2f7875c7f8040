#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSendChatMessage.h"
namespace velmo::input {

/// Says a text aloud with a speech volume (0 whisper, 1 say, 2 yell).
class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageWithSpeechVolume(const QString &text, qint32 speechVolume)
        : TGameActionSendChatMessage(GameActionTypeSendChatMessageWithSpeechVolume, text), m_SpeechVolume(speechVolume)
    {
    }
    qint32 getSpeechVolume() const { return m_SpeechVolume; }

private:
    qint32 m_SpeechVolume;
};

} // namespace velmo::input
