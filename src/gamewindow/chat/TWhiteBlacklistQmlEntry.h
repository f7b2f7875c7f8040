#pragma once
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// One editable row of the white or black list dialog: the dialog's own copy of a filter
/// entry, which reaches the filter only when the player confirms the dialog.
class TWhiteBlacklistQmlEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY changed)
    Q_PROPERTY(bool permanently READ isPermanently WRITE setPermanently NOTIFY changed)
    Q_PROPERTY(bool editmodeEnabled READ isEditmodeEnabled WRITE setEditmodeEnabled NOTIFY edditmodeEnabledChanged)
public:
    TWhiteBlacklistQmlEntry(const QString &name, bool permanently, bool editmodeEnabled = false);

    QString getName() const { return m_Name; }
    void setName(const QString &name);
    bool isPermanently() const { return m_Permanently; }
    void setPermanently(bool permanently);
    bool isEditmodeEnabled() const { return m_EditmodeEnabled; }
    void setEditmodeEnabled(bool enabled);

Q_SIGNALS:
    void changed();
    void edditmodeEnabledChanged();

private:
    QString m_Name;
    bool m_Permanently = false;
    bool m_EditmodeEnabled = false;
};

} // namespace velmo::gamewindow
