// Feeds arbitrary bytes to the replay as a session dump, through the reader chain the replay
// session builds (metadata, packets, messages, the lenient server message translator) and
// played by the dump player to its end. A bad dump must stop the replay with a logged format
// error; nothing may crash, read out of bounds or run into undefined behaviour, and a replay
// that has been moved past every packet always finishes, once.
#include <cstdint>
#include <memory>
#include <QBuffer>
#include "TFuzzSpecialAppearances.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "shared/TClockService.h"
#include "shared/TIODeviceReader.h"
#include "shared/TTimeLapseClockService.h"
#include "velmoprotobuf/server-messages.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace velmo;

    auto pBuffer = std::make_shared<QBuffer>();
    // Copied, so that a read past the input shows as an overflow of its exact size.
    pBuffer->setData(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    const auto pDumpReader = std::make_shared<shared::TIODeviceReader>(pBuffer, QDataStream::LittleEndian);
    auto pTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<fuzz::TFuzzSpecialAppearances>(), std::make_shared<protocol::TProtocolReader>(pDumpReader));
    std::size_t received = 0;
    auto pConsumer = std::make_shared<protocol::TProtocolServerMessageProcessor>(
        pTranslator,
        [&received](std::shared_ptr<protobuf::protocol::GameserverMessage> message) {
            // Touch the whole message, as the handlers would.
            received += message->ByteSizeLong() > 0 ? 1 : 0;
        },
        false);
    const auto pProcessor = std::make_shared<sessiondump::TSessiondumpFactory>()->createProcessor(pDumpReader, pConsumer);
    sessiondump::TSessiondumpPlayer player(
        pProcessor, std::make_shared<shared::TTimeLapseClockService>(std::make_shared<shared::TClockService>()));
    int finished = 0;
    QObject::connect(&player, &sessiondump::TSessiondumpPlayer::finished, [&finished] { ++finished; });

    player.startPlayback();
    player.skipTo(qint64(1) << 40); // beyond the last possible packet time
    player.advancePlayback();
    if (finished != 1) {
        __builtin_trap(); // a replay of a dump that is wholly in memory must end, once
    }
    return 0;
}
