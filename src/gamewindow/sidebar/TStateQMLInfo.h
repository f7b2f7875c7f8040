#pragma once
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// One icon of the inventory panel's state bar: a condition of the player, a skull or a flag.
class TStateQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    /// The translated text shown on hover.
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
public:
    TStateQMLInfo(QString ImageSource, QString Tooltip, QObject *parent = nullptr);

    QString imageSource() const { return m_ImageSource; }
    QString tooltip() const { return m_Tooltip; }

private:
    QString m_ImageSource;
    QString m_Tooltip;
};

} // namespace velmo::gamewindow
