#include "TRawMessageProcessor.h"
#include <stdexcept>
#include "shared/IClockService.h"
#include "network/IGameserverMessageProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"

namespace velmo::network {

TRawMessageProcessor::TRawMessageProcessor(std::shared_ptr<TUnencryptedRawMessageStream> incomingStream,
                                           std::shared_ptr<IGameserverMessageProcessor> serverMessageProcessor,
                                           std::shared_ptr<shared::IClockService> clock)
    : m_pIncomingStream(std::move(incomingStream)), m_pServerMessageProcessor(std::move(serverMessageProcessor)),
      m_pClock(std::move(clock))
{
    // Direct, so that the messages of a frame are queued inside the pump call that read it.
    connect(m_pIncomingStream.get(), &QIODevice::readyRead, this, &TRawMessageProcessor::onReadyRead,
            Qt::DirectConnection);
}

TRawMessageProcessor::~TRawMessageProcessor() = default;

void TRawMessageProcessor::onReadyRead()
{
    // Position against size, not the byte reader's isAtEnd: that one already answers true with
    // one byte left, which would hold back a one-byte message at the end of a frame.
    while (m_pIncomingStream->pos() < m_pIncomingStream->size()) {
        const qint64 start = m_pIncomingStream->pos();
        m_pServerMessageProcessor->processGameserverMessage(static_cast<quint64>(m_pClock->getMilliseconds().count()));
        if (m_pIncomingStream->pos() == start) {
            throw std::logic_error("the server message processor read nothing from the message stream");
        }
    }
    m_pIncomingStream->discardReadBytes();
}

} // namespace velmo::network
