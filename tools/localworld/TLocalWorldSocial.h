#pragma once
#include <functional>
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>
namespace velmo::tools {

/// The people of the local world as the player meets them from afar: private conversations and
/// the VIP list. It knows the world's characters (the neighbour, who is always online, and the
/// account's other character, who is not) and keeps the player's VIP list for as long as the
/// world runs, as a server keeps it between logins.
class TLocalWorldSocial
{
public:
    using TSend = std::function<void(const QByteArray &messages)>;

    /// The characters of the world that may be written to or listed.
    struct TCharacter
    {
        quint32 m_Id;
        const char *m_Name;
        bool m_Online;
    };

    explicit TLocalWorldSocial(TSend send);

    /// The player's character entered the world: the messages of its VIP list, to send with
    /// the rest of the login answer.
    QByteArray enter(const QString &playerName);
    /// Opens a private conversation, adds, edits or removes a VIP; false for any other message.
    bool handle(const QByteArray &message);
    /// The online character a private line of the player goes to, or null after telling the
    /// player why no one hears it.
    const TCharacter *partnerOf(const QByteArray &receiver);
    /// What the partner answers to every private line.
    QByteArray answerTo() const;

    /// The VIP list: character ids with the description, icon and notification the player set.
    struct TVip
    {
        QByteArray m_Description;
        quint32 m_Icon = 0;
        bool m_Notify = false;
        QVector<quint8> m_Groups;
    };
    const QMap<quint32, TVip> &vips() const { return m_Vips; }

private:
    /// Another character of the world by name, in any letter case; null for the player's own
    /// and for names the world does not know, after telling the player.
    const TCharacter *other(const QByteArray &name);
    const TCharacter *byId(quint32 id) const;
    QByteArray buddyData(const TCharacter &character, const TVip &vip) const;
    void refuse(const char *text);

    TSend m_Send;
    QString m_PlayerName;
    QMap<quint32, TVip> m_Vips;
};

} // namespace velmo::tools
