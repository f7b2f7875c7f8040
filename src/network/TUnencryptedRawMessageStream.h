#pragma once
#include <QBuffer>
#include <QByteArray>
namespace velmo::network {

/// In-memory message bytes, written at the end and read from the current position. Open for
/// reading and writing from construction on.
class TUnencryptedRawMessageStream : public QBuffer
{
    Q_OBJECT
public:
    explicit TUnencryptedRawMessageStream(QObject *parent = nullptr);

    /// Appends at the end; the read position stays where it was. Emits nothing: whoever
    /// appends announces the bytes (the packet reader emits readyRead itself).
    virtual void appendMessage(const QByteArray &bytes);
    /// Drops everything before the read position, which becomes 0.
    virtual void discardReadBytes();
    /// Everything from the read position to the end.
    virtual QByteArray readAllBytes();
};

} // namespace velmo::network
