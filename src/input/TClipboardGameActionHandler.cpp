/*
 * Carries out the copy actions. The general slot sorts an action by its type into the checked or
 * the trusted path, and both take the text from the same action class. The checked path either
 * copies the text or publishes a request for confirmation, in which case it copies nothing itself.
 */
#include "TClipboardGameActionHandler.h"
#include <exception>
#include <QtDebug>
#include "config/TClientOptions.h"
#include "config/TMessagesOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoUrlTools.h"

namespace velmo::input {

TClipboardGameActionHandler::TClipboardGameActionHandler(
    std::shared_ptr<shared::TVelmoClipboardHelper> pClipboardHelper,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<shared::TVelmoUrlTools> pUrlTools)
    : m_pClipboardHelper(std::move(pClipboardHelper)), m_pClientOptions(std::move(pClientOptions)),
      m_pUrlTools(std::move(pUrlTools))
{
}

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Qt does not support exceptions that leave a slot, so a failed copy is logged here and the
    // action is dropped.
    try {
        switch (pGameAction->getType()) {
        case GameActionTypeCopyChatEntryToClipboard:
        case GameActionTypeCopyTextToClipboard:
            // The cast yields null if the object behind the type code is of another class; the
            // handler then ignores it.
            return handleCopyTextToClipboardGameAction(
                std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction));
        case GameActionTypeCopyCreatureNameToClipboard:
        case GameActionTypeCopyTrustedTextToClipboard:
            return handleCopyTrustedTextToClipboardGameAction(
                std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pGameAction));
        default:
            return;
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "Copying to the clipboard failed:" << error.what();
    }
}

void TClipboardGameActionHandler::handleCopyTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> pAction)
{
    if (!pAction) {
        return;
    }
    const QString text = pAction->getText();
    // The option is read anew for each copy, so a change applies to the next one. With the warning
    // off the text is not searched for links at all.
    if (m_pClientOptions->getMessagesOptions()->showLinkCopyWarning() && m_pUrlTools->containsLink(text)) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(text));
        return;
    }
    // Nobody looked at this text: a link in it loses the characters that could disguise it.
    m_pClipboardHelper->copyText(text);
}

void TClipboardGameActionHandler::handleCopyTrustedTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> pAction)
{
    if (pAction) {
        // Neither the option nor the search for links applies on this path, so the player is not
        // asked.
        m_pClipboardHelper->copyTrustedText(pAction->getText());
    }
}

} // namespace velmo::input
