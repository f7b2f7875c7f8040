/*
 * Registers the sheet id and pointer types by name, as Qt needs to carry them through queued
 * signal connections.
 */
#include "SpritesheetTypes.h"

namespace velmo::sprites {

void registerSpritesheetMetaTypes()
{
    qRegisterMetaType<TSpritesheetID>("TSpritesheetID");
    qRegisterMetaType<TSpritesheetPointer>("TSpritesheetPointer");
    qRegisterMetaType<TCompressedSpritesheetPointer>("TCompressedSpritesheetPointer");
}

} // namespace velmo::sprites
