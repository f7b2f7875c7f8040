// Translating a recorded stream of server messages: full maps with grounds, objects and
// creatures, map rows, creature moves and updates, and texts. Reports bytes and messages per
// second; the stream is the same pattern repeated, so its length must not change the rate.
#include <memory>
#include <benchmark/benchmark.h>
#include <QBuffer>
#include "MixedServerStream.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "shared/TIODeviceReader.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace {

using namespace velmo;

void BM_TranslateMixedStream(benchmark::State &state)
{
    benchmarks::TStreamWriter stream;
    for (int pattern = 0; pattern < state.range(0); ++pattern) {
        benchmarks::writeMixedPattern(stream, 0x10000000u + static_cast<quint32>(pattern) * 1000);
    }
    auto buffer = std::make_shared<QBuffer>(&stream.bytes());
    auto reader = std::make_shared<shared::TIODeviceReader>(buffer, QDataStream::LittleEndian);
    reader->open(QIODevice::ReadOnly);
    auto translator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<benchmarks::TMixedStreamAppearances>(), std::make_shared<protocol::TProtocolReader>(reader));
    qint64 received = 0;
    protocol::TProtocolServerMessageProcessor processor(
        translator, [&received](std::shared_ptr<protobuf::protocol::GameserverMessage>) { ++received; }, true);

    const qint64 size = stream.bytes().size();
    for (auto _ : state) {
        buffer->seek(0);
        while (reader->getPosition() < size) {
            processor.processGameserverMessage(0);
        }
    }
    benchmark::DoNotOptimize(received);
    state.SetBytesProcessed(state.iterations() * size);
    state.SetItemsProcessed(state.iterations() * stream.messages());
    state.counters["messages"] = stream.messages();
}

} // namespace

BENCHMARK(BM_TranslateMixedStream)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
