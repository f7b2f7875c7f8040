#pragma once
#include <tuple>
#include <vector>
#include <QMetaType>
#include <QString>
namespace velmo::authentication {

/// One character chosen for login, with the game server to connect to.
struct TCharacterLoginData
{
    QString m_CharacterName;
    QString m_GameserverAddress;
    int m_Port = 0;
    QString m_WorldName;
    bool m_Tutorial = false;
    bool m_IsMale = false;

    auto tie() const
    {
        return std::tie(m_CharacterName, m_GameserverAddress, m_Port, m_WorldName, m_Tutorial, m_IsMale);
    }
    bool operator==(const TCharacterLoginData &other) const { return tie() == other.tie(); }
    bool operator!=(const TCharacterLoginData &other) const { return !(*this == other); }
};

/// The character's tutorial is over: no entry of it leads into the tutorial again.
inline void clearTutorialFlag(std::vector<TCharacterLoginData> &characters, const QString &characterName)
{
    for (TCharacterLoginData &character : characters) {
        if (character.m_CharacterName == characterName) {
            character.m_Tutorial = false;
        }
    }
}

} // namespace velmo::authentication

Q_DECLARE_METATYPE(velmo::authentication::TCharacterLoginData)
