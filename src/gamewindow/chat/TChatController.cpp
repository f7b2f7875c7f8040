/*
 * Ties the chat console's view to the game session: typed lines, clicks and dialog answers become
 * game actions, and the chat actions that arrive through handleGameAction are carried out on the
 * view and its models. Requests to open, close or talk in a channel leave through
 * publishGameAction. connectToGameSession swaps all session state; after it, the current tab of
 * m_TabModel decides which channel m_ChannelModel shows and where a plain line goes. The chat mode
 * is read from the client options at construction and stored again when a session or the
 * controller ends.
 */
#include "gamewindow/chat/TChatController.h"
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QMetaMethod>
#include <QQuickItem>
#include "config/TChatOptions.h"
#include "config/TClientOptions.h"
#include "shared/IClockService.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "authentication/TGameserverLoginProcessController.h"
#include "creatures/TCreature.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionSelection.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/actions/TGameActionExcludePlayerFromChatChannel.h"
#include "input/actions/TGameActionGetChatChannelList.h"
#include "input/actions/TGameActionInvitePlayerToChatChannel.h"
#include "input/actions/TGameActionSendChatMessage.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionSendChatMessageWithChannelID.h"
#include "input/actions/TGameActionSendChatMessageWithRecipient.h"
#include "input/actions/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/actions/TGameActionSetCurrentChatChannelInputText.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TMouseBinding.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "chat/ChatmessageModes.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatModeManager.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TLootChannelIdentifier.h"
#include "game/IGameSession.h"
#include "game/TGameserverGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/chat/ChatLineGrammar.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/TContextMenuController.h"

namespace velmo::gamewindow {
namespace {

using namespace input;

// Counted from the binding of a session. Until it has passed, new tabs are not made current, so a
// batch of channels opened at the start does not pull the view from tab to tab.
constexpr int NewTabsCurrentDelayMs = 2000;
constexpr int IgnoredFlashMs = 1000;
constexpr int MaximumPlayerNameLength = 29;
constexpr quint16 HelpChannelId = 7;

// Speech modes as the game actions take them. The view counts its volume differently; sendChatLine
// translates between the two.
enum ESpeechMode : qint32
{
    SpeechModeWhisper = 0,
    SpeechModeSay = 1,
    SpeechModeYell = 2,
};

// Goes into selectContextMenuGameActions together with the actions offered for a tab. The
// separator type stands in it several times and has a meaning only by its position, so the order
// of the entries matters.
const std::vector<int> TabMenuTypes{GameActionTypeOpenInviteToChatChannelDialog,
                                    GameActionTypeOpenExcludeFromChatChannelDialog,
                                    GameActionTypeContextMenuSeparator,
                                    GameActionTypeGetGuildMessage,
                                    GameActionTypeContextMenuSeparator,
                                    GameActionTypeCloseChatChannel,
                                    GameActionTypeSubscribeChatChannelToServerLog,
                                    GameActionTypeUnsubscribeChatChannelFromServerLog,
                                    GameActionTypeContextMenuSeparator,
                                    GameActionTypeSaveCurrentChatChannelToFile,
                                    GameActionTypeClearChatChannel};

const std::vector<int> TextMenuTypes{GameActionTypeOpenMessageToChatChannel,
                                     GameActionTypeInvitePlayerToPrivateChatChannel,
                                     GameActionTypeAddNewVip,
                                     GameActionTypeIgnoreName,
                                     GameActionTypeUnignoreName,
                                     GameActionTypeContextMenuSeparator,
                                     GameActionTypeSelectWholeCurrentChatChannel,
                                     GameActionTypeCopyCurrentChatChannelSelectionToClipboard,
                                     GameActionTypeCopyChatEntryToClipboard,
                                     GameActionTypeContextMenuSeparator,
                                     GameActionTypeReportStatement,
                                     GameActionTypeReportCharacterFromChat,
                                     GameActionTypeContextMenuSeparator,
                                     GameActionTypeReportTypo,
                                     GameActionTypeContextMenuSeparator,
                                     GameActionTypeThankYou,
                                     GameActionTypeContextMenuSeparator,
                                     GameActionTypeCopyCreatureNameToClipboard};

// Null counts as no such channel, so callers may pass the current identifier unchecked. A true
// result is also what permits the static_cast in channelIdOf, so this type value and that class
// must stay paired.
bool isChannelIdChannel(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    return pIdentifier && pIdentifier->getType() == chat::ChatChannelIdentifierChannelID;
}

// Gives 0 for null and for identifiers of another type, which cannot be told from a channel with
// the id 0. Code that publishes an id therefore tests the identifier's type as well.
quint16 channelIdOf(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    return isChannelIdChannel(pIdentifier)
               ? static_cast<const chat::TChannelIDChatChannelIdentifier &>(*pIdentifier).getChannelId()
               : 0;
}

/// Connects a model's signal to a function of the console's view when the view has it.
void connectToViewFunction(QObject *pSender, const char *pSignal, QObject *pView, const char *pFunction)
{
    // SIGNAL and SLOT put one code character before the signature, so "1onSelectAllChatInput()"
    // must lose it for the lookup. The connect call below needs the string with that character.
    const QByteArray function = QMetaObject::normalizedSignature(pFunction + 1);
    // Asking first keeps connect from failing with a run-time warning on a view that lacks the
    // function.
    if (pView && pView->metaObject()->indexOfMethod(function.constData()) >= 0) {
        QObject::connect(pSender, pSignal, pView, pFunction);
    }
}

} // namespace

// A history limit of 0 is raised to 1. Members are initialized in the order of their declaration,
// so m_pClientOptions must be declared before m_ChannelModel, which is given the member because
// the parameter has been moved from.
TChatController::TChatController(unsigned InputHistoryLimit, QQuickItem *pDialogParentItem, QObject *pChatItem,
                                 QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                                 std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<shared::IClockService> pClock,
                                 std::shared_ptr<shared::TVelmoUrlTools> pUrlTools,
                                 std::shared_ptr<chat::TChatModeManager> pChatModeManager)
    : m_InputHistory(static_cast<int>(std::max(1u, InputHistoryLimit))), m_pChatItem(pChatItem),
      m_pClientOptions(std::move(pClientOptions)), m_pMouseInputConverter(std::move(pMouseInputConverter)),
      m_pFileSystemHelper(std::move(pFileSystemHelper)), m_pClock(std::move(pClock)),
      m_pUrlTools(std::move(pUrlTools)), m_pChatModeManager(std::move(pChatModeManager)),
      m_ChannelModel(m_pClientOptions), m_OpenChannelDialog(pEngine, pDialogParentItem),
      m_InviteDialog(qtTrId("chat_invite_player_caption"), qtTrId("chat_enter_character_name"),
                     MaximumPlayerNameLength, pEngine, pDialogParentItem),
      m_ExcludeDialog(qtTrId("chat_exclude_player_caption"), qtTrId("chat_enter_character_name"),
                      MaximumPlayerNameLength, pEngine, pDialogParentItem),
      m_MessageDialog(pEngine, pDialogParentItem)
{
    m_TabModel.setMakeNewTabsCurrent(false);
    // These properties hand the view plain pointers to this object and to two of its members,
    // which is why the destructor sets them back to null.
    setChatItemProperty("chatController", QVariant::fromValue<QObject *>(this));
    setChatItemProperty("chatChannelModel", QVariant::fromValue<QObject *>(&m_ChannelModel));
    setChatItemProperty("chatChannelTabModel", QVariant::fromValue<QObject *>(&m_TabModel));
    connectToViewFunction(&m_ChannelModel, SIGNAL(scrollViewToEnd()), m_pChatItem,
                          SLOT(onTriggerScrollChatListToEnd()));
    connectToViewFunction(this, SIGNAL(selectAllChatInput()), m_pChatItem, SLOT(onSelectAllChatInput()));

    connect(&m_OpenChannelDialog, &TOpenChatChannelDialogController::requestOpenChanel, this,
            &TChatController::onRequestOpenChanel);
    connect(&m_ChannelModel, &TChatChannelController::requestCloseChannel, this,
            &TChatController::onRequestCloseChannel);
    connect(&m_ChannelModel, &TChatChannelController::requestSubscribeToServerLog, this,
            &TChatController::onRequestSubscribeToServerLog);
    connect(&m_ChannelModel, &TChatChannelController::chatChannelClicked, this,
            &TChatController::onChatChannelClicked);
    // publishGameAction is a signal on this side too, so actions of the channel model pass
    // straight on to the controller's listeners.
    connect(&m_ChannelModel, &TChatChannelController::publishGameAction, this, &TChatController::publishGameAction);
    connect(&m_TabModel, &TChatChannelTabController::chatChannelTabClicked, this,
            &TChatController::onChatChannelTabClicked);
    connect(&m_InviteDialog, &TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToInviteToChatChannelReceived);
    connect(&m_ExcludeDialog, &TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToExcludeFromChatChannelReceived);
    connect(&m_MessageDialog, &TMessageDialogController::acceptClicked, this, &TChatController::closeMessageDialog);
    if (m_pChatModeManager) {
        connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
                &TChatController::chatModeChanged);
    }

    m_NewTabsCurrentTimer.setSingleShot(true);
    m_NewTabsCurrentTimer.setInterval(NewTabsCurrentDelayMs);
    connect(&m_NewTabsCurrentTimer, &QTimer::timeout, this, [this] { m_TabModel.setMakeNewTabsCurrent(true); });
    m_IgnoredFlashTimer.setSingleShot(true);
    m_IgnoredFlashTimer.setInterval(IgnoredFlashMs);
    connect(&m_IgnoredFlashTimer, &QTimer::timeout, this, [this] {
        // exchange clears the flag and tells whether it was set, so the signal goes out only when
        // a flash really ends.
        if (std::exchange(m_MessageIgnoredFlash, false)) {
            Q_EMIT messageIgnoredFlashChanged();
        }
    });

    // Comes after chatModeChanged has been connected, so a change caused by this call is passed on
    // as well.
    if (m_pChatModeManager && m_pClientOptions) {
        m_pChatModeManager->setChatMode(m_pClientOptions->getChatOptions().m_ChatModeOn
                                            ? chat::TChatModeManager::ChatModeOn
                                            : chat::TChatModeManager::ChatModeOff);
    }
}

TChatController::~TChatController()
{
    // An exception leaving a destructor would end the program through std::terminate. A failure to
    // keep the mode is therefore only logged, and the teardown goes on.
    try {
        storeChatMode();
    } catch (const std::exception &error) {
        qWarning().noquote() << "Keeping the chat mode failed:" << error.what();
    }
    // The view has to let go of the models and the controller before the members are destroyed, as
    // it may live on after them.
    setChatItemProperty("chatChannelTabModel", QVariant::fromValue<QObject *>(nullptr));
    setChatItemProperty("chatChannelModel", QVariant::fromValue<QObject *>(nullptr));
    setChatItemProperty("chatController", QVariant::fromValue<QObject *>(nullptr));
}

int TChatController::getChatMode() const
{
    // The mode manager is optional; without it the mode reads as off.
    return m_pChatModeManager ? m_pChatModeManager->chatMode() : chat::TChatModeManager::ChatModeOff;
}

// ---------------------------------------------------------------------------------------------
// Session binding

void TChatController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Must run before m_pGameSession and m_SessionReachedGame are replaced, because it judges by
    // them whether the mode of the ending session is to be kept.
    storeChatMode();
    // A dialog left open would apply an answer meant for the old session to the new one.
    m_MessageDialog.closeDialog();
    m_OpenChannelDialog.closeDialog();
    m_InviteDialog.closeDialog();
    m_ExcludeDialog.closeDialog();
    m_InputHistory.clear();
    setChatItemProperty("currentChatInput", QString());

    // Cutting the old connections first keeps the emptying of the models below from calling
    // showChannel or the handlers of keepWhatThePlayerDoes.
    m_SessionConnections.disconnectAll();
    m_ChannelModel.reset();
    m_TabModel.setChatChannelStorage(nullptr);
    m_TabModel.setMakeNewTabsCurrent(false);
    m_pChatProtocolHandler.reset();

    m_pGameSession = std::move(pSession);
    m_SessionReachedGame = false;
    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    // Without a session or a channel storage the console stays empty: the models have been reset
    // above, and nothing new is connected.
    if (!pStorage) {
        return;
    }
    m_TabModel.setChatChannelStorage(pStorage);
    // Called directly because the signal is connected only afterwards; the tab that
    // setChatChannelStorage has made current would not be shown otherwise.
    showChannel(m_TabModel.getCurrentIdentifier());
    m_SessionConnections.addConnection(connect(&m_TabModel, &TChatChannelTabController::currentChatChannelChanged,
                                               this, &TChatController::showChannel));
    m_pChatProtocolHandler = m_pGameSession->getChatProtocolMessageHandler();
    if (m_pChatProtocolHandler) {
        m_SessionConnections.addConnection(
            connect(m_pChatProtocolHandler.get(), &chat::TChatProtocolMessageHandler::currentlyAvailableChannels,
                    &m_OpenChannelDialog, &TOpenChatChannelDialogController::showDialog));
    }
    m_SessionConnections.addConnection(connect(m_pGameSession.get(), &game::IGameSession::gameLoginSuccessful, this,
                                               &TChatController::openChannelsFromConfig));
    // What is opened in a recorded session (the tutorial) is not the player's doing.
    if (!m_pGameSession->isRecorded()) {
        keepWhatThePlayerDoes(*pStorage);
    }
    // Starting a running timer begins its interval anew, so after a quick change of session the
    // full delay counts from the latest one.
    m_NewTabsCurrentTimer.start();
}

// Feeds m_KeptChannels with openings, reopenings, removals and changes of the tab order. The
// connections are collected in m_SessionConnections, so the next connectToGameSession ends them
// and no handler outlasts its session's turn.
void TChatController::keepWhatThePlayerDoes(chat::TChatChannelStorage &Storage)
{
    using chat::TChatChannelStorage;
    const auto opened = [this](const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier) {
        m_KeptChannels.channelOpened(pIdentifier);
    };
    m_SessionConnections.addConnection(connect(&Storage, &TChatChannelStorage::newChatChannelOpened, this, opened));
    m_SessionConnections.addConnection(connect(&Storage, &TChatChannelStorage::chatChannelReopend, this, opened));
    // Only a close action removes a channel from the storage.
    m_SessionConnections.addConnection(
        connect(&Storage, &TChatChannelStorage::chatChannelRemoved, this,
                [this](const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier) {
                    m_KeptChannels.channelClosed(pIdentifier);
                }));
    // rowsMoved is emitted after the move, so getAllIdentifiers already gives the new order.
    // Inserted or removed rows do not raise it.
    m_SessionConnections.addConnection(connect(&m_TabModel, &QAbstractItemModel::rowsMoved, this, [this] {
        m_KeptChannels.tabsMoved(m_TabModel.getAllIdentifiers());
    }));
}

// Looks the channel up in the bound session's storage each time. Without an identifier, a session
// or a storage the channel model gets null and shows no channel.
void TChatController::showChannel(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    m_ChannelModel.setChatChannel(pIdentifier && pStorage ? pStorage->findChannel(pIdentifier) : nullptr);
}

// Runs when the session reports a successful login. Channels are asked for through published
// actions and not opened in the storage here. The flag set at the end is what lets storeChatMode
// write later on; without client options it stays false.
void TChatController::openChannelsFromConfig()
{
    if (!m_pClientOptions) {
        return;
    }
    // Held as a copy: handlers of the actions published below may change the stored options, and
    // the loop must not walk a list that changes under it.
    const config::TChatOptions options = m_pClientOptions->getChatOptions();
    for (const quint16 channelId : options.m_OpenChannels) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionChatChannel>(
            GameActionTypeOpenChatChannel,
            std::make_shared<chat::TChannelIDChatChannelIdentifier>(channelId, QStringLiteral("Channel to open"))));
    }
    if (options.m_LootChannelOpen) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionChatChannel>(
            GameActionTypeOpenChatChannel, std::make_shared<chat::TLootChannelIdentifier>()));
    }
    m_SessionReachedGame = true;
}

void TChatController::storeChatMode()
{
    // A session that never reached the game could not have changed it; a recorded one (the
    // tutorial) ran on options of its own.
    if (!m_pGameSession || m_pGameSession->isRecorded() || !m_SessionReachedGame || !m_pClientOptions) {
        return;
    }
    // Reads the whole set, changes one field and writes the set back, so the other chat options
    // keep the values they have at this moment.
    config::TChatOptions options = m_pClientOptions->getChatOptions();
    options.m_ChatModeOn = getChatMode() == chat::TChatModeManager::ChatModeOn;
    m_pClientOptions->setChatOptions(options);
}

// ---------------------------------------------------------------------------------------------
// Input line

QString TChatController::sendChatMessage(QString ChatMessage, int ChatVolume)
{
    // Stays empty unless sendChatLine gets as far as returning; the lambda fills it by reference.
    // The text returned is what should remain in the input line.
    QString result;
    runDialogSlot("Sending a chat line", [&] { result = sendChatLine(ChatMessage, ChatVolume); });
    return result;
}

bool TChatController::containsLoginPassword(const QString &Line) const
{
    // The cast gives null without a session and for a session of another class. There is then no
    // login to compare with, and the answer is false.
    const auto pLive = std::dynamic_pointer_cast<game::TGameserverGameSession>(m_pGameSession);
    const auto pLogin = pLive ? pLive->getGameserverLoginProcessController() : nullptr;
    const QString password = pLogin ? pLogin->getPassword() : QString();
    // contains is true for an empty search text, so without the first test a missing password
    // would match every line. The match may lie anywhere in the line but must agree in case.
    return !password.isEmpty() && Line.contains(password, Qt::CaseSensitive);
}

// Returns the text that should stay in the input line, which is empty or a private address to go
// on with. After the early checks the parsed line passes two switches: the first settles speech
// mode, address and channel commands, the second publishes the message.
QString TChatController::sendChatLine(const QString &ChatMessage, int ChatVolume)
{
    // Stands before the returns, so an empty or refused line ends the temporary mode as well.
    if (m_pChatModeManager) {
        m_pChatModeManager->endTemporaryChatMode();
    }
    QString result;
    // The password must not be one arrow key away in the history either.
    const bool revealsPassword = containsLoginPassword(ChatMessage);
    // The line is remembered before it is known whether it can be sent, so one typed without a
    // session or a current tab can still be fetched back.
    if (!revealsPassword) {
        m_InputHistory.addEntry(ChatMessage);
    }
    const auto pCurrent = m_TabModel.getCurrentIdentifier();
    if (ChatMessage.isEmpty() || !m_pGameSession || !pCurrent || !m_pChatProtocolHandler) {
        return result;
    }
    // The empty result makes sendCurrentInput clear the input line, so the refused text does not
    // stay there.
    if (revealsPassword) {
        m_MessageDialog.showMessage(qtTrId("chat_account_warning_caption"),
                                    qtTrId("chat_account_warning_description"),
                                    TMessageDialogController::okButtons());
        return result;
    }
    // Volume -1 gives whisper (0), 1 gives yell (2), and any other number, such as 0, gives say
    // (1). A say, yell or whisper line replaces this choice in the switch below.
    qint32 speechMode = ChatVolume == -1 ? SpeechModeWhisper : ChatVolume == 1 ? SpeechModeYell : SpeechModeSay;
    // Typed invitations and exclusions go to the player's own private channel, whichever tab is
    // current, so it is looked up apart from pCurrent.
    const auto pStorage = m_pGameSession->getChatChannelStorage();
    const auto pOwnChannel = pStorage ? pStorage->findOwnPrivateChannel() : nullptr;
    const auto pOwnIdentifier = pOwnChannel ? pOwnChannel->getIdentifier() : nullptr;

    TChatLine line = parseChatLine(ChatMessage);
    // Done before the switches so that each publishing branch gets the treated text. The recipient
    // has been split off by the parser and is left as it is.
    if (m_pUrlTools) {
        line.m_Text = m_pUrlTools->sanitizeLinks(line.m_Text);
    }
    qint32 addressForm = 0;
    switch (line.m_Kind) {
    case EChatLineKind::Say:
        speechMode = SpeechModeSay;
        break;
    case EChatLineKind::Yell:
        speechMode = SpeechModeYell;
        break;
    case EChatLineKind::Whisper:
        speechMode = SpeechModeWhisper;
        break;
    case EChatLineKind::PrivateStar:
    case EChatLineKind::PrivateAt: {
        const QString mark = line.m_Kind == EChatLineKind::PrivateStar ? QStringLiteral("*") : QStringLiteral("@");
        // For the recipient Bob and the mark * this gives "*Bob* ", ready for the next line. The
        // two-argument arg fills all places in one pass, so a % sequence inside the recipient is
        // not replaced.
        result = QStringLiteral("%2%1%2 ").arg(line.m_Recipient, mark);
        addressForm = line.m_Kind == EChatLineKind::PrivateAt ? 1 : 0;
        break;
    }
    case EChatLineKind::Invite:
    case EChatLineKind::Exclude:
        // The name of the player stands in m_Text. Without an own channel or without a name
        // nothing is published.
        if (isChannelIdChannel(pOwnIdentifier) && !line.m_Text.isEmpty()) {
            const quint16 ownId = channelIdOf(pOwnIdentifier);
            if (line.m_Kind == EChatLineKind::Invite) {
                Q_EMIT publishGameAction(std::make_shared<TGameActionInvitePlayerToChatChannel>(ownId, line.m_Text));
            } else {
                Q_EMIT publishGameAction(std::make_shared<TGameActionExcludePlayerFromChatChannel>(ownId, line.m_Text));
            }
        }
        // Both commands end here in any case and leave the input line empty, so the second switch
        // never sees them.
        return QString();
    default:
        break;
    }

    // 0 unless the current tab has a channel id; the branches that send it check the type first.
    const quint16 channelId = channelIdOf(pCurrent);
    // The creature is held weakly and may not exist. The name is then empty, just as the level is
    // 0 without player data.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    const QString playerName = pPlayer ? pPlayer->getName() : QString();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const quint16 playerLevel = pPlayerData ? pPlayerData->getLevel() : 0;
    // A bare address such as "*Bob* " sends nothing but is still returned, so the player can go on
    // typing behind it. The test must therefore follow the first switch, which sets result.
    if (line.m_Text.isEmpty()) {
        return result;
    }

    switch (line.m_Kind) {
    // Dropped without a message. result is still empty, as the first switch leaves it alone for
    // this kind, but the line can be fetched from the history and corrected.
    case EChatLineKind::Malformed:
        return result;
    case EChatLineKind::Plain:
        // Asked before the identifier's type, so a tab that writes to local chat uses the speech
        // mode whatever its type is. A type that no branch names publishes nothing.
        if (m_ChannelModel.writesToLocalChat()) {
            Q_EMIT publishGameAction(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(line.m_Text, speechMode));
        } else if (pCurrent->getType() == chat::ChatChannelIdentifierNpcChat) {
            Q_EMIT publishGameAction(std::make_shared<TGameActionSendChatMessageToNpc>(line.m_Text, playerName, playerLevel));
        } else if (pCurrent->getType() == chat::ChatChannelIdentifierChannelID) {
            Q_EMIT publishGameAction(std::make_shared<TGameActionSendChatMessageWithChannelID>(line.m_Text, channelId, 0));
        } else if (pCurrent->getType() == chat::ChatChannelIdentifierMessageTo) {
            Q_EMIT publishGameAction(std::make_shared<TGameActionSendChatMessageWithRecipient>(
                line.m_Text, pCurrent->getName(), playerName, playerLevel, 0));
        }
        break;
    case EChatLineKind::Say:
    case EChatLineKind::Yell:
    case EChatLineKind::Whisper:
        // Speech mode comes from the kind of line here and not from the volume, and the line is
        // spoken even when the current tab is a channel or a private conversation.
        Q_EMIT publishGameAction(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(line.m_Text, speechMode));
        break;
    case EChatLineKind::Broadcast:
        Q_EMIT publishGameAction(
            std::make_shared<TGameActionSendChatMessage>(GameActionTypeSendChatMessageAsBroadcast, line.m_Text));
        break;
    case EChatLineKind::Channel:
        // A tab of another type has no id to send to, so the player gets a status line instead, as
        // on a tab that writes to local chat.
        if (isChannelIdChannel(pCurrent) && !m_ChannelModel.writesToLocalChat()) {
            Q_EMIT publishGameAction(std::make_shared<TGameActionSendChatMessageWithChannelID>(line.m_Text, channelId, 1));
        } else {
            Q_EMIT publishGameAction(createSetStatusLineGameAction(qtTrId("chat_invalid_channel")));
        }
        break;
    case EChatLineKind::PrivateStar:
    case EChatLineKind::PrivateAt:
        // Typed in the open conversation with the addressee, the address need not stay.
        if (line.m_Kind == EChatLineKind::PrivateStar && pCurrent->getType() == chat::ChatChannelIdentifierMessageTo &&
            pCurrent->getName() == line.m_Recipient) {
            // Names are compared exactly: with Bob on both sides result goes from "*Bob* " to
            // empty, while a recipient that differs in case keeps its address. So does the @ form
            // in any tab.
            result.clear();
        }
        Q_EMIT publishGameAction(std::make_shared<TGameActionSendChatMessageWithRecipient>(
            line.m_Text, line.m_Recipient, playerName, playerLevel, addressForm));
        break;
    default:
        break;
    }
    return result;
}

void TChatController::sendKeyword(QString Keyword)
{
    // The flag asks for sending at once: when such an action reaches handleGameAction,
    // setInputText sends the text instead of leaving it in the input line.
    Q_EMIT publishGameAction(std::make_shared<TGameActionSetCurrentChatChannelInputText>(Keyword, true));
}

QString TChatController::getOlderChatInputHistoryEntry()
{
    return m_InputHistory.olderEntry();
}

QString TChatController::getNewerChatInputHistoryEntry()
{
    return m_InputHistory.newerEntry();
}

void TChatController::addEntryToChatInputHistory(QString ChatInputText)
{
    m_InputHistory.addEntry(ChatInputText);
}

void TChatController::onChatModeButtonClicked()
{
    if (m_pChatModeManager) {
        m_pChatModeManager->toggleChatMode();
    }
}

void TChatController::onChatInputClicked()
{
    if (m_pChatModeManager) {
        m_pChatModeManager->switchChatModeOnIfOff();
    }
}

void TChatController::onMessageFiltered()
{
    // Only the first message of a flash emits the signal, but each one restarts the timer.
    // Messages at 0 ms and 600 ms give one flash that ends at 1600 ms.
    if (!std::exchange(m_MessageIgnoredFlash, true)) {
        Q_EMIT messageIgnoredFlashChanged();
    }
    m_IgnoredFlashTimer.start();
}

// Calls sendChatLine and not sendChatMessage, since handleGameAction has already put runDialogSlot
// around it.
void TChatController::sendCurrentInput()
{
    const QString text = chatItemText("currentChatInput");
    // A missing view or property reads as 0, which sendChatLine takes as normal speech.
    const int volume = m_pChatItem ? m_pChatItem->property("currentSpeechVolume").toInt() : 0;
    const QString rest = sendChatLine(text, volume);
    // Set from the returned rest and not simply emptied, so that a private address stays for the
    // next message.
    setChatItemProperty("currentChatInput", rest);
    setChatItemProperty("currentSpeechVolumeButtonState", QString());
}

// Either way the text the player has typed so far is replaced. When sending at once, the volume
// set in the view is not used and the returned rest is dropped, so no private address stays
// behind.
void TChatController::setInputText(const QString &Text, bool SendAtOnce)
{
    if (SendAtOnce) {
        sendChatLine(Text, 0);
        setChatItemProperty("currentChatInput", QString());
    } else {
        setChatItemProperty("currentChatInput", Text);
    }
}

void TChatController::selectAll()
{
    // Typed text takes precedence; the lines of the channel are selected only while the input line
    // is empty.
    if (chatItemText("currentChatInput").isEmpty()) {
        m_ChannelModel.selectAll();
    } else {
        m_ChannelModel.startNewSelection(0, 0);
        Q_EMIT selectAllChatInput();
    }
}

void TChatController::copySelection()
{
    // A selection in the input line wins over one in the channel text. With neither, nothing is
    // copied.
    const QString selectedInput = chatItemText("currentChatInputselectedText");
    if (!selectedInput.isEmpty()) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionCopyTextToClipboard>(selectedInput));
    } else if (m_ChannelModel.hasSelection()) {
        m_ChannelModel.copySelectionToClipboard();
    }
}

QString TChatController::chatItemText(const char *Property) const
{
    // A property the view does not have gives an invalid QVariant and so an empty text; callers
    // cannot tell it from a property that is empty.
    return m_pChatItem ? m_pChatItem->property(Property).toString() : QString();
}

void TChatController::setChatItemProperty(const char *Property, const QVariant &Value)
{
    // The view may be null, so the constructor, the destructor and the session change can call
    // this unchecked.
    if (m_pChatItem) {
        m_pChatItem->setProperty(Property, Value);
    }
}

// ---------------------------------------------------------------------------------------------
// Game actions

void TChatController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Both handlers see the action. Their cases do not overlap, so at most one acts, and types
    // that neither names pass without effect.
    runDialogSlot("A chat action", [&] {
        handleInputAction(*pGameAction);
        handleChannelAction(*pGameAction);
    });
}

void TChatController::handleInputAction(const input::IGameAction &Action)
{
    switch (Action.getType()) {
    case GameActionTypePressEnterInChat:
        sendCurrentInput();
        break;
    case GameActionTypeSetCurrentChatChannelInputText: {
        const auto &setText = static_cast<const TGameActionSetCurrentChatChannelInputText &>(Action);
        setInputText(setText.getText(), setText.getFlag());
        break;
    }
    case GameActionTypeSelectAllText:
        selectAll();
        break;
    case GameActionTypeRequestCopySelectedTextToClipboard:
        copySelection();
        break;
    default:
        break;
    }
}

// The target is the tab that is current when the action arrives. For the two name dialogs it is
// settled later, when the name has been entered.
void TChatController::handleChannelAction(const input::IGameAction &Action)
{
    switch (Action.getType()) {
    case GameActionTypeCloseCurrentChatChannel:
        closeCurrentChannel();
        break;
    case GameActionTypeToggleServerLogSubscriptionInCurrentChatChannel:
        toggleServerLogSubscription();
        break;
    case GameActionTypeSaveCurrentChatChannelToFile:
        saveCurrentChannel();
        break;
    case GameActionTypeSelectWholeCurrentChatChannel:
        m_ChannelModel.selectAll();
        break;
    case GameActionTypeCopyCurrentChatChannelSelectionToClipboard:
        if (m_ChannelModel.hasSelection()) {
            m_ChannelModel.copySelectionToClipboard();
        }
        break;
    case GameActionTypeOpenInviteToChatChannelDialog:
        m_InviteDialog.showDialog(QString());
        break;
    case GameActionTypeOpenExcludeFromChatChannelDialog:
        m_ExcludeDialog.showDialog(QString());
        break;
    case GameActionTypeDisplayNextChatChannelTab:
        m_TabModel.onMakeNextChannelCurrent();
        break;
    case GameActionTypeDisplayPreviousChatChannelTab:
        m_TabModel.onMakePreviousChannelCurrent();
        break;
    default:
        break;
    }
}

void TChatController::closeCurrentChannel()
{
    const auto pCurrent = m_TabModel.getCurrentIdentifier();
    // Only a request is published; the tab itself is not removed here. A null identifier means
    // that no tab is current.
    if (pCurrent && pCurrent->isClosable()) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionChatChannel>(GameActionTypeCloseChatChannel, pCurrent));
    }
}

void TChatController::toggleServerLogSubscription()
{
    const auto pCurrent = m_TabModel.getCurrentIdentifier();
    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    // Bound to isClosable as well, so tabs that cannot be closed cannot have their subscription
    // switched here either.
    if (!pCurrent || !pCurrent->isClosable() || !pStorage) {
        return;
    }
    if (const auto pChannel = pStorage->findChannel(pCurrent)) {
        // Asks for the opposite of the present state: a subscribed channel leads to the
        // unsubscribe action.
        const int type = pChannel->isSubscribedToServerLog() ? GameActionTypeUnsubscribeChatChannelFromServerLog
                                                             : GameActionTypeSubscribeChatChannelToServerLog;
        Q_EMIT publishGameAction(std::make_shared<TGameActionChatChannel>(type, pCurrent));
    }
}

void TChatController::saveCurrentChannel()
{
    const auto pCurrent = m_TabModel.getCurrentIdentifier();
    if (!pCurrent || !m_pFileSystemHelper || !m_pClock) {
        return;
    }
    const QString name = pCurrent->getName();
    // Taken once, so the header in the file and the entry in the server log carry the same time.
    const QDateTime now = m_pClock->getCurrentDateTime();
    // The fixed locale keeps the names of weekdays and months in English on any system; hh without
    // an AM/PM mark counts from 00 to 23.
    const QString timeText =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(now, QStringLiteral("ddd MMM dd hh:mm:ss yyyy"));
    // This line break and the one in the format below leave an empty line between the header and
    // the chat text.
    const QString header = qtTrId("chat_save_contents").arg(name, timeText) + QLatin1Char('\n');
    // One arg call fills both places. With chained calls a sequence like %2 in the header, for
    // instance from the channel's name, would be replaced too.
    const QString path = m_pFileSystemHelper->appendToLogTextFile(
        name, QStringLiteral("%1\n%2").arg(header, m_ChannelModel.getAllPlainText()));
    QString report;
    // An empty path is taken as failure. The player is told of either outcome by an entry in the
    // server log.
    if (path.isEmpty()) {
        qWarning().noquote() << "Saving the chat channel" << name << "to the log folder failed";
        report = qtTrId("chat_append_contents_failed").arg(name);
    } else {
        report = qtTrId("chat_append_contents").arg(name, QDir::toNativeSeparators(path));
    }
    const auto pStorage = m_pGameSession ? m_pGameSession->getChatChannelStorage() : nullptr;
    // Without a storage the report is not shown, but the saving has been done by then.
    if (pStorage) {
        pStorage->addServerLogEntry(now, chat::textOverlayColorForChatmessageMode(protocol::EChatmessageMode::Status),
                                    report);
    }
}

// ---------------------------------------------------------------------------------------------
// Channel requests, clicks and dialogs

void TChatController::requestChannelList()
{
    Q_EMIT publishGameAction(std::make_shared<TGameActionGetChatChannelList>());
}

void TChatController::openWhiteBlacklistDialog()
{
    Q_EMIT publishGameAction(std::make_shared<TGameActionSimple>(GameActionTypeShowIgnorelist));
}

void TChatController::closeMessageDialog()
{
    m_MessageDialog.closeDialog();
}

void TChatController::onRequestOpenChanel(std::shared_ptr<chat::TChatChannelIdentifierBase> pChannelToOpen)
{
    Q_EMIT publishGameAction(
        std::make_shared<TGameActionChatChannel>(GameActionTypeOpenChatChannel, std::move(pChannelToOpen)));
}

void TChatController::onRequestCloseChannel(std::shared_ptr<chat::TChatChannelIdentifierBase> pChannelToClose)
{
    Q_EMIT publishGameAction(
        std::make_shared<TGameActionChatChannel>(GameActionTypeCloseChatChannel, std::move(pChannelToClose)));
}

void TChatController::onRequestSubscribeToServerLog(bool Subscribe,
                                                    std::shared_ptr<chat::TChatChannelIdentifierBase> pChannelToClose)
{
    // The caller names the wanted state and the channel, so unlike toggleServerLogSubscription
    // this depends neither on the current tab nor on the present subscription.
    Q_EMIT publishGameAction(std::make_shared<TGameActionChatChannel>(
        Subscribe ? GameActionTypeSubscribeChatChannelToServerLog : GameActionTypeUnsubscribeChatChannelFromServerLog,
        std::move(pChannelToClose)));
}

quint16 TChatController::currentChannelId() const
{
    return channelIdOf(m_TabModel.getCurrentIdentifier());
}

void TChatController::onPlayerNameToInviteToChatChannelReceived(QString PlayerName)
{
    // The tab may have changed while the dialog was open; the channel that is current when the
    // name arrives counts. Without this check a tab of another type would publish the id 0.
    if (isChannelIdChannel(m_TabModel.getCurrentIdentifier())) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionInvitePlayerToChatChannel>(currentChannelId(), PlayerName));
    }
}

void TChatController::onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName)
{
    // Follows the same rule as the invitation: the channel is read on arrival of the name, and a
    // tab without a channel id publishes nothing.
    if (isChannelIdChannel(m_TabModel.getCurrentIdentifier())) {
        Q_EMIT publishGameAction(
            std::make_shared<TGameActionExcludePlayerFromChatChannel>(currentChannelId(), PlayerName));
    }
}

void TChatController::onChatChannelTabClicked(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier,
                                              Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers)
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getChatGameActionProvider() : nullptr;
    if (!pProvider) {
        return;
    }
    // The actions are built for the clicked tab, which need not be the current one.
    runDialogSlot("A click on a chat tab", [&] {
        actOnClick(pProvider->actionsForChannelTab(pIdentifier), MouseInputLocationChatChannelTab, MouseButton,
                   KeyboardModifiers, TabMenuTypes);
    });
}

void TChatController::onChatChannelClicked(const TChatEntryRenderInfo &EntryRenderInfo, const chat::TChatEntry &EntryRaw,
                                           bool ChatHasSelection, Qt::MouseButton MouseButton,
                                           Qt::KeyboardModifiers KeyboardModifiers)
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getChatGameActionProvider() : nullptr;
    if (!pProvider) {
        return;
    }
    runDialogSlot("A click on a chat line", [&] {
        // The session needs no check here, because pProvider can only have come from an existing
        // one.
        const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
        const QString playerName = pPlayer ? pPlayer->getName() : QString();
        // A tab without a channel id gives 0, which differs from HelpChannelId, so it never counts
        // as the help channel.
        const bool inHelpChannel = currentChannelId() == HelpChannelId;
        actOnClick(pProvider->actionsForChatEntry(EntryRenderInfo.plainText(), EntryRaw, ChatHasSelection, playerName,
                                                  inHelpChannel),
                   MouseInputLocationChatChannelText, MouseButton, KeyboardModifiers, TextMenuTypes);
    });
}

// Shared end of the clicks on tabs and on chat text. The mapper turns button and modifiers into
// one action, which is published directly unless it is the context menu type; then a menu is built
// from the same offered actions.
void TChatController::actOnClick(const std::vector<std::shared_ptr<input::IGameAction>> &Actions, int LocationKind,
                                 Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers,
                                 const std::vector<int> &MenuTypes)
{
    if (!m_pMouseInputConverter) {
        return;
    }
    const auto pAction = m_pMouseInputConverter->convertMouseInputToGameAction(
        LocationKind, static_cast<int>(MouseButton), static_cast<int>(KeyboardModifiers), Actions);
    // Null means that this click leads to no action.
    if (!pAction) {
        return;
    }
    if (pAction->getType() != GameActionTypeContextMenu) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    const auto menu = selectContextMenuGameActions(MenuTypes, Actions);
    // An empty choice opens no menu, and the shared menu instance may be absent. The mapper and
    // the location go along to the menu with the actions.
    if (!menu.empty() && instances::ContextMenu) {
        instances::ContextMenu->showContextMenuForGameActions(menu, LocationKind, m_pMouseInputConverter);
    }
}

} // namespace velmo::gamewindow
