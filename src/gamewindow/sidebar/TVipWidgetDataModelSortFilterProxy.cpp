#include "gamewindow/sidebar/TVipWidgetDataModelSortFilterProxy.h"
#include <algorithm>
#include "creatures/TVipData.h"
#include "gamewindow/sidebar/TVipRenderInfo.h"
#include "gamewindow/sidebar/TVipWidgetDataModel.h"

namespace velmo::gamewindow {

using Model = TVipWidgetDataModel;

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
    m_SortCriteria.erase(std::remove(m_SortCriteria.begin(), m_SortCriteria.end(), Criterion), m_SortCriteria.end());
    m_SortCriteria.insert(m_SortCriteria.begin(), Criterion);
    invalidate();
    Q_EMIT sortOrderChanged();
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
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

int TVipWidgetDataModelSortFilterProxy::compareGroupNames(const QString &left, const QString &right) const
{
    // Rows of one group share its name's text: most comparisons while a row is placed end here.
    if (left.constData() == right.constData() && left.size() == right.size()) {
        return 0;
    }
    const bool leftUngrouped = left.isEmpty() || left == m_UngroupedName;
    const bool rightUngrouped = right.isEmpty() || right == m_UngroupedName;
    // The ungrouped rows come after every named group.
    if (leftUngrouped || rightUngrouped) {
        return static_cast<int>(leftUngrouped) - static_cast<int>(rightUngrouped);
    }
    return QString::compare(left, right, Qt::CaseInsensitive);
}

template <typename TKeys>
int TVipWidgetDataModelSortFilterProxy::compareKeys(const TKeys &left, const TKeys &right) const
{
    if (m_ShowGroups) {
        const int groups = compareGroupNames(left.getGroupName(), right.getGroupName());
        if (groups != 0) {
            return groups;
        }
    }
    for (const int criterion : m_SortCriteria) {
        switch (criterion) {
        case SortByName: {
            const int names = left.getNameSortKey().compare(right.getNameSortKey());
            if (names != 0) {
                return names;
            }
            break;
        }
        case SortByType: {
            const int icons = static_cast<int>(left.getIconId()) - static_cast<int>(right.getIconId());
            if (icons != 0) {
                return icons;
            }
            break;
        }
        case SortByState: {
            const bool leftOnline = left.getState() == creatures::EVipState::Online;
            const bool rightOnline = right.getState() == creatures::EVipState::Online;
            // Online first; offline and pending count as the same.
            if (leftOnline != rightOnline) {
                return leftOnline ? -1 : 1;
            }
            break;
        }
        default:
            break;
        }
    }
    return 0;
}

namespace {

/// A row's sort keys read through its roles, for a source model that is not the VIP list.
class TVipRowRoleKeys
{
public:
    explicit TVipRowRoleKeys(const QModelIndex &row)
        : m_GroupName(row.data(Model::GroupNameRole).toString()),
          m_NameSortKey(TVipRenderInfo::nameSortKey(row.data(Model::VipNameRole).toString())),
          m_IconId(static_cast<quint8>(row.data(Model::VipIconIdRole).toUInt())),
          m_State(static_cast<creatures::EVipState>(row.data(Model::VipStateRole).toInt()))
    {
    }
    const QString &getGroupName() const { return m_GroupName; }
    const std::u32string &getNameSortKey() const { return m_NameSortKey; }
    quint8 getIconId() const { return m_IconId; }
    creatures::EVipState getState() const { return m_State; }

private:
    QString m_GroupName;
    std::u32string m_NameSortKey;
    quint8 m_IconId;
    creatures::EVipState m_State;
};

} // namespace

bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Every row the server's VIPs add at login is placed by comparisons: reading the rows
    // directly spares a QVariant and a string copy per key.
    int order = 0;
    const auto *pModel = qobject_cast<const Model *>(sourceModel());
    const TVipRenderInfo *pLeft = pModel ? pModel->renderInfoAt(left.row()) : nullptr;
    const TVipRenderInfo *pRight = pModel ? pModel->renderInfoAt(right.row()) : nullptr;
    if (pLeft && pRight) {
        order = compareKeys(*pLeft, *pRight);
    } else {
        order = compareKeys(TVipRowRoleKeys(left), TVipRowRoleKeys(right));
    }
    // Rows no key tells apart keep the list's order. Said here rather than left to the sort's
    // stability: a row inserted or changed later is placed by a search, which would otherwise put
    // it after all its equals wherever it stands in the list.
    return order != 0 ? order < 0 : left.row() < right.row();
}

} // namespace velmo::gamewindow
