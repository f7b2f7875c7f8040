/*
 * Serves single frames of a horizontal image strip by number. The constructors fix strip and frame
 * size for good, and requests only read them, which is what allows concurrent calls. An id that
 * names no whole frame still yields an image of frame size, filled with the error colour.
 */
#include "TImagestripImageProvider.h"
#include <stdexcept>
#include "velmoshared/ClientColors.h"

namespace velmo::shared {
namespace {

// Runs within the initializer list, so a bad width throws before the const frame size is built.
int checkedFrameWidth(int frameWidth)
{
    if (frameWidth <= 0) {
        throw std::invalid_argument("Parameter Width must be positive");
    }
    return frameWidth;
}

} // namespace

TImagestripImageProvider::TImagestripImageProvider(const QImage &strip)
    : QQuickImageProvider(QQmlImageProviderBase::Image), m_Strip(strip), m_FrameSize(strip.height(), strip.height())
{
}

TImagestripImageProvider::TImagestripImageProvider(const QImage &strip, int frameWidth)
    : QQuickImageProvider(QQmlImageProviderBase::Image), m_Strip(strip),
      m_FrameSize(checkedFrameWidth(frameWidth), strip.height())
{
}

TImagestripImageProvider::~TImagestripImageProvider() = default;

int TImagestripImageProvider::frameCount() const
{
    // A null strip has height 0 and hence square frames of width 0, which must not become a
    // divisor.
    return m_FrameSize.width() > 0 ? m_Strip.width() / m_FrameSize.width() : 0;
}

QImage TImagestripImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    // 64 bits, so that a huge id is simply beyond the strip instead of wrapping round onto a
    // frame that exists.
    bool parsed = false;
    const qulonglong index = id.toULongLong(&parsed, 10);
    const qulonglong width = static_cast<qulonglong>(m_FrameSize.width());
    QImage result;
    // The division drops a partial last frame: a strip 100 wide with frames of 32 accepts ids 0 to
    // 2.
    if (!parsed || width == 0 || index >= static_cast<qulonglong>(m_Strip.width()) / width) {
        result = QImage(m_FrameSize, QImage::Format_ARGB32_Premultiplied);
        result.fill(colors::ImageStripError);
    } else {
        result = m_Strip.copy(QRect(QPoint(static_cast<int>(index * width), 0), m_FrameSize));
    }
    if (size) {
        *size = result.size();
    }
    return result;
}

} // namespace velmo::shared
