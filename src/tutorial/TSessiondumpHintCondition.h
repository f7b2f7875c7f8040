#pragma once
#include <memory>
#include <vector>
#include <QJsonObject>
#include "tutorial/TSessiondumpHintBase.h"
namespace velmo::input {
class IGameActionContext;
class TGameActionAddHintAtTutorialMarker;
} // namespace velmo::input
namespace velmo::tutorial {

/// A moment at which the replay waits until the player does what the hint asks. When it comes
/// due it shows its markers, texts and mouse trails; a matching action of the player meets
/// it; the next time it is asked, it removes all markers and is done.
class TSessiondumpHintCondition : public TSessiondumpHintBase
{
public:
    enum EState : int
    {
        StateNotDue = 0,
        StateWaiting = 1,
        StateMet = 2,
    };

    explicit TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> pExpectedGameAction);

    std::vector<std::shared_ptr<input::IGameAction>> takeGameActions() override;
    /// While waiting, an action matching the expected one meets the condition; otherwise
    /// actions are ignored.
    virtual void checkGameAction(const std::shared_ptr<input::IGameAction> &pGameAction);
    virtual std::shared_ptr<input::IGameAction> getExpectedGameAction() const { return m_pExpectedGameAction; }
    virtual std::vector<std::shared_ptr<input::IGameAction>> getHintGameActions() const { return m_HintGameActions; }
    virtual void addHintGameAction(std::shared_ptr<input::IGameAction> pGameAction);
    /// An EState.
    int getState() const { return m_State; }

    /// Reads "conditiontype" and "conditiondata"; empty for a condition type it does not know.
    static std::shared_ptr<TSessiondumpHintCondition> createFromJsonObject(const QJsonObject &hint);
    static std::shared_ptr<TSessiondumpHintCondition> createAutowalkHintFromJsonObject(const QJsonObject &data);
    static std::shared_ptr<TSessiondumpHintCondition> createMoveHintFromJsonObject(const QJsonObject &data);
    /// `gameActionType` is 26 (attack) or 58 (greet).
    static std::shared_ptr<TSessiondumpHintCondition> createAttackOrGreetHintFromJsonObject(const QJsonObject &data,
                                                                                            int gameActionType);
    /// `gameActionType` is 3 (use) or 24 (open in a new window).
    static std::shared_ptr<TSessiondumpHintCondition> createUseHintFromJsonObject(const QJsonObject &data,
                                                                                  int gameActionType);
    static std::shared_ptr<TSessiondumpHintCondition> createTalkHintFromJsonObject(const QJsonObject &data);
    static std::shared_ptr<TSessiondumpHintCondition> createUseWithHintFromJsonObject(const QJsonObject &data);

    /// An inventory slot, a container slot, or a map field with or without a stack position.
    static std::shared_ptr<input::IGameActionContext> createLocationContextFromJsonObject(const QJsonObject &location);
    /// A text hint without its marker id, which the caller sets.
    static std::shared_ptr<input::TGameActionAddHintAtTutorialMarker>
    createTextHintFromJsonObject(const QJsonObject &textHint);
    /// Appends the "texthint" at the marker and the "destinationtexthint" at the destination
    /// marker; a marker id of 0 means there is no such marker.
    static void addTextHintsFromJsonObject(TSessiondumpHintCondition &condition, const QJsonObject &data, int markerId,
                                           int destinationMarkerId);

    /// Whether the player's action is the one the condition expects.
    static bool gameActionsMatch(const std::shared_ptr<input::IGameAction> &pExpected,
                                 const std::shared_ptr<input::IGameAction> &pReceived);

private:
    std::shared_ptr<input::IGameAction> m_pExpectedGameAction;
    int m_State = StateNotDue;
    std::vector<std::shared_ptr<input::IGameAction>> m_HintGameActions;
};

} // namespace velmo::tutorial
