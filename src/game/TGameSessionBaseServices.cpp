/*
 * Builds and wires the session's services around the message queue: quest log, server dialogs,
 * editable texts, reports, tutorial hints, prey and imbuing. Storages are made first, then the
 * handlers that fill them, then the queue links, while the prey action handler is built on top of
 * the prey message handler. Only the receiving direction is connected here, from the queue into
 * the handlers. Some messages have more than one listener, so a handler cannot take it that a
 * message was meant for it alone.
 */
#include "TGameSessionBase.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "prey/TPreyGameActionHandler.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"
#include "game/TTutorialProtocolMessageHandler.h"

// The session's service area: the quest log, the server's dialogs and texts to edit, reports
// of rule violations and bugs, the tutorial's hints, prey and imbuing.

namespace velmo::game {

// Must run before createServiceProtocolMessageHandlers, which hands the prey, quest log and
// imbuing storages to their handlers. The dialog appearance factory has to be set before this, as
// the holder is constructed with it.
void TGameSessionBase::createServiceStorages()
{
    m_pPreyStorage = std::make_shared<prey::TPreyStorage>();
    m_pQuestLogStorage = std::make_shared<questlog::TQuestLogStorage>();
    m_pImbuingStorage = std::make_shared<imbuing::TImbuingStorage>();
    // The appearances the session's dialogs show while they are open.
    m_pTemporaryAppearanceInstanceHolder =
        std::make_shared<TTemporaryAppearanceInstanceHolder>(m_pDialogAppearanceInstanceFactory);
}

// Creates the handlers without linking them to the queue. The server dialog, report and tutorial
// handlers take no arguments, while the others depend on storages, factories or the clock being
// ready.
void TGameSessionBase::createServiceProtocolMessageHandlers()
{
    m_pQuestLogProtocolMessageHandler = std::make_shared<questlog::TQuestLogProtocolMessageHandler>(m_pQuestLogStorage);
    m_pServerModalDialogProtocolMessageHandler = std::make_shared<TServerModalDialogProtocolMessageHandler>();
    m_pRuleViolationProtocolMessageHandler = std::make_shared<reporting::TRuleViolationProtocolMessageHandler>();
    m_pBugReportProtocolMessageHandler = std::make_shared<reporting::TBugReportProtocolMessageHandler>();
    m_pEditTextProtocolMessageHandler = std::make_shared<TEditTextProtocolMessageHandler>(m_pDialogAppearanceInstanceFactory, getClockService());
    m_pTutorialProtocolMessageHandler = std::make_shared<TTutorialProtocolMessageHandler>();
    // Takes the session's general appearance factory, unlike the edit text handler above, which
    // gets the one for dialogs. Swapping them would compile if their types match, so check which
    // one a handler needs.
    m_pPreyProtocolMessageHandler =
        std::make_shared<prey::TPreyProtocolMessageHandler>(m_pPreyStorage, m_pAppearanceInstanceFactory);
    m_pImbuingProtocolMessageHandler = std::make_shared<imbuing::TImbuingProtocolMessageHandler>(m_pImbuingStorage);
}

// Takes raw pointers from the shared members, so the queue and the service handlers must exist
// before it runs. The blocks only limit the scope of the short type names.
void TGameSessionBase::connectServiceProtocolMessageHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();
    {
        using QuestLog = questlog::TQuestLogProtocolMessageHandler;
        QuestLog *pQuestLog = m_pQuestLogProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedQuestLogMessage, pQuestLog, &QuestLog::handleQuestLogMessage);
        pQueue->connectHandler(&Queue::receivedQuestLineMessage, pQuestLog, &QuestLog::handleQuestLineMessage);
    }
    {
        using Dialog = TServerModalDialogProtocolMessageHandler;
        pQueue->connectHandler(&Queue::receivedShowModalDialogMessage, m_pServerModalDialogProtocolMessageHandler.get(),
                               &Dialog::handleShowModalDialogMessage);
    }
    // The rule violation handler listens to the general message signal and not to one of its own,
    // so it also gets messages that have nothing to do with a report.
    pQueue->connectHandler(&Queue::receivedMessageMessage, m_pRuleViolationProtocolMessageHandler.get(),
                           &reporting::TRuleViolationProtocolMessageHandler::handleMessageMessage);
    {
        using EditText = TEditTextProtocolMessageHandler;
        EditText *pEditText = m_pEditTextProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedEditTextMessage, pEditText, &EditText::handleEditTextMessage);
        pQueue->connectHandler(&Queue::receivedEditListMessage, pEditText, &EditText::handleEditListMessage);
        pQueue->connectHandler(&Queue::receivedEditGuildMessageMessage, pEditText,
                               &EditText::handleEditGuildMessageMessage);
    }
    pQueue->connectHandler(&Queue::receivedTutorialHintMessage, m_pTutorialProtocolMessageHandler.get(),
                           &TTutorialProtocolMessageHandler::handleTutorialHintMessage);
    {
        using Prey = prey::TPreyProtocolMessageHandler;
        Prey *pPrey = m_pPreyProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedPreyFreeListRerollAvailabilityMessage, pPrey,
                               &Prey::handlePreyFreeListRerollAvailabilityMessage);
        pQueue->connectHandler(&Queue::receivedPreyTimeLeftMessage, pPrey, &Prey::handlePreyTimeLeftMessage);
        pQueue->connectHandler(&Queue::receivedPreyDataMessage, pPrey, &Prey::handlePreyDataMessage);
        pQueue->connectHandler(&Queue::receivedPreyListRerollPriceMessage, pPrey,
                               &Prey::handlePreyListRerollPriceMessage);
        // The player handler listens to the resource balance as well. Both get the same message,
        // and neither takes it away from the other.
        pQueue->connectHandler(&Queue::receivedResourceBalanceMessage, pPrey, &Prey::handleResourceBalanceMessage);
        // The imbuing handler below is connected to this same signal. Nothing is filtered at this
        // point, so both handlers receive a message dialog whichever service it belongs to, prey
        // first.
        pQueue->connectHandler(&Queue::receivedShowMessageDialogMessage, pPrey, &Prey::handleShowMessageDialogMessage);
    }
    {
        using Imbuing = imbuing::TImbuingProtocolMessageHandler;
        Imbuing *pImbuing = m_pImbuingProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedImbuingDialogRefreshMessage, pImbuing,
                               &Imbuing::handleImbuingDialogRefreshMessage);
        pQueue->connectHandler(&Queue::receivedShowMessageDialogMessage, pImbuing,
                               &Imbuing::handleShowMessageDialogMessage);
        pQueue->connectHandler(&Queue::receivedCloseImbuingDialogMessage, pImbuing,
                               &Imbuing::handleCloseImbuingDialogMessage);
        // Lets the imbuing handler learn of the character's death, a message that comes from
        // outside the imbuing service.
        pQueue->connectHandler(&Queue::receivedDeadMessage, pImbuing, &Imbuing::handleDeadMessage);
    }
}

// Must run after createServiceProtocolMessageHandlers, because the action handler is constructed
// with the prey message handler. Run earlier, it would be given an empty pointer.
void TGameSessionBase::createServiceGameActions()
{
    m_pPreyGameActionHandler = std::make_shared<prey::TPreyGameActionHandler>(m_pPreyProtocolMessageHandler);
}

} // namespace velmo::game
