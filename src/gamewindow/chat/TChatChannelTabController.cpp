/*
 * Offers the chat channels of a storage as a list of tabs, with at most one current row and a
 * highlight on each tab. Signals from the storage add and remove tabs, switch to one or set one
 * flashing. Switching goes through onMakeChannelWithRowIdCurrent, which moves the highlight and
 * announces the channel. A highlight change comes back from the tab object to
 * onTabHighlightChanged, which informs the view and the two buttons that stand for hidden tabs.
 * m_CurrentRowId is a place in the list, so moves and removals have to correct it.
 */
#include "TChatChannelTabController.h"
#include <algorithm>
#include "chat/TChatChannelIdentifierBase.h"
#include "chat/TChatChannelStorage.h"
#include "gamewindow/chat/TChatChannelTabRenderInfo.h"

namespace velmo::gamewindow {

TChatChannelTabController::TChatChannelTabController() = default;

TChatChannelTabController::~TChatChannelTabController() = default;

int TChatChannelTabController::rowCount(const QModelIndex &Parent) const
{
    return Parent.isValid() ? 0 : m_Tabs.size();
}

QVariant TChatChannelTabController::data(const QModelIndex &Index, int Role) const
{
    if (!Index.isValid() || !isValidRow(Index.row())) {
        return QVariant();
    }
    const auto &pTab = m_Tabs.at(Index.row());
    switch (Role) {
    case ChannelNameRole:
        // A tab without an identifier shows an empty name instead of being dereferenced.
        return pTab->getIdentifier() ? pTab->getIdentifier()->getName() : QString();
    case TabHighlightRole:
        return pTab->getHighlight();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TChatChannelTabController::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(ChannelNameRole, "channelName");
    roles.insert(TabHighlightRole, "tabHighlight");
    return roles;
}

uint TChatChannelTabController::getLeftButtonHighlight() const
{
    return hiddenHighlight(0, static_cast<int>(m_HiddenLeft));
}

uint TChatChannelTabController::getRightButtonHighlight() const
{
    // The hidden tabs on the right are the last ones: with 6 tabs and 2 hidden, rows 4 and 5 are
    // looked at.
    return hiddenHighlight(m_Tabs.size() - static_cast<int>(m_HiddenRight), m_Tabs.size());
}

// Sums up the rows First to AfterLast - 1 in one value. Flashing outranks updated and ends the
// search at once; updated has to wait for the end, as a flashing tab may still follow.
uint TChatChannelTabController::hiddenHighlight(int First, int AfterLast) const
{
    // The hidden counts are limited when they are set, but tabs can be removed afterwards. With 3
    // hidden on the right and 2 tabs left, First would be -1.
    if (First < 0 || AfterLast > m_Tabs.size()) {
        return TChatChannelTabRenderInfo::HighlightNone;
    }
    bool updated = false;
    for (int row = First; row < AfterLast; ++row) {
        const int highlight = m_Tabs.at(row)->getHighlight();
        if (highlight == TChatChannelTabRenderInfo::HighlightFlashing) {
            return TChatChannelTabRenderInfo::HighlightFlashing;
        }
        updated = updated || highlight == TChatChannelTabRenderInfo::HighlightUpdated;
    }
    return updated ? TChatChannelTabRenderInfo::HighlightUpdated : TChatChannelTabRenderInfo::HighlightNone;
}

void TChatChannelTabController::setChatChannelStorage(std::shared_ptr<chat::TChatChannelStorage> pStorage)
{
    // Ends the connections to the previous storage and empties the list, so the rows below start
    // at 0. A null storage leaves it that way.
    clear();
    if (!pStorage) {
        return;
    }
    m_pStorage = std::move(pStorage);
    const auto identifiers = m_pStorage->listIdentifiers();
    // An empty storage would announce the invalid row range 0 to -1, and there would be no row 0
    // to make current.
    if (!identifiers.empty()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(identifiers.size()) - 1);
        for (const auto &pIdentifier : identifiers) {
            m_Tabs.append(makeTab(pIdentifier));
        }
        endInsertRows();
        onMakeChannelWithRowIdCurrent(0);
    }
    using Storage = chat::TChatChannelStorage;
    connect(m_pStorage.get(), &Storage::newChatChannelOpened, this, &TChatChannelTabController::onAddNewChatChannelTab);
    connect(m_pStorage.get(), &Storage::chatChannelReopend, this,
            &TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent);
    connect(m_pStorage.get(), &Storage::chatChannelRemoved, this, &TChatChannelTabController::onChatChannelRemoved);
    connect(m_pStorage.get(), &Storage::entryAddedToChatChannel, this,
            &TChatChannelTabController::onEntryAddedToChatChannel);
}

void TChatChannelTabController::clear()
{
    if (m_pStorage) {
        // The storage may live on elsewhere, and its signals would otherwise keep adding tabs to
        // this list.
        disconnect(m_pStorage.get(), nullptr, this, nullptr);
        m_pStorage.reset();
    }
    // Comes before the rows are removed, so that listeners let go of the current channel while the
    // list is still intact.
    onMakeChannelWithRowIdCurrent(-1);
    if (!m_Tabs.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_Tabs.size() - 1);
        m_Tabs.clear();
        endRemoveRows();
    }
}

std::shared_ptr<chat::TChatChannelIdentifierBase> TChatChannelTabController::getCurrentIdentifier() const
{
    return isValidRow(m_CurrentRowId) ? m_Tabs.at(m_CurrentRowId)->getIdentifier() : nullptr;
}

std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>> TChatChannelTabController::getAllIdentifiers() const
{
    std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>> identifiers;
    identifiers.reserve(m_Tabs.size());
    for (const auto &pTab : m_Tabs) {
        identifiers.push_back(pTab->getIdentifier());
    }
    return identifiers;
}

int TChatChannelTabController::indexOfIdentifier(
    const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier) const
{
    if (!pIdentifier) {
        return -1;
    }
    for (int row = 0; row < m_Tabs.size(); ++row) {
        const auto pTabIdentifier = m_Tabs.at(row)->getIdentifier();
        // Compares the identifiers themselves, not the pointers, so a different object that names
        // the same channel finds its tab. The first match wins.
        if (pTabIdentifier && *pTabIdentifier == *pIdentifier) {
            return row;
        }
    }
    return -1;
}

void TChatChannelTabController::onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    // The view passes only rows it shows; a stale row after a removal is no click on a tab.
    if (!isValidRow(RowId)) {
        return;
    }
    // The click is only passed on; the current tab does not change here.
    Q_EMIT chatChannelTabClicked(m_Tabs.at(RowId)->getIdentifier(), static_cast<Qt::MouseButton>(MouseButtonRaw),
                                 static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw));
}

void TChatChannelTabController::setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight)
{
    const uint tabCount = static_cast<uint>(m_Tabs.size());
    // More hidden tabs than there are tabs makes no sense to the row ranges built from these
    // counts: 9 hidden out of 5 is stored as 5.
    HiddenLeft = std::min(HiddenLeft, tabCount);
    HiddenRight = std::min(HiddenRight, tabCount);
    if (HiddenLeft != m_HiddenLeft) {
        m_HiddenLeft = HiddenLeft;
        Q_EMIT leftButtonHighlightChanged();
    }
    if (HiddenRight != m_HiddenRight) {
        m_HiddenRight = HiddenRight;
        Q_EMIT rightButtonHighlightChanged();
    }
}

void TChatChannelTabController::moveTab(int SourceIndex, int TargetIndex)
{
    if (SourceIndex == TargetIndex || !isValidRow(SourceIndex) || !isValidRow(TargetIndex)) {
        return;
    }
    // The current row names a place, not a tab: the tab there loses its highlight before the
    // move shifts the places, so that only the moved tab shows as current afterwards.
    if (isValidRow(m_CurrentRowId)) {
        m_Tabs.at(m_CurrentRowId)->setHighlight(TChatChannelTabRenderInfo::HighlightNone);
        m_CurrentRowId = -1;
    }
    // beginMoveRows wants the row before which the tab lands, counted before the move, while
    // QList::move wants its final place. Moving 1 to 3 therefore needs destination 4, and moving 3
    // to 1 needs 1. Without the extra 1, a move from 1 to 2 would be refused by Qt as no move at
    // all.
    const int destination = TargetIndex > SourceIndex ? TargetIndex + 1 : TargetIndex;
    beginMoveRows(QModelIndex(), SourceIndex, SourceIndex, QModelIndex(), destination);
    m_Tabs.move(SourceIndex, TargetIndex);
    endMoveRows();
    // The moved tab becomes current even if another one was before.
    onMakeChannelWithRowIdCurrent(TargetIndex);
}

void TChatChannelTabController::onAddNewChatChannelTab(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    appendTab(std::move(pIdentifier));
    if (m_MakeNewTabsCurrent) {
        onMakeChannelWithRowIdCurrent(m_Tabs.size() - 1);
    }
}

// Sets the current row, where an invalid row such as -1 means that no tab is current. The old tab
// loses its highlight before the new one gets it, so choosing the current row again ends
// highlighted. Both signals are sent in each case, even if the row stays the same.
void TChatChannelTabController::onMakeChannelWithRowIdCurrent(int RowId)
{
    if (isValidRow(RowId)) {
        if (isValidRow(m_CurrentRowId)) {
            m_Tabs.at(m_CurrentRowId)->setHighlight(TChatChannelTabRenderInfo::HighlightNone);
        }
        m_CurrentRowId = RowId;
        m_Tabs.at(RowId)->setHighlight(TChatChannelTabRenderInfo::HighlightCurrent);
    } else {
        m_CurrentRowId = -1;
    }
    Q_EMIT currentRowIdChanged();
    Q_EMIT currentChatChannelChanged(getCurrentIdentifier());
}

void TChatChannelTabController::onMakeNextChannelCurrent()
{
    if (m_CurrentRowId < 0 || m_Tabs.isEmpty()) {
        return;
    }
    // Wraps around at the end: with 4 tabs, row 3 leads to row 0.
    onMakeChannelWithRowIdCurrent((m_CurrentRowId + 1) % m_Tabs.size());
}

void TChatChannelTabController::onMakePreviousChannelCurrent()
{
    if (m_CurrentRowId < 0 || m_Tabs.isEmpty()) {
        return;
    }
    // The tab count is added first because the remainder of a negative number is negative in C++.
    // With 4 tabs, row 0 gives (4 + 0 - 1) % 4 = 3; without the addition it would give -1 and
    // leave no tab current.
    onMakeChannelWithRowIdCurrent((m_Tabs.size() + m_CurrentRowId - 1) % m_Tabs.size());
}

void TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent(
    std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = indexOfIdentifier(pIdentifier);
    // An unknown channel must not be passed on, since -1 would take away the current tab.
    if (row >= 0) {
        onMakeChannelWithRowIdCurrent(row);
    }
}

void TChatChannelTabController::onChatChannelRemoved(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = indexOfIdentifier(pIdentifier);
    if (row < 0) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_Tabs.removeAt(row);
    endRemoveRows();
    if (row == m_CurrentRowId) {
        // The invalid row first, so the tab that takes the place is highlighted afresh.
        m_CurrentRowId = -1;
        // The tab that moved up takes over, or the new last one if the last was removed: of 3
        // tabs, removing row 2 makes row 1 current. Removing the only tab gives -1, so none is
        // current.
        onMakeChannelWithRowIdCurrent(std::min(row, m_Tabs.size() - 1));
    } else if (row < m_CurrentRowId) {
        // The same tab stays current but has moved one place to the left: with row 3 current,
        // removing row 1 makes it row 2.
        m_CurrentRowId -= 1;
        Q_EMIT currentRowIdChanged();
        Q_EMIT currentChatChannelChanged(getCurrentIdentifier());
    }
}

void TChatChannelTabController::onEntryAddedToChatChannel(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = indexOfIdentifier(pIdentifier);
    if (row >= 0) {
        // The view is not informed here. It hears of the change through the tab's own signal,
        // which makeTab connected to onTabHighlightChanged.
        m_Tabs.at(row)->setHighlight(TChatChannelTabRenderInfo::HighlightFlashing);
    }
}

void TChatChannelTabController::onTabHighlightChanged(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    // The signal names the channel and not the row, because a tab's place changes with moves and
    // removals.
    const int row = indexOfIdentifier(pIdentifier);
    if (row < 0) {
        return;
    }
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {TabHighlightRole});
    // A hidden tab also shows through the button on its side. With 6 tabs, 1 hidden left and 2
    // hidden right, row 0 affects the left button, rows 4 and 5 the right one, and rows 1 to 3
    // neither.
    if (row < static_cast<int>(m_HiddenLeft)) {
        Q_EMIT leftButtonHighlightChanged();
    }
    if (row >= m_Tabs.size() - static_cast<int>(m_HiddenRight)) {
        Q_EMIT rightButtonHighlightChanged();
    }
}

void TChatChannelTabController::appendTab(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    // Both numbers are the size before the append, which is the row the new tab will have.
    beginInsertRows(QModelIndex(), m_Tabs.size(), m_Tabs.size());
    m_Tabs.append(makeTab(std::move(pIdentifier)));
    endInsertRows();
}

std::shared_ptr<TChatChannelTabRenderInfo>
TChatChannelTabController::makeTab(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    auto pTab = std::make_shared<TChatChannelTabRenderInfo>(std::move(pIdentifier));
    // Each tab has to be created here, as a tab without this connection would change its highlight
    // unnoticed by the view. The connection ends by itself when the tab is destroyed.
    connect(pTab.get(), &TChatChannelTabRenderInfo::tabHighlightChanged, this,
            &TChatChannelTabController::onTabHighlightChanged);
    return pTab;
}

} // namespace velmo::gamewindow
