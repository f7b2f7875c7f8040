#pragma once
#include <QRect>
#include <QString>
#include <QtGlobal>
namespace velmo::sprites {

/// One sprite sheet as the asset catalog lists it. The file name is also the sheet's identity.
struct TSpritesheetMetadata
{
    QString m_File;
    quint32 m_FirstSpriteId = 0;
    quint32 m_LastSpriteId = 0;
    qint32 m_SpriteType = 0;
};

/// Where the sprite sits in this sheet; empty for an unknown sprite type or an id before the sheet.
QRect spriteRectInSpritesheet(const TSpritesheetMetadata &sheet, quint32 spriteId);

} // namespace velmo::sprites
