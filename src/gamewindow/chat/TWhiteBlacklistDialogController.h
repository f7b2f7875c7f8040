#pragma once
#include <memory>
#include <QList>
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::chat { class TWhiteBlacklist; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {
class TWhiteBlacklistQmlEntry;

/// The dialog in which the player edits the chat filter. It works on copies: the switches and
/// rows are taken from the filter each time the dialog opens, and only OK writes them back.
class TWhiteBlacklistDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool blacklistActive READ isBlacklistActive WRITE setBlacklistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool whitelistActive READ isWhitelistActive WRITE setWhitelistActive NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignoreYelling READ isIgnoreYelling WRITE setIgnoreYelling NOTIFY displayDataChanged)
    Q_PROPERTY(bool ignorePrivateMessages READ isIgnorePrivateMessages WRITE setIgnorePrivateMessages
                   NOTIFY displayDataChanged)
    Q_PROPERTY(bool allowVips READ isAllowVips WRITE setAllowVips NOTIFY displayDataChanged)
public:
    TWhiteBlacklistDialogController(QQmlEngine *engine, QQuickItem *parentItem,
                                    std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);
    ~TWhiteBlacklistDialogController() override;

    void closeDialog() override;
    void createDialogItem() override;
    /// Starts over from the filter's current state, also when the dialog is open already.
    virtual void showDialog();

    bool isBlacklistActive() const { return m_BlacklistActive; }
    void setBlacklistActive(bool active) { setSwitch(m_BlacklistActive, active); }
    bool isWhitelistActive() const { return m_WhitelistActive; }
    void setWhitelistActive(bool active) { setSwitch(m_WhitelistActive, active); }
    bool isIgnoreYelling() const { return m_IgnoreYelling; }
    void setIgnoreYelling(bool ignore) { setSwitch(m_IgnoreYelling, ignore); }
    bool isIgnorePrivateMessages() const { return m_IgnorePrivateMessages; }
    void setIgnorePrivateMessages(bool ignore) { setSwitch(m_IgnorePrivateMessages, ignore); }
    bool isAllowVips() const { return m_AllowVips; }
    void setAllowVips(bool allow) { setSwitch(m_AllowVips, allow); }

    const QList<TWhiteBlacklistQmlEntry *> &getBlacklistEntries() const { return m_BlacklistEntries; }
    const QList<TWhiteBlacklistQmlEntry *> &getWhitelistEntries() const { return m_WhitelistEntries; }

    Q_INVOKABLE void addNewBlacklistEntry();
    Q_INVOKABLE void addNewWhitelistEntry();
    /// An index outside the list is ignored.
    Q_INVOKABLE void removeEntryAtIndexFromBlacklist(int RowIndex);
    Q_INVOKABLE void removeEntryAtIndexFromWhitelist(int RowIndex);

Q_SIGNALS:
    void displayDataChanged();

public Q_SLOTS:
    void onOkClicked();
    void onCancelClicked();
    virtual void onControllerFinished();
    /// Opens the dialog on the request to show the ignore list; ignores every other action.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    using TRows = QList<TWhiteBlacklistQmlEntry *>;

    void setSwitch(bool &member, bool value);
    void addNewEntry(TRows &rows, const char *sourceProperty);
    void removeEntryAtIndex(TRows &rows, const char *sourceProperty, int RowIndex);
    /// Hands the rows to the view's source property, as the list of row objects.
    void publishRows(const TRows &rows, const char *sourceProperty);
    void apply();

    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
    TRows m_BlacklistEntries;
    TRows m_WhitelistEntries;
};

} // namespace velmo::gamewindow
