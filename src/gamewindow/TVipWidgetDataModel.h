#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QAbstractListModel>
#include "creatures/TVipData.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::creatures {
class TVipStorage;
}
namespace velmo::gamewindow {
class TVipRenderInfo;

/// The session's VIP list as one row per VIP and group it belongs to, in the storage's order.
/// Data and group changes rebuild the whole list; state changes and removals update it in place.
class TVipWidgetDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERole
    {
        VipNameRole = Qt::UserRole + 1,
        VipStateRole,
        VipHighlightedRole,
        VipIconIdRole,
        GroupNameRole,
        /// Read by the proxy only: the first row of a VIP.
        PrimaryRowRole,
    };

    explicit TVipWidgetDataModel(QObject *parent = nullptr);
    ~TVipWidgetDataModel() override;

    /// A null storage empties the list.
    void setVipStorage(std::shared_ptr<creatures::TVipStorage> pVipStorage);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /// The row itself, for the proxy's sorting: null outside the list.
    const TVipRenderInfo *renderInfoAt(int row) const;

public Q_SLOTS:
    void onVipDataChangedOrAdded(velmo::creatures::TVipData VipData);
    void onVipStateChanged(velmo::creatures::TCharacterID CharacterID, velmo::creatures::EVipState State);
    void onVipRemoved(velmo::creatures::TCharacterID CharacterID);
    void onVipRenderInfoChanged(velmo::creatures::TCharacterID CharacterID);
    void onVipGroupDataChanged();

private:
    void rebuild();
    /// Takes the row from spareRows when there is one left.
    void appendRow(const creatures::TVipData &vip, const QString &groupName, bool isPrimaryRow,
                   std::vector<std::shared_ptr<TVipRenderInfo>> &spareRows);

    std::vector<std::shared_ptr<TVipRenderInfo>> m_Rows;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    shared::RUrConnectionManager m_SessionConnections;
    std::map<qint8, creatures::TVipGroupData> m_Groups;
};

} // namespace velmo::gamewindow
