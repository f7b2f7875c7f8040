#pragma once
#include <memory>
#include <QJsonObject>
#include "tutorial/TSessiondumpHintPublishGameAction.h"
namespace velmo::tutorial {

/// Moves the replay to another moment; the hints it jumps over are dropped.
class TSessiondumpHintSkipTo : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintSkipTo(qint64 targetTime);
    /// From "skiptotimestamp", a whole number read as a signed 32-bit time.
    static std::shared_ptr<TSessiondumpHintSkipTo> createFromJsonObject(const QJsonObject &hint);
};

} // namespace velmo::tutorial
