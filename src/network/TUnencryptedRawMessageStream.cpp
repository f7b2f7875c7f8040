#include "TUnencryptedRawMessageStream.h"

namespace velmo::network {

TUnencryptedRawMessageStream::TUnencryptedRawMessageStream(QObject *parent) : QBuffer(parent)
{
    open(QIODevice::ReadWrite);
}

void TUnencryptedRawMessageStream::appendMessage(const QByteArray &bytes)
{
    // Straight into the byte array: a write() would make QBuffer announce the bytes once more
    // with a readyRead of its own from the event loop, where a message that fails to translate
    // would throw into the loop instead of into the pump. The buffer is unbuffered, so the
    // read position is unaffected.
    buffer().append(bytes);
}

void TUnencryptedRawMessageStream::discardReadBytes()
{
    const qint64 readPosition = pos();
    buffer().remove(0, static_cast<int>(readPosition));
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readAllBytes()
{
    return readAll();
}

} // namespace velmo::network
