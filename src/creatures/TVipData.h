#pragma once
#include <vector>
#include <QMetaType>
#include <QString>
#include "protocol/ClientEnumerations.h"
namespace velmo::creatures {

using TCharacterID = quint32;
using EVipState = protocol::EVipState;

/// One entry of the VIP list as the server last sent it.
struct TVipData
{
    TCharacterID characterId = 0;
    QString name;
    QString description;
    quint8 iconId = 0; ///< 0 to 10.
    bool notifyOnLogin = false;
    EVipState state = EVipState::Offline;
    std::vector<quint8> groupIds;

    /// The empty record a failed lookup returns; the group ids are not compared.
    bool isNull() const
    {
        return characterId == 0 && name.isEmpty() && description.isEmpty() && iconId == 0 && !notifyOnLogin
            && state == EVipState::Offline;
    }
};

/// A named group of VIPs.
struct TVipGroupData
{
    qint8 groupId = 0;
    QString groupName;
    /// Sent by the server per group: the player may edit and remove it.
    bool isEditable = false;
};

} // namespace velmo::creatures

Q_DECLARE_METATYPE(velmo::creatures::TVipData)
Q_DECLARE_METATYPE(velmo::protocol::EVipState)
