#pragma once
#include <QString>
#include "chat/TChatEntryID.h"
namespace velmo::chat {

/// A tutorial marker on an NPC keyword in a channel's entry.
struct TChatChannelTutorialMarker
{
    qint32 m_MarkerId = 0;
    QString m_Keyword;
    TChatEntryID m_EntryId = 0;
};

} // namespace velmo::chat
