/*
 * Edits one VIP entry in a dialog and reports the outcome with exactly one of two signals,
 * vipDataUpdated or abort. showDialog keeps a copy of the entry, fills the view and builds one
 * info object per group; onOkClicked reads the selection back from those objects and compares
 * everything with the copy. The view only borrows the group infos, so it has to drop its list, or
 * be destroyed, before they are deleted.
 */
#include "gamewindow/sidebar/TEditVipDialogController.h"
#include <algorithm>
#include <QVariant>
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/sidebar/TVipGroupInfo.h"

namespace velmo::gamewindow {

TEditVipDialogController::TEditVipDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    // Makes the type known under its full name, which queued connections need in order to copy it
    // as a signal argument.
    qRegisterMetaType<creatures::TVipData>("velmo::creatures::TVipData");
}

TEditVipDialogController::~TEditVipDialogController()
{
    // The view goes first: it still reads the group infos.
    destroyDialogItem();
    deleteGroupInfos();
}

void TEditVipDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/EditVipDialog.qml")));
}

void TEditVipDialogController::showDialog(const creatures::TVipData &VipData, const TVipGroupMap &Groups)
{
    createDialogItem();
    // Kept as the reference for onOkClicked, which needs the original values to tell whether
    // anything was changed.
    m_VipData = VipData;
    m_pDialogItem->setProperty("vipName", VipData.name);
    m_pDialogItem->setProperty("vipIconID", static_cast<int>(VipData.iconId));
    m_pDialogItem->setProperty("vipDescription", VipData.description);
    m_pDialogItem->setProperty("vipNotify", VipData.notifyOnLogin);
    // The view lets go of the old list before its objects are deleted.
    m_pDialogItem->setProperty("vipGroupInfos", QVariant::fromValue(QList<QObject *>()));
    deleteGroupInfos();
    for (const auto &[groupId, group] : Groups) {
        // The entry lists its groups as bytes, so the map's key is narrowed to match. With
        // groupIds 1 and 3, the group with key 3 starts out selected and the one with key 2 does
        // not.
        const bool selected = std::find(VipData.groupIds.begin(), VipData.groupIds.end(),
                                        static_cast<quint8>(groupId)) != VipData.groupIds.end();
        m_GroupInfos.append(new TVipGroupInfo(groupId, group.groupName, selected));
    }
    // Upper case on both sides makes the order ignore case. Names that differ only in case, such
    // as friends and Friends, compare equal and keep the order in which Groups gave them.
    std::stable_sort(m_GroupInfos.begin(), m_GroupInfos.end(), [](const TVipGroupInfo *pLeft, const TVipGroupInfo *pRight) {
        return pLeft->groupName().toUpper() < pRight->groupName().toUpper();
    });
    // Copied into a list of QObject pointers, the type QML accepts as a model; the objects
    // themselves still belong to m_GroupInfos.
    QList<QObject *> groupInfos;
    for (TVipGroupInfo *pInfo : m_GroupInfos) {
        groupInfos.append(pInfo);
    }
    m_pDialogItem->setProperty("vipGroupInfos", QVariant::fromValue(groupInfos));
    displayDialog();
}

void TEditVipDialogController::onOkClicked(int VipIconId, QString Description, bool Notify)
{
    runDialogSlot("Confirming the VIP edit", [&] {
        closeDialog();
        std::vector<quint8> selected;
        for (const TVipGroupInfo *pInfo : m_GroupInfos) {
            if (pInfo->isSelected()) {
                selected.push_back(static_cast<quint8>(pInfo->groupId()));
            }
        }
        // Confirming without a change counts as a cancel, so receivers of vipDataUpdated are not
        // given an unchanged entry.
        if (VipIconId == m_VipData.iconId && Description == m_VipData.description && Notify == m_VipData.notifyOnLogin
            && selected == m_VipData.groupIds) {
            Q_EMIT abort();
            return;
        }
        // Starts from the stored copy, so fields the dialog does not edit, such as the name, pass
        // through untouched.
        creatures::TVipData edited = m_VipData;
        edited.iconId = static_cast<quint8>(VipIconId);
        edited.description = Description;
        edited.notifyOnLogin = Notify;
        edited.groupIds = selected;
        Q_EMIT vipDataUpdated(edited);
    });
}

void TEditVipDialogController::onCancelClicked()
{
    runDialogSlot("Cancelling the VIP edit", [this] {
        closeDialog();
        Q_EMIT abort();
    });
}

void TEditVipDialogController::onControllerFinished()
{
    // Only the view goes. The group infos stay until the next showDialog or the destructor deletes
    // them.
    destroyDialogItem();
}

void TEditVipDialogController::deleteGroupInfos()
{
    // Deletes the objects but leaves their pointers in the list, so the clear has to follow.
    qDeleteAll(m_GroupInfos);
    m_GroupInfos.clear();
}

} // namespace velmo::gamewindow
