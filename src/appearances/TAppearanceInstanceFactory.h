#pragma once
#include <map>
#include <memory>
#include <QtGlobal>
#include "appearances/AppearanceEnumerations.h"
#include "appearances/TAppearanceType.h"
#include "creatures/ICreatureAppearancePartsFactory.h"
#include "creatures/ICreatureOutfitFactory.h"
#include "effects/IEffectInstanceFactory.h"
#include "worldmap/IWorldMapAppearanceInstanceFactory.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::protobuf::protocol { class AppearanceInstance; class Outfit; }
namespace velmo::appearances {
class TAppearanceInstanceTracker;
class TAppearancesManager;
class TCumulativeObjectAppearanceInstance;
class TCustomizableOutfitAppearanceInstance;
class TFieldEffectInstance;
class TLiquidObjectAppearanceInstance;
class TMissileEffectInstance;
class TObjectAppearanceInstance;
class TObjectOutfitAppearanceInstance;
class TOutfitAppearanceInstance;
class TOutfitColorsAndAddons;
class TTutorialFieldEffectInstance;

/// Makes every appearance instance of the client. Each is handed out as a shared pointer whose
/// deleter reports to the instance tracker, which thereby knows the types in use. The deleter
/// keeps the tracker and the instance's type alive: the last holder of an instance may let go
/// after the factory, the catalogue and the client are gone (at exit, the QML engine's heap).
class TAppearanceInstanceFactory : public worldmap::IWorldMapAppearanceInstanceFactory,
                                   public effects::IEffectInstanceFactory,
                                   public creatures::ICreatureOutfitFactory,
                                   public creatures::ICreatureAppearancePartsFactory
{
public:
    TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                               std::shared_ptr<TAppearanceInstanceTracker> pTracker);
    ~TAppearanceInstanceFactory() override;

    /// A hangable object when its type hangs, else a pattern object at the coordinate.
    virtual std::shared_ptr<TObjectAppearanceInstance>
    createObjectInstance(quint16 objectId, const worldmap::TWorldMapCoordinate &coordinate, qint64 startTime);
    virtual std::shared_ptr<TCumulativeObjectAppearanceInstance> createCumulativeObjectInstance(quint16 objectId,
                                                                                              quint8 amount,
                                                                                              qint64 startTime);
    virtual std::shared_ptr<TLiquidObjectAppearanceInstance> createLiquidObjectInstance(quint16 objectId,
                                                                                      quint8 liquidType,
                                                                                      qint64 startTime);
    /// Null, with a warning, for an effect the catalogue does not know.
    virtual std::shared_ptr<TFieldEffectInstance> createFieldEffectInstance(quint16 effectId,
                                                                            const worldmap::TWorldMapCoordinate &coordinate,
                                                                            quint8 elevation, qint64 startTime);
    /// Null, with a warning, for a missile the catalogue does not know.
    virtual std::shared_ptr<TMissileEffectInstance>
    createMissileInstance(quint16 missileId, const worldmap::TWorldMapCoordinate &from, quint8 fromElevation,
                          const worldmap::TWorldMapCoordinate &to, quint8 toElevation, qint64 startTime);
    /// A plain outfit when the outfit has no colour mask (the colours are then ignored).
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitInstance(quint16 outfitId, quint8 direction,
                                                                            const TOutfitColorsAndAddons &colors,
                                                                            qint64 startTime);
    virtual std::shared_ptr<TCustomizableOutfitAppearanceInstance>
    createCustomizableOutfitInstance(const TAppearanceType &type, quint8 direction,
                                     const TOutfitColorsAndAddons &colors, qint64 startTime);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createPlainOutfitInstanceForId(quint16 outfitId,
                                                                                    quint8 direction,
                                                                                    qint64 startTime);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createPlainOutfitInstance(const TAppearanceType &type,
                                                                               quint8 direction, qint64 startTime);
    virtual std::shared_ptr<TObjectOutfitAppearanceInstance> createObjectOutfitInstance(quint16 objectId,
                                                                                      qint64 startTime);
    /// Liquid before cumulative before a plain object.
    virtual std::shared_ptr<TObjectAppearanceInstance>
    createObjectInstanceFromProtobuf(const protobuf::protocol::AppearanceInstance &instance,
                                     const worldmap::TWorldMapCoordinate &coordinate, qint64 startTime);
    /// The type, or the category's empty fallback type for an unknown object or outfit id;
    /// null for an unknown effect or missile id.
    virtual const TAppearanceType *getAppearanceType(EAppearanceCategory category, quint16 id) const;
    virtual std::shared_ptr<TAppearanceInstanceTracker> getInstanceTracker() const { return m_pTracker; }
    /// Kind 0 shows effect 56, kind 1 effect 57; null for any other kind.
    virtual std::shared_ptr<TTutorialFieldEffectInstance>
    createTutorialFieldEffectInstance(int kind, const worldmap::TWorldMapCoordinate &coordinate);

    /// The flight time of a missile per square root of a field of distance.
    void setMissileFlyDelay(qint64 delayMs) { m_MissileFlyDelayMs = delayMs; }

    // What the world map, the effect storage and the creatures ask for.
    std::shared_ptr<worldmap::IWorldMapAppearanceInstance>
    createInstance(const protobuf::protocol::AppearanceInstance &object, const worldmap::TWorldMapCoordinate &coordinate,
                   shared::TMilliseconds animationStart) override;
    std::shared_ptr<effects::IEffectInstance> createFieldEffect(quint16 typeId,
                                                                const worldmap::TWorldMapCoordinate &position,
                                                                quint8 elevation,
                                                                shared::TMilliseconds startTime) override;
    std::shared_ptr<effects::IEffectInstance> createMissileEffect(quint16 typeId, const worldmap::TWorldMapCoordinate &from,
                                                                  quint8 fromElevation,
                                                                  const worldmap::TWorldMapCoordinate &to,
                                                                  quint8 toElevation,
                                                                  shared::TMilliseconds startTime) override;
    std::shared_ptr<effects::IEffectInstance> createTutorialMarker(int kind,
                                                                   const worldmap::TWorldMapCoordinate &position) override;
    /// An outfit when the message names an outfit type, an object outfit when it names only an
    /// object type, else null.
    std::shared_ptr<creatures::IOutfitAppearanceInstance>
    createOutfitInstanceFromProtobuf(const protobuf::protocol::Outfit &outfit, quint8 direction) override;
    std::shared_ptr<creatures::IOutfitAppearanceInstance> createMountInstance(quint16 mountType,
                                                                              quint8 direction) override;
    std::shared_ptr<creatures::ICreaturePlaceholderAppearanceInstance>
    createPlaceholderInstance(std::weak_ptr<creatures::TCreature> pCreature) override;
    std::shared_ptr<creatures::ICreatureMovementTween> createMovementTween() override;

private:
    template<typename TInstance>
    std::shared_ptr<TInstance> track(TInstance *pInstance);
    /// The type, sharing the lifetime of what holds it: the fallback types or the catalogue.
    std::shared_ptr<const TAppearanceType> keptType(const TAppearanceType *pType) const;

    std::shared_ptr<TAppearancesManager> m_pAppearancesManager;
    /// Shared with the instances made of them.
    std::shared_ptr<std::map<EAppearanceCategory, TAppearanceType>> m_pFallbackTypes;
    std::shared_ptr<TAppearanceInstanceTracker> m_pTracker;
    qint64 m_MissileFlyDelayMs = 150;
};

} // namespace velmo::appearances
