#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <QBuffer>
#include <QByteArray>
#include "support/TWire.h"
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::shared { class TIODeviceReader; }
namespace velmo::protocol { class TProtobufServerMessageTranslator; }

namespace velmo::protocol::test {

/// Special appearance sets chosen by a test.
class TFakeSpecialAppearances : public ISpecialAppearancesForProtocolParsing
{
public:
    TFakeSpecialAppearances(std::set<quint16> cumulative, std::set<quint16> liquid, std::set<quint16> animated);
    bool isCumulative(quint16 typeId) const override { return m_Cumulative.count(typeId) != 0; }
    bool isLiquid(quint16 typeId) const override { return m_Liquid.count(typeId) != 0; }
    bool isAnimated(quint16 typeId) const override { return m_Animated.count(typeId) != 0; }

private:
    std::set<quint16> m_Cumulative;
    std::set<quint16> m_Liquid;
    std::set<quint16> m_Animated;
};

/// The sets most tests use: 3031 cumulative, 2874 liquid, 1000 and 3031 animated, 4000
/// cumulative and liquid.
std::shared_ptr<TFakeSpecialAppearances> standardSpecialAppearances();

using testsupport::TWire;

/// A random-access device over bytes that is not a QBuffer, so that the translator reads it
/// through the byte reader instead of in place.
class TPlainMemoryDevice : public QIODevice
{
public:
    QByteArray m_Bytes;
    qint64 size() const override { return m_Bytes.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }
};

enum class EStreamDevice
{
    Buffer,
    PlainDevice,
};

/// A translator over an in-memory stream, as the connection sets it up.
class TTranslatorHarness
{
public:
    explicit TTranslatorHarness(std::shared_ptr<ISpecialAppearancesForProtocolParsing> specialAppearances =
                                    standardSpecialAppearances(),
                                EStreamDevice device = EStreamDevice::Buffer);
    explicit TTranslatorHarness(EStreamDevice device) : TTranslatorHarness(standardSpecialAppearances(), device) {}
    ~TTranslatorHarness();

    /// Replaces the stream's content and rewinds it.
    void setBytes(const QByteArray &bytes);
    /// Adds bytes behind the stream's end, as the connection does when a frame arrives.
    void appendBytes(const QByteArray &bytes);
    /// Translates the next message of the stream into a new envelope.
    std::shared_ptr<protobuf::protocol::GameserverMessage> translate();
    /// Translates bytes from the start; the text of an exception, or "" when none was thrown.
    std::string translationError(const QByteArray &bytes);
    qint64 position() const;

    TProtobufServerMessageTranslator &translator() { return *m_pTranslator; }
    std::shared_ptr<TProtobufServerMessageTranslator> sharedTranslator() { return m_pTranslator; }

private:
    std::shared_ptr<QBuffer> m_pBuffer;
    std::shared_ptr<TPlainMemoryDevice> m_pPlainDevice;
    std::shared_ptr<shared::TIODeviceReader> m_pReader;
    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
};

} // namespace velmo::protocol::test
