/*
 * Feeds a list view with the lines of one chat channel and keeps a text selection that can span
 * several rows. setChatChannel fills m_Rows through onIdRangeChanged and then connects that same
 * slot to the channel, so later arrivals and drops take the same path. Selection state is split:
 * each row knows its own start and end, while three row numbers say where the range begins, where
 * it ends and where the cursor is. Sizes are measured on demand, cached in the rows and dropped
 * when width or font changes. Requests to close or subscribe leave as signals.
 */
#include "TChatChannelController.h"
#include <algorithm>
#include <QQmlEngine>
#include <QTextBlock>
#include <QTextDocument>
#include "config/TClientOptions.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelIdentifierBase.h"
#include "chat/TChatChannelTutorialMarker.h"
#include "gamewindow/chat/TChatTutorialMarkerRenderInfo.h"

namespace velmo::gamewindow {
namespace {

// The console's font until the view sets its own.
QFont defaultChatFont()
{
    QFont font(QStringLiteral("Verdana"), 8, QFont::Bold, false);
    return font;
}

/// A row's HTML laid out as the console lays it out.
void layOut(QTextDocument &Document, const QString &Html, int Width, const QFont &Font)
{
    Document.setDefaultFont(Font);
    // QTextDocument puts a margin around its content by default; without it the measured size is
    // that of the text alone, which sizeHintOf hands on as the row's size.
    Document.setDocumentMargin(0);
    Document.setUseDesignMetrics(false);
    Document.setHtml(Html);
    Document.setTextWidth(Width);
}

} // namespace

TChatChannelController::TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions)), m_Font(defaultChatFont())
{
    if (m_pClientOptions) {
        // The current options are taken over by hand because the signal tells only of later
        // changes. Without options both format flags stay false.
        onMessagesOptionsChanged();
        connect(m_pClientOptions.get(), &config::TClientOptions::messagesOptionsChanged, this,
                &TChatChannelController::onMessagesOptionsChanged);
    }
}

TChatChannelController::~TChatChannelController() = default;

int TChatChannelController::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : m_Rows.size();
}

QVariant TChatChannelController::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid() || !isValidRow(Index.row())) {
        return QVariant();
    }
    const TChatEntryRenderInfo &row = m_Rows.at(Index.row());
    switch (Role) {
    case SizeHintRole:
        return sizeHintOf(Index.row());
    case ChatTextRole:
        return row.getText();
    case SelectionStartIndexRole:
        return row.getSelectionStart();
    case SelectionEndIndexRole:
        return row.getSelectionEnd();
    case TutorialMarkerRole:
        return tutorialMarkerOf(Index.row());
    default:
        return QVariant();
    }
}

Qt::ItemFlags TChatChannelController::flags(const QModelIndex &Index) const
{
    return Index.isValid() ? QAbstractListModel::flags(Index) : Qt::ItemIsEnabled;
}

QHash<int, QByteArray> TChatChannelController::roleNames() const
{
    // QML delegates bind to these names, so a renamed role has to be renamed in the delegates too.
    // The base class roles stay available beside them.
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(SizeHintRole, "sizeHint");
    roles.insert(ChatTextRole, "chatText");
    roles.insert(SelectionStartIndexRole, "selectionStartIndex");
    roles.insert(SelectionEndIndexRole, "selectionEndIndex");
    roles.insert(TutorialMarkerRole, "tutorialMarker");
    return roles;
}

bool TChatChannelController::canSubscribeToServerLog() const
{
    // Being closable is the whole test here. A closable loot channel passes it as well, which is
    // why canBeClosed excludes that type separately.
    return m_pChannel && m_pChannel->getIdentifier() && m_pChannel->getIdentifier()->isClosable();
}

bool TChatChannelController::isSubscribedToServerLog() const
{
    return m_pChannel && m_pChannel->isSubscribedToServerLog();
}

bool TChatChannelController::writesToLocalChat() const
{
    // With no channel, a closed one or one without an identifier there is no other target for a
    // typed line, so the answer falls back on the local chat.
    if (!m_pChannel || m_pChannel->isClosed()) {
        return true;
    }
    const auto pIdentifier = m_pChannel->getIdentifier();
    if (!pIdentifier) {
        return true;
    }
    const int type = pIdentifier->getType();
    return type == chat::ChatChannelIdentifierLocalChat || type == chat::ChatChannelIdentifierServerLog ||
           type == chat::ChatChannelIdentifierLoot;
}

bool TChatChannelController::canBeClosed() const
{
    // The loot channel is the client's own, like the local chat: the console offers no close
    // button for it.
    return canSubscribeToServerLog() && m_pChannel->getIdentifier()->getType() != chat::ChatChannelIdentifierLoot;
}

void TChatChannelController::setChatChannel(std::shared_ptr<chat::TChatChannel> pChannel)
{
    // Two null pointers count as the same channel too, so showing none twice also just scrolls.
    if (pChannel == m_pChannel) {
        Q_EMIT scrollViewToEnd();
        return;
    }
    // Clears the old channel's connections and rows first, so that onIdRangeChanged below starts
    // from an empty list and does its bulk insert instead of continuing from the old channel's
    // ids.
    reset();
    if (!pChannel) {
        return;
    }
    m_pChannel = std::move(pChannel);
    // m_pChannel has to be set by now, since makeRow reads the entries from it.
    onIdRangeChanged(m_pChannel->firstEntryId(), m_pChannel->afterLastEntryId());
    const chat::TChatChannel *pSource = m_pChannel.get();
    connect(pSource, &chat::TChatChannel::idRangeChanged, this, &TChatChannelController::onIdRangeChanged);
    connect(pSource, &chat::TChatChannel::serverLogSubscriptionChanged, this,
            &TChatChannelController::chatChannelPropertyChanged);
    connect(pSource, &chat::TChatChannel::isClosedChanged, this, &TChatChannelController::chatChannelPropertyChanged);
    // The marker may have left one row and reached another, so all rows are asked again for this
    // role. With this as the context object, the lambda's connection also ends with the disconnect
    // in reset.
    connect(pSource, &chat::TChatChannel::tutorialMarkerChanged, this, [this] {
        if (!m_Rows.isEmpty()) {
            Q_EMIT dataChanged(index(0), index(m_Rows.size() - 1), {TutorialMarkerRole});
        }
    });
    Q_EMIT chatChannelPropertyChanged();
}

void TChatChannelController::reset()
{
    if (m_pChannel) {
        // Has to come before the pointer is dropped. Others may share the channel and keep it
        // alive, and its signals would then go on changing the rows of whatever is shown next.
        disconnect(m_pChannel.get(), nullptr, this, nullptr);
        m_pChannel.reset();
        // Sent after the pointer is gone, so that the properties are read for no channel:
        // canBeClosed gives false and writesToLocalChat gives true.
        Q_EMIT chatChannelPropertyChanged();
    }
    removeAllRows();
}

void TChatChannelController::removeAllRows()
{
    m_SelectionFirstRow = 0;
    m_SelectionLastRow = 0;
    m_SelectionCursorRow = 0;
    // Row ranges in Qt include their last row, so an empty list would announce the invalid range 0
    // to -1.
    if (m_Rows.isEmpty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, m_Rows.size() - 1);
    m_Rows.clear();
    endRemoveRows();
    Q_EMIT scrollViewToEnd();
}

bool TChatChannelController::hasSelection() const
{
    if (!isValidRow(m_SelectionFirstRow)) {
        return false;
    }
    const TChatEntryRenderInfo &first = m_Rows.at(m_SelectionFirstRow);
    // A range over several rows counts as a selection whatever its rows hold. Within a single row,
    // equal start and end are a bare cursor with nothing selected.
    return m_SelectionFirstRow != m_SelectionLastRow || first.getSelectionStart() != first.getSelectionEnd();
}

QString TChatChannelController::getSelectedText() const
{
    // Rows that dropped out of the channel since the selection was made are skipped.
    QStringList parts;
    for (int row = std::max(m_SelectionFirstRow, 0); row <= m_SelectionLastRow && row < m_Rows.size(); ++row) {
        parts.append(m_Rows.at(row).selectedText());
    }
    return parts.join(QLatin1Char('\n'));
}

QString TChatChannelController::getAllPlainText() const
{
    QString text;
    for (const TChatEntryRenderInfo &row : qAsConst(m_Rows)) {
        text += row.plainText() + QLatin1Char('\n');
    }
    return text;
}

void TChatChannelController::startNewSelection(int EntryIndex, int CursorPosition)
{
    if (m_Rows.isEmpty() || !isValidRow(EntryIndex)) {
        return;
    }
    const int first = std::max(m_SelectionFirstRow, 0);
    const int last = std::min(m_SelectionLastRow, m_Rows.size() - 1);
    // The old rows are collapsed before the new one is set. The new row may lie inside the old
    // range, and in the other order its cursor would be put back to 0.
    for (int row = first; row <= last; ++row) {
        m_Rows[row].startSelection(0);
    }
    emitSelectionChanged(first, last);
    m_Rows[EntryIndex].startSelection(CursorPosition);
    m_SelectionFirstRow = EntryIndex;
    m_SelectionLastRow = EntryIndex;
    m_SelectionCursorRow = EntryIndex;
    emitSelectionChanged(EntryIndex, EntryIndex);
}

// Moves the cursor end of the selection and touches just the rows between its old and new place.
// The anchor row is not stored but follows from the other numbers: it is the last row when the
// cursor sits on the first, otherwise the first row. Each row passed is sorted by its relation to
// the old range: beyond it, inside it, or on its edge. A row number outside the list leaves
// everything as it was.
void TChatChannelController::updateSelection(int EntryIndex, int CursorPosition)
{
    if (!isValidRow(EntryIndex)) {
        return;
    }
    const int cursorRow = m_SelectionCursorRow;
    const int oldFirst = m_SelectionFirstRow;
    const int oldLast = m_SelectionLastRow;
    constexpr int AtStart = 0;
    constexpr int AtEnd = 1;
    if (EntryIndex == cursorRow) {
        m_Rows[EntryIndex].updateSelection(CursorPosition);
    } else if (EntryIndex > cursorRow) {
        for (int row = std::max(cursorRow, 0); row <= EntryIndex; ++row) {
            TChatEntryRenderInfo &info = m_Rows[row];
            if (row > oldLast) {
                // Below the selection: the new cursor row anchors at its start.
                info.startSelectionAtEdge(row == EntryIndex ? CursorPosition : info.getPlainLength(), AtStart);
            } else if (row < oldLast) {
                // The cursor comes back towards the anchor from above it.
                if (row == EntryIndex) {
                    info.startSelectionAtEdge(CursorPosition, AtEnd);
                } else {
                    info.startSelection(0);
                }
            } else if (row == EntryIndex) {
                info.updateSelection(CursorPosition);
            } else {
                info.selectToEdge(0);
            }
        }
        m_SelectionLastRow = std::max(oldLast, EntryIndex);
        // The cursor was the top end, so the top bound follows it, but not past the anchor. Rows 2
        // to 5 with the cursor on 2 become 4 to 5 on a move to row 4, and 5 to 7 on a move to row
        // 7.
        if (EntryIndex > oldFirst && cursorRow == oldFirst) {
            m_SelectionFirstRow = std::min(oldLast, EntryIndex);
        }
    } else {
        // Mirror of the downward case. The list may have become shorter since the cursor was set,
        // so the walk starts at the last existing row at most.
        for (int row = std::min(cursorRow, m_Rows.size() - 1); row >= EntryIndex; --row) {
            TChatEntryRenderInfo &info = m_Rows[row];
            if (row < oldFirst) {
                // Above the selection: the new cursor row anchors at its end.
                info.startSelectionAtEdge(row == EntryIndex ? CursorPosition : 0, AtEnd);
            } else if (row > oldFirst) {
                // The cursor comes back towards the anchor from below it.
                if (row == EntryIndex) {
                    info.startSelectionAtEdge(CursorPosition, AtStart);
                } else {
                    info.startSelection(0);
                }
            } else if (row == EntryIndex) {
                info.updateSelection(CursorPosition);
            } else {
                info.selectToEdge(1);
            }
        }
        m_SelectionFirstRow = std::min(oldFirst, EntryIndex);
        // The same for the bottom end: rows 2 to 5 with the cursor on 5 become 2 to 3 on a move to
        // row 3, and 1 to 2 on a move to row 1.
        if (EntryIndex < oldLast && cursorRow == oldLast) {
            m_SelectionLastRow = std::max(oldFirst, EntryIndex);
        }
    }
    m_SelectionCursorRow = EntryIndex;
    // Rows outside this span kept their selection, so the view need not read them again.
    emitSelectionChanged(std::min(cursorRow, EntryIndex), std::max(cursorRow, EntryIndex));
}

void TChatChannelController::selectAll()
{
    if (!m_pChannel || m_Rows.isEmpty()) {
        return;
    }
    // Takes the same two steps as a drag from the first row to the end of the last, so the range
    // and the notifications come from there.
    startNewSelection(0, 0);
    updateSelection(m_Rows.size() - 1, m_Rows.last().getPlainLength());
}

void TChatChannelController::selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd)
{
    // Neither call needs a check here, as both ignore an invalid row. The first puts the cursor on
    // EntryIndex, so the second stays within that one row.
    startNewSelection(EntryIndex, PassageStart);
    updateSelection(EntryIndex, PassageEnd);
}

void TChatChannelController::copySelectionToClipboard()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(getSelectedText()));
}

void TChatChannelController::setChatWidth(int NewWidth)
{
    if (NewWidth == m_ChatWidth) {
        return;
    }
    // The width decides where lines wrap and so how high a row is; each cached size is stale from
    // here on.
    m_ChatWidth = NewWidth;
    forgetSizes();
}

void TChatChannelController::setChatFont(const QFont &NewFont)
{
    if (NewFont == m_Font) {
        return;
    }
    m_Font = NewFont;
    forgetSizes();
}

void TChatChannelController::setSubscribeToServerLog(bool Subscribe)
{
    if (m_pChannel) {
        // Only a request. The property changes when the channel itself reports
        // serverLogSubscriptionChanged.
        Q_EMIT requestSubscribeToServerLog(Subscribe, m_pChannel->getIdentifier());
    }
}

void TChatChannelController::closeChannel()
{
    if (m_pChannel) {
        // The channel stays shown after this; its rows go when reset or setChatChannel is called.
        Q_EMIT requestCloseChannel(m_pChannel->getIdentifier());
    }
}

void TChatChannelController::onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pChannel || !isValidRow(EntryId)) {
        return;
    }
    // A copy, because a slot reached by the signal may change m_Rows and a reference into the list
    // would not survive that.
    const TChatEntryRenderInfo row = m_Rows.at(EntryId);
    // Called from QML: a line that left the channel meanwhile is no click on a line.
    try {
        const chat::TChatEntry entry = m_pChannel->entryAt(row.getEntryId());
        Q_EMIT chatChannelClicked(row, entry, hasSelection(), static_cast<Qt::MouseButton>(MouseButtonRaw),
                                  static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw));
    } catch (const std::exception &error) {
        qWarning() << "Chat line click dropped:" << error.what();
    }
}

void TChatChannelController::onMessagesOptionsChanged()
{
    // Needs m_pClientOptions to be set; the constructor calls and connects this slot only in that
    // case.
    const config::TMessagesOptions *pOptions = m_pClientOptions->getMessagesOptions();
    onEntryFormatChanged(pOptions->showTimestampsInConsole(), pOptions->showLevelsInConsole());
}

void TChatChannelController::onEntryFormatChanged(bool ShowTimestamp, bool ShowLevel)
{
    if (ShowTimestamp == m_ShowTimestamp && ShowLevel == m_ShowLevel) {
        return;
    }
    // Stored even while there are no rows, since makeRow formats later rows with these flags.
    m_ShowTimestamp = ShowTimestamp;
    m_ShowLevel = ShowLevel;
    if (m_Rows.isEmpty() || !m_pChannel) {
        return;
    }
    for (TChatEntryRenderInfo &row : m_Rows) {
        row.updateFormat(m_pChannel->entryAt(row.getEntryId()), m_ShowTimestamp, m_ShowLevel);
    }
    // Formatting also empties each row's selection, and moves a tutorial marker's keyword.
    Q_EMIT dataChanged(index(0), index(m_Rows.size() - 1),
                       {ChatTextRole, SizeHintRole, SelectionStartIndexRole, SelectionEndIndexRole, TutorialMarkerRole});
}

// Brings the rows in line with the channel's range by dropping from the front and appending at the
// end. With rows for ids 10 to 14, a call with 12 and 17 removes 10 and 11 and appends 15 and 16;
// row 0 then holds id 12, so a row number is not an entry id. An empty range removes everything.
void TChatChannelController::onIdRangeChanged(chat::TChatEntryID FirstId, chat::TChatEntryID AfterLastId)
{
    if (FirstId >= AfterLastId) {
        removeAllRows();
        return;
    }
    while (!m_Rows.isEmpty() && m_Rows.first().getEntryId() < FirstId) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_Rows.removeFirst();
        endRemoveRows();
        if (m_AutoScrollToEnd) {
            Q_EMIT scrollViewToEnd();
        }
    }
    if (!m_Rows.isEmpty()) {
        // The rows hold consecutive ids, so the next line to add is the one after the last row's
        // id.
        for (chat::TChatEntryID id = m_Rows.last().getEntryId() + 1; id < AfterLastId; ++id) {
            beginInsertRows(QModelIndex(), m_Rows.size(), m_Rows.size());
            m_Rows.append(makeRow(id));
            endInsertRows();
            if (m_AutoScrollToEnd) {
                Q_EMIT scrollViewToEnd();
            }
        }
        return;
    }
    // Reached when the list was empty or the whole old content dropped out. One insert covers all
    // lines: ids 20 to 22 arrive as FirstId 20 and AfterLastId 23, which gives rows 0 to 2.
    beginInsertRows(QModelIndex(), 0, AfterLastId - FirstId - 1);
    for (chat::TChatEntryID id = FirstId; id < AfterLastId; ++id) {
        m_Rows.append(makeRow(id));
    }
    endInsertRows();
    // A fresh fill goes to the end even when m_AutoScrollToEnd is off.
    Q_EMIT scrollViewToEnd();
}

TChatEntryRenderInfo TChatChannelController::makeRow(chat::TChatEntryID Id) const
{
    return TChatEntryRenderInfo(m_pChannel->entryAt(Id), Id, m_ShowTimestamp, m_ShowLevel);
}

QSize TChatChannelController::sizeHintOf(int Row) const
{
    // The two marker values of a row hold its measured width and height; -1 is not measured.
    TChatEntryRenderInfo &row = m_Rows[Row];
    if (row.getFirstMarkerValue() >= 0 && row.getSecondMarkerValue() >= 0) {
        return QSize(row.getFirstMarkerValue(), row.getSecondMarkerValue());
    }
    QTextDocument document;
    layOut(document, row.getText(), m_ChatWidth, m_Font);
    const QSizeF size = document.size();
    // Adding 0.5 before the cast rounds to the nearest pixel: 17.4 becomes 17 and 17.5 becomes 18.
    const QSize rounded(static_cast<int>(size.width() + 0.5), static_cast<int>(size.height() + 0.5));
    row.setFirstMarkerValue(rounded.width());
    row.setSecondMarkerValue(rounded.height());
    return rounded;
}

QVariant TChatChannelController::tutorialMarkerOf(int Row) const
{
    const auto pMarker = m_pChannel ? m_pChannel->getTutorialMarker() : nullptr;
    const TChatEntryRenderInfo &row = m_Rows.at(Row);
    // At most the row holding the marked entry goes on, which spares the other rows the HTML
    // layout below.
    if (!pMarker || pMarker->m_EntryId != row.getEntryId()) {
        return QVariant();
    }
    QTextDocument document;
    layOut(document, row.getText(), m_ChatWidth, m_Font);
    const auto ranges = document.firstBlock().textFormats();
    for (const QTextLayout::FormatRange &range : ranges) {
        const QString target = range.format.anchorHref();
        // The keyword is recognised by the link target of an anchor, not by the visible text. The
        // start is counted within the first block, the only one searched.
        if (!target.isEmpty() && target == pMarker->m_Keyword) {
            auto *pInfo = new TChatTutorialMarkerRenderInfo(pMarker->m_MarkerId, range.start, target.length());
            // The view holds it only as long as it shows the row.
            QQmlEngine::setObjectOwnership(pInfo, QQmlEngine::JavaScriptOwnership);
            return QVariant::fromValue(static_cast<QObject *>(pInfo));
        }
    }
    return QVariant();
}

void TChatChannelController::forgetSizes()
{
    // A value of -1 fails the test in sizeHintOf, so the row is measured anew at the next read.
    for (TChatEntryRenderInfo &row : m_Rows) {
        row.setFirstMarkerValue(-1);
        row.setSecondMarkerValue(-1);
    }
    if (!m_Rows.isEmpty()) {
        Q_EMIT dataChanged(index(0), index(m_Rows.size() - 1), {SizeHintRole});
    }
}

void TChatChannelController::emitSelectionChanged(int First, int Last)
{
    // Callers may pass rows that no longer exist. With 5 rows, 3 to 9 is cut to 3 to 4, while 6 to
    // 9 becomes 6 to 4 and sends nothing.
    First = std::max(First, 0);
    Last = std::min(Last, m_Rows.size() - 1);
    if (First <= Last) {
        Q_EMIT dataChanged(index(First), index(Last), {SelectionStartIndexRole, SelectionEndIndexRole});
    }
}

} // namespace velmo::gamewindow
