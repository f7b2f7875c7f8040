#include <QImage>
#include "Painters.h"

namespace velmo::tools::graphicspack {

QImage drawPicture(const TPicture &picture)
{
    QImage image(picture.m_FrameWidth * picture.m_Frames, picture.m_FrameHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Pictures of their own first, then strips by name, then the kinds that go by the name's
    // parts; a name no painter knows gives no picture, so the manifest cannot outgrow them.
    const bool drawn = paintScene(image, picture) || paintStrip(image, picture) || paintFrame(image, picture.m_Name) ||
                       paintButton(image, picture.m_Name) || paintIcon(image, picture.m_Name);
    return drawn ? image : QImage();
}

} // namespace velmo::tools::graphicspack
