#pragma once
#include <memory>
#include <vector>
#include <QtGlobal>
#include "input/actions/IGameAction.h"
namespace velmo::tutorial {

/// One moment of the tutorial replay at which something happens: a game action is published,
/// or the replay waits for the player. Times are milliseconds of replay time since the
/// recording began. A hint is triggered once, when it is done, and never comes due again.
class TSessiondumpHintBase
{
public:
    enum EHintKind : int
    {
        HintKindCondition = 1,
        HintKindSkipTo = 2,
        HintKindSwitchChannel = 3,
        HintKindTutorialProgress = 4,
    };

    explicit TSessiondumpHintBase(int kind) : m_Kind(kind) {}
    virtual ~TSessiondumpHintBase() = default;

    /// An EHintKind.
    virtual int getHintKind() const { return m_Kind; }
    virtual qint64 getTimestamp() const { return m_Timestamp; }
    virtual void setTimestamp(qint64 timestamp) { m_Timestamp = timestamp; }
    virtual bool isTriggered() const { return m_Triggered; }
    virtual void markTriggered() { m_Triggered = true; }
    /// The game actions to publish now; may move the hint on, up to triggering it.
    virtual std::vector<std::shared_ptr<input::IGameAction>> takeGameActions() = 0;

private:
    qint64 m_Timestamp = 0;
    int m_Kind;
    bool m_Triggered = false;
};

} // namespace velmo::tutorial
