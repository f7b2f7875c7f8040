/*
 * Decides which rows of the VIP list show and in what order. With groups shown, a VIP may appear
 * once per group and the group name sorts before everything else; with groups off, the filter lets
 * through its primary row alone. Within that, the sort criteria are tried in turn until one tells
 * the two rows apart. Both parts read the source rows through the model's roles, and a change of
 * grouping or criteria invalidates the proxy so that filter and order are worked out again.
 */
#include "gamewindow/TVipWidgetDataModelSortFilterProxy.h"
#include <algorithm>
#include "creatures/TVipData.h"
#include "gamewindow/TVipWidgetDataModel.h"

namespace velmo::gamewindow {

using Model = TVipWidgetDataModel;

// The translated name is fetched once here and later compared with the rows' group names, so it
// must be the same text the source rows carry for VIPs without a group.
TVipWidgetDataModelSortFilterProxy::TVipWidgetDataModelSortFilterProxy(QObject *parent)
    : QSortFilterProxyModel(parent), m_UngroupedName(qtTrId("vip_ungrouped_group_name"))
{
}

void TVipWidgetDataModelSortFilterProxy::setShowGroups(bool showGroups)
{
    if (showGroups == m_ShowGroups) {
        return;
    }
    m_ShowGroups = showGroups;
    Q_EMIT showGroupsChanged();
    invalidate();
}

void TVipWidgetDataModelSortFilterProxy::prioritizeSortCriterion(int Criterion)
{
    // Removing the criterion before putting it in front keeps it in the list once, and the former
    // order lives on as tie-breaker: name, type, state becomes state, name, type when state is
    // chosen.
    m_SortCriteria.erase(std::remove(m_SortCriteria.begin(), m_SortCriteria.end(), Criterion), m_SortCriteria.end());
    m_SortCriteria.insert(m_SortCriteria.begin(), Criterion);
    invalidate();
    Q_EMIT sortOrderChanged();
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Without a source model there is no index to ask for, so the check must precede the call
    // below.
    if (!sourceModel()) {
        return false;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!row.isValid()) {
        return false;
    }
    // Pending VIPs stay: only those the server reports offline are hidden.
    if (m_HideOffline && row.data(Model::VipStateRole).toInt() == static_cast<int>(creatures::EVipState::Offline)) {
        return false;
    }
    return m_ShowGroups || row.data(Model::PrimaryRowRole).toBool();
}

// Negative when left comes first, and blind to case. The ungrouped name is turned into an empty
// string, which compares as smallest, so the sign is flipped when either side is empty: ungrouped
// against "Friends" compares negative and returns positive, which puts it last. Two ungrouped rows
// give 0.
int TVipWidgetDataModelSortFilterProxy::compareGroupNames(const QString &left, const QString &right) const
{
    const QString leftName = left == m_UngroupedName ? QString() : left;
    const QString rightName = right == m_UngroupedName ? QString() : right;
    const int comparison = QString::compare(leftName, rightName, Qt::CaseInsensitive);
    // The ungrouped rows (an empty name) come after every named group.
    return !leftName.isEmpty() && !rightName.isEmpty() ? comparison : -comparison;
}

bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_ShowGroups) {
        const int groups =
            compareGroupNames(left.data(Model::GroupNameRole).toString(), right.data(Model::GroupNameRole).toString());
        // Rows of different groups must never be compared by the criteria below, or the groups
        // would interleave.
        if (groups != 0) {
            return groups < 0;
        }
    }
    const int online = static_cast<int>(creatures::EVipState::Online);
    for (const int criterion : m_SortCriteria) {
        switch (criterion) {
        case SortByName: {
            const int names = QString::compare(left.data(Model::VipNameRole).toString(),
                                               right.data(Model::VipNameRole).toString(), Qt::CaseInsensitive);
            if (names != 0) {
                return names < 0;
            }
            break;
        }
        case SortByType: {
            const int icons = left.data(Model::VipIconIdRole).toInt() - right.data(Model::VipIconIdRole).toInt();
            if (icons != 0) {
                return icons < 0;
            }
            break;
        }
        case SortByState: {
            const int leftState = left.data(Model::VipStateRole).toInt();
            const int rightState = right.data(Model::VipStateRole).toInt();
            // Online first; offline and pending count as the same.
            if (leftState != rightState && (leftState == online || rightState == online)) {
                return leftState == online;
            }
            break;
        }
        // A number that names no known criterion decides nothing and leaves the choice to the next
        // one.
        default:
            break;
        }
    }
    // Rows equal in every criterion are less in neither direction, as a sort comparison requires.
    return false;
}

} // namespace velmo::gamewindow
