/*
 * Stands in for a game session so that a test can drive the client and then read what reached the
 * session. Calls from the client either raise a public counter or leave their pointer in a public
 * field, and nothing here acts on them. The clock and the router are real objects, created with
 * the session and handed out by the getters.
 */
#pragma once
#include <memory>
#include "game/TGameActionRouter.h"
#include "game/TPremiumTimeStorage.h"
#include "shared/TClockService.h"
#include "support/TGameSessionDouble.h"

namespace velmo::clienttest {

// A session that only counts what the client asks of it, on the wall clock and with a router
// of its own for the client to link with.
class TCountingSession : public testsupport::TGameSessionDouble
{
public:
    void disconnectSession() override { ++m_Disconnects; }
    void advanceSessiondumpPlayback() override { ++m_PlaybackSteps; }
    // Reads the same clock that getClockService hands out, so both give the client one time base.
    shared::TMilliseconds getCurrentTime() const override { return m_pWallClock->getMilliseconds(); }
    int getPreparedFrameCount() const override { return m_Frames; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override { return m_pRouter; }
    void processPlayerMovementIntents() override { ++m_MovementWakeUps; }
    std::shared_ptr<shared::IClockService> getClockService() const override { return m_pWallClock; }
    // The time passed in is ignored; two calls take getPreparedFrameCount from 0 to 2.
    void onPrepareNextFrameToRender(const shared::TMicroseconds &) override { ++m_Frames; }
    void setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTiles,
                            std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkers) override
    {
        // Tells a hand-over of null storages, which leaves both pointers null, from no call at
        // all.
        ++m_MinimapHandOvers;
        m_pMinimapTileStorage = pTiles;
        m_pMinimapMarkerStorage = pMarkers;
    }
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage) override
    {
        m_pPremiumTimeStorage = pStorage;
    }
    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist) override
    {
        m_pWhiteBlacklist = pWhiteBlacklist;
    }

    std::shared_ptr<shared::IClockService> m_pWallClock = std::make_shared<shared::TClockService>();
    std::shared_ptr<game::TGameActionRouter> m_pRouter = std::make_shared<game::TGameActionRouter>();
    int m_Frames = 0;
    int m_PlaybackSteps = 0;
    int m_MovementWakeUps = 0;
    int m_Disconnects = 0;
    /// Every call of setMinimapStorages, with storages or without.
    int m_MinimapHandOvers = 0;
    // Null until the client's first hand-over; a later one replaces it, and the session shares
    // ownership meanwhile.
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
};

} // namespace velmo::clienttest
