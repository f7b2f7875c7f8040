#pragma once
#include <memory>
#include "shared/TimeUnits.h"
namespace velmo::chat { class TTextStorage; }
namespace velmo::container { class TContainerStorage; }
namespace velmo::effects { class TEffectStorage; }
namespace velmo::market { class TMarketStorage; }
namespace velmo::trade {
class TNPCTradeStorage;
class TPlayerTradeStorage;
} // namespace velmo::trade
namespace velmo::worldmap { class TWorldMapStorage; }
namespace velmo::renderer {

/// Hands the predicted time of the next frame to every storage whose content changes with time,
/// always in the same order, so that what one storage shows never runs ahead of another.
class TNextFrameUpdater
{
public:
    TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                      std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                      std::shared_ptr<chat::TTextStorage> pTextStorage,
                      std::shared_ptr<container::TContainerStorage> pContainerStorage,
                      std::shared_ptr<market::TMarketStorage> pMarketStorage,
                      std::shared_ptr<trade::TNPCTradeStorage> pNPCTradeStorage = nullptr,
                      std::shared_ptr<trade::TPlayerTradeStorage> pPlayerTradeStorage = nullptr);
    virtual ~TNextFrameUpdater();

    /// World map, effects, texts, containers, market, NPC and player trade; a storage the session does not have is skipped.
    virtual void updateNextFrame(shared::TMilliseconds FrameTime);

private:
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    std::shared_ptr<trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<trade::TPlayerTradeStorage> m_pPlayerTradeStorage;
};

} // namespace velmo::renderer
