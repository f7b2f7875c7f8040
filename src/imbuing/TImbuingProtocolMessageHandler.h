#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::imbuing {
class TImbuingStorage;

/// Reads the server's imbuing messages into the storage and asks the imbuing dialog to open,
/// close or show a result; builds the player's imbuing requests, which only a live session
/// passes on to the server.
class TImbuingProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage);
    ~TImbuingProtocolMessageHandler() override;

    void applyImbuement(quint8 Slot, quint32 ImbuementID, bool UseProtectionCharm);

public Q_SLOTS:
    /// Replaces the stored imbuing data and asks for the dialog.
    virtual void handleImbuingDialogRefreshMessage(
        velmo::protobuf::protocol::GameserverMessageImbuingDialogRefresh RefreshMessage);
    /// Only the result types of the imbuing shrine are shown; the others belong to other dialogs.
    virtual void handleShowMessageDialogMessage(velmo::protobuf::protocol::GameserverMessageShowMessageDialog Message);
    virtual void handleCloseImbuingDialogMessage(velmo::protobuf::protocol::GameserverMessageCloseImbuingDialog Message);
    /// The player's death closes the dialog.
    virtual void handleDeadMessage(velmo::protobuf::protocol::GameserverMessageDead Message);

Q_SIGNALS:
    void requestShowOrRefreshImbuingDialog();
    void requestCloseImbuingDialog();
    void requestShowResultDialog(QString ResultMessage);
    void sendApplyImbuement(const velmo::protobuf::protocol::GameclientMessageApplyImbuement &ApplyImbuementMessage);
    void sendApplyClearingCharm(
        const velmo::protobuf::protocol::GameclientMessageApplyClearingCharm &ApplyClearingCharmMessage);
    void sendCloseImbuingDialog(
        const velmo::protobuf::protocol::GameclientMessageCloseImbuingDialog &CloseImbuingDialogMessage);

private:
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
};

} // namespace velmo::imbuing
