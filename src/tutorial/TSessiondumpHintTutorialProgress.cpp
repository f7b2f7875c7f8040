/*
 * Wraps the progress text of a JSON hint in an action; the text is passed on as it stands, without
 * comparing it with known steps, and leaves when the base class publishes the action.
 */
#include "TSessiondumpHintTutorialProgress.h"
#include "input/actions/TGameActionTutorialProgress.h"
#include "tutorial/SessiondumpHintJson.h"

namespace velmo::tutorial {

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(const QString &progress)
    : TSessiondumpHintPublishGameAction(HintKindTutorialProgress,
                                        std::make_shared<input::TGameActionTutorialProgress>(progress))
{
}

std::shared_ptr<TSessiondumpHintTutorialProgress>
TSessiondumpHintTutorialProgress::createFromJsonObject(const QJsonObject &hint)
{
    return std::make_shared<TSessiondumpHintTutorialProgress>(requireString(hint, QStringLiteral("tutorialprogress")));
}

} // namespace velmo::tutorial
