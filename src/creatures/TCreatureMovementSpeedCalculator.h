#pragma once
#include <QtGlobal>
#include "creatures/ICreatureMovementSpeedSettings.h"
#include "shared/TimeUnits.h"
#include "worldmap/ICreatureStepDurationCalculator.h"
namespace velmo::creatures {
class TCreature;

/// How long a creature takes for one step: from its speed through the server's speed formula,
/// the ground's walking cost and the server's beat, to which every step is rounded up. The
/// login answer sets the formula and the beat; before it, every step takes no time.
class TCreatureMovementSpeedCalculator : public worldmap::ICreatureStepDurationCalculator,
                                          public ICreatureMovementSpeedSettings
{
public:
    /// trunc(A ln(speed + B) + C + 0.5), kept within 16 bits; 0 where the formula has no value.
    virtual quint16 getEffectiveSpeed(quint16 Speed) const;
    void setFormula(double A, double B, double C) override;
    void setBeatDuration(quint16 BeatDuration) override;
    virtual double getFormulaA() const { return m_FormulaA; }
    virtual double getFormulaB() const { return m_FormulaB; }
    virtual double getFormulaC() const { return m_FormulaC; }
    virtual quint16 getBeatDuration() const { return m_BeatDuration; }
    /// How long a step of a creature of Speed takes onto ground of GroundWaypoints walking cost,
    /// a diagonal step costing three times the ground's: as the world takes it, as the path search
    /// costs a diagonal, and as the map draws every step. The one rule for a step's time: the
    /// creature's, the player's own walk included, and that of a world played for the client.
    /// Step is a unit step (anything else throws std::invalid_argument).
    virtual shared::TMilliseconds getStepDurationAtSpeed(quint16 Speed, const worldmap::TWorldMapExtent &Step,
                                                         quint16 GroundWaypoints) const;
    /// The same at the creature's speed.
    virtual shared::TMilliseconds getStepDurationWithDiagonalFactor(const TCreature &Creature,
                                                                    const worldmap::TWorldMapExtent &Step,
                                                                    quint16 GroundWaypoints) const;
    /// The world map asks for its creatures.
    shared::TMilliseconds getStepDuration(const worldmap::IWorldMapCreature &Creature,
                                          const worldmap::TWorldMapExtent &Step, quint16 GroundWaypoints) const override;

private:
    double m_FormulaA = 0.0;
    double m_FormulaB = 0.0;
    double m_FormulaC = 0.0;
    quint16 m_BeatDuration = 1;
};

} // namespace velmo::creatures
