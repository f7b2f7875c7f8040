#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Reports a chat statement of another player to the staff.
class TGameActionReportStatement : public TGameActionSimple
{
public:
    TGameActionReportStatement(const QString &characterName, quint32 statementId, const QString &statement)
        : TGameActionSimple(GameActionTypeReportStatement), m_CharacterName(characterName), m_StatementId(statementId),
          m_Statement(statement)
    {
    }
    QString getCharacterName() const { return m_CharacterName; }
    /// The server's id of the statement.
    quint32 getStatementId() const { return m_StatementId; }
    QString getStatement() const { return m_Statement; }

private:
    QString m_CharacterName;
    quint32 m_StatementId;
    QString m_Statement;
};

} // namespace velmo::input
