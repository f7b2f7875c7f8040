#pragma once
#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QString>

/// A payload with its classic ".lzma" stream and its compressed blob. The stream is also
/// written to the temporary folder for a comparison with `xz -d` on the same bytes.
struct TLzmaPayload
{
    TLzmaPayload(QByteArray payload, const QString &lzmaFileName);

    QByteArray m_Payload;
    QByteArray m_Lzma;
    QByteArray m_Blob;
    QString m_LzmaFilePath;
};

/// The benchmark loop of liblzma alone decoding the payload's ".lzma" stream, as `xz -d` does.
void runLiblzmaDecode(benchmark::State &state, const TLzmaPayload &payload);
