#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include "ProtocolTestSupport.h"
#include "protocol/TProtocolServerMessageProcessor.h"

namespace velmo::protocol::test {
namespace {

// The fuzz target's inputs replayed as it replays them: the first byte chooses the device and
// strictness, the rest is a stream of messages that must end in a clean stop or an exception.
TEST(TFuzzCorpusTest, everyCorpusStreamShouldEndWithoutACrash)
{
    const QDir corpus(VELMO_FUZZ_CORPUS_DIR);
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        if (input.isEmpty()) {
            continue;
        }
        const auto options = static_cast<quint8>(input.at(0));
        TTranslatorHarness harness((options & 1) != 0 ? EStreamDevice::PlainDevice : EStreamDevice::Buffer);
        const QByteArray stream = input.mid(1);
        harness.setBytes(stream);
        TProtocolServerMessageProcessor processor(
            harness.sharedTranslator(), [](std::shared_ptr<protobuf::protocol::GameserverMessage>) {},
            (options & 2) != 0);
        try {
            while (harness.position() < stream.size()) {
                processor.processGameserverMessage(0);
            }
        } catch (const std::exception &) {
        }
        EXPECT_LE(harness.position(), stream.size());
    }
}

} // namespace
} // namespace velmo::protocol::test
