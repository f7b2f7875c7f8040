#pragma once
#include <memory>
#include <vector>
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures { class TCreatureStorage; }
namespace velmo::input {
class IGameAction;
class IPlayerTactics;

/// What a walk the player starts ends besides: the chase of the attack target (unless the player
/// chases by themself) and the following of a creature, with its attack.
class TWalkStartActions
{
public:
    TWalkStartActions(std::shared_ptr<config::TClientOptions> pClientOptions,
                      std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage);

    /// The secure and PvP modes that the chase's end re-sends; without them, the ones the world
    /// is entered with.
    void setPlayerTactics(std::shared_ptr<IPlayerTactics> pPlayerTactics) { m_pPlayerTactics = std::move(pPlayerTactics); }
    /// The game actions to publish as a walk starts now.
    std::vector<std::shared_ptr<IGameAction>> actions() const;

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<IPlayerTactics> m_pPlayerTactics;
};

} // namespace velmo::input
