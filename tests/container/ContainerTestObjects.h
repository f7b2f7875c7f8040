/*
 * Gives the container tests real appearance instances, made by one shared factory from the
 * generated catalogue.
 */
#pragma once
#include <memory>
#include "support/TGeneratedAppearances.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
namespace velmo::container::testobjects {

using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// The generated catalogue's factory, loaded once for the whole test program.
inline const std::shared_ptr<appearances::TAppearanceInstanceFactory> &factory()
{
    // A static local of an inline function is one object for all translation units, set up on the
    // first call.
    static const auto pFactory = testsupport::generatedAppearanceInstanceFactory();
    return pFactory;
}

inline std::shared_ptr<appearances::TAppearanceInstance> plainObject(quint32 TypeId = Catalogue::GroundObject)
{
    // The cast keeps only 16 bits, so a TypeId above 65535 would wrap to another type.
    return factory()->createObjectInstance(static_cast<quint16>(TypeId), worldmap::TWorldMapCoordinate(0, 0, 0), 0);
}

inline std::shared_ptr<appearances::TAppearanceInstance> stack(quint8 Amount)
{
    return factory()->createCumulativeObjectInstance(Catalogue::StackableObject, Amount, 0);
}

} // namespace velmo::container::testobjects
