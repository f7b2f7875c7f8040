/*
 * Implements the parts of the player data that need more than a compare and a store. A changed
 * value starts a zero-interval timer whose timeout is playerDataChanged, while setExperience also
 * emits experienceGained directly. The skill map gets its keys in the constructor, and getSkill
 * and setSkill throw for other numbers.
 */
#include "TPlayerData.h"
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace velmo::game {
namespace {

constexpr qint32 s_SkillNumbers[] = {4, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26};

quint8 percentOf(quint32 value, quint32 maximum)
{
    if (maximum == 0) {
        return 0;
    }
    // Multiplied in 64 bits so that no quint32 value overflows. The division rounds down: 1 of 150
    // gives 0, and 160 of 150 is held at 100.
    return quint8(std::min<quint64>(quint64(value) * 100 / maximum, 100));
}

} // namespace

TPlayerData::TPlayerData(qint32 combatMode, bool chaseEnabled) : m_CombatMode(combatMode), m_ChaseEnabled(chaseEnabled)
{
    // Creates each entry up front, so getSkill returns zeros before the first setSkill instead of
    // throwing.
    for (qint32 number : s_SkillNumbers) {
        m_Skills.emplace(number, SkillValue{});
    }
    m_NotificationTimer.setInterval(0);
    m_NotificationTimer.setSingleShot(true);
    connect(&m_NotificationTimer, &QTimer::timeout, this, &TPlayerData::playerDataChanged);
}

TPlayerData::~TPlayerData() = default;

void TPlayerData::setExperience(quint64 value)
{
    if (value == m_Experience) {
        return;
    }
    // The first value of a session is a starting point, not a gain.
    const ExperiencePoints gained = (value > m_Experience && m_Experience != 0) ? value - m_Experience : 0;
    // Stored before the signal, so a slot reads the new total. From 5000 to 5200 announces 200; a
    // fall announces nothing.
    m_Experience = value;
    scheduleChangeNotification();
    if (gained != 0) {
        Q_EMIT experienceGained(gained);
    }
}

void TPlayerData::setSpeeds(quint16 speed, quint16 baseSpeed)
{
    if (speed != m_Speed || baseSpeed != m_BaseSpeed) {
        m_Speed = speed;
        m_BaseSpeed = baseSpeed;
        scheduleChangeNotification();
    }
}

quint64 TPlayerData::getTotalBalance() const
{
    // Compares with the remaining room because the sum could wrap: with room for 10 and 25 in the
    // inventory, the maximum is returned.
    const quint64 room = std::numeric_limits<quint64>::max() - m_BankBalance;
    return m_InventoryBalance > room ? std::numeric_limits<quint64>::max() : m_BankBalance + m_InventoryBalance;
}

quint8 TPlayerData::getHealthPercent() const
{
    return percentOf(m_Health, m_MaxHealth);
}

quint8 TPlayerData::getManaPercent() const
{
    return percentOf(m_Mana, m_MaxMana);
}

TPlayerData::SkillValue TPlayerData::getSkill(qint32 number) const
{
    const auto found = m_Skills.find(number);
    if (found == m_Skills.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return found->second;
}

void TPlayerData::setSkill(qint32 number, quint16 value, quint16 baseValue, quint16 progressPercent)
{
    const auto found = m_Skills.find(number);
    if (found == m_Skills.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    SkillValue &skill = found->second;
    if (skill.m_Value != value || skill.m_BaseValue != baseValue || skill.m_ProgressPercent != progressPercent) {
        skill = {value, baseValue, progressPercent};
        scheduleChangeNotification();
    }
}

void TPlayerData::scheduleChangeNotification()
{
    // A pending timeout covers this change too.
    if (!m_NotificationTimer.isActive()) {
        m_NotificationTimer.start();
    }
}

} // namespace velmo::game
