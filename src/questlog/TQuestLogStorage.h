#pragma once
#include <vector>
#include <QObject>
#include "questlog/TQuestLine.h"
namespace velmo::questlog {

/// The player's quest lines of the current session, in the order of the server's last quest
/// log. Nothing is kept between sessions.
class TQuestLogStorage : public QObject
{
    Q_OBJECT
public:
    TQuestLogStorage();
    ~TQuestLogStorage() override;

    /// A copy: the caller may sort it.
    std::vector<TQuestLine> getQuestLines() const { return m_QuestLines; }
    /// Replaces every quest line, the parts fetched before included.
    void setQuestLines(std::vector<TQuestLine> QuestLines);
    void clearQuestLines();
    /// Replaces the parts of the first quest line with that id and announces it; false, and
    /// nothing announced, when no quest line has that id.
    bool setQuestLineParts(int QuestLineId, std::vector<TQuestLinePart> Parts);

Q_SIGNALS:
    void questLinesChanged();
    void questLinePartsChanged(velmo::questlog::TQuestLine UpdatedQuestLine);

private:
    std::vector<TQuestLine> m_QuestLines;
};

} // namespace velmo::questlog
