#pragma once
#include <memory>
#include <QJsonObject>
#include <QString>
#include "tutorial/TSessiondumpHintPublishGameAction.h"
namespace velmo::tutorial {

/// Reports a step of the tutorial to the progress service.
class TSessiondumpHintTutorialProgress : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintTutorialProgress(const QString &progress);
    /// From "tutorialprogress".
    static std::shared_ptr<TSessiondumpHintTutorialProgress> createFromJsonObject(const QJsonObject &hint);
};

} // namespace velmo::tutorial
