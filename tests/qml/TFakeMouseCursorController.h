/*
 * Records cursor requests from QML as text in call order, so that a test can compare the whole
 * list; clear starts a new recording.
 */
#pragma once
#include <QObject>
#include <QVariantList>
namespace velmo::testsupport {

/// Stands in for the window-wide cursor controller: remembers what the views asked for.
class TFakeMouseCursorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
public:
    using QObject::QObject;
    QVariantList calls() const { return m_Calls; }

    Q_INVOKABLE void setPointingHand(bool Enabled) { record(QStringLiteral("setPointingHand"), Enabled); }
    Q_INVOKABLE void setResizeVertical(bool Enabled) { record(QStringLiteral("setResizeVertical"), Enabled); }
    Q_INVOKABLE void clear()
    {
        m_Calls.clear();
        Q_EMIT callsChanged();
    }

Q_SIGNALS:
    void callsChanged();

private:
    // Appends without merging, so repeated equal requests stay visible.
    void record(const QString &name, bool enabled)
    {
        // Enabling the pointing hand is stored as "setPointingHand(true)"; tests depend on this
        // exact spelling.
        m_Calls.append(QStringLiteral("%1(%2)").arg(name, enabled ? QStringLiteral("true") : QStringLiteral("false")));
        Q_EMIT callsChanged();
    }

    // Changes must be followed by callsChanged, or QML bindings on calls keep the old list.
    QVariantList m_Calls;
};

} // namespace velmo::testsupport
