#pragma once
#include <QObject>
#include "game/TServerModalDialogData.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::game {

/// Turns the server's dialog definitions into dialog requests, and the player's choice into the
/// answer message.
class TServerModalDialogProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TServerModalDialogProtocolMessageHandler();

    /// The ids are the server's: the dialog's, and those of the button and choice taken.
    void answerModalDialog(quint32 DialogId, quint32 ButtonId, quint32 ChoiceId);

public Q_SLOTS:
    virtual void handleShowModalDialogMessage(
        const velmo::protobuf::protocol::GameserverMessageShowModalDialog &ShowModalDialogMessage);

Q_SIGNALS:
    void openModalDialog(velmo::game::TServerModalDialogData RequestedDialog);
    void sendAnswerModalDialog(
        const velmo::protobuf::protocol::GameclientMessageAnswerModalDialog &AnswerModalDialogMessage);
};

} // namespace velmo::game
