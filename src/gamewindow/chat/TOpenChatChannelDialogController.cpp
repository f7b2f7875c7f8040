/*
 * Offers a list of chat channels in a dialog and turns the player's answer into a signal. The
 * identifiers and their names are held as parallel lists, so the row the view reports picks the
 * identifier to send. Each answer closes the dialog before its signal goes out, and the dialog
 * item is destroyed when the controller finishes.
 */
#include "TOpenChatChannelDialogController.h"
#include <QDebug>
#include "chat/TMessageToChatChannelIdentifier.h"
#include "gamewindow/base/DialogSlotGuard.h"

namespace velmo::gamewindow {

TOpenChatChannelDialogController::TOpenChatChannelDialogController(QQmlEngine *engine, QQuickItem *parentItem,
                                                                   QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    // Queued connections need the type registered under the name the signal spells out, namespace
    // included.
    qRegisterMetaType<std::shared_ptr<chat::TChatChannelIdentifierBase>>(
        "std::shared_ptr<velmo::chat::TChatChannelIdentifierBase>");
}

void TOpenChatChannelDialogController::createDialogItem()
{
    // An existing item is reused, so showing the dialog again only refreshes its names.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/OpenChatChannelDialog.qml")));
}

void TOpenChatChannelDialogController::showDialog(const chat::TChatChannelIdentifierList &Channels)
{
    runDialogSlot("Offering the chat channels", [&] {
        createDialogItem();
        m_Channels = Channels;
        m_ChannelNames.clear();
        for (const auto &pChannel : m_Channels) {
            // A null channel still takes a row, with an empty name, so that rows and identifiers
            // stay aligned.
            m_ChannelNames.append(pChannel ? pChannel->getName() : QString());
        }
        if (m_pDialogItem) {
            m_pDialogItem->setProperty("channelsModel", m_ChannelNames);
        }
        displayDialog();
    });
}

void TOpenChatChannelDialogController::onOpenChannelFromList(int rowIndex)
{
    runDialogSlot("Opening a listed chat channel", [&] {
        closeDialog();
        // The view passes only rows it shows; anything else opens nothing rather than a
        // channel that was never offered.
        const auto row = static_cast<std::size_t>(rowIndex);
        // The sign is tested on the int, since -1 turns into a huge unsigned row. The null test
        // comes last because it needs a valid row.
        if (rowIndex < 0 || row >= m_Channels.size() || !m_Channels[row]) {
            qWarning() << "No chat channel in row" << rowIndex << "of" << m_Channels.size();
            return;
        }
        Q_EMIT requestOpenChanel(m_Channels[row]);
    });
}

void TOpenChatChannelDialogController::onOpenPrivateChannelTo(QString Recipient)
{
    runDialogSlot("Opening a private conversation", [&] {
        closeDialog();
        // No listed row is involved here: the identifier is built from the typed name itself.
        Q_EMIT requestOpenChanel(std::make_shared<chat::TMessageToChatChannelIdentifier>(Recipient));
    });
}

void TOpenChatChannelDialogController::onCancelClicked()
{
    runDialogSlot("Cancelling the chat channel choice", [this] {
        closeDialog();
        Q_EMIT abort();
    });
}

void TOpenChatChannelDialogController::onControllerFinished()
{
    destroyDialogItem();
}

} // namespace velmo::gamewindow
