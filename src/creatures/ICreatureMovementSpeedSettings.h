#pragma once
#include <QtGlobal>
namespace velmo::creatures {

/// The server's movement timing constants, which the step duration of every creature follows.
/// The game login sets them once.
class ICreatureMovementSpeedSettings
{
public:
    virtual ~ICreatureMovementSpeedSettings() = default;
    virtual void setFormula(double A, double B, double C) = 0;
    virtual void setBeatDuration(quint16 BeatDuration) = 0;
};

} // namespace velmo::creatures
