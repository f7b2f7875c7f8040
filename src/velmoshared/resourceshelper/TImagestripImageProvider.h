#pragma once
#include <QImage>
#include <QQuickImageProvider>
namespace velmo::shared {

/// Cuts a horizontal strip of equally wide frames into numbered images: QML asks for frame i
/// as "image://<provider id>/<i>". The strip never changes, so the loader thread may ask
/// concurrently.
class TImagestripImageProvider : public QQuickImageProvider
{
public:
    /// Square frames: as wide as the strip is high.
    explicit TImagestripImageProvider(const QImage &strip);
    /// Throws std::invalid_argument when FrameWidth is not positive.
    TImagestripImageProvider(const QImage &strip, int frameWidth);
    ~TImagestripImageProvider() override;

    /// The frame with the decimal index Id at its natural size; a red frame for an index that
    /// does not parse or lies beyond the strip. RequestedSize is ignored.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    QSize frameSize() const { return m_FrameSize; }
    /// Whole frames in the strip; 0 for a strip without frames.
    int frameCount() const;

private:
    const QImage m_Strip;
    const QSize m_FrameSize;
};

} // namespace velmo::shared
