#pragma once
#include <QObject>
#include <QString>
namespace velmo::imbuing {
struct TImbuementSlotInfo;

/// The imbuement in the selected slot: how long it still lasts and what clearing it costs.
class TQmlExistingImbuement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingDuration READ getRemainingDuration CONSTANT)
    /// 0 to 1 of the imbuement's whole duration.
    Q_PROPERTY(double remainingDurationPercentage READ getRemainingDurationPercentage CONSTANT)
    Q_PROPERTY(int clearingGoldCost READ getClearingGoldCost CONSTANT)
    Q_PROPERTY(QString clearingGoldCostString READ getClearingGoldCostString CONSTANT)
public:
    explicit TQmlExistingImbuement(const TImbuementSlotInfo &Slot, QObject *parent = nullptr);
    ~TQmlExistingImbuement() override;

    QString getRemainingDuration() const;
    double getRemainingDurationPercentage() const;
    int getClearingGoldCost() const { return static_cast<int>(m_ClearingGoldCost); }
    QString getClearingGoldCostString() const;

private:
    quint64 m_RemainingTime = 0;
    quint64 m_Duration = 0;
    quint32 m_ClearingGoldCost = 0;
};

} // namespace velmo::imbuing
