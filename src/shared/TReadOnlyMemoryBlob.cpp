/*
 * Holds a byte array that either shares the caller's bytes or points straight into a mapped file.
 * The path constructor opens, maps and closes the file, checking for an error after each step;
 * afterwards the readers just hand out m_Bytes.
 */
#include "TReadOnlyMemoryBlob.h"
#include <stdexcept>

namespace velmo::shared {
namespace {

void checkDevice(const QFileDevice &device)
{
    if (device.error() != QFileDevice::NoError) {
        throw std::runtime_error(
            ("I/O error on file " + device.fileName() + ": " + device.errorString()).toStdString());
    }
}

} // namespace

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString &path) : m_File(path)
{
    m_File.open(QIODevice::ReadOnly);
    checkDevice(m_File);
    const qint64 size = m_File.size();
    // An empty file cannot be mapped; it is simply an empty blob.
    if (size > 0) {
        const uchar *mapping = m_File.map(0, size);
        checkDevice(m_File);
        if (size > std::numeric_limits<int>::max()) {
            throw std::runtime_error(("I/O error on file " + path + ": file too large").toStdString());
        }
        // fromRawData copies nothing, so arrays returned by getData() refer to the mapping as well
        // and must not be used after the blob is gone.
        m_Bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapping), static_cast<int>(size));
    }
    // The mapping outlives close(); QFile removes it when m_File is destroyed.
    m_File.close();
    checkDevice(m_File);
}

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QByteArray &bytes) : m_Bytes(bytes) {}

TReadOnlyMemoryBlob::~TReadOnlyMemoryBlob() = default;

QByteArray TReadOnlyMemoryBlob::getData() const
{
    return m_Bytes;
}

QByteArray TReadOnlyMemoryBlob::getDataWithin(const TCompressedBlobCodec::TLimits &limits,
                                              const TCancellation * /*pCancellation*/) const
{
    if (static_cast<quint64>(m_Bytes.size()) > limits.m_MaxUnpackedLength) {
        return {};
    }
    return getData();
}

} // namespace velmo::shared
