#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <QAbstractListModel>
#include "creatures/TVipData.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::creatures {
class TVipStorage;
}
namespace velmo::gamewindow {
class TVipRenderInfo;

/// The session's VIP list as one row per VIP and group it belongs to, in the storage's order
/// (character ids ascending). A new storage fills the list in one insertion; after that every
/// change touches only the rows of the VIP or group it concerns, so a list of hundreds of VIPs
/// arriving one by one at login grows row by row rather than being rebuilt each time.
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
    using TRows = std::vector<std::shared_ptr<TVipRenderInfo>>;

    /// Empties the list and fills it from the storage in one insertion.
    void rebuild();
    /// The group name of each of the VIP's rows, in row order.
    std::vector<QString> rowGroupNames(const creatures::TVipData &vip) const;
    QString groupName(qint8 groupId) const;
    static QString ungroupedName();
    /// The VIP's rows, [first, last): where they would go when it has none.
    std::pair<TRows::iterator, TRows::iterator> rowsOf(creatures::TCharacterID characterId);
    TRows makeRows(const creatures::TVipData &vip);
    void emitRowsChanged(int first, int last);

    TRows m_Rows;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    shared::RUrConnectionManager m_SessionConnections;
    std::map<qint8, creatures::TVipGroupData> m_Groups;
};

} // namespace velmo::gamewindow
