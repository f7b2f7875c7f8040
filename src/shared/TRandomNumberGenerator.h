#pragma once
#include <random>
#include <QtGlobal>
namespace velmo::shared {

/// Uniform random numbers from a Mersenne Twister seeded once from the system's random device.
class TRandomNumberGenerator
{
public:
    TRandomNumberGenerator();
    virtual ~TRandomNumberGenerator() = default;
    /// A value in [min, max], both included; requires min <= max.
    virtual quint32 getUniformUInt32(quint32 min, quint32 max);
    /// A value in [min, max], both included; requires min <= max.
    virtual qint64 getUniformInt64(qint64 min, qint64 max);

private:
    std::mt19937 m_Engine;
};

} // namespace velmo::shared
