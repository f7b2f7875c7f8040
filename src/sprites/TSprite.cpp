#include "TSprite.h"

namespace velmo::sprites {

TSprite::~TSprite() = default;

} // namespace velmo::sprites
