/*
 * Presents the VIP storage as a flat list model with one row per VIP and group, so a VIP in three
 * groups fills three rows. Changes to data or groups rebuild the whole list, while state changes
 * and removals touch only the rows with that character id. Row objects signal their own changes
 * back to the model, which passes them on to the views. Every change to the row list is bracketed
 * by the matching begin and end calls, which Qt views depend on.
 */
#include "gamewindow/TVipWidgetDataModel.h"
#include "creatures/TVipStorage.h"
#include "gamewindow/TVipRenderInfo.h"

namespace velmo::gamewindow {

using creatures::TVipStorage;

TVipWidgetDataModel::TVipWidgetDataModel(QObject *parent) : QAbstractListModel(parent) {}

TVipWidgetDataModel::~TVipWidgetDataModel() = default;

// Null is allowed and leaves the list empty. The old storage is disconnected first, so its signals
// can't alter rows that belong to the new one.
void TVipWidgetDataModel::setVipStorage(std::shared_ptr<TVipStorage> pVipStorage)
{
    m_SessionConnections.disconnectAll();
    m_pVipStorage = std::move(pVipStorage);
    m_Groups.clear();
    if (m_pVipStorage) {
        const TVipStorage *pStorage = m_pVipStorage.get();
        m_SessionConnections.addConnection(connect(pStorage, &TVipStorage::vipDataChangedOrAdded, this,
                                                   &TVipWidgetDataModel::onVipDataChangedOrAdded));
        m_SessionConnections.addConnection(
            connect(pStorage, &TVipStorage::vipStateChanged, this, &TVipWidgetDataModel::onVipStateChanged));
        m_SessionConnections.addConnection(
            connect(pStorage, &TVipStorage::vipDataRemoved, this, &TVipWidgetDataModel::onVipRemoved));
        m_SessionConnections.addConnection(
            connect(pStorage, &TVipStorage::vipGroupDataChanged, this, &TVipWidgetDataModel::onVipGroupDataChanged));
    }
    rebuild();
}

int TVipWidgetDataModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children: a view that asks below a row must get none.
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

// The pointer stays owned by the model. Don't keep it: a rebuild can give the same object to
// another VIP.
const TVipRenderInfo *TVipWidgetDataModel::renderInfoAt(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < m_Rows.size() ? m_Rows[static_cast<size_t>(row)].get() : nullptr;
}

QVariant TVipWidgetDataModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1 and so ends up with an empty value, as does a row past the end.
    const TVipRenderInfo *pRow = renderInfoAt(index.row());
    if (!pRow) {
        return {};
    }
    const TVipRenderInfo &row = *pRow;
    switch (role) {
    case VipNameRole:
        return row.getName();
    case VipStateRole:
        return static_cast<int>(row.getState());
    case VipHighlightedRole:
        return row.isHighlighted();
    case VipIconIdRole:
        return static_cast<int>(row.getIconId());
    case GroupNameRole:
        return row.getGroupName();
    case PrimaryRowRole:
        return row.isPrimaryRow();
    default:
        return {};
    }
}

QHash<int, QByteArray> TVipWidgetDataModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(VipNameRole, "vipName");
    roles.insert(VipStateRole, "vipState");
    roles.insert(VipHighlightedRole, "vipHighlighted");
    roles.insert(VipIconIdRole, "vipIconId");
    roles.insert(GroupNameRole, "groupName");
    return roles;
}

// The changed data isn't looked at: new group ids can change how many rows the VIP has, so
// everything is read again from the storage.
void TVipWidgetDataModel::onVipDataChangedOrAdded(creatures::TVipData)
{
    rebuild();
}

// Rows hold a copy of their group's name, so a renamed group needs new row contents.
void TVipWidgetDataModel::onVipGroupDataChanged()
{
    rebuild();
}

void TVipWidgetDataModel::onVipStateChanged(creatures::TCharacterID CharacterID, creatures::EVipState State)
{
    // Collected first: each change signals back into this model.
    std::vector<std::shared_ptr<TVipRenderInfo>> rows;
    // The copied pointers also keep the rows alive while their signals run.
    for (const auto &pRow : m_Rows) {
        if (pRow->getCharacterId() == CharacterID) {
            rows.push_back(pRow);
        }
    }
    for (const auto &pRow : rows) {
        pRow->setState(State);
    }
}

void TVipWidgetDataModel::onVipRemoved(creatures::TCharacterID CharacterID)
{
    for (size_t i = 0; i < m_Rows.size();) {
        if (m_Rows[i]->getCharacterId() != CharacterID) {
            ++i;
            continue;
        }
        // The position isn't advanced after a removal, because the next row moves into it.
        // Removing B from A, B, B, C erases position 1 twice and then finds C there.
        const int row = static_cast<int>(i);
        beginRemoveRows(QModelIndex(), row, row);
        m_Rows.erase(m_Rows.begin() + row);
        endRemoveRows();
    }
}

// The signal names a character, so every row of that VIP is refreshed, in whichever groups it
// appears.
void TVipWidgetDataModel::onVipRenderInfoChanged(creatures::TCharacterID CharacterID)
{
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        if (m_Rows[i]->getCharacterId() == CharacterID) {
            const QModelIndex changed = index(static_cast<int>(i));
            Q_EMIT dataChanged(changed, changed,
                               {VipNameRole, VipHighlightedRole, VipStateRole, VipIconIdRole, GroupNameRole});
        }
    }
}

void TVipWidgetDataModel::rebuild()
{
    // The dropped rows are kept for the new list: the server sends the list at login one VIP at
    // a time, and each one rebuilds it.
    std::vector<std::shared_ptr<TVipRenderInfo>> spareRows;
    // An empty list must skip this, since the last row would be -1 and Qt expects a valid range.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        spareRows.swap(m_Rows);
        endRemoveRows();
    }
    if (!m_pVipStorage) {
        return;
    }
    m_Groups = m_pVipStorage->vipGroupMap();
    const QString ungrouped = qtTrId("vip_ungrouped_group_name");
    for (const creatures::TVipData &vip : m_pVipStorage->allVips()) {
        // Handled apart because zero groups would give a range that ends before it starts. The VIP
        // still gets one row, marked primary.
        if (vip.groupIds.empty()) {
            beginInsertRows(QModelIndex(), rowCount(), rowCount());
            appendRow(vip, ungrouped, true, spareRows);
            endInsertRows();
            continue;
        }
        const int first = rowCount();
        // The range is inclusive and must match the number of rows appended below: with 5 rows
        // present and 3 groups, it is 5 to 7.
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(vip.groupIds.size()) - 1);
        // Only the first group's row is primary, so a VIP in several groups has exactly one such
        // row.
        bool isPrimaryRow = true;
        for (const quint8 groupId : vip.groupIds) {
            // The lookup uses a signed key, so an id of 200 is searched as -56. A group that isn't
            // in the map shows the ungrouped name.
            const auto group = m_Groups.find(static_cast<qint8>(groupId));
            appendRow(vip, group != m_Groups.end() ? group->second.groupName : ungrouped, isPrimaryRow, spareRows);
            isPrimaryRow = false;
        }
        endInsertRows();
    }
}

// Must be called between beginInsertRows and endInsertRows. Spare rows are used up from the back,
// so a row object isn't tied to the VIP it showed before; any left over are released when rebuild
// ends.
void TVipWidgetDataModel::appendRow(const creatures::TVipData &vip, const QString &groupName, bool isPrimaryRow,
                                    std::vector<std::shared_ptr<TVipRenderInfo>> &spareRows)
{
    if (!spareRows.empty()) {
        std::shared_ptr<TVipRenderInfo> pRow = std::move(spareRows.back());
        spareRows.pop_back();
        // A spare row is still connected from when it was made. Connecting it again would deliver
        // each of its changes twice.
        pRow->showInstead(vip, groupName, isPrimaryRow);
        m_Rows.push_back(std::move(pRow));
        return;
    }
    auto pRow = std::make_shared<TVipRenderInfo>(vip, groupName, isPrimaryRow);
    connect(pRow.get(), &TVipRenderInfo::vipRenderInfoChanged, this, &TVipWidgetDataModel::onVipRenderInfoChanged);
    m_Rows.push_back(std::move(pRow));
}

} // namespace velmo::gamewindow
