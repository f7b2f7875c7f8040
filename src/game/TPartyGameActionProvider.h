#pragma once
#include <memory>
#include <QtGlobal>
#include "input/actions/GameActionSelection.h"
#include "input/actions/ICreatureGameActionProvider.h"
namespace velmo::creatures { class TCreatureStorage; }
namespace velmo::game {
class TPlayerData;

/// Offers the party actions that fit the party flags of the player and of a creature: invite,
/// join, revoke, pass leadership, join aggression, and on the player's own entry shared
/// experience and leaving the party.
class TPartyGameActionProvider : public input::ICreatureGameActionProvider
{
public:
    TPartyGameActionProvider(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<TPlayerData> pPlayerData);
    ~TPartyGameActionProvider() override = default;

    /// Offers nothing unless both the creature and the player's own creature are stored.
    virtual void collectGameActions(input::TGameActionList &Actions, quint32 CreatureId);
    void collectCreatureGameActions(input::TGameActionList &Actions, quint32 CreatureId) override
    {
        collectGameActions(Actions, CreatureId);
    }

private:
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TPlayerData> m_pPlayerData;
};

} // namespace velmo::game
