#pragma once
#include <set>
#include <QQuickItem>
#include <QRectF>
#include <QString>
namespace velmo::qmlcomponents {

/// An invisible hover area over an interface element that shows the element's help while lens
/// help is on. Every such item is enabled and visible exactly while lens help is on, so clicks
/// never stop at it and a view may read its visibility to learn whether the mode is on.
class TLenshelpQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString content READ getContent WRITE setContent NOTIFY contentChanged)
    /// The part of the item the bubble points at, in the item's coordinates; the whole item
    /// unless both sides are positive.
    Q_PROPERTY(QRectF triggerRect READ getTriggerRect WRITE setTriggerRect NOTIFY triggerRectChanged)
public:
    explicit TLenshelpQuickItem(QQuickItem *parent = nullptr);
    ~TLenshelpQuickItem() override;

    QString getCaption() const { return m_Caption; }
    void setCaption(const QString &Caption);
    QString getContent() const { return m_Content; }
    void setContent(const QString &Content);
    QRectF getTriggerRect() const { return m_TriggerRect; }
    void setTriggerRect(const QRectF &TriggerRect);
    /// The rectangle the bubble points at, in scene coordinates.
    QRectF sceneTriggerRect() const;

    /// Whether lens help is on, for the whole process.
    static bool isLenshelpEnabled();
    /// Shows or hides every live item, then records the mode.
    static void setLenshelpEnabled(bool Enabled);

Q_SIGNALS:
    void captionChanged();
    void contentChanged();
    void triggerRectChanged();

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;

    static std::set<TLenshelpQuickItem *> s_Registry;
    static bool s_LenshelpEnabled;
};

} // namespace velmo::qmlcomponents
