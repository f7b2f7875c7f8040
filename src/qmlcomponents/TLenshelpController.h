#pragma once
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
class QQmlEngine;
class QQuickItem;
namespace velmo::qmlcomponents {

/// The lens-help bubble: a caption and a text placed beside the element the player points at,
/// never over it and always inside the parent item. The lens-help manager drives it.
class TLenshelpController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lenshelpVisible READ isLenshelpVisible NOTIFY lenshelpVisibleChanged)
    Q_PROPERTY(QString caption READ getCaption NOTIFY contentChanged)
    Q_PROPERTY(QString content READ getContent NOTIFY contentChanged)
public:
    TLenshelpController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TLenshelpController() override;

    /// Creates the bubble view once; a view that fails to load ends in std::runtime_error.
    void createView();
    /// Lets the view go (deleteLater); the next createView() makes a new one.
    void releaseView();
    QQuickItem *getView() const { return m_pView; }

    /// TriggerRect is in scene coordinates. Without a view only the texts and the visibility change.
    void showLenshelp(const QString &Caption, const QString &Content, const QRectF &TriggerRect);
    void hideLenshelp();

    bool isLenshelpVisible() const { return m_LenshelpVisible; }
    QString getCaption() const { return m_Caption; }
    QString getContent() const { return m_Content; }
    /// The element the bubble was last placed for, in scene coordinates.
    QRectF getTriggerRect() const { return m_TriggerRect; }

    /// Top-left corner, in the same coordinates, for a bubble of BubbleSize beside Trigger
    /// inside Bounds: right, left, above or below it, else the first corner of Bounds that fits.
    static QPointF placeBubble(const QRectF &Bounds, QRectF Trigger, const QSizeF &BubbleSize);

Q_SIGNALS:
    void lenshelpVisibleChanged();
    void contentChanged();

private:
    void setLenshelpVisible(bool Visible);
    void placeView();

    QQmlEngine *m_pEngine;
    QPointer<QQuickItem> m_pView;
    QPointer<QQuickItem> m_pParentItem;
    bool m_LenshelpVisible = false;
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;
};

} // namespace velmo::qmlcomponents
