// Feeds arbitrary bytes to the tutorial as its hints file, read the way the tutorial session
// reads it: parsed as JSON, then every hint with its conditions built and put in time order.
// A bad file must be refused with an exception the session catches; a good one must give hints
// that can be walked and skipped. Nothing may crash, read out of bounds or run into undefined
// behaviour.
#include <cstdint>
#include <exception>
#include <QJsonDocument>
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace velmo;

    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)), &error);
    if (error.error != QJsonParseError::NoError) {
        return 0; // the file-system helper refuses it before the hints see it
    }
    try {
        tutorial::TSessiondumpHints hints(document, {std::make_shared<chat::TLocalChatChannelIdentifier>(),
                                                     std::make_shared<chat::TServerLogChannelIdentifier>()});
        qint64 previous = 0;
        for (const auto &hint : hints.getHints()) {
            if (hint->getTimestamp() < previous) {
                __builtin_trap(); // the hints must come in time order
            }
            previous = hint->getTimestamp();
        }
        hints.skipHintsBefore(previous);
        hints.getFirstUntriggeredHint();
    } catch (const std::exception &) {
        // refused, as the session refuses it
    }
    return 0;
}
