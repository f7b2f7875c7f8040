#pragma once
#include <QString>
#include <QtGlobal>
namespace velmo::reporting {

/// What a rule-violation report is about: a character, and for a statement report the statement.
struct TRuleViolationReportSubject
{
    TRuleViolationReportSubject() = default;
    explicit TRuleViolationReportSubject(const QString &characterName) : m_CharacterName(characterName) {}
    TRuleViolationReportSubject(const QString &characterName, quint32 statementId, const QString &statement)
        : m_CharacterName(characterName), m_StatementId(statementId), m_Statement(statement)
    {
    }

    QString m_CharacterName;
    /// The server's id of the reported statement; 0 when there is none.
    quint32 m_StatementId = 0;
    QString m_Statement;
};

} // namespace velmo::reporting
