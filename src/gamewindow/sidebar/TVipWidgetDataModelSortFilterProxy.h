#pragma once
#include <vector>
#include <QSortFilterProxyModel>
namespace velmo::gamewindow {

/// What the VIP widget shows of its list model: offline VIPs hidden on request, every group row
/// or one row per VIP, ordered by group and then by the player's sort criteria (0 name, 1 icon,
/// 2 state; the first counts most).
class TVipWidgetDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showGroups READ showGroups NOTIFY showGroupsChanged)
public:
    enum ESortCriterion
    {
        SortByName = 0,
        SortByType = 1,
        SortByState = 2,
    };

    explicit TVipWidgetDataModelSortFilterProxy(QObject *parent = nullptr);

    bool hideOffline() const { return m_HideOffline; }
    /// The caller invalidates the proxy afterwards.
    void setHideOffline(bool hideOffline) { m_HideOffline = hideOffline; }
    bool showGroups() const { return m_ShowGroups; }
    void setShowGroups(bool showGroups);
    const std::vector<int> &sortCriteria() const { return m_SortCriteria; }
    /// Taken as stored; the list is not re-sorted until the next invalidation.
    void setSortCriteria(const std::vector<int> &sortCriteria) { m_SortCriteria = sortCriteria; }
    /// Moves the criterion to the front, appending it when new; the others keep their order.
    void prioritizeSortCriterion(int Criterion);

Q_SIGNALS:
    void sortOrderChanged();
    void showGroupsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int compareGroupNames(const QString &left, const QString &right) const;
    /// Negative when left comes first, 0 when no key tells the rows apart. TKeys: the row
    /// itself, or its keys read through the roles.
    template <typename TKeys> int compareKeys(const TKeys &left, const TKeys &right) const;

    bool m_HideOffline = false;
    bool m_ShowGroups = false;
    std::vector<int> m_SortCriteria;
    QString m_UngroupedName;
};

} // namespace velmo::gamewindow
