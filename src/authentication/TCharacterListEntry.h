#pragma once
#include <tuple>
#include <vector>
#include <QMetaType>
#include <QString>
namespace velmo::authentication {

/// One character of the login answer.
struct TCharacterListEntry
{
    QString m_Text;  ///< Left empty by the login answer.
    int m_Level = 0; ///< Left 0 by the login answer.
    QString m_CharacterName;
    int m_WorldId = 0;
    bool m_Tutorial = false;
    bool m_IsMale = false;

    auto tie() const { return std::tie(m_Text, m_Level, m_CharacterName, m_WorldId, m_Tutorial, m_IsMale); }
    bool operator==(const TCharacterListEntry &other) const { return tie() == other.tie(); }
    bool operator!=(const TCharacterListEntry &other) const { return !(*this == other); }
};

/// In the order of the login answer.
using TCharacterList = std::vector<TCharacterListEntry>;

} // namespace velmo::authentication

Q_DECLARE_METATYPE(velmo::authentication::TCharacterList)
