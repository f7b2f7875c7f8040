#pragma once
#include "gamewindow/dialogs/TInspectDialogControllerBase.h"
namespace velmo::gamewindow {

/// Shows the server's answer to an inspection of objects: per object its picture, name,
/// details and imbuements, with a button that copies the whole description as plain text.
class TInspectObjectDialogController : public TInspectDialogControllerBase
{
    Q_OBJECT
public:
    TInspectObjectDialogController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *engine,
                                   QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;

public Q_SLOTS:
    /// Copies the descriptions of all shown objects, one after the other.
    void copyToClipboarClicked();

protected:
    QMetaObject::Connection connectInspectionRequest(game::TGameProtocolMessageHandler *pHandler) override;
    QList<QObject *> buildInspectObjectList(const std::vector<game::TInspectObjectData> &List) const override;
};

} // namespace velmo::gamewindow
