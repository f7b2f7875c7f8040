#pragma once
#include <QObject>
namespace velmo::gamewindow {

/// What the options dialog's help page may offer: the lens help and the help channel need a
/// game session.
class THelpTabSettingQmlWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lenshelpAvailable READ lenshelpAvailable WRITE setLenshelpAvailable NOTIFY changed)
    Q_PROPERTY(bool helpChannelAvailable READ helpChannelAvailable WRITE setHelpChannelAvailable NOTIFY changed)
public:
    explicit THelpTabSettingQmlWrapper(QObject *parent = nullptr) : QObject(parent) {}

    bool lenshelpAvailable() const { return m_LenshelpAvailable; }
    bool helpChannelAvailable() const { return m_HelpChannelAvailable; }
    void setLenshelpAvailable(bool Available) { update(m_LenshelpAvailable, Available); }
    void setHelpChannelAvailable(bool Available) { update(m_HelpChannelAvailable, Available); }

Q_SIGNALS:
    void changed();

private:
    void update(bool &Flag, bool Value)
    {
        if (Flag != Value) {
            Flag = Value;
            Q_EMIT changed();
        }
    }

    bool m_LenshelpAvailable = false;
    bool m_HelpChannelAvailable = false;
};

} // namespace velmo::gamewindow
