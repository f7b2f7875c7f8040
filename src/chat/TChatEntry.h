#pragma once
#include <QColor>
#include <QDateTime>
#include <QString>
namespace velmo::chat {

/// One line of a chat channel.
class TChatEntry
{
public:
    enum EKind
    {
        SystemText = 0,       ///< No speaker.
        NamedSpeakerText = 1, ///< A speaker without level: an NPC, a monster, a system speaker.
        PlayerText = 2,       ///< A player with level and statement id.
    };

    TChatEntry(const QDateTime &Timestamp, const QColor &Color, const QString &Text);
    TChatEntry(const QDateTime &Timestamp, const QColor &Color, const QString &Speaker, const QString &Text);
    TChatEntry(const QDateTime &Timestamp, const QColor &Color, const QString &Speaker, quint16 SpeakerLevel,
               const QString &Text, quint32 StatementId);

    EKind getKind() const { return m_Kind; }
    QDateTime getTimestamp() const { return m_Timestamp; }
    QString getText() const { return m_Text; }
    /// The server's id of a player's statement, for reports and thanks; 0 for other kinds.
    quint32 getStatementId() const { return m_StatementId; }
    QString getSpeaker() const { return m_Speaker; }
    quint32 getSpeakerLevel() const { return m_SpeakerLevel; }
    QColor getColor() const { return m_Color; }

private:
    EKind m_Kind;
    QDateTime m_Timestamp;
    QString m_Text;
    quint32 m_StatementId = 0;
    QString m_Speaker;
    quint32 m_SpeakerLevel = 0;
    QColor m_Color;
};

} // namespace velmo::chat
