#pragma once
#include <vector>
#include <QMetaType>
#include <QString>
#include "questlog/TQuestLinePart.h"
namespace velmo::questlog {

/// One quest line of the player's quest log; its parts stay empty until the server sent them.
struct TQuestLine
{
    int m_QuestLineId = 0; ///< The server's quest id.
    QString m_Name;
    bool m_Completed = false;
    std::vector<TQuestLinePart> m_Parts;
};

/// Makes TQuestLine known to Qt's meta-type system, so that it can travel in queued signals and
/// be recorded by signal spies. Safe to call more than once.
void registerQuestLogMetaTypes();

} // namespace velmo::questlog

Q_DECLARE_METATYPE(velmo::questlog::TQuestLine)
