#pragma once
#include <tuple>
#include <QMap>
#include <QMetaType>
#include <QString>
namespace velmo::authentication {

/// One game world of the login answer.
struct TWorldListEntry
{
    /// Where a world stands; the login answer names it.
    enum ELocation
    {
        LocationOther = 0,
        LocationEurope = 1,
        LocationUsa = 2,
        LocationBrazil = 3,
    };

    int m_Id = 0;
    QString m_Name;
    QString m_UnprotectedAddress;
    QString m_ProtectedAddress;
    int m_Port = 0;
    int m_Location = LocationOther;
    int m_PreviewState = 0;

    auto tie() const
    {
        return std::tie(m_Id, m_Name, m_UnprotectedAddress, m_ProtectedAddress, m_Port, m_Location, m_PreviewState);
    }
    bool operator==(const TWorldListEntry &other) const { return tie() == other.tie(); }
    bool operator!=(const TWorldListEntry &other) const { return !(*this == other); }
};

/// By world id.
using TWorldList = QMap<int, TWorldListEntry>;

} // namespace velmo::authentication

Q_DECLARE_METATYPE(velmo::authentication::TWorldList)
