#pragma once
#include <memory>
#include <QObject>
namespace velmo::shared {
class IClockService;
}
namespace velmo::network {
class IGameserverMessageProcessor;
class TUnencryptedRawMessageStream;

/// Translates every message that arrives in the incoming message stream as soon as the
/// packet reader announces it, each stamped with the clock's time taken just before it.
class TRawMessageProcessor : public QObject
{
    Q_OBJECT
public:
    TRawMessageProcessor(std::shared_ptr<TUnencryptedRawMessageStream> incomingStream,
                         std::shared_ptr<IGameserverMessageProcessor> serverMessageProcessor,
                         std::shared_ptr<shared::IClockService> clock);
    ~TRawMessageProcessor() override;

private Q_SLOTS:
    /// Raises whatever the translation raises; the unread rest of the stream then stays.
    void onReadyRead();

private:
    std::shared_ptr<TUnencryptedRawMessageStream> m_pIncomingStream;
    std::shared_ptr<IGameserverMessageProcessor> m_pServerMessageProcessor;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::network
