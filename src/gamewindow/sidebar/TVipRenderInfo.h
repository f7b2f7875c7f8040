#pragma once
#include <memory>
#include <string>
#include <vector>
#include <QObject>
#include <QString>
#include <QTimer>
#include "creatures/TVipData.h"
namespace velmo::gamewindow {

/// One row of the VIP widget: a VIP as shown under one of its groups. A VIP that comes online
/// is highlighted for a second.
class TVipRenderInfo : public QObject
{
    Q_OBJECT
public:
    static constexpr int HighlightDurationMs = 1000;

    TVipRenderInfo(const creatures::TVipData &vipData, const QString &groupName, bool isPrimaryRow);
    /// Shows the VIP's new data as if the row were just made: a running highlight ends unseen.
    void showInstead(const creatures::TVipData &vipData, const QString &groupName, bool isPrimaryRow);
    /// A renamed group keeps its rows, their state and their highlight.
    void setGroupName(const QString &groupName) { m_GroupName = groupName; }

    /// Orders two names as QString::compare with Qt::CaseInsensitive does, each character folded
    /// once instead of in every comparison.
    static std::u32string nameSortKey(const QString &name);

    creatures::TCharacterID getCharacterId() const { return m_CharacterId; }
    const QString &getName() const { return m_Name; }
    const std::u32string &getNameSortKey() const { return m_NameSortKey; }
    quint8 getIconId() const { return m_IconId; }
    creatures::EVipState getState() const { return m_State; }
    bool isHighlighted() const { return m_IsHighlighted; }
    const std::vector<quint8> &getGroupIds() const { return m_GroupIds; }
    const QString &getGroupName() const { return m_GroupName; }
    bool isPrimaryRow() const { return m_IsPrimaryRow; }

    /// Any change ends a running highlight; only offline to online starts one. True when the
    /// state changed.
    bool setState(creatures::EVipState newState);

Q_SIGNALS:
    void vipRenderInfoChanged(velmo::creatures::TCharacterID CharacterID);

private Q_SLOTS:
    void onHighlightedTimerTimeout();

private:
    /// Made at the first login: most rows never see one.
    std::unique_ptr<QTimer> m_pHighlightTimer;
    creatures::TCharacterID m_CharacterId = 0;
    QString m_Name;
    std::u32string m_NameSortKey;
    quint8 m_IconId = 0;
    creatures::EVipState m_State = creatures::EVipState::Offline;
    bool m_IsHighlighted = false;
    std::vector<quint8> m_GroupIds;
    QString m_GroupName;
    bool m_IsPrimaryRow = false;
};

} // namespace velmo::gamewindow
