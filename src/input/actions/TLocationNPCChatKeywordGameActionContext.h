#pragma once
#include <QString>
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// A keyword in a non-player character's chat text.
class TLocationNPCChatKeywordGameActionContext : public IGameActionContext
{
public:
    explicit TLocationNPCChatKeywordGameActionContext(const QString &keyword) : m_Keyword(keyword) {}
    int getType() const override { return GameActionContextNPCChatKeyword; }
    QString getKeyword() const { return m_Keyword; }
    /// Keywords compare exactly, letter case included.
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        const auto *pOther = dynamic_cast<const TLocationNPCChatKeywordGameActionContext *>(&other);
        return pOther != nullptr && pOther->m_Keyword == m_Keyword;
    }

private:
    QString m_Keyword;
};

} // namespace velmo::input
