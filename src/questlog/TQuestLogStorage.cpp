/*
 * Holds the quest lines in one vector and emits its signals after the change is made, so a
 * receiver that reads the storage back sees the new state.
 */
#include "TQuestLogStorage.h"
#include <algorithm>

namespace velmo::questlog {

TQuestLogStorage::TQuestLogStorage()
{
    // Done before this object can emit: a queued questLinePartsChanged needs the type of its
    // argument registered.
    registerQuestLogMetaTypes();
}

TQuestLogStorage::~TQuestLogStorage() = default;

void TQuestLogStorage::setQuestLines(std::vector<TQuestLine> QuestLines)
{
    m_QuestLines = std::move(QuestLines);
    // Emitted even when the new list equals the old one.
    Q_EMIT questLinesChanged();
}

void TQuestLogStorage::clearQuestLines()
{
    m_QuestLines.clear();
    Q_EMIT questLinesChanged();
}

bool TQuestLogStorage::setQuestLineParts(int QuestLineId, std::vector<TQuestLinePart> Parts)
{
    const auto found = std::find_if(m_QuestLines.begin(), m_QuestLines.end(),
                                    [QuestLineId](const TQuestLine &line) { return line.m_QuestLineId == QuestLineId; });
    if (found == m_QuestLines.end()) {
        return false;
    }
    found->m_Parts = std::move(Parts);
    // A copy: a receiver that changes the storage must not pull the record from under the others.
    const TQuestLine updated = *found;
    Q_EMIT questLinePartsChanged(updated);
    return true;
}

} // namespace velmo::questlog
