/*
 * Holds one quest line's data and picks its row text: the plain name, or a translation with the
 * name inserted.
 */
#include "TQmlQuestLine.h"

namespace velmo::questlog {

TQmlQuestLine::TQmlQuestLine(int QuestLineId, const QString &Name, bool Completed, QObject *parent)
    : QObject(parent), m_QuestLineId(QuestLineId), m_Name(Name), m_Completed(Completed)
{
}

QString TQmlQuestLine::displayText() const
{
    return m_Completed ? qtTrId("quest_line_completed").arg(m_Name) : m_Name;
}

} // namespace velmo::questlog
