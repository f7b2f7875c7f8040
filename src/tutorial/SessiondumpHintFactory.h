#pragma once
#include <memory>
#include <QJsonObject>
#include <QtGlobal>
namespace velmo::tutorial {
class TSessiondumpHintBase;
struct TSessiondumpHintChatChannels;

/// One hint object of the hints document, due at `time`. Empty for a "type" or
/// "conditiontype" it does not know; std::invalid_argument for a malformed hint object.
std::shared_ptr<TSessiondumpHintBase> createSessiondumpHintFromJsonObject(const QJsonObject &hint, qint64 time,
                                                                          const TSessiondumpHintChatChannels &channels);

} // namespace velmo::tutorial
