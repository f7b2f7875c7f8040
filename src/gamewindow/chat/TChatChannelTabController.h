#pragma once
#include <memory>
#include <QAbstractListModel>
#include <QList>
namespace velmo::chat {
class TChatChannelIdentifierBase;
class TChatChannelStorage;
} // namespace velmo::chat
namespace velmo::gamewindow {
class TChatChannelTabRenderInfo;

/// The tab bar of the chat console: one row per open channel of the session's channel
/// storage, in an order the player may change by dragging. Knows the current tab, flashes the
/// tabs that receive lines and tells the bar's scroll buttons whether a hidden tab wants
/// attention.
class TChatChannelTabController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentRowId READ getCurrentRowId NOTIFY currentRowIdChanged)
    Q_PROPERTY(uint leftButtonHighlight READ getLeftButtonHighlight NOTIFY leftButtonHighlightChanged)
    Q_PROPERTY(uint rightButtonHighlight READ getRightButtonHighlight NOTIFY rightButtonHighlightChanged)
public:
    enum ERole : int
    {
        ChannelNameRole = Qt::UserRole + 1,
        TabHighlightRole,
    };

    TChatChannelTabController();
    ~TChatChannelTabController() override;

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int getCurrentRowId() const { return m_CurrentRowId; }
    uint getLeftButtonHighlight() const;
    uint getRightButtonHighlight() const;

    /// Rebuilds the tabs from the storage and follows it; null only empties the model.
    void setChatChannelStorage(std::shared_ptr<chat::TChatChannelStorage> pStorage);
    /// Stops following the storage and removes every tab.
    void clear();
    /// Null when no tab is current.
    std::shared_ptr<chat::TChatChannelIdentifierBase> getCurrentIdentifier() const;
    std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>> getAllIdentifiers() const;
    /// The first row whose channel equals the identifier, or -1.
    int indexOfIdentifier(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier) const;
    bool getMakeNewTabsCurrent() const { return m_MakeNewTabsCurrent; }
    void setMakeNewTabsCurrent(bool MakeNewTabsCurrent) { m_MakeNewTabsCurrent = MakeNewTabsCurrent; }

    Q_INVOKABLE void onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw);
    /// Each count is limited to the number of tabs.
    Q_INVOKABLE void setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight);
    /// Moves a tab to another place and makes it current.
    Q_INVOKABLE void moveTab(int SourceIndex, int TargetIndex);

public Q_SLOTS:
    void onAddNewChatChannelTab(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    /// A row outside the tabs leaves no tab current; the signals go out also when nothing changed.
    void onMakeChannelWithRowIdCurrent(int RowId);
    void onMakeNextChannelCurrent();
    void onMakePreviousChannelCurrent();
    void
    onMakeChannelWithChatChannelIdentifierCurrent(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelRemoved(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    void onEntryAddedToChatChannel(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    void onTabHighlightChanged(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);

Q_SIGNALS:
    void currentRowIdChanged();
    void leftButtonHighlightChanged();
    void rightButtonHighlightChanged();
    void currentChatChannelChanged(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelTabClicked(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier,
                               Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);

private:
    void appendTab(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier);
    std::shared_ptr<TChatChannelTabRenderInfo> makeTab(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier);
    /// The strongest call for attention among the rows [First, AfterLast).
    uint hiddenHighlight(int First, int AfterLast) const;
    bool isValidRow(int RowId) const { return RowId >= 0 && RowId < m_Tabs.size(); }

    QList<std::shared_ptr<TChatChannelTabRenderInfo>> m_Tabs;
    std::shared_ptr<chat::TChatChannelStorage> m_pStorage;
    int m_CurrentRowId = -1;
    uint m_HiddenLeft = 0;
    uint m_HiddenRight = 0;
    bool m_MakeNewTabsCurrent = false;
};

} // namespace velmo::gamewindow
