#pragma once
#include <memory>
#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QSize>
#include "chat/TChatEntry.h"
#include "chat/TChatEntryID.h"
#include "gamewindow/chat/TChatEntryRenderInfo.h"
#include "input/actions/IGameAction.h"
namespace velmo::chat {
class TChatChannel;
class TChatChannelIdentifierBase;
} // namespace velmo::chat
namespace velmo::config {
class TClientOptions;
}
namespace velmo::gamewindow {

/// The text area of the chat console: one row per line of the shown channel, with the line as
/// HTML, its measured size, its part of the selection and a tutorial marker on a keyword. It
/// follows the channel as lines arrive and drop out, keeps the console's own selection across
/// lines (the view's text items are read-only), and answers the console's questions about the
/// channel.
class TChatChannelController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool canSubscribeToServerLog READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool isSubscribedToServerLog READ isSubscribedToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool writesToLocalChat READ writesToLocalChat NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool canBeClosed READ canBeClosed NOTIFY chatChannelPropertyChanged)
public:
    enum ERole : int
    {
        SizeHintRole = Qt::SizeHintRole,
        ChatTextRole = Qt::UserRole + 1,
        SelectionStartIndexRole,
        SelectionEndIndexRole,
        TutorialMarkerRole,
    };

    explicit TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TChatChannelController() override;

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool canSubscribeToServerLog() const;
    bool isSubscribedToServerLog() const;
    /// Plain lines typed into this channel go to the local chat instead.
    bool writesToLocalChat() const;
    bool canBeClosed() const;

    /// Showing the shown channel again only scrolls to its end.
    void setChatChannel(std::shared_ptr<chat::TChatChannel> pChannel);
    std::shared_ptr<chat::TChatChannel> getChatChannel() const { return m_pChannel; }
    /// Shows no channel.
    void reset();
    bool hasSelection() const;
    /// The selected parts of the rows, joined by line breaks.
    QString getSelectedText() const;
    /// Every row's plain text, each followed by a line break.
    QString getAllPlainText() const;
    bool getAutoScrollToEnd() const { return m_AutoScrollToEnd; }

    // The selection: an anchor where it started and a cursor that the drag moves; the rows
    // between them are fully selected.
    Q_INVOKABLE void startNewSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void updateSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd);
    Q_INVOKABLE void copySelectionToClipboard();
    Q_INVOKABLE void setChatWidth(int NewWidth);
    Q_INVOKABLE void setChatFont(const QFont &NewFont);
    Q_INVOKABLE void setAutoScrollToEnd(bool AutoScroll) { m_AutoScrollToEnd = AutoScroll; }
    Q_INVOKABLE void setSubscribeToServerLog(bool Subscribe);
    Q_INVOKABLE void closeChannel();
    /// EntryId is a row.
    Q_INVOKABLE void onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw);

public Q_SLOTS:
    void onMessagesOptionsChanged();
    void onEntryFormatChanged(bool ShowTimestamp, bool ShowLevel);
    /// The channel now holds the lines FirstId to AfterLastId - 1.
    void onIdRangeChanged(velmo::chat::TChatEntryID FirstId, velmo::chat::TChatEntryID AfterLastId);

Q_SIGNALS:
    void scrollViewToEnd();
    void chatChannelPropertyChanged();
    void requestCloseChannel(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void requestSubscribeToServerLog(bool Subscribe,
                                     std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void chatChannelClicked(const velmo::gamewindow::TChatEntryRenderInfo &EntryRenderInfo,
                            const velmo::chat::TChatEntry &EntryRaw, bool ChatHasSelection, Qt::MouseButton MouseButton,
                            Qt::KeyboardModifiers KeyboardModifiers);
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    /// Removes every row in one removal and scrolls; the selection rows go back to 0.
    void removeAllRows();
    TChatEntryRenderInfo makeRow(chat::TChatEntryID Id) const;
    /// The row's HTML laid out as the view lays it out; the size is cached in the row.
    QSize sizeHintOf(int Row) const;
    QVariant tutorialMarkerOf(int Row) const;
    /// The rows' measured sizes are forgotten and the view asked again.
    void forgetSizes();
    void emitSelectionChanged(int First, int Last);
    bool isValidRow(int Row) const { return Row >= 0 && Row < m_Rows.size(); }

    // Sizes are measured when the view asks for them, so the cache fills from a const read.
    mutable QList<TChatEntryRenderInfo> m_Rows;
    std::shared_ptr<chat::TChatChannel> m_pChannel;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    bool m_ShowTimestamp = false;
    bool m_ShowLevel = false;
    int m_SelectionFirstRow = 0;
    int m_SelectionLastRow = 0;
    int m_SelectionCursorRow = 0;
    int m_ChatWidth = 0;
    QFont m_Font;
    bool m_AutoScrollToEnd = true;
};

} // namespace velmo::gamewindow
