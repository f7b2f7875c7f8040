#pragma once
#include <map>
#include <memory>
#include <vector>
#include "appearances/TAppearanceInstanceRenderEntry.h"
#include "creatures/IWorldMapHighlight.h"
#include "renderer/TAppearanceTypeSet.h"
#include "renderer/TOcclusionGrid.h"
#include "renderer/TSpriteDrawCommand.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapStorage.h"
namespace velmo::appearances {
class TAppearanceInstanceTracker;
class TAppearanceType;
class TWorldMapAppearanceInstance;
} // namespace velmo::appearances
namespace velmo::config { class TClientOptions; }
namespace velmo::effects { class TEffectStorage; }
namespace velmo::renderer { class TRenderVolumeProvider; }
namespace velmo::worldmap {
class IWorldMapAppearanceInstance;
class TAmbientLightStorage;
class TCacheForWorldmapStorageLookupMembers;
class TLightMap;

/// A lying object: its field and its stack position there.
struct TLyingObject
{
    TWorldMapCoordinate m_Field;
    quint8 m_StackPosition = 0;
};

/// Turns the part of the world that is on screen into the sorted list of sprites that the
/// world-map item draws in the next frame, and the light map of that frame. It also remembers
/// the instance drawn highlighted and the field marked with the pulsing base plate.
class TWorldMapRenderProvider : public creatures::IWorldMapHighlight
{
public:
    using TDrawCommands = std::vector<TSpriteDrawCommand>;
    using TLights = std::vector<TSpriteDrawCommandLight>;
    using TAppearanceTypes = TAppearanceTypeSet;
    using TFields = TWorldMapFieldsInVolume;
    using TLyingObjectNeighbours = std::map<TWorldMapCoordinate, TLyingObject>;

    TWorldMapRenderProvider(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                            std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                            std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                            std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                            std::shared_ptr<config::TClientOptions> pClientOptions,
                            std::shared_ptr<appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker);
    ~TWorldMapRenderProvider() override;

    /// The same list object every frame, refilled by update.
    virtual std::shared_ptr<TDrawCommands> getDrawCommands() const { return m_pDrawCommands; }
    /// Empty while light effects are off or the software renderer is in use.
    virtual std::shared_ptr<TLightMap> getLightMap() const { return m_pLightMap; }
    /// Once a frame, after the render volume has been updated.
    virtual void update();
    virtual std::shared_ptr<TLightMap> createLightMap(const TLights &Lights);
    virtual void appendFieldsDrawCommands(const TFields &Fields, TDrawCommands &Commands, TLights &Lights,
                                          TOcclusionGrid &Grid, TAppearanceTypes &Types);
    virtual void appendFieldDrawCommands(const TFields::value_type &Field, const TLyingObjectNeighbours &Neighbours,
                                         TDrawCommands &Commands, TLights &Lights, TOcclusionGrid &Grid,
                                         TAppearanceTypes &Types);
    virtual void appendInstanceDrawCommands(const TWorldMapCoordinate &Field, quint8 StackPosition,
                                            const IWorldMapAppearanceInstance &Instance,
                                            const TLyingObjectNeighbours &Neighbours, TDrawCommands &Commands,
                                            TLights &Lights, TOcclusionGrid &Grid, TAppearanceTypes &Types);
    virtual void appendEffectDrawCommands(const TWorldMapCuboid &Volume, TDrawCommands &Commands, TLights &Lights,
                                          TAppearanceTypes &Types);
    virtual std::vector<TLyingObject> findLyingObjects(const TFields &Fields) const;
    virtual TLyingObjectNeighbours lyingObjectNeighbours(const TFields &Fields) const;
    /// 255 without a light map.
    virtual quint8 getLightnessAtField(const TWorldMapCoordinate &Field) const;
    virtual quint8 getLightnessAtSubfield(const TWorldMapSubfieldCoordinate &Point) const;
    /// Marks the commands from First on that lie wholly under opaque sprites of upper floors.
    virtual void markHiddenDrawCommands(TOcclusionGrid &Grid, TDrawCommands &Commands, std::size_t First = 0) const;
    /// Identity only: the instance is not kept alive. Null clears the highlight.
    virtual void setHighlightedInstance(const IWorldMapAppearanceInstance *pInstance);
    virtual void setMouseTargetField(const TWorldMapCoordinate &Field) { m_MouseTargetField = Field; }
    virtual void clearMouseTargetField() { m_MouseTargetField = TWorldMapCoordinate(); }
    virtual void appendMouseTargetBaseplate(TDrawCommands &Commands);

    void setHighlightedAppearanceInstance(std::shared_ptr<IWorldMapAppearanceInstance> pInstance) override;
    const IWorldMapAppearanceInstance *getHighlightedInstance() const { return m_pHighlightedInstance; }
    TWorldMapCoordinate getMouseTargetField() const { return m_MouseTargetField; }

protected:
    /// The clock of the base plate's pulse.
    virtual qint64 currentWallClockMilliseconds() const;
    /// Whether the context menu's mouse shield is shown, which freezes the highlight.
    virtual bool isContextMenuShieldVisible() const;

private:
    void sortIntoDrawList(TDrawCommands &Commands);
    void appendLight(TLights &Lights, const TWorldMapSubfieldCoordinate &Position, quint8 Intensity,
                     const QColor &Colour) const;
    /// The light of an appearance type, when it has one.
    void appendTypeLight(TLights &Lights, const appearances::TAppearanceType &Type,
                         const TWorldMapSubfieldCoordinate &Position) const;

    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
    std::shared_ptr<TDrawCommands> m_pDrawCommands;
    std::shared_ptr<TLightMap> m_pLightMap;
    std::unique_ptr<TCacheForWorldmapStorageLookupMembers> m_pHasGround;
    std::unique_ptr<TCacheForWorldmapStorageLookupMembers> m_pHasTranslucentObject;
    std::vector<appearances::TAppearanceInstanceRenderEntry> m_RenderEntries;
    const IWorldMapAppearanceInstance *m_pHighlightedInstance = nullptr;
    TWorldMapCoordinate m_MouseTargetField;
    std::vector<quint64> m_SortValues;
    std::vector<quint64> m_SortScratch;
    TDrawCommands m_Commands;
    /// Room for ordering the fields by floor, kept from frame to frame.
    TFields m_FieldsScratch;
    /// The instances of the field being walked with their pictures, asked for once.
    struct TStackPicture
    {
        const appearances::TWorldMapAppearanceInstance *m_pInstance;
        const appearances::IAppearanceInstanceSpriteInfo *m_pPicture;
    };
    std::vector<TStackPicture> m_StackPictures;
};

/// The draw type of a render entry's appearance type.
ESpriteDrawType spriteDrawType(const appearances::TAppearanceType &Type, bool Creature);

/// The 48-bit draw-order key of a sprite of the given draw type at Field.
quint64 spriteDrawKey(const TWorldMapCoordinate &Field, ESpriteDrawType DrawType, bool Overhangs, quint8 StackOrder,
                      quint8 SecondaryOrder, int Value);

} // namespace velmo::worldmap
