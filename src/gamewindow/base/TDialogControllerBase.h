#pragma once
#include <vector>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
class QQmlEngine;
namespace velmo::gamewindow {

/// Base of every modal dialog's controller: owns the dialog's view and the mouse shield under
/// it, and takes part in the process-wide dialog stack, so that only the newest dialog shows.
/// A subclass creates its view in createDialogItem() and shows it with displayDialog().
class TDialogControllerBase : public QObject
{
    Q_OBJECT
public:
    TDialogControllerBase(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TDialogControllerBase() override;

    virtual void displayDialog();
    virtual void hideDialog();
    virtual void closeDialog();
    virtual void setMouseShieldVisible(bool visible);
    virtual void createDialogItem() = 0;
    virtual void destroyDialogItem();

    /// Shows or hides the view and its shield (used by the dialog stack).
    void setDialogItemsVisible(bool visible);
    QQuickItem *getDialogItem() const { return m_pDialogItem; }
    QQuickItem *getMouseShield() const { return m_pMouseShield; }

    static bool isAnyDialogOpen();

    /// Makes pBox a box of this dialog (a question, a notice, a popup it opened): the box
    /// closes whenever this dialog closes or loses its view, also when it closes while already
    /// closed, as at every change of the game session. Nothing a dialog opened outlives it over
    /// the next session or the login form. A box may close earlier on its own.
    void addSubDialog(TDialogControllerBase *pBox);

Q_SIGNALS:
    void abort();
    void closedDialog();

protected:
    void createMouseShield();
    QQuickItem *placeholderItem() const;
    /// Creates the subclass's view from its qrc URL in the shield and hands it "controller".
    void createDialogItemFromUrl(const QUrl &url);

    QQmlEngine *m_pQmlEngine;
    QPointer<QQuickItem> m_pDialogItem;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pMouseShield;
    bool m_MouseShieldVisible = false;

private:
    void closeSubDialogs();
    /// Hides and deletes this dialog's view and shield.
    void destroyOwnItems();

    std::vector<QPointer<TDialogControllerBase>> m_SubDialogs;
};

} // namespace velmo::gamewindow
