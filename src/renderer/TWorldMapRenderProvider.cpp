#include "TWorldMapRenderProvider.h"
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <QDateTime>
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TEffectInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TWorldMapAppearanceInstance.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "effects/TEffectStorage.h"
#include "renderer/ContextMenuShield.h"
#include "renderer/RendererInUse.h"
#include "renderer/TRenderVolumeProvider.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/TLightMap.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::worldmap {
namespace {

constexpr qint32 FieldSize = 32;
constexpr int CreatureMarkSpriteType = 3;
constexpr int HighlightBaseplateSpriteType = 5;
/// The index part of a sort value is 16 bits wide.
constexpr quint64 SortIndexRange = 65536;

struct TLayerAndPriority
{
    quint8 m_Layer;
    quint8 m_Priority;
};

TLayerAndPriority layerAndPriority(ESpriteDrawType DrawType)
{
    static constexpr TLayerAndPriority Table[] = {{5, 8}, {4, 0}, {3, 7}, {2, 6}, {2, 5},
                                                  {2, 3}, {2, 3}, {2, 2}, {1, 1}, {1, 0}};
    return Table[static_cast<int>(DrawType)];
}

bool overhangsItsField(const appearances::IAppearanceInstanceSpriteInfo &SpriteInfo, const QSize &size)
{
    const QRect visible = SpriteInfo.getSourceRect();
    return size.width() - visible.left() > FieldSize || size.height() - visible.top() > FieldSize;
}

/// Floor division, so that a point left of or above field 0 belongs to field -1.
qint32 fieldOfSubfield(qint32 Subfield)
{
    return Subfield >= 0 ? Subfield / FieldSize : -((-Subfield + FieldSize - 1) / FieldSize);
}

// The draw type and key are worked out here, in this file, so that the per-sprite loops below get them
// inlined; spriteDrawType and spriteDrawKey hand them out.
ESpriteDrawType drawTypeOf(const appearances::TAppearanceType &Type, bool Creature)
{
    using appearances::EAppearanceCategory;
    if (Type.getCategory() == EAppearanceCategory::Effect)
        return Type.isTopEffect() ? ESpriteDrawType::TopEffect : ESpriteDrawType::Effect;
    if (Type.getCategory() == EAppearanceCategory::Missile)
        return ESpriteDrawType::Missile;
    if (Type.isTop())
        return ESpriteDrawType::TopObject;
    if (Creature)
        return ESpriteDrawType::Creature;
    if (Type.isBottom())
        return ESpriteDrawType::BottomObject;
    if (Type.isClip())
        return ESpriteDrawType::ClipObject;
    if (Type.isBank())
        return ESpriteDrawType::Ground;
    if (Type.isLyingObject())
        return ESpriteDrawType::LyingObject;
    return ESpriteDrawType::CommonObject;
}

quint64 drawKey(const TWorldMapCoordinate &Field, ESpriteDrawType DrawType, bool Overhangs, quint8 StackOrder,
                quint8 SecondaryOrder, int Value)
{
    const TLayerAndPriority layerAndPriority = worldmap::layerAndPriority(DrawType);
    // A ground whose picture reaches beyond its field sorts with the objects of its diagonal.
    const quint64 layer = (layerAndPriority.m_Layer == 1 && Overhangs) ? 2 : layerAndPriority.m_Layer;
    const quint64 x = static_cast<quint64>(Field.getX() + 896) & 0x7FF;
    const quint64 y = static_cast<quint64>(Field.getY() - 256) & 0x7FF;
    const quint64 stackOrder = layerAndPriority.m_Layer == 4 ? 255u - StackOrder : StackOrder;
    return (quint64(15 - (Field.getZ() & 15)) << 44) | (layer << 41) | (((x + y) & 0xFFF) << 29) | (x << 18) |
           (quint64(layerAndPriority.m_Priority & 0xF) << 14) | ((stackOrder & 0xFF) << 6) |
           (quint64(SecondaryOrder & 0xF) << 2) | quint64(Value & 3);
}

/// What a command is made of before its key is formed.
struct TCommandSource
{
    appearances::TSpriteInfoPointer m_pSpriteInfo;
    TWorldMapCoordinate m_Field;
    qint32 m_OffsetX = 0;
    qint32 m_OffsetY = 0;
    ESpriteDrawType m_DrawType = ESpriteDrawType::CommonObject;
    int m_Value = 0;
};

/// A render entry's draw offset in sub-fields: its displacement back by its extent, whose z is the
/// elevation.
struct TDrawOffset
{
    TDrawOffset(const TWorldMapSubfieldExtent &Extent, const TWorldMapSubfieldExtent &Displacement)
        : m_X(Displacement.getX() - Extent.getX() - Extent.getZ()),
          m_Y(Displacement.getY() - Extent.getY() - Extent.getZ()), m_Z(Displacement.getZ())
    {
    }
    bool isZero() const { return m_X == 0 && m_Y == 0 && m_Z == 0; }
    /// Where a light of what is drawn at the field shines from.
    TWorldMapSubfieldCoordinate lightPosition(const TWorldMapCoordinate &Field) const
    {
        return {Field.getX() * FieldSize + m_X - m_Z, Field.getY() * FieldSize + m_Y - m_Z, Field.getZ()};
    }

    qint32 m_X;
    qint32 m_Y;
    qint32 m_Z;
};

/// Where a sprite is drawn: its bottom-right corner sits on the field's bottom-right corner,
/// moved by the offset.
QRect rectOf(const TWorldMapCoordinate &Field, qint32 OffsetX, qint32 OffsetY, const QSize &Size)
{
    return {(Field.getX() + Field.getZ()) * FieldSize + OffsetX - Size.width() + FieldSize,
            (Field.getY() + Field.getZ()) * FieldSize + OffsetY - Size.height() + FieldSize, Size.width(),
            Size.height()};
}

QRect rectOf(const TCommandSource &Source)
{
    return rectOf(Source.m_Field, Source.m_OffsetX, Source.m_OffsetY, Source.m_pSpriteInfo->getSize());
}

/// KeyField and SecondaryOrder differ from the field and 0 only for what sorts with a lying
/// object. The command is made in place: a full view makes thousands of them a frame.
TSpriteDrawCommand &appendCommand(TWorldMapRenderProvider::TDrawCommands &Commands, TCommandSource &&Source,
                                  const QRect &Rect, const TWorldMapCoordinate &KeyField, quint8 StackOrder,
                                  quint8 SecondaryOrder)
{
    TSpriteDrawCommand &command = Commands.emplace_back();
    command.m_X = Rect.x();
    command.m_Y = Rect.y();
    command.m_Floor = Source.m_Field.getZ();
    // Only grounds and clips rise with their picture's size; the others need not look.
    const bool overhangs =
        layerAndPriority(Source.m_DrawType).m_Layer == 1 && overhangsItsField(*Source.m_pSpriteInfo, Rect.size());
    command.m_Key = drawKey(KeyField, Source.m_DrawType, overhangs, StackOrder, SecondaryOrder, Source.m_Value);
    command.m_pSpriteInfo = std::move(Source.m_pSpriteInfo);
    return command;
}

TSpriteDrawCommand &appendCommand(TWorldMapRenderProvider::TDrawCommands &Commands, TCommandSource &&Source,
                                  quint8 StackOrder)
{
    const QRect rect = rectOf(Source);
    const TWorldMapCoordinate field = Source.m_Field;
    return appendCommand(Commands, std::move(Source), rect, field, StackOrder, 0);
}

/// The fields from the top floor down, each floor in the order given: a counting sort, since a view
/// holds thousands of fields on a handful of floors. Scratch only lends its room.
void orderByFloor(TWorldMapRenderProvider::TFields &Fields, TWorldMapRenderProvider::TFields &Scratch)
{
    if (Fields.empty())
        return;
    const auto floorOf = [](const TWorldMapRenderProvider::TFields::value_type &Field) { return Field.first.getZ(); };
    const auto [pLowest, pHighest] = std::minmax_element(
        Fields.begin(), Fields.end(), [&](const auto &A, const auto &B) { return floorOf(A) < floorOf(B); });
    const qint32 lowest = floorOf(*pLowest);
    // Where each floor's fields start in the result.
    std::vector<std::size_t> starts(static_cast<std::size_t>(floorOf(*pHighest) - lowest) + 2, 0);
    for (const auto &field : Fields)
        ++starts[static_cast<std::size_t>(floorOf(field) - lowest) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    Scratch.resize(Fields.size());
    for (auto &field : Fields)
        Scratch[starts[static_cast<std::size_t>(floorOf(field) - lowest)]++] = std::move(field);
    Fields.swap(Scratch);
    Scratch.clear();
}

/// For an object the upper floors hide: its light and type, and true. False, and nothing done, for
/// anything else. Picture is the instance's one picture; FieldCellCovered whether the upper floors
/// cover the field's own cell. Made for the one loop that calls it, so that it is inlined there.
bool appendHiddenObjectLightAndType(const TWorldMapCoordinate &Field,
                                    const appearances::TWorldMapAppearanceInstance &Instance,
                                    const appearances::IAppearanceInstanceSpriteInfo &Picture, bool FieldCellCovered,
                                    TWorldMapRenderProvider::TLights &Lights, TOcclusionGrid &Grid,
                                    TWorldMapRenderProvider::TAppearanceTypes &Types)
{
    // An object gives one render entry: its current picture at its field. Most objects of a full
    // view lie under the floors above them, and of those only the light and the type count; their
    // pictures are looked at here without sharing them, as an entry would.
    const appearances::TAppearanceType *pType = Instance.getAppearanceType();
    if (!pType)
        return false;
    const TDrawOffset offset(Instance.getExtent(), Instance.getDisplacement());
    const QSize size = Picture.getSize();
    const bool fillsItsCell = offset.m_X == 0 && offset.m_Y == 0 && size.width() == FieldSize &&
                              size.height() == FieldSize;
    if (fillsItsCell ? !FieldCellCovered
                     : !Grid.coversRect(rectOf(Field, offset.m_X, offset.m_Y, size), Field.getZ()))
        return false;
    if (pType->getLightBrightness() != 0)
        Lights.push_back({offset.lightPosition(Field), pType->getLightBrightness(), pType->getLightColor()});
    Types.insert(pType);
    return true;
}

/// Sorts the values ascending, a byte at a time from the lowest (a radix sort): a frame's few
/// thousand values take a handful of passes without a single comparison. A byte that every value
/// shares needs no pass, as with the floor of a view of one floor. Scratch only lends its room.
void sortValues(std::vector<quint64> &Values, std::vector<quint64> &Scratch)
{
    constexpr int Bytes = 8;
    std::array<std::array<std::size_t, 256>, Bytes> counts{};
    for (const quint64 value : Values) {
        for (int byte = 0; byte < Bytes; ++byte)
            ++counts[byte][(value >> (8 * byte)) & 0xFF];
    }
    Scratch.resize(Values.size());
    for (int byte = 0; byte < Bytes; ++byte) {
        std::array<std::size_t, 256> &starts = counts[byte];
        if (std::find(starts.begin(), starts.end(), Values.size()) != starts.end())
            continue;
        std::size_t start = 0;
        for (std::size_t &count : starts)
            start += std::exchange(count, start);
        for (const quint64 value : Values)
            Scratch[starts[(value >> (8 * byte)) & 0xFF]++] = value;
        Values.swap(Scratch);
    }
}

const appearances::TAppearanceType *typeOf(const std::shared_ptr<creatures::IOutfitAppearanceInstance> &pOutfit)
{
    const auto *pInstance = dynamic_cast<const appearances::TAppearanceInstance *>(pOutfit.get());
    return pInstance ? pInstance->getAppearanceType() : nullptr;
}

} // namespace

ESpriteDrawType spriteDrawType(const appearances::TAppearanceType &Type, bool Creature)
{
    return drawTypeOf(Type, Creature);
}

quint64 spriteDrawKey(const TWorldMapCoordinate &Field, ESpriteDrawType DrawType, bool Overhangs, quint8 StackOrder,
                      quint8 SecondaryOrder, int Value)
{
    return drawKey(Field, DrawType, Overhangs, StackOrder, SecondaryOrder, Value);
}

TWorldMapRenderProvider::TWorldMapRenderProvider(
    std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<effects::TEffectStorage> pEffectStorage, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider)),
      m_pWorldMapStorage(std::move(pWorldMapStorage)),
      m_pAmbientLightStorage(std::move(pAmbientLightStorage)),
      m_pEffectStorage(std::move(pEffectStorage)),
      m_pClientOptions(std::move(pClientOptions)),
      m_pAppearanceInstanceTracker(std::move(pAppearanceInstanceTracker)),
      m_pDrawCommands(std::make_shared<TDrawCommands>())
{
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

void TWorldMapRenderProvider::update()
{
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    TFields fields = m_pWorldMapStorage->getFieldsInVolume(volume);
    // From the top floor down, each floor in the storage's order: every floor above a sprite is
    // then complete in the occlusion grid when the sprite is made. Keys start with the floor, so
    // neither the draw order nor the order of equal keys changes.
    orderByFloor(fields, m_FieldsScratch);
    // The scratch list keeps its room from frame to frame: a full view is too large to be
    // allocated anew sixty times a second.
    TDrawCommands &commands = m_Commands;
    commands.clear();
    TLights lights;
    TAppearanceTypes types;
    TOcclusionGrid grid(volume.getExtent().getX(), volume.getExtent().getY());

    appendFieldsDrawCommands(fields, commands, lights, grid, types);
    // A field's sprite is made only when the floors above it, complete by then, leave it visible,
    // and nothing made later covers upper floors: only what follows the fields is left to check.
    const std::size_t fieldCommands = commands.size();
    appendEffectDrawCommands(volume, commands, lights, types);
    appendMouseTargetBaseplate(commands);
    markHiddenDrawCommands(grid, commands, fieldCommands);

    if (m_pAppearanceInstanceTracker) {
        m_pAppearanceInstanceTracker->requestSpritesheetsForAppearanceTypes(types.types());
    }
    sortIntoDrawList(commands);

    const config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
    if (graphics.m_LightEffects && !renderer::isSoftwareRendererInUse())
        m_pLightMap = createLightMap(lights);
    else
        m_pLightMap.reset();
}

void TWorldMapRenderProvider::appendFieldsDrawCommands(const TFields &Fields, TDrawCommands &Commands,
                                                       TLights &Lights, TOcclusionGrid &Grid, TAppearanceTypes &Types)
{
    const TLyingObjectNeighbours neighbours = lyingObjectNeighbours(Fields);
    for (const auto &field : Fields)
        appendFieldDrawCommands(field, neighbours, Commands, Lights, Grid, Types);
}

void TWorldMapRenderProvider::appendFieldDrawCommands(const TFields::value_type &Field,
                                                      const TLyingObjectNeighbours &Neighbours,
                                                      TDrawCommands &Commands, TLights &Lights, TOcclusionGrid &Grid,
                                                      TAppearanceTypes &Types)
{
    if (!Field.second)
        return;
    const TAppearanceInstanceStack &stack = Field.second->getAppearanceInstances();
    // Each picture lies several pointers away from its instance. Asking for them all first, in one
    // short loop, lets the memory of the whole stack be fetched side by side rather than one
    // picture after the other; the answers are kept for the loop that uses them.
    if (m_StackPictures.size() < stack.size())
        m_StackPictures.resize(stack.size());
    auto pNext = m_StackPictures.begin();
    for (const auto &pInstance : stack) {
        const appearances::TWorldMapAppearanceInstance *pAppearance =
            pInstance ? pInstance->asAppearanceInstance() : nullptr;
        const appearances::IAppearanceInstanceSpriteInfo *pPicture =
            pAppearance ? pAppearance->peekRenderEntrySpriteInfo() : nullptr;
        if (pPicture)
            __builtin_prefetch(pPicture);
        *pNext++ = {pAppearance, pPicture};
    }
    // Nearly every picture fills exactly the field's own cell; whether the floors above cover it
    // is asked once for the whole stack. Only this field's floor covers cells while the stack is
    // walked, and that never hides anything of the same floor.
    const TWorldMapCoordinate &field = Field.first;
    const bool fieldCellCovered =
        Grid.isCovered(field.getX() + field.getZ(), field.getY() + field.getZ(), 1, 1, field.getZ());
    for (std::size_t index = 0; index < stack.size(); ++index) {
        const TStackPicture &picture = m_StackPictures[index];
        if (!picture.m_pInstance || (picture.m_pPicture &&
                                     appendHiddenObjectLightAndType(field, *picture.m_pInstance, *picture.m_pPicture,
                                                                    fieldCellCovered, Lights, Grid, Types)))
            continue;
        appendInstanceDrawCommands(field, static_cast<quint8>(index), *stack[index], Neighbours, Commands, Lights,
                                   Grid, Types);
    }
}

void TWorldMapRenderProvider::appendInstanceDrawCommands(const TWorldMapCoordinate &Field, quint8 StackPosition,
                                                         const IWorldMapAppearanceInstance &Instance,
                                                         const TLyingObjectNeighbours &Neighbours,
                                                         TDrawCommands &Commands, TLights &Lights,
                                                         TOcclusionGrid &Grid, TAppearanceTypes &Types)
{
    // A hidden object gives the same light and type here as on the short way its field takes.
    const appearances::TWorldMapAppearanceInstance *pInstance = Instance.asAppearanceInstance();
    if (!pInstance)
        return;
    m_RenderEntries.clear();
    pInstance->appendRenderEntries(Field, m_RenderEntries);
    const bool highlightedInstance = &Instance == m_pHighlightedInstance;
    TWorldMapSubfieldCoordinate lightPosition;
    const appearances::TAppearanceType *pLastEntryType = nullptr;
    for (auto &entry : m_RenderEntries) {
        if (!entry.m_pType || !entry.m_pSpriteInfo)
            continue;
        const appearances::TAppearanceType &type = *entry.m_pType;
        pLastEntryType = &type;
        const TDrawOffset offset(entry.m_Extent, entry.m_Displacement);
        lightPosition = offset.lightPosition(entry.m_Field);
        appendTypeLight(Lights, type, lightPosition);

        const ESpriteDrawType drawType = drawTypeOf(type, entry.m_Creature);
        TCommandSource source{std::move(entry.m_pSpriteInfo), entry.m_Field, offset.m_X, offset.m_Y, drawType,
                              entry.m_Value};
        const QRect rect = rectOf(source);
        // The grid only ever rises to upper floors, so a sprite under them now is hidden in the end
        // as well, and covering its cells would change none of them. With the fields walked from
        // the top floor down, nearly every hidden sprite of a full view is dropped here, before a
        // command is made for it.
        if (Grid.coversRect(rect, entry.m_Field.getZ()))
            continue;
        if (type.isOpaque() && offset.isZero()) {
            Grid.coverRect(rect, Field.getZ());
        }
        const int spriteType = highlightedInstance ? source.m_pSpriteInfo->getType() : 0;
        const bool sortsWithLyingObject =
            drawType == ESpriteDrawType::TopObject || drawType == ESpriteDrawType::Creature;
        const auto neighbour = sortsWithLyingObject ? Neighbours.find(entry.m_Field) : Neighbours.end();
        // Sorted at the lying object's field, after it; drawn where it stands.
        TSpriteDrawCommand &command =
            neighbour != Neighbours.end()
                ? appendCommand(Commands, std::move(source), rect, neighbour->second.m_Field,
                                neighbour->second.m_StackPosition, StackPosition)
                : appendCommand(Commands, std::move(source), rect, entry.m_Field, StackPosition, 0);
        command.m_Highlighted = highlightedInstance && spriteType != CreatureMarkSpriteType &&
                                spriteType != HighlightBaseplateSpriteType;
    }
    if (!pLastEntryType)
        return;

    const auto *pPlaceholder =
        Instance.isCreatureInstance()
            ? dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance *>(pInstance)
            : nullptr;
    const auto pCreature = pPlaceholder ? pPlaceholder->lockCreature() : nullptr;
    if (!pCreature) {
        Types.insert(pLastEntryType);
        return;
    }
    creatures::TCreatureLight light = pCreature->getLight();
    if (pCreature->isOwnPlayer() && light.m_Intensity < 2)
        light = {2, QColor(Qt::white)};
    if (light.m_Intensity != 0)
        appendLight(Lights, lightPosition, light.m_Intensity, light.m_Color);
    bool hasPart = false;
    const auto addPart = [&](const std::shared_ptr<creatures::IOutfitAppearanceInstance> &pPart) {
        const appearances::TAppearanceType *pType = typeOf(pPart);
        if (!pType)
            return;
        hasPart = true;
        Types.insert(pType);
        appendTypeLight(Lights, *pType, lightPosition);
    };
    addPart(pCreature->getOutfitInstance());
    if (pCreature->isMounted())
        addPart(pCreature->getMountInstance());
    if (!hasPart)
        Types.insert(pLastEntryType);
}

void TWorldMapRenderProvider::appendEffectDrawCommands(const TWorldMapCuboid &Volume, TDrawCommands &Commands,
                                                       TLights &Lights, TAppearanceTypes &Types)
{
    if (!m_pEffectStorage)
        return;
    quint8 number = 0;
    for (const auto &pEffect : m_pEffectStorage->getGraphicalEffectsInVolume(Volume)) {
        const auto *pInstance = dynamic_cast<const appearances::TEffectInstance *>(pEffect.get());
        const appearances::TAppearanceType *pType = pInstance ? pInstance->getAppearanceType() : nullptr;
        auto pSpriteInfo = pInstance ? pInstance->getCurrentSpriteInfo() : nullptr;
        const quint8 stackOrder = number++;
        if (!pType || !pSpriteInfo)
            continue;
        const TSubfieldPosition position = pEffect->getSubfieldPosition();
        const TWorldMapCoordinate field(fieldOfSubfield(position.m_X), fieldOfSubfield(position.m_Y), position.m_Z);
        appendCommand(Commands,
                      {std::move(pSpriteInfo), field, position.m_X - field.getX() * FieldSize,
                       position.m_Y - field.getY() * FieldSize, drawTypeOf(*pType, false), 0},
                      stackOrder);
        Types.insert(pType);
        appendTypeLight(Lights, *pType, {position.m_X, position.m_Y, position.m_Z});
    }
}

std::vector<TLyingObject> TWorldMapRenderProvider::findLyingObjects(const TFields &Fields) const
{
    std::vector<TLyingObject> lyingObjects;
    for (const auto &field : Fields) {
        if (!field.second)
            continue;
        // The field keeps the positions with its stack: the instances themselves, scattered over
        // the heap, are not visited for the few fields that have a lying object.
        for (quint16 positions = field.second->getLyingObjectStackPositions(); positions != 0;
             positions &= static_cast<quint16>(positions - 1))
            lyingObjects.push_back({field.first, static_cast<quint8>(__builtin_ctz(positions))});
    }
    return lyingObjects;
}

TWorldMapRenderProvider::TLyingObjectNeighbours
TWorldMapRenderProvider::lyingObjectNeighbours(const TFields &Fields) const
{
    TLyingObjectNeighbours neighbours;
    for (const TLyingObject &lyingObject : findLyingObjects(Fields)) {
        for (const TWorldMapExtent &step : {TWorldMapExtent(0, -1, 0), TWorldMapExtent(-1, 0, 0), TWorldMapExtent(-1, -1, 0)})
            neighbours[lyingObject.m_Field + step] = lyingObject;
    }
    return neighbours;
}

quint8 TWorldMapRenderProvider::getLightnessAtField(const TWorldMapCoordinate &Field) const
{
    return m_pLightMap ? m_pLightMap->lightnessAt(Field) : 255;
}

quint8 TWorldMapRenderProvider::getLightnessAtSubfield(const TWorldMapSubfieldCoordinate &Point) const
{
    return m_pLightMap ? m_pLightMap->lightnessAtSubfield(Point) : 255;
}

void TWorldMapRenderProvider::markHiddenDrawCommands(TOcclusionGrid &Grid, TDrawCommands &Commands,
                                                     std::size_t First) const
{
    for (std::size_t index = First; index < Commands.size(); ++index)
        Commands[index].m_Hidden = Grid.coversRect(Commands[index].rect(), Commands[index].m_Floor);
}

bool TWorldMapRenderProvider::isContextMenuShieldVisible() const
{
    return renderer::instances::ContextMenuShieldVisible && renderer::instances::ContextMenuShieldVisible();
}

void TWorldMapRenderProvider::setHighlightedInstance(const IWorldMapAppearanceInstance *pInstance)
{
    // While the context menu is open, the object it was opened for stays highlighted.
    if (isContextMenuShieldVisible())
        return;
    m_pHighlightedInstance = pInstance;
}

void TWorldMapRenderProvider::setHighlightedAppearanceInstance(std::shared_ptr<IWorldMapAppearanceInstance> pInstance)
{
    setHighlightedInstance(pInstance.get());
}

void TWorldMapRenderProvider::appendMouseTargetBaseplate(TDrawCommands &Commands)
{
    if (m_MouseTargetField == TWorldMapCoordinate())
        return;
    // 16 phases a second: the eight plates pulse twice a second.
    const auto phase = static_cast<quint8>((currentWallClockMilliseconds() * 16 / 1000) % 8);
    appendCommand(Commands,
                  {std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(phase), m_MouseTargetField, 0,
                   0, ESpriteDrawType::Effect, 0},
                  0);
}

qint64 TWorldMapRenderProvider::currentWallClockMilliseconds() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

void TWorldMapRenderProvider::sortIntoDrawList(TDrawCommands &Commands)
{
    // Key and creation index in one value: equal keys keep the order in which they were made.
    m_SortValues.clear();
    // The index part alone cannot tell commands 65,536 apart; what a frame holds beyond that
    // (a map far fuller than any server sends) is left out rather than drawn twice.
    if (Commands.size() > SortIndexRange)
        Commands.resize(SortIndexRange);
    for (std::size_t index = 0; index < Commands.size(); ++index) {
        if (!Commands[index].m_Hidden)
            m_SortValues.push_back((Commands[index].m_Key << 16) + (index % SortIndexRange));
    }
    sortValues(m_SortValues, m_SortScratch);
    m_pDrawCommands->clear();
    m_pDrawCommands->reserve(m_SortValues.size());
    for (const quint64 value : m_SortValues) {
        const std::size_t index = static_cast<std::size_t>(value % SortIndexRange);
        m_pDrawCommands->push_back(std::move(Commands[index]));
    }
    Commands.clear();
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::createLightMap(const TLights &Lights)
{
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    const qint32 playerFloor = m_pRenderVolumeProvider->getPlayerFloor();
    std::map<qint32, std::vector<const TSpriteDrawCommandLight *>> lightsByFloor;
    for (const TSpriteDrawCommandLight &light : Lights)
        lightsByFloor[light.m_Position.getZ()].push_back(&light);

    const TWorldMapCoordinate origin = volume.getOrigin();
    const TWorldMapExtent extent = volume.getExtent();
    const qint32 toPlayerFloor = playerFloor - origin.getZ();
    const config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
    auto pLightMap = std::make_shared<TLightMap>(
        TWorldMapCoordinate(origin.getX() - toPlayerFloor, origin.getY() - toPlayerFloor, playerFloor), extent.getX(),
        extent.getY(), graphics.m_AmbientLight, graphics.m_LevelSeparator,
        m_pAmbientLightStorage ? m_pAmbientLightStorage->getAmbientColour() : QColor(Qt::black), playerFloor <= 7);

    if (!m_pHasGround) {
        const auto storage = m_pWorldMapStorage;
        m_pHasGround = std::make_unique<TCacheForWorldmapStorageLookupMembers>(
            storage, [storage](const TWorldMapCoordinate &Field) { return storage->hasGround(Field); });
        m_pHasTranslucentObject = std::make_unique<TCacheForWorldmapStorageLookupMembers>(
            storage, [storage](const TWorldMapCoordinate &Field) { return storage->isTranslucent(Field); });
    }
    TCacheForWorldmapStorageLookupMembers &hasGround = *m_pHasGround;
    TCacheForWorldmapStorageLookupMembers &hasTranslucentObject = *m_pHasTranslucentObject;
    const float levelSeparator = graphics.m_LevelSeparator;

    // From the deepest floor up; each floor's fields lie one field further down-right in the
    // grid of the top floor.
    for (qint32 floor = origin.getZ() + extent.getZ() - 1; floor >= origin.getZ(); --floor) {
        const qint32 x0 = origin.getX() - (floor - origin.getZ());
        const qint32 y0 = origin.getY() - (floor - origin.getZ());
        if (floor == playerFloor)
            pLightMap->scaleAllCells();
        if (floor > 0) {
            for (qint32 y = y0; y < y0 + extent.getY(); ++y) {
                for (qint32 x = x0; x < x0 + extent.getX(); ++x) {
                    const TWorldMapCoordinate field(x, y, floor);
                    if (!hasGround.lookup(field))
                        continue;
                    QColor *pCell = pLightMap->findColour(field);
                    if (!pCell)
                        continue;
                    const QColor below = *pCell;
                    pLightMap->resetCell(field);
                    // Light from below shines through a translucent floor, dimmed.
                    if (hasTranslucentObject.lookup(field)) {
                        *pCell = brighterOf(QColor::fromRgbF(below.redF() * levelSeparator, below.greenF() * levelSeparator,
                                                             below.blueF() * levelSeparator, below.alphaF()),
                                            *pCell);
                    }
                }
            }
        }
        if (floor == 8) {
            for (qint32 y = y0; y < y0 + extent.getY(); ++y) {
                for (qint32 x = x0; x < x0 + extent.getX(); ++x) {
                    // The daylight of the surface falls through a translucent floor above.
                    if (hasTranslucentObject.lookup({x, y, 7}) && pLightMap->findColour({x, y, 8}))
                        pLightMap->resetCell({x, y, 8}, 1);
                }
            }
        }
        const auto lights = lightsByFloor.find(floor);
        if (lights != lightsByFloor.end()) {
            for (const TSpriteDrawCommandLight *pLight : lights->second)
                pLightMap->addLightSource(pLight->m_Position, {pLight->m_Intensity, pLight->m_Color}, hasGround);
        }
    }

    const TWorldMapCoordinate bottomOrigin = volume.originOfBottomFloor();
    const TWorldMapCoordinate storedBottomOrigin = m_pWorldMapStorage->getStoredVolume().originOfBottomFloor();
    if (bottomOrigin.getX() != storedBottomOrigin.getX())
        pLightMap->copyColumnOneToZero();
    if (bottomOrigin.getY() != storedBottomOrigin.getY())
        pLightMap->copyRowOneToZero();
    return pLightMap;
}

void TWorldMapRenderProvider::appendTypeLight(TLights &Lights, const appearances::TAppearanceType &Type,
                                              const TWorldMapSubfieldCoordinate &Position) const
{
    if (Type.getLightBrightness() != 0)
        appendLight(Lights, Position, Type.getLightBrightness(), Type.getLightColor());
}

void TWorldMapRenderProvider::appendLight(TLights &Lights, const TWorldMapSubfieldCoordinate &Position,
                                          quint8 Intensity, const QColor &Colour) const
{
    Lights.push_back({Position, Intensity, Colour});
}

} // namespace velmo::worldmap
