#pragma once
#include <memory>
#include <QRect>
#include <QString>
#include <QtGlobal>
namespace velmo::sprites {

/// One sprite of the catalogue, already resolved to its sheet and the rectangle it fills there,
/// so drawing needs no lookup. Shared between frame groups, instances and caches; never changed.
class TSpriteFromSpritesheetInfo
{
public:
    /// The empty sprite: id 0, no sheet, a null rectangle.
    TSpriteFromSpritesheetInfo() = default;
    TSpriteFromSpritesheetInfo(quint32 spriteId, QString spritesheet, const QRect &rect);

    /// The one shared empty sprite.
    static const std::shared_ptr<const TSpriteFromSpritesheetInfo> &empty();

    quint32 getSpriteId() const { return m_SpriteId; }
    /// The sheet's file name, which is also its identity.
    const QString &getSpritesheet() const { return m_Spritesheet; }
    const QRect &getRect() const { return m_Rect; }
    qint32 getWidth() const { return m_Width; }
    qint32 getHeight() const { return m_Height; }

private:
    quint32 m_SpriteId = 0;
    QString m_Spritesheet;
    QRect m_Rect;
    qint32 m_Width = 0;
    qint32 m_Height = 0;
};

using TSpriteFromSpritesheetInfoPointer = std::shared_ptr<const TSpriteFromSpritesheetInfo>;

} // namespace velmo::sprites
