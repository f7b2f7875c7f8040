#pragma once
#include <map>
#include <QList>
#include "creatures/TVipData.h"
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::gamewindow {
class TVipGroupInfo;

/// Edits a VIP's icon, description, login notification and groups. OK reports the edited
/// record through vipDataUpdated when anything changed, else abort().
class TEditVipDialogController : public TDialogControllerBase
{
    Q_OBJECT
public:
    using TVipGroupMap = std::map<qint8, creatures::TVipGroupData>;

    TEditVipDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TEditVipDialogController() override;

    void createDialogItem() override;
    /// Every group is offered, ordered by name without regard to case.
    virtual void showDialog(const creatures::TVipData &VipData, const TVipGroupMap &Groups);

    creatures::TVipData getVipData() const { return m_VipData; }
    const QList<TVipGroupInfo *> &getGroupInfos() const { return m_GroupInfos; }

public Q_SLOTS:
    void onCancelClicked();
    void onOkClicked(int VipIconId, QString Description, bool Notify);
    virtual void onControllerFinished();

Q_SIGNALS:
    void vipDataUpdated(velmo::creatures::TVipData VipData);

private:
    void deleteGroupInfos();

    creatures::TVipData m_VipData;
    QList<TVipGroupInfo *> m_GroupInfos;
};

} // namespace velmo::gamewindow
