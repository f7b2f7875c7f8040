/*
 * Builds the three kinds of chat line. The constructor chosen fixes the kind, and fields that the
 * kind lacks keep their defaults, empty text or 0.
 */
#include "chat/TChatEntry.h"

namespace velmo::chat {

TChatEntry::TChatEntry(const QDateTime &Timestamp, const QColor &Color, const QString &Text)
    : m_Kind(SystemText), m_Timestamp(Timestamp), m_Text(Text), m_Color(Color)
{
}

// Speaker comes before Text; both are QString, so a call that swaps them still compiles.
TChatEntry::TChatEntry(const QDateTime &Timestamp, const QColor &Color, const QString &Speaker, const QString &Text)
    : m_Kind(NamedSpeakerText), m_Timestamp(Timestamp), m_Text(Text), m_Speaker(Speaker), m_Color(Color)
{
}

TChatEntry::TChatEntry(const QDateTime &Timestamp, const QColor &Color, const QString &Speaker, quint16 SpeakerLevel,
                       const QString &Text, quint32 StatementId)
    : m_Kind(PlayerText), m_Timestamp(Timestamp), m_Text(Text), m_StatementId(StatementId), m_Speaker(Speaker),
      m_SpeakerLevel(SpeakerLevel), m_Color(Color)
{
}

} // namespace velmo::chat
