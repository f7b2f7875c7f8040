/*
 * Fills the quest log dialog from the session's quest log storage. Opening the dialog or choosing
 * a line sends a request through the protocol handler; the storage's change signals then lead to
 * onQuestLinesChanged and onQuestLinePartsChanged, which rebuild the lists as objects for the
 * view. Both lists own raw pointers, so they are emptied through emptyAndDelete, except in the
 * destructor. The selected line's id decides which parts are accepted.
 */
#include "TQuestLogController.h"
#include <algorithm>
#include <utility>
#include <vector>
#include <QQmlEngine>
#include "game/IGameSession.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "questlog/TQmlQuestLine.h"
#include "questlog/TQmlQuestLinePart.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "gamewindow/base/DialogSlotGuard.h"

namespace velmo::gamewindow {
namespace {

/// Stable, so entries of the same name keep the server's order; QString's < compares code
/// units, so upper case sorts before lower case.
template <typename TEntry> void sortByName(std::vector<TEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TEntry &left, const TEntry &right) { return left.m_Name < right.m_Name; });
}

/// Views hold the list, so they are told it is empty before its objects go.
template <typename TOwner> void emptyAndDelete(QList<QObject *> &list, TOwner *owner, void (TOwner::*changed)())
{
    // A list that is already empty causes no signal, so clearing twice does not make the views
    // refresh again.
    if (list.isEmpty()) {
        return;
    }
    // The exchange empties the owner's own list before the signal goes out, so a view that rereads
    // the property in its handler gets no pointer that is about to be deleted.
    const QList<QObject *> old = std::exchange(list, {});
    Q_EMIT(owner->*changed)();
    qDeleteAll(old);
}

QObject *keptByController(QObject *object)
{
    // Keeps the QML garbage collector away from the object; the controller deletes it itself, and
    // a second delete would crash.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

TQuestLogController::TQuestLogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    questlog::registerQuestLogMetaTypes();
}

TQuestLogController::~TQuestLogController()
{
    // Disconnecting first keeps storage signals from refilling the lists while they are being
    // destroyed. The lists are then deleted without a change signal.
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_QuestLines);
    qDeleteAll(m_SelectedQuestLineParts);
}

void TQuestLogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/QuestlogDialog.qml")));
}

void TQuestLogController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    closeDialog();
    // The old session's connections go before the lists are cleared, so a late signal from its
    // storage cannot fill them again.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(session);
    // The lists and the selection belong to the previous session's character.
    clearQuestLines();
    clearSelectedQuestLineParts();
    m_SelectedQuestLineId = 0;
    if (!m_pGameSession) {
        return;
    }
    const auto pStorage = m_pGameSession->getQuestLogStorage();
    if (!pStorage) {
        return;
    }
    // Done before the connections below are made, so a change signal from this clearing does not
    // reach the controller, whose lists are already empty.
    pStorage->clearQuestLines();
    m_SessionConnections.addConnection(connect(pStorage.get(), &questlog::TQuestLogStorage::questLinesChanged, this,
                                               &TQuestLogController::onQuestLinesChanged));
    m_SessionConnections.addConnection(connect(pStorage.get(), &questlog::TQuestLogStorage::questLinePartsChanged,
                                               this, &TQuestLogController::onQuestLinePartsChanged));
}

void TQuestLogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == input::GameActionTypeShowQuestlog) {
        showDialog();
    }
}

void TQuestLogController::showDialog()
{
    runDialogSlot("Opening the quest log", [this] {
        // The item has to exist before it can be displayed; createDialogItem does nothing when
        // there already is one. The request comes last, so the answer meets an open dialog.
        createDialogItem();
        displayDialog();
        requestQuestLog();
    });
}

void TQuestLogController::requestQuestLog()
{
    if (!m_pGameSession) {
        return;
    }
    if (const auto pStorage = m_pGameSession->getQuestLogStorage()) {
        // Lines from an earlier answer are dropped before the new one is requested.
        pStorage->clearQuestLines();
    }
    if (const auto pHandler = m_pGameSession->getQuestLogProtocolMessageHandler()) {
        Q_EMIT pHandler->sendGetQuestLog(protobuf::protocol::GameclientMessageGetQuestLog());
    }
}

void TQuestLogController::closeButtonPressed()
{
    runDialogSlot("Closing the quest log", [this] { closeDialog(); });
}

void TQuestLogController::questLineDetailsRequest(int QuestLineID)
{
    runDialogSlot("Requesting a quest line", [this, QuestLineID] {
        // Runs before the session check, so the old line's parts disappear even when nothing can
        // be requested.
        clearSelectedQuestLineParts();
        if (!m_pGameSession) {
            return;
        }
        if (const auto pHandler = m_pGameSession->getQuestLogProtocolMessageHandler()) {
            protobuf::protocol::GameclientMessageGetQuestLine request;
            request.set_quest_id(static_cast<quint32>(QuestLineID));
            Q_EMIT pHandler->sendGetQuestLine(request);
        }
        // From here on onQuestLinePartsChanged accepts the parts of this line only.
        m_SelectedQuestLineId = QuestLineID;
    });
}

void TQuestLogController::onQuestLinesChanged()
{
    if (!m_pGameSession) {
        return;
    }
    const auto pStorage = m_pGameSession->getQuestLogStorage();
    if (!pStorage) {
        return;
    }
    // The old objects go first, with their own signal. If the storage is empty it stays at that;
    // otherwise a second signal follows once the new list is complete.
    clearQuestLines();
    // This is a local copy, so sorting it leaves the order in the storage alone.
    std::vector<questlog::TQuestLine> questLines = pStorage->getQuestLines();
    if (questLines.empty()) {
        return;
    }
    sortByName(questLines);
    for (const questlog::TQuestLine &line : questLines) {
        m_QuestLines.append(
            keptByController(new questlog::TQmlQuestLine(line.m_QuestLineId, line.m_Name, line.m_Completed)));
    }
    Q_EMIT questLinesChanged();
}

void TQuestLogController::onQuestLinePartsChanged(questlog::TQuestLine UpdatedQuestLine)
{
    if (UpdatedQuestLine.m_QuestLineId != m_SelectedQuestLineId) {
        return;
    }
    clearSelectedQuestLineParts();
    // The quest line was passed by value, so the parts can be sorted in place without affecting
    // the sender.
    std::vector<questlog::TQuestLinePart> &parts = UpdatedQuestLine.m_Parts;
    if (parts.empty()) {
        return;
    }
    sortByName(parts);
    for (const questlog::TQuestLinePart &part : parts) {
        m_SelectedQuestLineParts.append(
            keptByController(new questlog::TQmlQuestLinePart(part.m_Name, part.m_Description)));
    }
    Q_EMIT selectedQuestLinePartsChanged();
}

void TQuestLogController::clearQuestLines()
{
    emptyAndDelete(m_QuestLines, this, &TQuestLogController::questLinesChanged);
}

void TQuestLogController::clearSelectedQuestLineParts()
{
    emptyAndDelete(m_SelectedQuestLineParts, this, &TQuestLogController::selectedQuestLinePartsChanged);
}

} // namespace velmo::gamewindow
