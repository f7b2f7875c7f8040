#pragma once
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::gamewindow {

/// Shows the server's text after a successful store purchase.
class TStorePurchaseSuccessDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString message READ getMessage CONSTANT) ///< The text of the last showDialog.
public:
    TStorePurchaseSuccessDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    QString getMessage() const { return m_Message; }

public Q_SLOTS:
    void showDialog(QString Message);
    void requestClose();

private:
    QString m_Message;
};

} // namespace velmo::gamewindow
