#pragma once
#include <QObject>
namespace velmo::client {

/// Holds back window closes while armed, so the game client can ask first.
class TPreventCloseEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit TPreventCloseEventFilter(QObject *parent = nullptr) : QObject(parent) {}
    void setArmed(bool armed) { m_Armed = armed; }
    bool isArmed() const { return m_Armed; }
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    /// A close was swallowed.
    void preventedClose();

private:
    bool m_Armed = true;
};

} // namespace velmo::client
