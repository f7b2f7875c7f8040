#pragma once
#include <memory>
#include "shared/TimeUnits.h"
namespace velmo::chat { class TTextStorage; }
namespace velmo::effects { class TEffectStorage; }
namespace velmo::worldmap { class TWorldMapStorage; }
namespace velmo::renderer {

/// Hands the predicted time of the next frame to every storage whose content changes with time,
/// always in the same order, so that what one storage shows never runs ahead of another.
class TNextFrameUpdater
{
public:
    // The container, market, NPC-trade and player-trade storages join the arguments, in this
    // order after the text storage, when their modules exist.
    TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                      std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                      std::shared_ptr<chat::TTextStorage> pTextStorage);
    virtual ~TNextFrameUpdater();

    /// World map, effects, texts; a storage the session does not have is skipped.
    virtual void updateNextFrame(shared::TMilliseconds FrameTime);

private:
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
};

} // namespace velmo::renderer
