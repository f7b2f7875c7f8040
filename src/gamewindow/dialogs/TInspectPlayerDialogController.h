#pragma once
#include "gamewindow/dialogs/TInspectDialogControllerBase.h"
namespace velmo::gamewindow {

/// Shows another player's equipment: one entry per equipment slot 1 to 10, in slot order,
/// and a last one (slot 99) with the character's outfit. Slots the player left empty, and the
/// outfit when none arrived, are shown as empty entries.
class TInspectPlayerDialogController : public TInspectDialogControllerBase
{
    Q_OBJECT
public:
    /// The slot of the entry that shows the inspected character's outfit.
    static constexpr int OutfitSlot = 99;
    static constexpr int FirstEquipmentSlot = 1;
    static constexpr int LastEquipmentSlot = 10;

    TInspectPlayerDialogController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *engine,
                                   QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    void closeDialog() override;

public Q_SLOTS:
    void copyToClipboarClicked(QString Text);

protected:
    QMetaObject::Connection connectInspectionRequest(game::TGameProtocolMessageHandler *pHandler) override;
    QList<QObject *> buildInspectObjectList(const std::vector<game::TInspectObjectData> &List) const override;
};

} // namespace velmo::gamewindow
