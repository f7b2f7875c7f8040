/*
 * Keeps the latest reported values of the player's character and tells listeners when they change.
 * Setters compare before they store, mostly through assign, and schedule a notification only for a
 * real difference. playerDataChanged carries no values, so a listener reads the getters again. The
 * overriding getters let the tactics, market, trade and renderer code read the same object through
 * their own narrow interfaces.
 */
#pragma once
#include <array>
#include <map>
#include <set>
#include <QList>
#include <QObject>
#include <QTimer>
#include "input/actions/IPlayerTactics.h"
#include "market/IMarketPlayerData.h"
#include "renderer/IPlayerHealthAndMana.h"
#include "trade/INPCTradePlayerData.h"
namespace velmo::game {

/// The values of the player's own character that the server reports apart from its creature.
/// Every change schedules one playerDataChanged for the next event-loop turn, so a batch of
/// messages produces a single notification. GUI thread only.
class TPlayerData : public QObject,
                    public input::IPlayerTactics,
                    public market::IMarketPlayerData,
                    public trade::INPCTradePlayerData,
                    public worldmap::IPlayerHealthAndMana
{
    Q_OBJECT
public:
    using ExperiencePoints = quint64;
    using ExperienceGainComponents = std::array<double, 5>;

    // One skill's values, stored together under the skill's number; zeros until setSkill is first
    // called for it.
    struct SkillValue
    {
        quint16 m_Value = 0;
        quint16 m_BaseValue = 0;
        quint16 m_ProgressPercent = 0;
    };

    /// Tactics start as the client options keep them.
    TPlayerData(qint32 combatMode, bool chaseEnabled);
    ~TPlayerData() override;

    virtual quint16 getHealth() const { return m_Health; }
    // Not limited by the maximum: a larger value is stored as it is, and only getHealthPercent
    // holds the result at 100.
    virtual void setHealth(quint16 value) { assign(m_Health, value); }
    virtual quint16 getMaxHealth() const { return m_MaxHealth; }
    virtual void setMaxHealth(quint16 value) { assign(m_MaxHealth, value); }
    /// In hundredths.
    quint32 getFreeCapacity() const override { return m_FreeCapacity; }
    // Takes hundredths as well, so 12345 stands for 123.45.
    virtual void setFreeCapacity(quint32 value) { assign(m_FreeCapacity, value); }
    virtual quint32 getMaxCapacity() const { return m_MaxCapacity; }
    virtual void setMaxCapacity(quint32 value) { assign(m_MaxCapacity, value); }
    virtual quint64 getExperience() const { return m_Experience; }
    /// A rise over a known earlier value is also announced at once as experienceGained.
    virtual void setExperience(quint64 value);
    quint16 getLevel() const override { return m_Level; }
    virtual void setLevel(quint16 value) { assign(m_Level, value); }
    virtual quint8 getLevelPercent() const { return m_LevelPercent; }
    // Stored as given; there is no check against 100.
    virtual void setLevelPercent(quint8 value) { assign(m_LevelPercent, value); }
    virtual ExperienceGainComponents getExperienceGainComponents() const { return m_ExperienceGainComponents; }
    // The arrays are compared as a whole, so one differing component replaces all five with a
    // single notification.
    virtual void setExperienceGainComponents(const ExperienceGainComponents &value)
    {
        assign(m_ExperienceGainComponents, value);
    }
    virtual quint16 getMana() const { return m_Mana; }
    virtual void setMana(quint16 value) { assign(m_Mana, value); }
    virtual quint16 getMaxMana() const { return m_MaxMana; }
    virtual void setMaxMana(quint16 value) { assign(m_MaxMana, value); }
    virtual quint8 getSoulPoints() const { return m_SoulPoints; }
    virtual void setSoulPoints(quint8 value) { assign(m_SoulPoints, value); }
    /// Speed, then base speed.
    virtual std::pair<quint16, quint16> getSpeeds() const { return {m_Speed, m_BaseSpeed}; }
    // Passes the stored base speed along, so only the first half of the pair can change.
    virtual void setSpeed(quint16 speed) { setSpeeds(speed, m_BaseSpeed); }
    virtual void setBaseSpeed(quint16 baseSpeed) { setSpeeds(m_Speed, baseSpeed); }
    virtual void setSpeeds(quint16 speed, quint16 baseSpeed);
    virtual quint32 getStamina() const { return m_Stamina; }
    virtual void setStamina(quint32 value) { assign(m_Stamina, value); }
    virtual quint64 getFoodTime() const { return m_FoodTime; }
    virtual void setFoodTime(quint64 value) { assign(m_FoodTime, value); }
    virtual quint32 getOfflineTrainingTime() const { return m_OfflineTrainingTime; }
    virtual void setOfflineTrainingTime(quint32 value) { assign(m_OfflineTrainingTime, value); }
    virtual QList<qint32> getPlayerStates() const { return m_PlayerStates; }
    // The comparison depends on order: a list of 1 and 7 replaced by 7 and 1 counts as a change
    // and notifies.
    virtual void setPlayerStates(const QList<qint32> &value) { assign(m_PlayerStates, value); }
    // While this holds, TPartyGameActionProvider offers neither shared experience nor leaving the
    // party on the player's own entry.
    virtual bool hasPlayerState7() const { return m_PlayerStates.contains(7); }
    virtual qint32 getCombatMode() const { return m_CombatMode; }
    // Accepts any number. TPlayerGameActionHandler::setTactics checks the mode before calling, and
    // another caller has to do the same.
    virtual void setCombatMode(qint32 value) { assign(m_CombatMode, value); }
    virtual bool isChaseEnabled() const { return m_ChaseEnabled; }
    virtual void setChaseEnabled(bool value) { assign(m_ChaseEnabled, value); }
    bool isSecureModeEnabled() const override { return m_SecureModeEnabled; }
    virtual void setSecureModeEnabled(bool value) { assign(m_SecureModeEnabled, value); }
    virtual bool getPlayerOptionFlag() const { return m_PlayerOptionFlag; }
    virtual void setPlayerOptionFlag(bool value) { assign(m_PlayerOptionFlag, value); }
    // Unchecked like the combat mode, so the caller must pass a valid mode.
    virtual void setPvPMode(qint32 value) { assign(m_PvPMode, value); }
    qint32 getPvPMode() const override { return m_PvPMode; }
    /// 0 until the first basic player data arrives.
    quint8 getVocation() const override { return m_Vocation; }
    /// Stored without notification.
    virtual void setVocation(quint8 value) { m_Vocation = value; }
    virtual std::set<qint32> getBlessings() const { return m_Blessings; }
    // Sets compare by content, so the order in which the blessings were inserted makes no
    // difference.
    virtual void setBlessings(const std::set<qint32> &value) { assign(m_Blessings, value); }
    virtual bool hasBlessing0() const { return m_Blessings.count(0) > 0; }
    virtual quint64 getTrainingValue() const { return m_TrainingValue; }
    virtual void setTrainingValue(quint64 value) { assign(m_TrainingValue, value); }
    virtual bool getPlayerFlag24() const { return m_PlayerFlag24; }
    virtual void setPlayerFlag24(bool value) { assign(m_PlayerFlag24, value); }
    // getTotalBalance works the sum out on each call, so the two balances may be set in either
    // order.
    virtual void setBankBalance(quint64 value) { assign(m_BankBalance, value); }
    virtual quint64 getBankBalance() const { return m_BankBalance; }
    virtual void setInventoryBalance(quint64 value) { assign(m_InventoryBalance, value); }
    virtual quint64 getInventoryBalance() const { return m_InventoryBalance; }
    /// Held at the largest value rather than wrapping round.
    quint64 getTotalBalance() const override;
    virtual bool getPlayerStateFlag() const { return m_PlayerStateFlag; }
    virtual void setPlayerStateFlag(bool value) { assign(m_PlayerStateFlag, value); }
    /// 0 without a maximum, at most 100.
    quint8 getHealthPercent() const override;
    // Follows the same rule as the health: 30 of 120 gives 25.
    quint8 getManaPercent() const override;
    /// Raise std::out_of_range for a number that is not one of the fourteen skills.
    virtual SkillValue getSkill(qint32 number) const;
    // Replaces the three values together and notifies once if at least one of them differs.
    virtual void setSkill(qint32 number, quint16 value, quint16 baseValue, quint16 progressPercent);

Q_SIGNALS:
    // Emitted from the timer and not from the setter, so a slot sees the state after the last
    // change of the batch. A value that changes from 5 to 6 and back to 5 within one turn still
    // causes one emission.
    void playerDataChanged();
    // Emitted inside setExperience, ahead of the playerDataChanged for the same change. A level
    // that is set after the experience is therefore still the old one in a directly connected
    // slot.
    void experienceGained(velmo::game::TPlayerData::ExperiencePoints ExperiencePoints);

private:
    // T is deduced from both arguments, so a setter's parameter must have exactly the type of its
    // field. An equal value leaves the timer alone, which keeps repeated reports from causing
    // notifications.
    template <typename T> void assign(T &field, const T &value)
    {
        if (field != value) {
            field = value;
            scheduleChangeNotification();
        }
    }
    void scheduleChangeNotification();

    quint16 m_Health = 0;
    // 0 stands for no known maximum; the percentage is then 0 and no division takes place.
    quint16 m_MaxHealth = 0;
    quint32 m_FreeCapacity = 0;
    quint32 m_MaxCapacity = 0;
    // 0 also marks that no value is known yet, so a rise from 0 is never announced as a gain.
    quint64 m_Experience = 0;
    quint16 m_Level = 0;
    quint8 m_LevelPercent = 0;
    ExperienceGainComponents m_ExperienceGainComponents{1.0, 0.0, 0.0, 0.0, 1.0};
    quint16 m_Mana = 0;
    quint16 m_MaxMana = 0;
    quint8 m_SoulPoints = 0;
    quint16 m_Speed = 0;
    quint16 m_BaseSpeed = 0;
    quint32 m_Stamina = 0;
    quint64 m_FoodTime = 0;
    quint32 m_OfflineTrainingTime = 0;
    QList<qint32> m_PlayerStates;
    // This and the chase setting have no default here because the constructor supplies them; the
    // secure mode and the PvP mode start at fixed values.
    qint32 m_CombatMode;
    bool m_ChaseEnabled;
    bool m_SecureModeEnabled = true;
    bool m_PlayerOptionFlag = false;
    qint32 m_PvPMode = 0;
    quint8 m_Vocation = 0;
    std::set<qint32> m_Blessings;
    quint64 m_TrainingValue = 0;
    bool m_PlayerFlag24 = false;
    quint64 m_BankBalance = 0;
    quint64 m_InventoryBalance = 0;
    bool m_PlayerStateFlag = false;
    // The constructor fills in the keys and nothing adds or removes one later, so a failed lookup
    // means an unknown skill number.
    std::map<qint32, SkillValue> m_Skills;
    // Single-shot with interval 0. As a member it is destroyed with the object, and a pending
    // notification goes with it. A QTimer must be started from the thread it lives in, which ties
    // the setters to that thread.
    QTimer m_NotificationTimer;
};

} // namespace velmo::game
