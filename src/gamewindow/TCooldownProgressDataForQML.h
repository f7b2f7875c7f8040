#pragma once
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// One icon of the cooldown bar: a spell group or a single spell, as it stood when the list
/// was built. The bar animates the remaining time itself, so the entry never changes.
class TCooldownProgressDataForQML : public QObject
{
    Q_OBJECT
    /// The icon's image URL; empty shows no image.
    Q_PROPERTY(QString sourceURL READ sourceURL CONSTANT)
    Q_PROPERTY(int remainingDurationMilliseconds READ remainingDurationMilliseconds CONSTANT)
    /// At least 1 for a group, so that the view can divide by it.
    Q_PROPERTY(int totalDurationMilliseconds READ totalDurationMilliseconds CONSTANT)
    /// Already translated.
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
public:
    TCooldownProgressDataForQML(QString sourceUrl, int remainingDurationMilliseconds, int totalDurationMilliseconds,
                                QString tooltip);
    ~TCooldownProgressDataForQML() override;

    /// Entries in existence: the controller makes them only for a bar that takes them over.
    static int liveInstances();

    QString sourceURL() const { return m_SourceUrl; }
    int remainingDurationMilliseconds() const { return m_RemainingDurationMilliseconds; }
    int totalDurationMilliseconds() const { return m_TotalDurationMilliseconds; }
    QString tooltip() const { return m_Tooltip; }

private:
    QString m_SourceUrl;
    int m_RemainingDurationMilliseconds;
    int m_TotalDurationMilliseconds;
    QString m_Tooltip;
};

} // namespace velmo::gamewindow
