#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QObject>
#include "creatures/TVipData.h"
namespace velmo::input { class IGameAction; }
namespace velmo::creatures {

/// The VIP list and its groups of one session, as the server last sent them and as the
/// player's own edits changed them at once. Announces every change, and tells the player when
/// a VIP with notification on logs in.
class TVipStorage : public QObject
{
    Q_OBJECT
public:
    using TVipGroupMap = std::map<qint8, TVipGroupData>;

    explicit TVipStorage(QObject *parent = nullptr);

    virtual int vipCount() const { return static_cast<int>(m_Vips.size()); }
    /// The first in id order whose name is exactly this, else the empty record.
    virtual TVipData vipByName(const QString &name) const;
    /// The empty record for an unknown id.
    virtual TVipData vipById(TCharacterID characterId) const;
    /// In id order.
    virtual std::vector<TVipData> allVips() const;
    /// An icon of 11 or more, which the list cannot show, becomes 0.
    virtual void addOrUpdateVip(TCharacterID characterId, const QString &name, const QString &description,
                                quint8 iconId, bool notifyOnLogin, EVipState state,
                                const std::vector<quint8> &groupIds);
    /// Inserts or replaces the whole entry, state included.
    virtual void setVipData(const TVipData &vipData);
    /// Nothing for an unknown id.
    virtual void setVipState(TCharacterID characterId, EVipState state);
    virtual void removeVip(TCharacterID characterId);
    /// Replaces every group; a later duplicate id wins.
    virtual void setVipGroups(const std::vector<TVipGroupData> &groups, int groupCountValue);
    /// In id order.
    virtual std::vector<TVipGroupData> allVipGroups() const;
    virtual TVipGroupMap vipGroupMap() const { return m_Groups; }
    /// The first in id order whose name is exactly this, else MissingVipGroup.
    virtual TVipGroupData vipGroupByName(const QString &name) const;
    /// What stands for no group: id 255, which no group of the server's has, an empty name and
    /// no flag, so that it is never taken for a group with id 0.
    static const TVipGroupData MissingVipGroup;
    static bool isMissingVipGroup(const TVipGroupData &group);
    /// The number that came with the group list; the add-group dialog shows it.
    virtual int vipGroupCountValue() const { return m_GroupCountValue; }

Q_SIGNALS:
    void vipDataChangedOrAdded(velmo::creatures::TVipData NewVipData);
    void vipStateChanged(velmo::creatures::TCharacterID CharacterID, velmo::creatures::EVipState State);
    void vipDataRemoved(velmo::creatures::TCharacterID CharacterID);
    void vipGroupDataChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::map<TCharacterID, TVipData> m_Vips;
    TVipGroupMap m_Groups;
    int m_GroupCountValue = 0;
};

} // namespace velmo::creatures
