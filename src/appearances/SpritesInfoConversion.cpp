/*
 * Converts a frame group's sprite message into TAppearanceTypeSpritesInfo: bounding boxes, sprites
 * and animation table. Explicit boxes are copied first, and a default box is worked out only if
 * there are fewer of them than directions. Sprites go through the arena in a fixed order:
 * beginSprites with the count, addSprite for each id, then endSprites. The overloads without an
 * arena make a private one for the call.
 */
#include "SpritesInfoConversion.h"
#include <algorithm>
#include <QLoggingCategory>
#include <QSize>
#include "shared/SpriteGeometry.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "velmoprotobuf/appearances.pb.h"
#include "appearances/TCatalogueArena.h"

namespace velmo::appearances {
namespace {

Q_LOGGING_CATEGORY(lcSpritesInfo, "velmo.appearances.spritesinfo")

namespace proto = protobuf::appearances;

animation::TAnimationStaticData convertAnimation(const proto::SpriteAnimation &source)
{
    animation::TAnimationStaticData table;
    table.setStartPhase(source.default_start_phase());
    table.setSynchronised(source.synchronized());
    // A synchronised table is never given a random start, even if the message sets both.
    table.setRandomStart(!source.synchronized() && source.random_start_phase());
    // A loop type without a case leaves the loop kind the table was built with, and only the
    // counted kind takes over the loop count.
    switch (source.loop_type()) {
    case protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE:
        table.setLoopKind(animation::EAnimationLoopKind::Infinite);
        break;
    case protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG:
        table.setLoopKind(animation::EAnimationLoopKind::PingPong);
        break;
    case protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED:
        table.setLoopKind(animation::EAnimationLoopKind::Counted);
        table.setLoopCount(source.loop_count());
        break;
    }
    table.reservePhases(static_cast<size_t>(source.sprite_phase_size()));
    for (const proto::SpritePhase &phase : source.sprite_phase()) {
        const qint64 min = phase.duration_min();
        qint64 max = phase.duration_max();
        // A range the wrong way round has no uniform value in it; its shortest duration is kept.
        if (min > max) {
            qCWarning(lcSpritesInfo) << "phase duration" << min << "above its maximum" << max << "- raised";
            // A phase of 300 to 100 becomes 300 to 300.
            max = min;
        }
        table.addPhase(animation::TAnimationPhase(min, max));
    }
    return table;
}

/// Anchored at the sprite's bottom-right pixel, where an object stands on its field.
QRect defaultBoundingBox(const proto::SpriteInfo &info, const sprites::TSpritesheetsMetadataManager &metadata)
{
    if (!info.has_bounding_square()) {
        return QRect(0, 0, 32, 32);
    }
    const QSize sprite = info.sprite_id_size() == 0
                             ? QSize(64, 64)
                             : shared::spriteSizeForSpriteType(
                                   metadata.getSpritesheetMetadataForSpriteId(info.sprite_id(0)).m_SpriteType);
    // Kept in 64 bits so that a value beyond the range of int is cut to the sprite's size instead
    // of turning negative. For a 64 x 64 sprite a square of 40 gives a box at 24, 24 of size 40 x
    // 40, and a square of 100 covers the whole sprite.
    const qint64 side = info.bounding_square();
    const int width = static_cast<int>(std::min<qint64>(sprite.width(), side));
    const int height = static_cast<int>(std::min<qint64>(sprite.height(), side));
    return QRect(sprite.width() - width, sprite.height() - height, width, height);
}

TFrameGroupSprites convertSprites(const proto::SpriteInfo &info, const sprites::TSpritesheetsMetadataManager &metadata,
    TCatalogueArena &arena)
{
    // Leaves the arena untouched when there is nothing to add.
    if (info.sprite_id_size() == 0) {
        return TFrameGroupSprites();
    }
    arena.beginSprites(static_cast<size_t>(info.sprite_id_size()));
    for (const quint32 spriteId : info.sprite_id()) {
        const sprites::TSpritesheetMetadata &sheet = arena.spritesheetOf(metadata, spriteId);
        arena.addSprite(spriteId, sheet.m_File, sprites::spriteRectInSpritesheet(sheet, spriteId));
    }
    return arena.endSprites();
}

} // namespace

std::vector<sprites::TSpriteFromSpritesheetInfoPointer> convertSpritesFromProtobuf(const proto::SpriteInfo &info,
    const sprites::TSpritesheetsMetadataManager &metadata)
{
    TCatalogueArena arena(0, 0);
    return convertSprites(info, metadata, arena).pointers();
}

TAppearanceTypeSpritesInfo convertSpritesInfoFromProtobuf(const proto::SpriteInfo &info,
    const sprites::TSpritesheetsMetadataManager &metadata)
{
    TCatalogueArena arena(0, 0);
    return convertSpritesInfoFromProtobuf(info, metadata, arena);
}

TAppearanceTypeSpritesInfo convertSpritesInfoFromProtobuf(const proto::SpriteInfo &info,
    const sprites::TSpritesheetsMetadataManager &metadata, TCatalogueArena &arena)
{
    std::vector<QRect> boxes;
    for (const proto::Box &box : info.bounding_box_per_direction()) {
        boxes.emplace_back(static_cast<int>(box.x()), static_cast<int>(box.y()), static_cast<int>(box.width()),
            static_cast<int>(box.height()));
    }
    // A usable group has at least as many sprites as directions; the padding stops there, so a
    // corrupt pattern width cannot ask for billions of boxes.
    const auto directions =
        static_cast<quint32>(std::min<size_t>(info.pattern_width(), static_cast<size_t>(info.sprite_id_size())));
    // With pattern width 4, 12 sprites and one box, directions is 4 and a default is needed. When
    // the boxes suffice, the sheet lookup is saved and an empty QRect goes along.
    const QRect defaultBox = boxes.size() < directions ? defaultBoundingBox(info, metadata) : QRect();
    animation::TAnimationStaticData animation;
    // Without an animation the table stays as constructed; has_animation is also passed on below,
    // so the two cases can be told apart.
    if (info.has_animation()) {
        animation = convertAnimation(info.animation());
    }
    return TAppearanceTypeSpritesInfo(info.pattern_width(), info.pattern_height(), info.pattern_depth(),
        info.layers(), std::move(boxes), directions, defaultBox, convertSprites(info, metadata, arena),
        info.has_animation(), info.is_opaque(), std::move(animation));
}

} // namespace velmo::appearances
