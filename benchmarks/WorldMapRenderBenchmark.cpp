// The world-map render provider building one frame of a full view: every floor of the 18 x 14
// field area visible, ten objects a field, 50 walking-ready creatures and 30 effects. The frame
// budget is 1.7 ms on one core (a tenth of a 60 Hz frame). The second case builds only the
// light map, with 50 light sources, which must stay under 1 ms.
#include <memory>
#include <benchmark/benchmark.h>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitColorsAndAddons.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "effects/TEffectStorage.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TClockService.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "velmoprotobuf/appearances.pb.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapViewport.h"

using namespace velmo;
using namespace velmo::worldmap;
namespace proto = velmo::protobuf::appearances;

namespace {

constexpr quint16 Ground = 100;
constexpr quint16 FirstObject = 101;
constexpr quint16 LastObject = 109;
// These two lie beyond LastObject so that the loops over the plain objects leave them out.
constexpr quint16 Lamp = 110;
constexpr quint16 LyingObject = 111;
constexpr quint16 EffectId = 13;
constexpr quint16 OutfitId = 10;

// Makes an appearance with one frame group of one layer. More than one direction selects the idle
// group of an outfit and gives each direction its own sprite, numbered upwards: the outfit below,
// with SpriteId 40 and four directions, gets 40 to 43.
proto::Appearance appearance(quint32 Id, quint32 SpriteId, int Directions = 1)
{
    proto::Appearance result;
    result.set_id(Id);
    proto::FrameGroup *pGroup = result.add_frame_group();
    pGroup->set_fixed_frame_group(Directions > 1 ? proto::FIXED_FRAME_GROUP_OUTFIT_IDLE
                                                 : proto::FIXED_FRAME_GROUP_OBJECT_INITIAL);
    proto::SpriteInfo *pInfo = pGroup->mutable_sprite_info();
    pInfo->set_pattern_width(static_cast<quint32>(Directions));
    pInfo->set_pattern_height(1);
    pInfo->set_pattern_depth(1);
    pInfo->set_layers(1);
    for (int direction = 0; direction < Directions; ++direction)
        pInfo->add_sprite_id(SpriteId + static_cast<quint32>(direction));
    return result;
}

// Sprite numbers must not collide and must lie on the sheet registered below: the ground has 1,
// the objects 2 to 10, the lamp 20, the lying object 21, the effect 30 and the outfit 40 to 43.
std::shared_ptr<appearances::TAppearancesManager> catalogue()
{
    proto::Appearances catalogue;
    proto::Appearance ground = appearance(Ground, 1);
    ground.mutable_flags()->mutable_bank()->set_waypoints(100);
    // Index 0 exists because appearance() has added exactly one frame group.
    ground.mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    *catalogue.add_object() = ground;
    for (quint16 id = FirstObject; id <= LastObject; ++id) {
        *catalogue.add_object() = appearance(id, id - FirstObject + 2);
    }
    proto::Appearance lamp = appearance(Lamp, 20);
    lamp.mutable_flags()->mutable_light()->set_brightness(4);
    lamp.mutable_flags()->mutable_light()->set_color(215);
    *catalogue.add_object() = lamp;
    proto::Appearance lying = appearance(LyingObject, 21);
    lying.mutable_flags()->set_lying_object(true);
    *catalogue.add_object() = lying;
    *catalogue.add_effect() = appearance(EffectId, 30);
    *catalogue.add_outfit() = appearance(OutfitId, 40, 4);

    auto pSheets = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    pSheets->addSpritesheet(QStringLiteral("a"), 1, 144, 0);
    auto pManager = std::make_shared<appearances::TAppearancesManager>();
    // The manager loads serialised bytes, so the messages are written out first. The length is
    // passed along because the data may contain zero bytes.
    const std::string bytes = catalogue.SerializeAsString();
    pManager->loadAppearances(QByteArray(bytes.data(), static_cast<int>(bytes.size())), pSheets);
    // Completes the loading with the same sheet metadata that loadAppearances() was given, and has
    // to come after it.
    pManager->completeLoading(pSheets.get());
    return pManager;
}

/// Every floor of the view drawn: no roof hides anything.
class TFullRenderVolumeProvider : public renderer::TRenderVolumeProvider
{
public:
    // The base class gets a viewport of its own that nothing here moves; the volume and the
    // player's floor are fixed by the overrides.
    explicit TFullRenderVolumeProvider(TWorldMapCuboid Volume)
        : TRenderVolumeProvider(std::make_shared<TWorldMapViewport>(), nullptr), m_Volume(Volume)
    {
    }
    TWorldMapCuboid getRenderVolume() const override { return m_Volume; }
    qint32 getPlayerFloor() const override { return 7; }

private:
    TWorldMapCuboid m_Volume;
};

// Builds the whole scene once per benchmark. The provider is declared last because it takes the
// storage, the effects and the tracker, which must be initialised by then.
struct TFullView
{
    TFullView()
    {
        m_pStorage->setStoredVolume(m_Volume);
        const TWorldMapCoordinate origin = m_Volume.getOrigin();
        int lamps = 0;
        // Floor z starts z fields to the left of and above the volume's origin, so floor 7 covers
        // x 101 to 118 and y 101 to 114.
        for (qint32 z = 0; z < 8; ++z) {
            for (qint32 x = origin.getX() - z; x < origin.getX() - z + 18; ++x) {
                for (qint32 y = origin.getY() - z; y < origin.getY() - z + 14; ++y) {
                    const TWorldMapCoordinate field(x, y, z);
                    TAppearanceInstanceStack stack{m_pFactory->createObjectInstance(Ground, field, 0)};
                    for (quint16 id = FirstObject; id <= LastObject; ++id)
                        stack.push_back(m_pFactory->createObjectInstance(id, field, 0));
                    // 50 lamps on the player's floor and a lying object on every eighth field, in
                    // place of the last object.
                    if (z == 7 && (x + y) % 5 == 0 && lamps < 50) {
                        // Replacing the last object keeps the stack at ten. The condition holds on
                        // 51 fields of floor 7, so the limit of 50 leaves out the last one, (118,
                        // 112), which keeps its plain object. Where both conditions hold, the lamp
                        // wins.
                        stack.back() = m_pFactory->createObjectInstance(Lamp, field, 0);
                        ++lamps;
                    } else if ((x * 3 + y) % 8 == 0) {
                        stack.back() = m_pFactory->createObjectInstance(LyingObject, field, 0);
                    }
                    m_pStorage->getOrCreateField(field)->setAppearanceInstances(stack);
                }
            }
        }
        for (int index = 0; index < 50; ++index) {
            const TWorldMapCoordinate field(origin.getX() - 7 + index % 18, origin.getY() - 7 + index / 18 * 3, 7);
            // No creature storage is used here, so the placeholder and the movement tween are
            // created by hand. The placeholder has to exist before it is placed on the field
            // below.
            auto pCreature = std::make_shared<creatures::TCreature>(m_pFactory);
            pCreature->createPlaceholderInstance();
            pCreature->createMovementTween();
            pCreature->setPosition(field);
            pCreature->setOutfitInstance(
                m_pFactory->createOutfitInstance(OutfitId, 2, appearances::TOutfitColorsAndAddons(), 0));
            m_pStorage->placeCreatureInstance(pCreature->getPlaceholderInstance(), field);
            // Keeps the creatures alive beyond the loop, as the map storage is handed only their
            // placeholders.
            m_Creatures.push_back(pCreature);
        }
        for (int index = 0; index < 30; ++index) {
            // Effects lie on rows 102 and 105, while the creatures stand on rows 101, 104 and 107,
            // so none of them share a field.
            const TWorldMapCoordinate field(origin.getX() - 7 + index % 18, origin.getY() - 6 + index / 18 * 3, 7);
            m_pEffects->addGraphicalEffect(m_pFactory->createFieldEffect(EffectId, field, 0, shared::TMilliseconds(0)));
        }
    }

    std::shared_ptr<appearances::TAppearancesManager> m_pManager = catalogue();
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pTracker =
        std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(m_pManager, m_pTracker);
    // Eight floors of 18 x 14 fields. The origin is that of floor 0; the constructor derives the
    // other floors from it.
    TWorldMapCuboid m_Volume{{108, 108, 0}, {18, 14, 8}};
    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), std::make_shared<shared::TClockService>());
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(100);
    std::vector<std::shared_ptr<creatures::TCreature>> m_Creatures;
    TWorldMapRenderProvider m_Provider{std::make_shared<TFullRenderVolumeProvider>(m_Volume),
                                       m_pStorage,
                                       std::make_shared<TAmbientLightStorage>(),
                                       m_pEffects,
                                       std::make_shared<config::TClientOptions>(nullptr),
                                       m_pTracker};
};

// Each iteration rebuilds the frame from an unchanged scene. Setting up the view is not timed.
void BM_FullViewDrawCommands(benchmark::State &state)
{
    TFullView view;
    for (auto _ : state) {
        view.m_Provider.update();
        benchmark::DoNotOptimize(view.m_Provider.getDrawCommands()->data());
    }
    // The size of the last frame's list; if it drops, a shorter time may only mean that less was
    // drawn.
    state.counters["commands"] = static_cast<double>(view.m_Provider.getDrawCommands()->size());
}
BENCHMARK(BM_FullViewDrawCommands)->Unit(benchmark::kMicrosecond);

// Times createLightMap() alone, without update(). The lights are a list made here and do not come
// from the lamps placed in the view.
void BM_LightMapWithFiftyLights(benchmark::State &state)
{
    TFullView view;
    TWorldMapRenderProvider::TLights lights;
    const TWorldMapCoordinate origin = view.m_Volume.getOrigin();
    for (int index = 0; index < 50; ++index) {
        // Positions are in pixels, 32 to a field. Column and row wrap at 18 and 14, so index 20
        // falls on column 2, row 6; the pair would first repeat at index 126, which keeps all 50
        // positions distinct. The third-last value cycles from 2 to 7.
        lights.push_back({TWorldMapSubfieldCoordinate((origin.getX() - 7 + index % 18) * 32,
                                                      (origin.getY() - 7 + index % 14) * 32, 7),
                          static_cast<quint8>(2 + index % 6), QColor(255, 200, 100)});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(view.m_Provider.createLightMap(lights));
}
BENCHMARK(BM_LightMapWithFiftyLights)->Unit(benchmark::kMicrosecond);

} // namespace

// The macro defines main(), so this benchmark has to be linked as a program of its own.
BENCHMARK_MAIN();
