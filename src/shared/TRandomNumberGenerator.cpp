#include "TRandomNumberGenerator.h"
#include <utility>

namespace velmo::shared {
namespace {

template <typename T>
T uniform(std::mt19937 &engine, T min, T max)
{
    Q_ASSERT_X(min <= max, "TRandomNumberGenerator", "Min <= Max");
    // Release builds drop the assertion; a reversed range must still not reach the
    // distribution, whose behaviour is undefined for it.
    if (max < min) {
        std::swap(min, max);
    }
    return std::uniform_int_distribution<T>(min, max)(engine);
}

} // namespace

TRandomNumberGenerator::TRandomNumberGenerator() : m_Engine(std::random_device{}()) {}

quint32 TRandomNumberGenerator::getUniformUInt32(quint32 min, quint32 max)
{
    return uniform(m_Engine, min, max);
}

qint64 TRandomNumberGenerator::getUniformInt64(qint64 min, qint64 max)
{
    return uniform(m_Engine, min, max);
}

} // namespace velmo::shared
