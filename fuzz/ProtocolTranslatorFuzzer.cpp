// Feeds arbitrary bytes to the server message translator as one stream of messages, the way a
// connection or a recorded session does. Bad input must end in an exception, never in a crash,
// an over-read or undefined behaviour. The first byte chooses the device (in-memory buffer or
// a plain device read through the byte reader) and whether unknown codes are an error.
#include <cstdint>
#include <cstring>
#include <memory>
#include <QBuffer>
#include "TFuzzSpecialAppearances.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "shared/TIODeviceReader.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace {

using namespace velmo;

class TPlainDevice : public QIODevice
{
public:
    explicit TPlainDevice(QByteArray bytes) : m_Bytes(std::move(bytes)) {}
    qint64 size() const override { return m_Bytes.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, m_Bytes.size() - pos());
        std::memcpy(data, m_Bytes.constData() + pos(), static_cast<std::size_t>(count));
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_Bytes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t options = data[0];
    // Copied, so that a read past the input shows as an overflow of its exact size.
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    std::shared_ptr<QIODevice> device;
    if (options & 1) {
        device = std::make_shared<TPlainDevice>(bytes);
    } else {
        auto buffer = std::make_shared<QBuffer>();
        buffer->setData(bytes);
        device = buffer;
    }
    auto reader = std::make_shared<shared::TIODeviceReader>(device, QDataStream::LittleEndian);
    reader->open(QIODevice::ReadOnly);
    auto translator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<fuzz::TFuzzSpecialAppearances>(), std::make_shared<protocol::TProtocolReader>(reader));
    std::size_t received = 0;
    protocol::TProtocolServerMessageProcessor processor(
        translator,
        [&received](std::shared_ptr<protobuf::protocol::GameserverMessage> message) {
            // Touch the whole message, as a consumer would.
            received += message->ByteSizeLong() > 0 ? 1 : 0;
        },
        (options & 2) != 0);
    try {
        while (reader->getPosition() < reader->getSize()) {
            processor.processGameserverMessage(received);
        }
    } catch (const std::exception &) {
        // The connection ends here; a recorded session stops its replay.
    }
    return 0;
}
