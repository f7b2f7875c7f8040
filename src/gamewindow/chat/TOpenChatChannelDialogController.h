#pragma once
#include <memory>
#include <vector>
#include <QStringList>
#include "chat/TChatChannelIdentifierBase.h"
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::gamewindow {

/// Offers the chat channels the server lists, or a private conversation with a typed name. The
/// choice goes out through requestOpenChanel; cancelling emits abort().
class TOpenChatChannelDialogController : public TDialogControllerBase
{
    Q_OBJECT
public:
    TOpenChatChannelDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    /// Shows the channels' names in the given order.
    virtual void showDialog(const chat::TChatChannelIdentifierList &Channels);

    QStringList getChannelNames() const { return m_ChannelNames; }

public Q_SLOTS:
    void onCancelClicked();
    virtual void onControllerFinished();
    void onOpenChannelFromList(int rowIndex);
    void onOpenPrivateChannelTo(QString Recipient);

Q_SIGNALS:
    void requestOpenChanel(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pChannelToOpen);

private:
    chat::TChatChannelIdentifierList m_Channels;
    QStringList m_ChannelNames;
};

} // namespace velmo::gamewindow
