#pragma once
#include <QtGlobal>
namespace velmo::client {

/// Count, minimum, maximum and running mean of integer samples (microseconds).
struct TSampleStatistics
{
    quint32 m_Count = 0;
    qint64 m_Minimum = 0;
    qint64 m_Maximum = 0;
    qint64 m_Mean = 0;

    void addSample(qint64 sample)
    {
        if (m_Count == 0) {
            m_Minimum = m_Maximum = m_Mean = sample;
        } else {
            m_Minimum = qMin(m_Minimum, sample);
            m_Maximum = qMax(m_Maximum, sample);
            m_Mean = (m_Mean * static_cast<qint64>(m_Count) + sample) / (static_cast<qint64>(m_Count) + 1);
        }
        ++m_Count;
    }
};

} // namespace velmo::client
