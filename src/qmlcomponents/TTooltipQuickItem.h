#pragma once
#include <QQuickItem>
#include <QTimer>
namespace velmo::qmlcomponents {

/// Shows its text in a bubble at the pointer once the pointer has rested on the item for the
/// delay, and takes the bubble away when the pointer moves or leaves, or on a click, key or
/// wheel. Draws nothing itself; clicks pass through to the items below. A disabled item gets no
/// hover events and so never shows on its own, but showTooltip() still works.
class TTooltipQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// Greatest bubble text width in pixels; 0 or less leaves only the window's width.
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    /// How long the pointer must rest before the bubble shows.
    Q_PROPERTY(int delayInMs READ delayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged)
    Q_PROPERTY(bool tooltipVisible READ tooltipVisible NOTIFY tooltipVisibleChanged)
public:
    explicit TTooltipQuickItem(QQuickItem *parent = nullptr);
    ~TTooltipQuickItem() override;

    QString text() const { return m_Text; }
    void setText(const QString &text);
    int maxWidth() const { return m_MaxWidth; }
    void setMaxWidth(int maxWidth);
    int delayInMs() const { return m_HoverTimer.interval(); }
    void setDelayInMs(int delay);
    bool tooltipVisible() const { return m_TooltipVisible; }

    /// Shows the bubble at once, at the pointer; nothing without text or outside a window. A
    /// template that fails to load or to create is logged at critical level and shows nothing.
    Q_INVOKABLE void showTooltip();
    Q_INVOKABLE void hideTooltip();

Q_SIGNALS:
    void textChanged();
    void maxWidthChanged();
    void showTooltipDelayMsChanged();
    /// Just before a bubble is made: handlers may still change text and maxWidth.
    void beforeTooltipShow();
    void hoverEnter();
    void hoverLeave();
    void tooltipVisibleChanged();

private Q_SLOTS:
    void onTimerTimeout();

protected:
    bool event(QEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    /// Throws std::runtime_error when the template cannot be loaded or created.
    void createBubble();
    void placeBubble();
    void setTooltipVisible(bool visible);

    QString m_Text;
    int m_MaxWidth = 0;
    QTimer m_HoverTimer;
    QQuickItem *m_pTooltipInstance = nullptr;
    bool m_TooltipVisible = false;
};

} // namespace velmo::qmlcomponents
