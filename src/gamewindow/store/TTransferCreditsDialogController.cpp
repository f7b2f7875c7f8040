/*
 * Runs the dialog for giving coins to another character. showDialog keeps the player's
 * transferable credits and the packet size, and requestTransfer checks the view's answer against
 * these two values before it emits transferRequested. Input that fails a check is logged and
 * dropped.
 */
#include "TTransferCreditsDialogController.h"
#include <QLoggingCategory>
#include "gamewindow/base/DialogSlotGuard.h"
#include "shared/NumberTexts.h"

namespace velmo::gamewindow {
namespace {

// The macro defines a function, and the unnamed namespace keeps its name local to this source
// file.
Q_LOGGING_CATEGORY(lcTransferCredits, "velmo.store")

} // namespace

TTransferCreditsDialogController::TTransferCreditsDialogController(QQmlEngine *engine, QQuickItem *parentItem,
                                                                   QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    // By the name the signal uses, so it can be queued and spied on.
    qRegisterMetaType<store::TStoreCredits>("velmo::store::TStoreCredits");
}

bool TTransferCreditsDialogController::canTransfer(store::TStoreCredits TransferableCredits,
                                                   store::TStoreCredits CreditPacketSize)
{
    // With packets of 25, 60 credits allow a gift and exactly 25 still do, but 20 do not. A packet
    // size of 0 fails the first test however many credits there are.
    return CreditPacketSize > 0 && TransferableCredits >= CreditPacketSize;
}

void TTransferCreditsDialogController::createDialogItem()
{
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/TransferCreditsDialog.qml")));
}

void TTransferCreditsDialogController::showDialog(velmo::store::TStoreCredits TransferableCredits,
                                                  velmo::store::TStoreCredits CreditPacketSize)
{
    runDialogSlot("Showing the coin gift", [&] {
        // The view steps its amount by the packet size: 0 would never move, a negative size
        // would offer amounts the player does not have.
        if (!canTransfer(TransferableCredits, CreditPacketSize)) {
            qCWarning(lcTransferCredits) << "No coin gift with" << TransferableCredits << "coins in packets of"
                                         << CreditPacketSize;
            // Returns before closeDialog, so a gift dialog that is already open stays open with
            // its earlier amounts.
            return;
        }
        closeDialog();
        // Both values are stored before the view is created, as their properties are CONSTANT, and
        // they stay the limits for requestTransfer.
        m_TransferableCredits = TransferableCredits;
        m_CreditPacketSize = CreditPacketSize;
        createDialogItem();
        displayDialog();
    });
}

void TTransferCreditsDialogController::requestTransfer(QString Receipient, int TransferAmount)
{
    runDialogSlot("Giving coins", [&] {
        // A name of spaces only becomes empty here and is refused. The trimmed name is also the
        // one that is sent.
        const QString receiver = Receipient.trimmed();
        if (receiver.isEmpty() || !isGiftableAmount(TransferAmount)) {
            qCWarning(lcTransferCredits) << "Ignored a coin gift of" << TransferAmount << "coins";
            return;
        }
        closeDialog();
        Q_EMIT transferRequested(receiver, TransferAmount);
    });
}

void TTransferCreditsDialogController::requestCancel()
{
    runDialogSlot("Cancelling the coin gift", [this] { closeDialog(); });
}

QString TTransferCreditsDialogController::formatCreditNumber(int Value) const
{
    return shared::formatNumberWithThousandsSeparators(Value);
}

bool TTransferCreditsDialogController::isGiftableAmount(int Amount) const
{
    // With 60 credits in packets of 25, the amounts 25 and 50 pass, 30 fails with a remainder of
    // 5, and 75 exceeds the credits. The packet size is tested first so that the remainder never
    // divides by 0. Before the first successful showDialog both members are 0 and every amount is
    // refused.
    return m_CreditPacketSize > 0 && Amount > 0 && Amount <= m_TransferableCredits && Amount % m_CreditPacketSize == 0;
}

} // namespace velmo::gamewindow
