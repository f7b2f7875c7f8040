/*
 * Keeps the VIPs and their groups in two maps ordered by id and emits a signal once a change is
 * stored, so a receiver that reads back finds the new data. Only the login notices go out ahead of
 * their change. Lookups hand out copies, so edits have to pass through the setters, which do the
 * announcing.
 */
#include "TVipStorage.h"
#include "velmoshared/ClientColors.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionSetStatusLine.h"

namespace velmo::creatures {
namespace {

constexpr quint8 IconCount = 11;

} // namespace

TVipStorage::TVipStorage(QObject *parent) : QObject(parent)
{
    // The signals name these types in full; queued receivers and spies look them up by name.
    qRegisterMetaType<TVipData>("velmo::creatures::TVipData");
    qRegisterMetaType<TCharacterID>("velmo::creatures::TCharacterID");
    qRegisterMetaType<EVipState>("velmo::creatures::EVipState");
}

TVipData TVipStorage::vipByName(const QString &name) const
{
    // The map is keyed by id, so a name needs a walk over the entries. The comparison is
    // case-sensitive.
    for (const auto &[characterId, vip] : m_Vips) {
        if (vip.name == name) {
            return vip;
        }
    }
    return TVipData();
}

TVipData TVipStorage::vipById(TCharacterID characterId) const
{
    const auto found = m_Vips.find(characterId);
    return found == m_Vips.end() ? TVipData() : found->second;
}

std::vector<TVipData> TVipStorage::allVips() const
{
    // A copy, so the caller may remove VIPs while walking through it.
    std::vector<TVipData> vips;
    vips.reserve(m_Vips.size());
    for (const auto &entry : m_Vips) {
        vips.push_back(entry.second);
    }
    return vips;
}

void TVipStorage::addOrUpdateVip(TCharacterID characterId, const QString &name, const QString &description,
                                 quint8 iconId, bool notifyOnLogin, EVipState state,
                                 const std::vector<quint8> &groupIds)
{
    // Icon 10 is kept and 11 becomes 0. The zero is written as quint8 because a plain 0 would
    // widen the conditional to int.
    setVipData(TVipData{characterId, name, description, iconId >= IconCount ? quint8(0) : iconId, notifyOnLogin,
                        state, groupIds});
}

void TVipStorage::setVipData(const TVipData &vipData)
{
    // Creates the entry when the id is new, so adding and editing share one path and one signal.
    m_Vips[vipData.characterId] = vipData;
    Q_EMIT vipDataChangedOrAdded(vipData);
}

void TVipStorage::setVipState(TCharacterID characterId, EVipState state)
{
    const auto found = m_Vips.find(characterId);
    if (found == m_Vips.end()) {
        return;
    }
    // A reference into the map, so the assignment below changes the stored entry. It has to stay
    // valid across the notices, which std::map grants while other entries come and go.
    TVipData &vip = found->second;
    // The notices go out before the state signal, so the list never shows the VIP online ahead
    // of the announcement.
    if (vip.notifyOnLogin && vip.state == EVipState::Offline && state == EVipState::Online) {
        const QString text = qtTrId("speech_volume_vip_has_logged_in").arg(vip.name);
        Q_EMIT publishGameAction(input::createSetStatusLineGameAction(text));
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            input::GameActionTypeAddTextMessageToChat, text, shared::colors::DefaultText));
    }
    // Changed only after the comparison above, which needs the old state: a second Online in a row
    // raises no second notice.
    vip.state = state;
    Q_EMIT vipStateChanged(characterId, state);
}

void TVipStorage::removeVip(TCharacterID characterId)
{
    // erase returns how many entries went, so removing an id twice emits one signal.
    if (m_Vips.erase(characterId) != 0) {
        Q_EMIT vipDataRemoved(characterId);
    }
}

void TVipStorage::setVipGroups(const std::vector<TVipGroupData> &groups, int groupCountValue)
{
    m_GroupCountValue = groupCountValue;
    // Groups missing from the new list vanish here; the group ids held by the VIPs are left as
    // they are.
    m_Groups.clear();
    for (const TVipGroupData &group : groups) {
        m_Groups[group.groupId] = group;
    }
    Q_EMIT vipGroupDataChanged();
}

std::vector<TVipGroupData> TVipStorage::allVipGroups() const
{
    std::vector<TVipGroupData> groups;
    groups.reserve(m_Groups.size());
    for (const auto &entry : m_Groups) {
        groups.push_back(entry.second);
    }
    return groups;
}

// The cast turns 255 into -1, so comparing the id with a plain 255 would fail; isMissingVipGroup
// is the test to use.
const TVipGroupData TVipStorage::MissingVipGroup{static_cast<qint8>(255), QString(), false};

TVipGroupData TVipStorage::vipGroupByName(const QString &name) const
{
    for (const auto &[groupId, group] : m_Groups) {
        if (group.groupName == name) {
            return group;
        }
    }
    return MissingVipGroup;
}

bool TVipStorage::isMissingVipGroup(const TVipGroupData &group)
{
    return group.groupId == MissingVipGroup.groupId && group.groupName == MissingVipGroup.groupName &&
           group.isEditable == MissingVipGroup.isEditable;
}

} // namespace velmo::creatures
