/*
 * Carries the id of one chat message to whatever handles the action; the id has no setter, and the
 * type code goes to the base class.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Thanks the sender of a chat message.
class TGameActionThankYou : public TGameActionSimple
{
public:
    explicit TGameActionThankYou(quint32 chatMessageId) : TGameActionSimple(GameActionTypeThankYou), m_ChatMessageId(chatMessageId) {}
    quint32 getChatMessageId() const { return m_ChatMessageId; }

private:
    quint32 m_ChatMessageId;
};

} // namespace velmo::input
