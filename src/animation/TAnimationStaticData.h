#pragma once
#include <vector>
#include <QtGlobal>
#include "animation/TAnimationPhase.h"
namespace velmo::shared { class TRandomNumberGenerator; }
namespace velmo::animation {

/// How the phases of an animation repeat.
enum class EAnimationLoopKind : qint32 { Infinite = 0, PingPong = 1, Counted = 2 };

/// The phase table of an animated frame group: the phases with their durations and how they
/// repeat. Shared by every animator of the group, each of which keeps its own copy.
class TAnimationStaticData
{
public:
    void addPhase(const TAnimationPhase &phase);
    /// A phase that always lasts exactly this long.
    void addPhase(qint64 duration);
    void reservePhases(size_t count) { m_Phases.reserve(count); }
    /// The duration of one run of the phase; a phase with a range draws a new one each time.
    /// Without a generator the shortest duration is taken.
    qint64 getPhaseDuration(quint32 index, shared::TRandomNumberGenerator *pGenerator) const;

    const std::vector<TAnimationPhase> &getPhases() const { return m_Phases; }
    quint32 getPhaseCount() const { return static_cast<quint32>(m_Phases.size()); }
    EAnimationLoopKind getLoopKind() const { return m_LoopKind; }
    void setLoopKind(EAnimationLoopKind kind) { m_LoopKind = kind; }
    quint32 getLoopCount() const { return m_LoopCount; }
    void setLoopCount(quint32 count) { m_LoopCount = count; }
    quint32 getStartPhase() const { return m_StartPhase; }
    void setStartPhase(quint32 phase) { m_StartPhase = phase; }
    bool hasRandomStart() const { return m_RandomStart; }
    void setRandomStart(bool random) { m_RandomStart = random; }
    /// Every instance shows the same phase at the same time.
    bool isSynchronised() const { return m_Synchronised; }
    void setSynchronised(bool synchronised) { m_Synchronised = synchronised; }
    bool areAllPhasesFixed() const { return m_AllPhasesFixed; }
    qint64 getTotalMinimum() const { return m_TotalMinimum; }
    qint64 getTotalMaximum() const { return m_TotalMaximum; }

private:
    std::vector<TAnimationPhase> m_Phases;
    EAnimationLoopKind m_LoopKind = EAnimationLoopKind::Infinite;
    quint32 m_LoopCount = 0;
    quint32 m_StartPhase = 0;
    bool m_RandomStart = false;
    bool m_Synchronised = false;
    bool m_AllPhasesFixed = true;
    qint64 m_TotalMinimum = 0;
    qint64 m_TotalMaximum = 0;
};

} // namespace velmo::animation
