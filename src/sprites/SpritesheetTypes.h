#pragma once
#include <memory>
#include <QImage>
#include <QMetaType>
#include <QString>
#include "shared/TReadOnlyMemoryBlob.h"
namespace velmo::sprites {

/// A sheet's file name as the catalog writes it.
using TSpritesheetID = QString;
/// A decoded sheet.
using TSpritesheetPointer = std::shared_ptr<QImage>;
/// A sheet's file contents, unpacked on access when the file is a compressed blob.
using TCompressedSpritesheetPointer = std::shared_ptr<shared::TReadOnlyMemoryBlob>;

/// Registers the three names with Qt's meta-type system; may be called any number of times.
void registerSpritesheetMetaTypes();

} // namespace velmo::sprites

Q_DECLARE_METATYPE(velmo::sprites::TSpritesheetPointer)
Q_DECLARE_METATYPE(velmo::sprites::TCompressedSpritesheetPointer)
