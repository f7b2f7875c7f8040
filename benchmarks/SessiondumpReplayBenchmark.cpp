// Replaying a 100 MB session dump with the replay clock skipped past its end, so that one
// advance plays the whole dump: the reader chain, the translator and the protocol message
// queue, as a replay session runs them. Beside it, the translator alone on the same messages
// without the dump's framing, so the cost of the dump's reading shows as the difference.
#include <memory>
#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QLoggingCategory>
#include "MixedServerStream.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "shared/TClockService.h"
#include "shared/TIODeviceReader.h"
#include "shared/TTimeLapseClockService.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondumpwriter/TSessiondumpWriter.h"

namespace {

using namespace velmo;

constexpr int DumpBytes = 100 * 1024 * 1024;
/// A packet every 50 ms of recording time holds the messages of one network read.
constexpr int MessagesPerPacket = 16;
constexpr quint32 PacketInterval = 50;

struct TRecording
{
    QByteArray m_Dump;
    /// The same messages back to back, as the live connection hands them to the translator.
    QByteArray m_Stream;
    int m_Messages = 0;
    quint32 m_LastTimestamp = 0;
};

const TRecording &recording()
{
    static const TRecording recorded = [] {
        TRecording result;
        sessiondumpwriter::TSessiondumpWriter dump;
        quint32 pattern = 0;
        while (result.m_Stream.size() < DumpBytes) {
            benchmarks::TStreamWriter stream;
            benchmarks::writeMixedPattern(stream, 0x10000000u + pattern++ * 1000);
            for (int message = 0; message < stream.messages(); ++message) {
                if (result.m_Messages % MessagesPerPacket == 0) {
                    result.m_LastTimestamp =
                        static_cast<quint32>(result.m_Messages / MessagesPerPacket) * PacketInterval;
                    dump.packet(result.m_LastTimestamp);
                }
                dump.serverMessage(stream.messageBytes(message));
                ++result.m_Messages;
            }
            result.m_Stream.append(stream.bytes());
        }
        result.m_Dump = dump.data();
        return result;
    }();
    return recorded;
}

std::shared_ptr<protocol::TProtobufServerMessageTranslator>
translatorOver(const std::shared_ptr<shared::TIODeviceReader> &reader)
{
    return std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<benchmarks::TMixedStreamAppearances>(), std::make_shared<protocol::TProtocolReader>(reader));
}

void BM_ReplayDumpSkippedToTheEnd(benchmark::State &state)
{
    const TRecording &recorded = recording();
    // 1: into the protocol message queue, as the session plays it; 0: into a counter, which
    // leaves the reading of the dump and the translation.
    const bool intoQueue = state.range(0) != 0;
    qint64 delivered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto buffer = std::make_shared<QBuffer>();
        buffer->setData(recorded.m_Dump);
        auto reader = std::make_shared<shared::TIODeviceReader>(buffer, QDataStream::LittleEndian);
        std::shared_ptr<protocol::TProtocolServerMessageProcessor> consumer;
        if (intoQueue) {
            auto queue = std::make_shared<protocol::TProtocolMessageQueue>(nullptr);
            QObject::connect(
                queue.get(), &protocol::TProtocolMessageQueue::receivedMessage, queue.get(),
                [&delivered](const std::shared_ptr<protobuf::protocol::GameserverMessage> &) { ++delivered; });
            consumer =
                std::make_shared<protocol::TProtocolServerMessageProcessor>(translatorOver(reader), queue, false);
        } else {
            consumer = std::make_shared<protocol::TProtocolServerMessageProcessor>(
                translatorOver(reader),
                [&delivered](std::shared_ptr<protobuf::protocol::GameserverMessage>) { ++delivered; }, false);
        }
        auto clock = std::make_shared<shared::TTimeLapseClockService>(std::make_shared<shared::TClockService>());
        sessiondump::TSessiondumpPlayer player(
            std::make_shared<sessiondump::TSessiondumpFactory>()->createProcessor(reader, consumer), clock);
        player.startPlayback();
        player.handleGameAction(std::make_shared<input::TGameActionSessiondumpSkipTo>(recorded.m_LastTimestamp));
        state.ResumeTiming();

        player.advancePlayback();
    }
    if (delivered != state.iterations() * recorded.m_Messages) {
        state.SkipWithError("the replay did not deliver every message");
    }
    state.SetBytesProcessed(state.iterations() * recorded.m_Dump.size());
    state.SetItemsProcessed(state.iterations() * recorded.m_Messages);
    state.counters["messages"] = recorded.m_Messages;
}

void BM_TranslateTheSameMessages(benchmark::State &state)
{
    const TRecording &recorded = recording();
    benchmarks::translateStream(state, recorded.m_Stream, recorded.m_Messages);
}

} // namespace

BENCHMARK(BM_ReplayDumpSkippedToTheEnd)->ArgName("queue")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TranslateTheSameMessages)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The queue and the player are QObjects.
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("velmo.sessiondump.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
