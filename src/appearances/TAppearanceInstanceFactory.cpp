/*
 * Builds the live instances of catalogue appearances, along with creature placeholders and
 * movement tweens. A creator given an id resolves it through getAppearanceType, the instance class
 * follows from the type or the message, and track reports the creation and arranges the matching
 * report of the end. The functions taking protobuf messages or shared::TMilliseconds unpack their
 * arguments and forward to those taking plain numbers. Objects and outfits of an unknown id rest
 * on empty fallback types, while an unknown effect or missile gives a null pointer.
 */
#include "TAppearanceInstanceFactory.h"
#include <stdexcept>
#include <QDebug>
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TFieldEffectInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TMissileEffectInstance.h"
#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "appearances/TOutfitColorsAndAddons.h"
#include "appearances/TPatternObjectAppearanceInstance.h"
#include "appearances/TTutorialFieldEffectInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementTween.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::appearances {
namespace {
// Indexed by the marker kind, so kind 0 takes effect 56 and kind 1 effect 57; the range check in
// createTutorialFieldEffectInstance must follow the length of this array.
constexpr quint16 s_TutorialMarkerEffects[] = {56, 57};

// Makes the type that stands in for an unknown id. A builder is filled first and finalize writes
// the result into a second object, which is the one returned.
TAppearanceType emptyFallbackType(EAppearanceCategory category)
{
    TAppearanceType builder;
    // An outfit fallback gets its standing and walking groups from finalize, so an outfit of an
    // unknown id can be made and draws nothing, like an unknown object.
    builder.setCategory(category);
    builder.setSpritesInfo(EFrameGroup::ObjectInitial, TAppearanceTypeSpritesInfo());
    TAppearanceType type;
    builder.finalize(type);
    return type;
}
} // namespace

// The fallback map gets its two entries here and no other method adds to it, so an entry's address
// can serve as the type pointer of an instance. It sits behind a shared pointer so that instances
// can keep the whole map alive after the factory is gone.
TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                                                       std::shared_ptr<TAppearanceInstanceTracker> pTracker)
    : m_pAppearancesManager(std::move(pAppearancesManager)),
      m_pFallbackTypes(std::make_shared<std::map<EAppearanceCategory, TAppearanceType>>()),
      m_pTracker(std::move(pTracker))
{
    (*m_pFallbackTypes)[EAppearanceCategory::Object] = emptyFallbackType(EAppearanceCategory::Object);
    (*m_pFallbackTypes)[EAppearanceCategory::Outfit] = emptyFallbackType(EAppearanceCategory::Outfit);
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

// Takes ownership of a freshly made instance and ties it to the tracker: one creation report now,
// one destruction report when the last shared pointer lets go. Callers must pass a raw pointer
// that nothing else owns and whose type is not null, since the type is dereferenced straight away.
template<typename TInstance>
std::shared_ptr<TInstance> TAppearanceInstanceFactory::track(TInstance *pInstance)
{
    const TAppearanceType *pType = pInstance->getAppearanceType();
    m_pTracker->appearanceInstanceCreated(*pType);
    // The deleter shares the tracker and the type: an instance that outlives the factory and the
    // catalogue (the QML engine's heap lets go of its objects after the client at exit) reports a
    // type that still exists to a tracker that still exists, and is deleted before its type.
    const auto deleter = [pTracker = m_pTracker, pKeptType = keptType(pType)](TInstance *p) {
        // The report uses the captured type, not p, and is sent before the instance is deleted. As
        // pKeptType is part of the deleter, it is released only after this body has run, so the
        // type outlasts the destructor of p.
        pTracker->appearanceInstanceDestroyed(*pKeptType);
        delete p;
    };
    // Should the control block fail, shared_ptr runs the deleter itself before it throws.
    return std::shared_ptr<TInstance>(pInstance, deleter);
}

// Returns a pointer to the type that shares ownership of whatever holds it, through shared_ptr's
// aliasing constructor: the count belongs to the fallback map or the manager, the address is the
// type's. The type is not copied.
std::shared_ptr<const TAppearanceType> TAppearanceInstanceFactory::keptType(const TAppearanceType *pType) const
{
    for (const auto &fallback : *m_pFallbackTypes) {
        // Compared by address, since a fallback type is recognised by where it lives and not by
        // its id.
        if (&fallback.second == pType)
            return std::shared_ptr<const TAppearanceType>(m_pFallbackTypes, pType);
    }
    return std::shared_ptr<const TAppearanceType>(m_pAppearancesManager, pType);
}

// For Object and Outfit the result is never null, because the constructor gives both a fallback;
// for Effect and Missile it can be null and the callers have to test it. Only
// std::invalid_argument counts as an unknown id; other exceptions pass through.
const TAppearanceType *TAppearanceInstanceFactory::getAppearanceType(EAppearanceCategory category, quint16 id) const
{
    try {
        return &m_pAppearancesManager->getAppearanceType(category, id);
    } catch (const std::invalid_argument &) {
        const auto fallback = m_pFallbackTypes->find(category);
        if (fallback != m_pFallbackTypes->end())
            return &fallback->second;
        // The server may name an effect the catalogue lacks; that one effect is not shown.
        qWarning() << "Unknown appearance of category" << static_cast<int>(category) << "with id" << id;
        return nullptr;
    }
}

std::shared_ptr<TObjectAppearanceInstance>
TAppearanceInstanceFactory::createObjectInstance(quint16 objectId, const worldmap::TWorldMapCoordinate &coordinate,
                                                 qint64 startTime)
{
    const TAppearanceType *pType = getAppearanceType(EAppearanceCategory::Object, objectId);
    // A hanging object is made without the coordinate; other objects pass it on to their instance.
    if (pType->isHang())
        return track(new THangableObjectAppearanceInstance(pType, startTime));
    return track(new TPatternObjectAppearanceInstance(pType, coordinate, startTime));
}

std::shared_ptr<TCumulativeObjectAppearanceInstance>
TAppearanceInstanceFactory::createCumulativeObjectInstance(quint16 objectId, quint8 amount, qint64 startTime)
{
    return track(new TCumulativeObjectAppearanceInstance(getAppearanceType(EAppearanceCategory::Object, objectId),
                                                         amount, startTime));
}

std::shared_ptr<TLiquidObjectAppearanceInstance>
TAppearanceInstanceFactory::createLiquidObjectInstance(quint16 objectId, quint8 liquidType, qint64 startTime)
{
    return track(new TLiquidObjectAppearanceInstance(getAppearanceType(EAppearanceCategory::Object, objectId),
                                                     liquidType, startTime));
}

std::shared_ptr<TFieldEffectInstance>
TAppearanceInstanceFactory::createFieldEffectInstance(quint16 effectId, const worldmap::TWorldMapCoordinate &coordinate,
                                                      quint8 elevation, qint64 startTime)
{
    const TAppearanceType *pType = getAppearanceType(EAppearanceCategory::Effect, effectId);
    // Must come before track, which reads the type through the pointer.
    if (!pType)
        return nullptr;
    return track(new TFieldEffectInstance(pType, coordinate, elevation, startTime));
}

std::shared_ptr<TMissileEffectInstance>
TAppearanceInstanceFactory::createMissileInstance(quint16 missileId, const worldmap::TWorldMapCoordinate &from,
                                                  quint8 fromElevation, const worldmap::TWorldMapCoordinate &to,
                                                  quint8 toElevation, qint64 startTime)
{
    const TAppearanceType *pType = getAppearanceType(EAppearanceCategory::Missile, missileId);
    if (!pType)
        return nullptr;
    return track(new TMissileEffectInstance(pType, from, fromElevation, to, toElevation, startTime,
                                            m_MissileFlyDelayMs));
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createOutfitInstance(quint16 outfitId, quint8 direction,
                                                 const TOutfitColorsAndAddons &colors, qint64 startTime)
{
    const TAppearanceType &type = *getAppearanceType(EAppearanceCategory::Outfit, outfitId);
    // With fewer than two layers the colours and addons are dropped and the outfit is made plain;
    // from two layers on, they go into a customizable one.
    if (type.spritesInfo(EFrameGroup::ObjectInitial).layers() < 2)
        return createPlainOutfitInstance(type, direction, startTime);
    return createCustomizableOutfitInstance(type, direction, colors, startTime);
}

// The instance keeps the address of the type, so the reference has to come from the manager or the
// fallback map. keptType would pair any other type with the manager, which does not keep it alive.
std::shared_ptr<TCustomizableOutfitAppearanceInstance>
TAppearanceInstanceFactory::createCustomizableOutfitInstance(const TAppearanceType &type, quint8 direction,
                                                             const TOutfitColorsAndAddons &colors, qint64 startTime)
{
    return track(new TCustomizableOutfitAppearanceInstance(&type, direction, colors, startTime));
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createPlainOutfitInstanceForId(quint16 outfitId, quint8 direction, qint64 startTime)
{
    return createPlainOutfitInstance(*getAppearanceType(EAppearanceCategory::Outfit, outfitId), direction, startTime);
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createPlainOutfitInstance(const TAppearanceType &type, quint8 direction, qint64 startTime)
{
    return track(new TOutfitAppearanceInstance(&type, direction, startTime));
}

std::shared_ptr<TObjectOutfitAppearanceInstance> TAppearanceInstanceFactory::createObjectOutfitInstance(quint16 objectId,
                                                                                                      qint64 startTime)
{
    return track(new TObjectOutfitAppearanceInstance(getAppearanceType(EAppearanceCategory::Object, objectId),
                                                     startTime));
}

std::shared_ptr<TObjectAppearanceInstance>
TAppearanceInstanceFactory::createObjectInstanceFromProtobuf(const protobuf::protocol::AppearanceInstance &instance,
                                                             const worldmap::TWorldMapCoordinate &coordinate,
                                                             qint64 startTime)
{
    const quint16 id = static_cast<quint16>(instance.type_id());
    // Liquid is tested first, so a message carrying both extensions becomes a liquid object and
    // its count is ignored. Neither of these two kinds uses the coordinate; only the plain object
    // is given it.
    if (instance.HasExtension(protobuf::protocol::LiquidObject::liquid_object))
        return createLiquidObjectInstance(
            id, static_cast<quint8>(instance.GetExtension(protobuf::protocol::LiquidObject::liquid_object).liquid_type()),
            startTime);
    if (instance.HasExtension(protobuf::protocol::CumulativeObject::cumulative_object))
        return createCumulativeObjectInstance(
            id, static_cast<quint8>(instance.GetExtension(protobuf::protocol::CumulativeObject::cumulative_object).count()),
            startTime);
    return createObjectInstance(id, coordinate, startTime);
}

std::shared_ptr<TTutorialFieldEffectInstance>
TAppearanceInstanceFactory::createTutorialFieldEffectInstance(int kind, const worldmap::TWorldMapCoordinate &coordinate)
{
    // Guards the array index below: kinds -1 and 2 give a null pointer instead of a read outside
    // the two entries.
    if (kind < 0 || kind > 1)
        return nullptr;
    const TAppearanceType *pType = getAppearanceType(EAppearanceCategory::Effect, s_TutorialMarkerEffects[kind]);
    if (!pType)
        return nullptr;
    return track(new TTutorialFieldEffectInstance(pType, coordinate, 0, 0));
}

// The object instance is returned as an interface pointer that shares the same control block, so
// the deleter set by track still runs at the end.
std::shared_ptr<worldmap::IWorldMapAppearanceInstance>
TAppearanceInstanceFactory::createInstance(const protobuf::protocol::AppearanceInstance &object,
                                           const worldmap::TWorldMapCoordinate &coordinate,
                                           shared::TMilliseconds animationStart)
{
    return createObjectInstanceFromProtobuf(object, coordinate, animationStart.count());
}

std::shared_ptr<effects::IEffectInstance>
TAppearanceInstanceFactory::createFieldEffect(quint16 typeId, const worldmap::TWorldMapCoordinate &position,
                                              quint8 elevation, shared::TMilliseconds startTime)
{
    return createFieldEffectInstance(typeId, position, elevation, startTime.count());
}

std::shared_ptr<effects::IEffectInstance>
TAppearanceInstanceFactory::createMissileEffect(quint16 typeId, const worldmap::TWorldMapCoordinate &from,
                                                quint8 fromElevation, const worldmap::TWorldMapCoordinate &to,
                                                quint8 toElevation, shared::TMilliseconds startTime)
{
    return createMissileInstance(typeId, from, fromElevation, to, toElevation, startTime.count());
}

std::shared_ptr<effects::IEffectInstance>
TAppearanceInstanceFactory::createTutorialMarker(int kind, const worldmap::TWorldMapCoordinate &position)
{
    return createTutorialFieldEffectInstance(kind, position);
}

std::shared_ptr<creatures::IOutfitAppearanceInstance>
TAppearanceInstanceFactory::createOutfitInstanceFromProtobuf(const protobuf::protocol::Outfit &outfit, quint8 direction)
{
    // An outfit type id wins over an object type id when both are set. The animation counts from 0
    // in either case, and a message with neither id gives a null pointer.
    if (outfit.has_outfit_type_id())
        return createOutfitInstance(static_cast<quint16>(outfit.outfit_type_id()), direction,
                                    convertOutfitColorsAndAddonsFromProtobuf(outfit), 0);
    if (outfit.has_object_type_id())
        return createObjectOutfitInstance(static_cast<quint16>(outfit.object_type_id()), 0);
    return nullptr;
}

std::shared_ptr<creatures::IOutfitAppearanceInstance> TAppearanceInstanceFactory::createMountInstance(quint16 mountType,
                                                                                                     quint8 direction)
{
    // Mount type 0 is answered before the lookup, where an unknown id would be turned into an
    // instance of the empty outfit fallback instead of a null pointer.
    if (mountType == 0)
        return nullptr;
    return createOutfitInstance(mountType, direction, TOutfitColorsAndAddons(), 0);
}

std::shared_ptr<creatures::ICreaturePlaceholderAppearanceInstance>
TAppearanceInstanceFactory::createPlaceholderInstance(std::weak_ptr<creatures::TCreature> pCreature)
{
    // Made without track, so this factory reports neither its creation nor its end to the tracker.
    // The creature comes in as a weak pointer, which by itself does not keep it alive.
    return std::make_shared<TCreaturePlaceholderAppearanceInstance>(std::move(pCreature), nullptr);
}

std::shared_ptr<creatures::ICreatureMovementTween> TAppearanceInstanceFactory::createMovementTween()
{
    return std::make_shared<creatures::TCreatureMovementTween>();
}

} // namespace velmo::appearances
