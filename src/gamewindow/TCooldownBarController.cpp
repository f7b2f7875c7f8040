/*
 * Feeds the cooldown bar's two lists, spell groups and single spells, from the spell storage of
 * the connected session. A change signal from the storage only sets a flag; updateCooldowns
 * expires old cooldowns and rebuilds both lists if the flag is set, so many changes between two
 * calls cost one rebuild. Remaining times handed to the view are those of the last rebuild and are
 * not refreshed while a cooldown merely runs.
 */
#include "TCooldownBarController.h"
#include <algorithm>
#include <limits>
#include <QQmlEngine>
#include <QVariantList>
#include "game/IGameSession.h"
#include "game/SpellTable.h"
#include "game/TSpellStorage.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "velmoshared/resourceshelper/ImageSources.h"
#include "gamewindow/TCooldownProgressDataForQML.h"

namespace velmo::gamewindow {
namespace {

// Storage times are 64-bit but the entries take int, and a plain cast could wrap: 3000000000 ms
// becomes 2147483647 instead of a negative number.
int clampedMilliseconds(qint64 milliseconds)
{
    return static_cast<int>(
        std::clamp<qint64>(milliseconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString groupTooltip(quint8 group)
{
    const QString textId = game::spellGroupTextId(group);
    return textId.isEmpty() ? QString() : qtTrId(textId.toUtf8().constData());
}

QString spellTooltip(const game::TSpellInfo &spell)
{
    // Integer division drops part seconds: a cooldown of 1500 ms is shown as 1.
    return qtTrId("spellcooldown_individual_spell").arg(spell.m_Name).arg(spell.m_Cooldown / 1000);
}

// The view's list replaces the last one as a whole; the QML engine deletes the entries with it.
QVariant entry(const QString &sourceUrl, qint64 remaining, qint64 total, const QString &tooltip)
{
    auto *pEntry =
        new TCooldownProgressDataForQML(sourceUrl, clampedMilliseconds(remaining), clampedMilliseconds(total), tooltip);
    // An object handed over through a property keeps C++ ownership by default, so without this
    // call the engine would not collect it.
    QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::JavaScriptOwnership);
    return QVariant::fromValue<QObject *>(pEntry);
}

} // namespace

TCooldownBarController::TCooldownBarController(QObject *CooldownBarItem, QObject *parent)
    : QObject(parent), m_pCooldownBarItem(CooldownBarItem)
{
    showIdleSpellGroups();
}

TCooldownBarController::~TCooldownBarController() = default;

void TCooldownBarController::showIdleSpellGroups()
{
    // Entries belong to the view's engine; without a view nobody would delete them.
    if (!m_pCooldownBarItem) {
        return;
    }
    QVariantList groups;
    for (const quint8 group :
         {game::SpellGroupAttack, game::SpellGroupHealing, game::SpellGroupSupport, game::SpellGroupSpecial}) {
        // 0 of 1 is also what the storage reports for an idle group, and the group order is the
        // same, so icons keep their places when session data arrives.
        groups.append(entry(shared::imageSourceForSpellGroup(group), 0, 1, groupTooltip(group)));
    }
    setItemProperty("spellGroupCooldowns", groups);
}

void TCooldownBarController::connectToGameSession(std::shared_ptr<game::IGameSession> Session)
{
    // Emptied before anything else so that no spell of the previous session stays visible, even
    // when the new session is null.
    setItemProperty("spellCooldowns", QVariantList());
    m_pSpellStorage.reset();
    // Without this the previous session's storage, if still alive, could go on setting the flag.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(Session);
    if (!m_pGameSession) {
        return;
    }
    m_pSpellStorage = m_pGameSession->getSpellStorage();
    if (m_pSpellStorage) {
        m_Connections.addConnection(connect(m_pSpellStorage.get(), &game::TSpellStorage::runningCooldownsHaveChanged,
                                            this, &TCooldownBarController::markCooldownsChanged));
    }
}

void TCooldownBarController::markCooldownsChanged()
{
    m_CooldownsChanged = true;
}

void TCooldownBarController::updateCooldowns()
{
    if (!m_pGameSession || !m_pSpellStorage) {
        return;
    }
    // Reading the clock once makes expiry and both lists work with the same moment.
    const qint64 now = m_pGameSession->getCurrentTime().count();
    // Announces ended cooldowns through runningCooldownsHaveChanged, which marks the lists.
    m_pSpellStorage->removeExpiredCooldowns(now);
    // Must follow the expiry, whose signal may just have set the flag; tested earlier, an ended
    // cooldown would linger until the next call.
    if (!m_CooldownsChanged) {
        return;
    }
    rebuildLists(now);
    m_CooldownsChanged = false;
}

void TCooldownBarController::rebuildLists(qint64 now)
{
    if (!m_pCooldownBarItem) {
        return;
    }
    QVariantList groups;
    for (const game::TSpellCooldownInfo &cooldown : m_pSpellStorage->getRunningSpellGroupCooldowns(now)) {
        groups.append(entry(shared::imageSourceForSpellGroup(cooldown.m_Id), cooldown.m_RemainingMilliseconds,
                            cooldown.m_TotalMilliseconds, groupTooltip(cooldown.m_Id)));
    }
    setItemProperty("spellGroupCooldowns", groups);

    const auto &table = game::getSpellTable();
    // Unlike the groups, which are listed even when idle, a spell appears only while it is cooling
    // down.
    QVariantList spells;
    for (const game::TSpellCooldownInfo &cooldown : m_pSpellStorage->getRunningSpellCooldowns(now)) {
        const auto spell = table.find(cooldown.m_Id);
        // An icon beyond the strip would show as the provider's error frame.
        if (spell != table.end() && spell->second.m_Icon >= shared::spellIconCount()) {
            continue;
        }
        const bool known = spell != table.end();
        spells.append(entry(known ? shared::imageSourceForSpellIcon(spell->second.m_Icon) : QString(),
                            cooldown.m_RemainingMilliseconds, cooldown.m_TotalMilliseconds,
                            known ? spellTooltip(spell->second) : QString()));
    }
    setItemProperty("spellCooldowns", spells);
}

void TCooldownBarController::setItemProperty(const char *name, const QVariant &value)
{
    if (m_pCooldownBarItem) {
        m_pCooldownBarItem->setProperty(name, value);
    }
}

} // namespace velmo::gamewindow
