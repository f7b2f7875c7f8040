#pragma once
#include <vector>
#include <QColor>
#include <QImage>
#include "sprites/TSprite.h"
// The image operations the sprite resolver composes sprites from. Each takes its images by
// value and returns a new image or sprite; they work pixel by pixel, so their results are meant
// to be turned into textures once and kept.
namespace velmo::sprites {

/// Every pure yellow, red, green or blue template pixel becomes the head, torso, legs or detail
/// colour, fully opaque; every other pixel opaque white.
QImage colorizeOutfitTemplate(QImage Template, const QColor &Head, const QColor &Torso, const QColor &Legs,
                              const QColor &Detail);
/// The base with each colour channel multiplied by the colour image's; the base keeps its alpha.
QImage multiplyImages(QImage Base, QImage Colors);
QImage composeOutfitImage(QImage Base, QImage Template, const QColor &Head, const QColor &Torso, const QColor &Legs,
                          const QColor &Detail);
TSpritePointer createMaskedSprite(const QColor &Head, const QColor &Torso, const QColor &Legs, const QColor &Detail,
                                  const TSprite &Base, const TSprite &Template);
/// The upper sprite painted over the lower one, scaled to the lower one's size.
TSpritePointer layerSprites(const TSprite &Lower, const TSprite &Upper);
/// Opaque pixels blended about half way towards (255, 225, 55); all others transparent.
QImage createHighlightImage(QImage Image);
/// 2-pixel square frames, the first colour outermost, each further one just inside.
TSpritePointer createCreatureMarkSprite(const std::vector<QColor> &Colors);
/// One 32 x 32 frame of the base-plate strip of the graphics pack, counted modulo the strip;
/// null when the pack has no such strip.
TSpritePointer highlightBaseplateSprite(int Frame);

} // namespace velmo::sprites
