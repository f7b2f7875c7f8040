// One message framed, encrypted and checksummed by the packet writer and read back by the
// packet reader (checksum, decryption, unwrapping), next to a plain memcpy of the same bytes,
// so the cost of XTEA and Adler-32 over a copy shows. Sizes run from a small game message to
// the largest that fits into one frame.
#include <cstring>
#include <memory>
#include <benchmark/benchmark.h>
#include <QBuffer>
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TXteaHelper.h"
#include "network/IPacketEncryptionState.h"
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TEncryptedNetworkPacketWriter.h"
#include "network/TUnencryptedRawMessageStream.h"

using namespace velmo;

namespace {

// Keeps encryption on in both directions for the whole run: the setter does nothing, so neither
// the writer nor the reader can switch it off. Both get the same instance and thus the same XTEA
// helper, which lets the reader decrypt what the writer encrypted.
class TEncryptionOn : public network::IPacketEncryptionState
{
public:
    bool isDecryptionEnabled() const override { return true; }
    bool isEncryptionEnabled() const override { return true; }
    void setEncryptionEnabled(bool) override {}
    bool isEncryptionArmed() const override { return false; }
    std::shared_ptr<shared::TXteaHelper> getXteaHelper() const override { return m_pXtea; }

private:
    std::shared_ptr<shared::TXteaHelper> m_pXtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
};

void BM_FrameEncryptDecrypt(benchmark::State &state)
{
    const QByteArray message(static_cast<int>(state.range(0)), 'm');
    auto socket = std::make_shared<QBuffer>();
    socket->open(QIODevice::ReadWrite);
    auto encryption = std::make_shared<TEncryptionOn>();
    auto hash = std::make_shared<shared::THashHelper>();
    auto outgoing = std::make_shared<network::TUnencryptedRawMessageStream>();
    auto incoming = std::make_shared<network::TUnencryptedRawMessageStream>();
    network::TEncryptedNetworkPacketWriter writer(
        std::make_shared<shared::TIODeviceWriter>(socket, QDataStream::LittleEndian), hash, encryption, outgoing);
    network::TEncryptedNetworkPacketReader reader(
        std::make_shared<shared::TIODeviceReader>(socket, QDataStream::LittleEndian), hash, encryption, incoming);
    for (auto _ : state) {
        outgoing->write(message);
        writer.writeEncryptedPacket();
        // The buffer has one position for reading and writing, and it stands behind the frame just
        // written, so the reader has to be sent back to the start.
        socket->seek(0);
        reader.readHeader();
        reader.readEncryptedPacket();
        benchmark::DoNotOptimize(incoming->buffer().constData());
        // Moving to the end marks the whole message as read, so discardReadBytes can drop it and
        // the incoming stream does not grow from one iteration to the next.
        incoming->seek(incoming->size());
        incoming->discardReadBytes();
        // Clearing the bytes does not move the device's position, so the seek must follow; the
        // next frame has to start at 0, where the reader will look for it.
        socket->buffer().clear();
        socket->seek(0);
    }
    // Counts the message bytes alone, without what framing adds, so the rate compares directly
    // with that of BM_Memcpy.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * message.size());
}

void BM_Memcpy(benchmark::State &state)
{
    const QByteArray message(static_cast<int>(state.range(0)), 'm');
    // Allocated once outside the loop, so that the copy alone is timed.
    QByteArray copy(message.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), message.constData(), static_cast<size_t>(message.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * message.size());
}

} // namespace

// Both lists need the same sizes, so that each framed message has its plain copy to compare with.
BENCHMARK(BM_FrameEncryptDecrypt)->Arg(16)->Arg(256)->Arg(4096)->Arg(65526);
BENCHMARK(BM_Memcpy)->Arg(16)->Arg(256)->Arg(4096)->Arg(65526);

BENCHMARK_MAIN();
