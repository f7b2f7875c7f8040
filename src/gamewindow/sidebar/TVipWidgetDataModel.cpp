/*
 * Presents a VIP storage as a flat Qt list with one row per VIP and group, and keeps it in step
 * with the storage's signals. setVipStorage wires the signals and fills the list; after that the
 * slots look up a character's rows by binary search and announce exactly the rows they insert,
 * remove or change. That search needs m_Rows sorted by character id, with a VIP's rows side by
 * side in the order of its group ids. Row objects signal their own changes back into the model,
 * which passes them on as dataChanged.
 */
#include "gamewindow/sidebar/TVipWidgetDataModel.h"
#include <algorithm>
#include <iterator>
#include "creatures/TVipStorage.h"
#include "gamewindow/sidebar/TVipRenderInfo.h"

namespace velmo::gamewindow {

using creatures::TVipStorage;

namespace {

/// Rows by character id, the storage's order.
struct TRowOrder
{
    // std::equal_range compares row with id and id with row, so both argument orders are needed.
    bool operator()(const std::shared_ptr<TVipRenderInfo> &pRow, creatures::TCharacterID id) const
    {
        return pRow->getCharacterId() < id;
    }
    bool operator()(creatures::TCharacterID id, const std::shared_ptr<TVipRenderInfo> &pRow) const
    {
        return id < pRow->getCharacterId();
    }
};

} // namespace

TVipWidgetDataModel::TVipWidgetDataModel(QObject *parent) : QAbstractListModel(parent) {}

TVipWidgetDataModel::~TVipWidgetDataModel() = default;

void TVipWidgetDataModel::setVipStorage(std::shared_ptr<TVipStorage> pVipStorage)
{
    // Dropped before the swap, so that a former storage someone else still holds can no longer
    // alter the rows.
    m_SessionConnections.disconnectAll();
    m_pVipStorage = std::move(pVipStorage);
    // With a null storage rebuild() returns before it loads any groups, so the old names have to
    // go here.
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

const TVipRenderInfo *TVipWidgetDataModel::renderInfoAt(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < m_Rows.size() ? m_Rows[static_cast<size_t>(row)].get() : nullptr;
}

QVariant TVipWidgetDataModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which renderInfoAt gives null and the answer is an empty
    // QVariant.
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
    // The base names stay available to QML next to the new ones. PrimaryRowRole gets no name; the
    // proxy reads it by number.
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(VipNameRole, "vipName");
    roles.insert(VipStateRole, "vipState");
    roles.insert(VipHighlightedRole, "vipHighlighted");
    roles.insert(VipIconIdRole, "vipIconId");
    roles.insert(GroupNameRole, "groupName");
    return roles;
}

// Overwrites the VIP's rows in place when their number stays the same, otherwise removes them and
// inserts new ones at the same spot. If a VIP at rows 4 and 5 drops to one group, rows 4 to 5 go
// and one row comes in at 4. A new VIP has an empty range, whose position is where its id belongs
// in the order.
void TVipWidgetDataModel::onVipDataChangedOrAdded(creatures::TVipData VipData)
{
    auto [first, last] = rowsOf(VipData.characterId);
    const std::vector<QString> groupNames = rowGroupNames(VipData);
    // Kept as a number because erase invalidates the iterators. It stays right after the removal,
    // since no row before it moves.
    const int firstRow = static_cast<int>(first - m_Rows.begin());
    // Only the counts are compared. A move from one group to another also lands here and simply
    // gives the row a new name. A new VIP never does: it has 0 rows, and rowGroupNames returns at
    // least one name.
    if (static_cast<size_t>(last - first) == groupNames.size()) {
        // The same groups: the rows show the new data where they are, and the proxy moves them.
        for (size_t i = 0; i < groupNames.size(); ++i) {
            first[static_cast<std::ptrdiff_t>(i)]->showInstead(VipData, groupNames[i], i == 0);
        }
        emitRowsChanged(firstRow, firstRow + static_cast<int>(groupNames.size()) - 1);
        return;
    }
    if (first != last) {
        beginRemoveRows(QModelIndex(), firstRow, static_cast<int>(last - m_Rows.begin()) - 1);
        m_Rows.erase(first, last);
        endRemoveRows();
    }
    TRows rows = makeRows(VipData);
    // Qt wants the final range before the vector changes. With firstRow 4 and two rows that is 4
    // to 5.
    beginInsertRows(QModelIndex(), firstRow, firstRow + static_cast<int>(rows.size()) - 1);
    m_Rows.insert(m_Rows.begin() + firstRow, std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    endInsertRows();
}

void TVipWidgetDataModel::onVipGroupDataChanged()
{
    if (!m_pVipStorage) {
        return;
    }
    m_Groups = m_pVipStorage->vipGroupMap();
    // A VIP's rows stand for its group ids in order: only the rows whose group's name changed
    // are touched.
    size_t groupIndex = 0;
    for (size_t row = 0; row < m_Rows.size(); ++row) {
        TVipRenderInfo &info = *m_Rows[row];
        // Three rows of one VIP count 0, 1, 2, and the next VIP's primary row starts again at 0. A
        // VIP without groups has index 0 but no ids, and so keeps the ungrouped name.
        groupIndex = info.isPrimaryRow() ? 0 : groupIndex + 1;
        const auto &groupIds = info.getGroupIds();
        const QString name =
            groupIndex < groupIds.size() ? groupName(static_cast<qint8>(groupIds[groupIndex])) : ungroupedName();
        if (name != info.getGroupName()) {
            info.setGroupName(name);
            emitRowsChanged(static_cast<int>(row), static_cast<int>(row));
        }
    }
}

void TVipWidgetDataModel::onVipStateChanged(creatures::TCharacterID CharacterID, creatures::EVipState State)
{
    // Collected first: each change signals back into this model.
    const auto [first, last] = rowsOf(CharacterID);
    // The copy shares ownership of the rows, so the loop stays valid even if a listener changes
    // m_Rows. The views hear of the new state through onVipRenderInfoChanged, not from here.
    const TRows rows(first, last);
    for (const auto &pRow : rows) {
        pRow->setState(State);
    }
}

void TVipWidgetDataModel::onVipRemoved(creatures::TCharacterID CharacterID)
{
    const auto [first, last] = rowsOf(CharacterID);
    const int row = static_cast<int>(first - m_Rows.begin());
    // The count is taken before the first erase, which invalidates first and last. Each removal
    // moves the next row up, so three rows at 7 are removed by taking row 7 three times. An
    // unknown id gives a count of 0.
    for (auto count = last - first; count > 0; --count) {
        beginRemoveRows(QModelIndex(), row, row);
        m_Rows.erase(m_Rows.begin() + row);
        endRemoveRows();
    }
}

void TVipWidgetDataModel::onVipRenderInfoChanged(creatures::TCharacterID CharacterID)
{
    // The signal carries just the character id, so a change in one row reports all rows of that
    // VIP.
    const auto [first, last] = rowsOf(CharacterID);
    for (auto row = first; row != last; ++row) {
        const int changed = static_cast<int>(row - m_Rows.begin());
        emitRowsChanged(changed, changed);
    }
}

void TVipWidgetDataModel::emitRowsChanged(int first, int last)
{
    // PrimaryRowRole is not listed because no update in place alters it: the flag is i == 0 both
    // when a row is built and when it is overwritten.
    Q_EMIT dataChanged(index(first), index(last),
                       {VipNameRole, VipHighlightedRole, VipStateRole, VipIconIdRole, GroupNameRole});
}

void TVipWidgetDataModel::rebuild()
{
    // An empty list would announce the range 0 to -1, which Qt does not accept; the check on rows
    // further down has the same reason.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    if (!m_pVipStorage) {
        return;
    }
    m_Groups = m_pVipStorage->vipGroupMap();
    // Collected apart from m_Rows, because beginInsertRows needs the total before the model
    // changes.
    TRows rows;
    for (const creatures::TVipData &vip : m_pVipStorage->allVips()) {
        TRows vipRows = makeRows(vip);
        rows.insert(rows.end(), std::make_move_iterator(vipRows.begin()), std::make_move_iterator(vipRows.end()));
    }
    if (rows.empty()) {
        return;
    }
    beginInsertRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
    m_Rows = std::move(rows);
    endInsertRows();
}

QString TVipWidgetDataModel::ungroupedName()
{
    return qtTrId("vip_ungrouped_group_name");
}

QString TVipWidgetDataModel::groupName(qint8 groupId) const
{
    const auto group = m_Groups.find(groupId);
    // An id the group map does not know counts as ungrouped, so a VIP whose group has disappeared
    // still gets a name.
    return group != m_Groups.end() ? group->second.groupName : ungroupedName();
}

std::vector<QString> TVipWidgetDataModel::rowGroupNames(const creatures::TVipData &vip) const
{
    // The result is never empty. A VIP without groups thus still gets one row, and the insert
    // range in onVipDataChangedOrAdded stays valid.
    if (vip.groupIds.empty()) {
        return {ungroupedName()};
    }
    std::vector<QString> names;
    names.reserve(vip.groupIds.size());
    for (const auto groupId : vip.groupIds) {
        names.push_back(groupName(static_cast<qint8>(groupId)));
    }
    return names;
}

std::pair<TVipWidgetDataModel::TRows::iterator, TVipWidgetDataModel::TRows::iterator>
TVipWidgetDataModel::rowsOf(creatures::TCharacterID characterId)
{
    return std::equal_range(m_Rows.begin(), m_Rows.end(), characterId, TRowOrder());
}

TVipWidgetDataModel::TRows TVipWidgetDataModel::makeRows(const creatures::TVipData &vip)
{
    const std::vector<QString> groupNames = rowGroupNames(vip);
    TRows rows;
    rows.reserve(groupNames.size());
    for (size_t i = 0; i < groupNames.size(); ++i) {
        auto pRow = std::make_shared<TVipRenderInfo>(vip, groupNames[i], i == 0);
        // Connected before the row enters the list, so that its later changes reach the views.
        connect(pRow.get(), &TVipRenderInfo::vipRenderInfoChanged, this, &TVipWidgetDataModel::onVipRenderInfoChanged);
        rows.push_back(std::move(pRow));
    }
    return rows;
}

} // namespace velmo::gamewindow
