#pragma once
#include <QString>
namespace velmo::questlog {

/// One part (mission) of a quest line, as the server describes it.
struct TQuestLinePart
{
    QString m_Name;
    QString m_Description;

    bool operator==(const TQuestLinePart &other) const
    {
        return m_Name == other.m_Name && m_Description == other.m_Description;
    }
};

} // namespace velmo::questlog
