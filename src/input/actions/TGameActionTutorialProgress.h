#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// A step of the tutorial reached by the player, reported to the tutorial progress service.
class TGameActionTutorialProgress : public TGameActionSimple
{
public:
    explicit TGameActionTutorialProgress(const QString &progress)
        : TGameActionSimple(GameActionTypeTutorialProgress), m_Progress(progress)
    {
    }
    QString getProgress() const { return m_Progress; }

private:
    QString m_Progress;
};

} // namespace velmo::input
