#pragma once
#include <memory>
#include <QtGlobal>
#include "input/actions/GameActionSelection.h"
#include "input/actions/ICreatureGameActionProvider.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures {
class TCreatureStorage;

/// Offers the inspection requests that fit a player: inspecting, asking for and granting
/// permission, and revoking it, by what the player's inspection state allows.
class TInspectPlayerGameActionProvider : public input::ICreatureGameActionProvider
{
public:
    TInspectPlayerGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                     std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TInspectPlayerGameActionProvider() override = default;

    /// Appends nothing unless the creature is a stored player.
    virtual void collectGameActions(input::TGameActionList &Actions, quint32 CreatureId);
    void collectCreatureGameActions(input::TGameActionList &Actions, quint32 CreatureId) override
    {
        collectGameActions(Actions, CreatureId);
    }

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace velmo::creatures
