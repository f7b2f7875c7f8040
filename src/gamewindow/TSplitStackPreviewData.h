#pragma once
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// The preview slot of the split-stack dialog: which object is moved and how many pieces the
/// slider currently picks. The amount is shown for a single piece too, unlike in a container.
class TSplitStackPreviewData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeId READ getAppearanceTypeId NOTIFY changed)
    Q_PROPERTY(int amount READ getAmount NOTIFY changed)
    Q_PROPERTY(QString amountText READ getAmountText NOTIFY changed)
public:
    explicit TSplitStackPreviewData(QObject *parent = nullptr);

    void setObject(int AppearanceTypeId, int Amount);
    int getAppearanceTypeId() const { return m_AppearanceTypeId; }
    int getAmount() const { return m_Amount; }
    QString getAmountText() const { return QString::number(m_Amount); }

Q_SIGNALS:
    void changed();

private:
    int m_AppearanceTypeId = 0;
    int m_Amount = 0;
};

} // namespace velmo::gamewindow
