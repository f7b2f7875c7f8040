/*
 * Applies the server's map messages to the stored world map. Full map, row, column and floor
 * messages first set or move m_Centre, then shift the stored volumes to it and read the described
 * area field by field. Messages about one object look up its field and change a single place in
 * the stack. The steps are relative to m_Centre, so a full map message has to set it before they
 * make sense. Creature descriptions go through the creature handler and other objects through the
 * instance factory, and changed fields are reported to the minimap storage.
 */
#include "TWorldmapProtocolMessageHandler.h"
#include <stdexcept>
#include <QLoggingCategory>
#include "shared/ColorHelpers.h"
#include "shared/IClockService.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/CrashReportPosition.h"
#include "worldmap/IAmbientLightStorage.h"
#include "worldmap/ProtobufWorldMapCoordinate.h"
#include "worldmap/IMinimapTileStorage.h"
#include "worldmap/IStoredVolumeFollower.h"
#include "worldmap/IWorldMapAppearanceInstanceFactory.h"
#include "worldmap/IWorldMapCreatureDescriptionHandler.h"
#include "worldmap/IWorldMapCreatureRegistry.h"
#include "worldmap/IWorldMapViewport.h"
#include "worldmap/TAmbientLight.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/WorldMapAreas.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {
namespace {

Q_LOGGING_CATEGORY(lcWorldmapHandler, "velmo.worldmap.protocol")

using namespace protobuf::protocol;

// As a stack position in CreateOnMap this value is not an index: it leaves the choice of place to
// the field.
constexpr quint32 StackPositionByStackingRule = 255;

quint64 numberOfFields(const TWorldMapCuboid &volume)
{
    const TWorldMapExtent extent = volume.getExtent();
    // A negative extent would turn into a huge number in the unsigned product below, so a volume
    // without size counts as no fields. An extent of 18 x 14 x 8 gives 2016.
    if (extent.getX() <= 0 || extent.getY() <= 0 || extent.getZ() <= 0)
        return 0;
    return static_cast<quint64>(extent.getX()) * static_cast<quint64>(extent.getY()) *
           static_cast<quint64>(extent.getZ());
}

} // namespace

TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<IAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<IWorldMapCreatureRegistry> pCreatureStorage, std::shared_ptr<IStoredVolumeFollower> pEffectStorage,
    std::shared_ptr<IWorldMapAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<shared::IClockService> pClock, std::shared_ptr<IWorldMapViewport> pViewport,
    std::shared_ptr<IWorldMapCreatureDescriptionHandler> pCreatureHandler)
    : m_pWorldMapStorage(std::move(pWorldMapStorage)),
      m_pAmbientLightStorage(std::move(pAmbientLightStorage)),
      m_pCreatureStorage(std::move(pCreatureStorage)),
      m_pEffectStorage(std::move(pEffectStorage)),
      m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory)),
      m_pClock(std::move(pClock)),
      m_pViewport(std::move(pViewport)),
      m_pCreatureHandler(std::move(pCreatureHandler))
{
}

TWorldmapProtocolMessageHandler::~TWorldmapProtocolMessageHandler() = default;

void TWorldmapProtocolMessageHandler::setMinimapTileStorage(std::shared_ptr<IMinimapTileStorage> pMinimapTileStorage)
{
    // The minimap storage is optional and handed over after construction; until then floor changes
    // and field changes are simply not reported to it.
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

// The viewport is centred here and not in the handlers for single steps. The stored volume has to
// move before the area is read, because getOrCreateField gives no field outside it.
void TWorldmapProtocolMessageHandler::handleFullMapMessage(const GameserverMessageFullMap &Message)
{
    m_Centre = fromProtobufCoordinate(Message.position());
    if (m_pViewport)
        m_pViewport->setCentreCoordinate(m_Centre);
    updateStoredVolumes();
    // Every creature leaves the map first; reading its field marks it again.
    m_pCreatureStorage->unmarkAllCreaturesOnMap();
    readMapArea(Message.map_area(), isTopFloorFirst(), mapVolumeAroundCoordinate(m_Centre));
}

// Every step moves the centre before the volume is computed: the volume functions expect the
// centre after the step.
void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(const GameserverMessageLeftColumn &Message)
{
    m_Centre = m_Centre - TWorldMapExtent(1, 0, 0);
    updateStoredVolumes();
    readMapArea(Message.map_area(), isTopFloorFirst(), leftColumnMessageVolume(m_Centre));
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(const GameserverMessageRightColumn &Message)
{
    m_Centre = m_Centre + TWorldMapExtent(1, 0, 0);
    updateStoredVolumes();
    readMapArea(Message.map_area(), isTopFloorFirst(), rightColumnMessageVolume(m_Centre));
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(const GameserverMessageTopRow &Message)
{
    m_Centre = m_Centre - TWorldMapExtent(0, 1, 0);
    updateStoredVolumes();
    readMapArea(Message.map_area(), isTopFloorFirst(), topRowMessageVolume(m_Centre));
}

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(const GameserverMessageBottomRow &Message)
{
    m_Centre = m_Centre + TWorldMapExtent(0, 1, 0);
    updateStoredVolumes();
    readMapArea(Message.map_area(), isTopFloorFirst(), bottomRowMessageVolume(m_Centre));
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(const GameserverMessageTopFloor &Message)
{
    // The reading order is taken from the centre after the move: a centre arriving on floor 7 has
    // its area read from the surface up, one arriving on floor 8 from the top floor down.
    moveOneFloorUp(m_Centre);
    updateStoredVolumes();
    readMapArea(Message.map_area(), isTopFloorFirst(), topFloorMessageVolume(m_Centre));
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(const GameserverMessageBottomFloor &Message)
{
    // Changes m_Centre in place, so the stored volumes, the reading order and the message's volume
    // all follow from the new floor.
    moveOneFloorDown(m_Centre);
    updateStoredVolumes();
    readMapArea(Message.map_area(), isTopFloorFirst(), bottomFloorMessageVolume(m_Centre));
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(const GameserverMessageFieldData &Message)
{
    // Neither the centre nor the stored volume moves. The area must account for exactly one field:
    // a single entry with skip count 0 does, while an empty area or a second entry makes
    // readMapArea throw.
    const TWorldMapCuboid oneField(fromProtobufCoordinate(Message.position()), TWorldMapExtent(1, 1, 1));
    readMapArea(Message.map_area(), isTopFloorFirst(), oneField);
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(const GameserverMessageCreateOnMap &Message)
{
    const TWorldMapCoordinate coordinate = fromProtobufCoordinate(Message.position());
    const auto pField = fieldForObjectMessage(coordinate, &Message.object(), "CreateOnMap");
    if (!pField)
        return;
    // An object that yields no instance leaves the stack as it is.
    if (const auto pInstance = createAppearanceInstance(Message.object(), coordinate)) {
        // What a full stack pushes or leaves out is dropped: the server no longer shows it either.
        if (Message.stack_position() == StackPositionByStackingRule)
            pField->insertAppearanceInstance(pInstance);
        else
            pField->insertAppearanceInstanceAt(pInstance, static_cast<quint8>(Message.stack_position()));
    }
    refreshMinimap(coordinate);
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(const GameserverMessageChangeOnMap &Message)
{
    if (!Message.has_position()) {
        // Without a place the object is a creature description and nothing on the map changes.
        m_pCreatureHandler->updateOrCreateCreatureFromProtobuf(Message.object().GetExtension(CreatureData::creature_data));
        return;
    }
    const TWorldMapCoordinate coordinate = fromProtobufCoordinate(Message.position());
    const auto pField = fieldForObjectMessage(coordinate, &Message.object(), "ChangeOnMap");
    if (!pField)
        return;
    const auto stackPosition = static_cast<quint8>(Message.stack_position());
    // Must be fetched before the new instance is made, because placing a creature can take it off
    // this very field. Take a stack of ground, creature A and creature B, and a change of position
    // 1 that describes A again: A leaves, B slides down to 1, and inserting A at 1 pushes B back
    // to 2. Replacing position 1 at that moment would remove B.
    const auto pReplaced = pField->getAppearanceInstanceAt(stackPosition);
    if (const auto pInstance = createAppearanceInstance(Message.object(), coordinate)) {
        // A creature described here leaves its field first. Was it the object the server changes,
        // it is gone from the place already: its figure goes back there, and the object that
        // moved up into that place stays.
        if (pReplaced && pField->getStackPosition(pReplaced) == TWorldMapField::NotOnField)
            pField->insertAppearanceInstanceAt(pInstance, stackPosition);
        else
            pField->replaceAppearanceInstanceAt(stackPosition, pInstance);
    }
    refreshMinimap(coordinate);
}

void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(const GameserverMessageDeleteOnMap &Message)
{
    if (Message.target_case() != GameserverMessageDeleteOnMap::kObjectPosition) {
        // A creature (or, with neither set, id 0) leaves the map but stays known.
        m_pCreatureStorage->unmarkCreatureOnMap(Message.creature_id());
        return;
    }
    const WorldmapObjectPosition &place = Message.object_position();
    const TWorldMapCoordinate coordinate = fromProtobufCoordinate(place.position());
    // No object is passed, since a deletion carries no creature description that would have to be
    // kept when the field lies outside the map.
    const auto pField = fieldForObjectMessage(coordinate, nullptr, "DeleteOnMap");
    if (!pField)
        return;
    pField->removeAppearanceInstanceAt(static_cast<quint8>(place.stack_position()));
    refreshMinimap(coordinate);
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(const GameserverMessageAmbientLight &Message)
{
    if (!m_pAmbientLightStorage)
        return;
    // The message gives the colour as an eight-bit number, which is turned into a QColor;
    // intensity and colour are stored together as one light.
    m_pAmbientLightStorage->setAmbientLight(
        {Message.light_intensity(), shared::creatures::eightBitColorToQColor(static_cast<quint8>(Message.light_color()))});
}

// Call this after m_Centre has changed and before reading an area: it drops the fields left behind
// and makes room for the new ones. The map storage widens the volume by its own margins, while the
// effect storage is handed it without them. The effect and minimap storages may be missing.
void TWorldmapProtocolMessageHandler::updateStoredVolumes()
{
    const TWorldMapCuboid volume = mapVolumeAroundCoordinate(m_Centre);
    m_pWorldMapStorage->setStoredVolume(volume);
    if (m_pEffectStorage)
        m_pEffectStorage->setStoredVolume(volume);
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->setCurrentFloor(m_Centre.getZ());
    shared::setCrashReportPosition(m_Centre);
}

// Reads the entries in the order the server numbers the fields of the volume. Each entry describes
// one field, and its skip count says how many following fields are passed over. For 252 fields, an
// entry with skip count 0 moves the index from 0 to 1, and a second one with 250 moves it to 252,
// which completes the area. The total is checked after the loop, so the fields read up to then
// have already been changed when it throws.
void TWorldmapProtocolMessageHandler::readMapArea(const MapArea &Area, bool TopFloorFirst, const TWorldMapCuboid &Volume)
{
    const quint64 fieldsInVolume = numberOfFields(Volume);
    // 64 bits: skip counts are 32-bit values from the server and their sum must not wrap.
    quint64 index = 0;
    for (const MapField &mapField : Area.fields()) {
        // A field past the end of the volume would be numbered round onto its start and overwrite
        // a field already read; it is only counted, so that the total below reports the fault.
        if (index < fieldsInVolume) {
            const auto fieldIndex = static_cast<unsigned>(index);
            const TWorldMapCoordinate coordinate = TopFloorFirst ? Volume.fieldCoordinateFromIndexTopFloorFirst(fieldIndex)
                                                                 : Volume.fieldCoordinateFromIndexBottomFloorFirst(fieldIndex);
            // The new stack is the server's view of the field, so a predicted step that touches it
            // is undone before the stack is replaced.
            m_pWorldMapStorage->revertLocalMoveAt(coordinate);
            // Without a field the coordinate lies outside the stored volume; the entry still
            // counts towards the total.
            if (const auto pField = m_pWorldMapStorage->getOrCreateField(coordinate)) {
                TAppearanceInstanceStack instances;
                for (const AppearanceInstance &object : mapField.objects()) {
                    if (auto pInstance = createAppearanceInstance(object, coordinate))
                        instances.push_back(std::move(pInstance));
                }
                // Replaces the whole stack at once, so an entry without objects empties the field.
                // Objects that gave no instance were left out above, and the stack holds no null
                // pointers.
                pField->setAppearanceInstances(instances);
                refreshMinimap(coordinate);
            }
        }
        // Fields covered by a skip count stay as they are: the server did not describe them.
        index += static_cast<quint64>(mapField.skip_count()) + 1;
    }
    // Too few fields are as much an error as too many: either way the entries and the volume
    // disagree about which field is which.
    if (index != fieldsInVolume) {
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(index)
                .arg(fieldsInVolume)
                .toStdString());
    }
}

std::shared_ptr<IWorldMapAppearanceInstance>
TWorldmapProtocolMessageHandler::createAppearanceInstance(const AppearanceInstance &Object,
                                                          const TWorldMapCoordinate &Coordinate)
{
    // Creatures are recognised by their extension and go to their own handler, so they can be
    // placed even without an instance factory.
    if (Object.HasExtension(CreatureData::creature_data))
        return m_pCreatureHandler->placeCreatureFromProtobuf(Object.GetExtension(CreatureData::creature_data), Coordinate);
    // Callers take a null result as nothing to put on the field.
    if (!m_pAppearanceInstanceFactory)
        return nullptr;
    return m_pAppearanceInstanceFactory->createInstance(Object, Coordinate, m_pClock->getMilliseconds());
}

// Common start of the messages about one object. A null result means the place is outside the
// stored volume and the caller must stop; by then a creature description in pObject has been
// passed on. pObject may be null.
std::shared_ptr<TWorldMapField> TWorldmapProtocolMessageHandler::fieldForObjectMessage(const TWorldMapCoordinate &Coordinate,
                                                                                       const AppearanceInstance *pObject,
                                                                                       const char *MessageName)
{
    // The server's stack positions count the stack as the server has it.
    m_pWorldMapStorage->revertLocalMoveAt(Coordinate);
    // Inside the volume a missing field is created, so an object can arrive on a field that no
    // area has described yet.
    if (auto pField = m_pWorldMapStorage->getOrCreateField(Coordinate))
        return pField;
    qCWarning(lcWorldmapHandler).nospace() << MessageName << " for [" << Coordinate.getX() << "," << Coordinate.getY()
                                           << "," << Coordinate.getZ() << "] outside the stored map ignored";
    // The description of a creature is news about the creature, whatever field it was meant for.
    if (pObject && pObject->HasExtension(CreatureData::creature_data))
        m_pCreatureHandler->updateOrCreateCreatureFromProtobuf(pObject->GetExtension(CreatureData::creature_data));
    return nullptr;
}

void TWorldmapProtocolMessageHandler::refreshMinimap(const TWorldMapCoordinate &Coordinate)
{
    // Callers change the stack first, so the storage hears of the field when its new content is in
    // place.
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->onWorldMapFieldChanged(Coordinate);
}

bool TWorldmapProtocolMessageHandler::isTopFloorFirst() const
{
    // Above ground an area arrives from the surface up, below ground from the top floor down.
    return m_Centre.getZ() > SurfaceFloor;
}

} // namespace velmo::worldmap
