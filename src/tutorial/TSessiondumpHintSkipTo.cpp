/*
 * Builds the skip hint from its JSON object: the target time is wrapped in one skip action at
 * construction, and the base class hands out that same action when the hint comes due.
 */
#include "TSessiondumpHintSkipTo.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "tutorial/SessiondumpHintJson.h"

namespace velmo::tutorial {

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(qint64 targetTime)
    : TSessiondumpHintPublishGameAction(HintKindSkipTo,
                                        std::make_shared<input::TGameActionSessiondumpSkipTo>(targetTime))
{
}

std::shared_ptr<TSessiondumpHintSkipTo> TSessiondumpHintSkipTo::createFromJsonObject(const QJsonObject &hint)
{
    return std::make_shared<TSessiondumpHintSkipTo>(
        requireWholeNumber(hint, QStringLiteral("skiptotimestamp"), InvalidHintObjectText));
}

} // namespace velmo::tutorial
