#pragma once
#include <memory>
#include <QtGlobal>
#include "input/actions/GameActionSelection.h"
#include "input/actions/ICreatureGameActionProvider.h"
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::chat { class TGenericChatGameActionProvider; }
namespace velmo::creatures {
class TCreature;
class TCreatureStorage;
} // namespace velmo::creatures
namespace velmo::input {
class IGameActionContext;

/// The rules, shared by every place that shows objects and creatures (map field, container
/// slot, inventory slot, battle-list entry), for the actions a player can take on one of them
/// and for the one action a smart click performs. Builds actions only; callers pick from them
/// by type code, the first of a type winning, so the order of appending matters.
class TGenericObjectGameActionProvider : public ICreatureGameActionProvider
{
public:
    /// The party and inspect-player providers append their actions for a player character.
    TGenericObjectGameActionProvider(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                     std::shared_ptr<chat::TGenericChatGameActionProvider> pGenericChatProvider,
                                     std::shared_ptr<ICreatureGameActionProvider> pPartyProvider,
                                     std::shared_ptr<ICreatureGameActionProvider> pInspectPlayerProvider);
    ~TGenericObjectGameActionProvider() override;

    /// Empty for an unknown id.
    virtual std::shared_ptr<creatures::TCreature> getCreature(quint32 CreatureId) const;
    /// Ends with the highlight action of the creature, or with id 0 (clearing the highlight)
    /// when the creature is unknown.
    void collectCreatureGameActions(TGameActionList &Actions, quint32 CreatureId) override;
    virtual void appendCreatureSmartClick(TGameActionList &Actions, const creatures::TCreature &Creature) const;
    /// A default action outside the catalogue's range raises std::logic_error.
    virtual void collectObjectGameActions(TGameActionList &Actions,
                                          const std::shared_ptr<appearances::TAppearanceInstance> &pObject,
                                          const std::shared_ptr<IGameActionContext> &pLocation);
    /// The object's type, with the liquid it holds for a liquid container.
    virtual std::shared_ptr<IGameActionContext>
    createObjectContext(const std::shared_ptr<appearances::TAppearanceInstance> &pObject) const;

private:
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<chat::TGenericChatGameActionProvider> m_pGenericChatProvider;
    std::shared_ptr<ICreatureGameActionProvider> m_pPartyProvider;
    std::shared_ptr<ICreatureGameActionProvider> m_pInspectPlayerProvider;
};

/// The amount of a stack; 1 for an instance that is not a stack, or that is of another kind
/// than its type promises.
quint8 amountOfObject(const appearances::TAppearanceInstance &Object);
/// The liquid an object holds; 0 for an instance that holds none.
quint8 liquidOfObject(const appearances::TAppearanceInstance &Object);

} // namespace velmo::input
