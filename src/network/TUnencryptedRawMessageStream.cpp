#include "TUnencryptedRawMessageStream.h"

namespace velmo::network {

TUnencryptedRawMessageStream::TUnencryptedRawMessageStream(QObject *parent) : QBuffer(parent)
{
    open(QIODevice::ReadWrite);
}

void TUnencryptedRawMessageStream::appendMessage(const QByteArray &bytes)
{
    const qint64 readPosition = pos();
    seek(size());
    write(bytes);
    seek(readPosition);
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
