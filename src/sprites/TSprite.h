#pragma once
#include <memory>
#include <QImage>
#include <QSize>
namespace velmo::sprites {

/// Something the renderer can turn into a picture: a rectangle of a sheet or an image composed
/// at run time. Immutable once made, so any thread may read it.
class TSprite
{
public:
    virtual ~TSprite();
    virtual QImage getImage() const = 0;
    const QSize &getSize() const { return m_Size; }

protected:
    explicit TSprite(const QSize &Size) : m_Size(Size) {}

private:
    QSize m_Size;
};

using TSpritePointer = std::shared_ptr<TSprite>;

} // namespace velmo::sprites
