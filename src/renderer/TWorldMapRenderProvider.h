#pragma once
#include <map>
#include <memory>
#include <vector>
#include "appearances/TAppearanceInstanceRenderEntry.h"
#include "creatures/IWorldMapHighlight.h"
#include "renderer/TAppearanceTypeSet.h"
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

/// Per 32 x 32 map-pixel cell, the smallest floor whose opaque sprite covers it completely; a
/// ring buffer over the render volume plus a field of slack on each side.
class TOcclusionGrid
{
public:
    static constexpr qint32 Uncovered = 15;

    TOcclusionGrid(qint32 VolumeWidth, qint32 VolumeHeight);
    qint32 &cell(qint32 CellX, qint32 CellY);
    /// Every cell of the block of Columns x Rows cells from (CellX, CellY) on becomes at most Floor.
    void cover(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, qint32 Floor);
    /// Whether every cell of the block holds a floor above Floor (a smaller number); true for an
    /// empty block.
    bool isCovered(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, qint32 Floor);

private:
    /// A column's or row's place in the ring, and the last one asked for.
    struct TRingPosition
    {
        qint32 m_Cell = 0;
        qint32 m_Index = 0;
    };
    /// The sprites of one field ask for the same cells one after the other: keeping the last
    /// answer spares a division for nearly every sprite.
    static qint32 wrapped(qint32 Cell, qint32 Count, TRingPosition &Last)
    {
        if (Cell != Last.m_Cell) {
            // Map pixels left of or above the origin only occur far outside any map a server sends.
            const qint32 index = Cell % Count;
            Last = {Cell, index < 0 ? index + Count : index};
        }
        return Last.m_Index;
    }
    /// Visits the block's cells row by row until the visitor returns false; returns whether it never did.
    template<typename TVisitor>
    bool forEachCell(qint32 CellX, qint32 CellY, qint32 Columns, qint32 Rows, TVisitor Visit);

    qint32 m_Columns;
    qint32 m_Rows;
    TRingPosition m_LastColumn;
    TRingPosition m_LastRow;
    std::vector<qint32> m_Cells;
};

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
