#include "TCooldownProgressDataForQML.h"

namespace velmo::gamewindow {

TCooldownProgressDataForQML::TCooldownProgressDataForQML(QString sourceUrl, int remainingDurationMilliseconds,
                                                         int totalDurationMilliseconds, QString tooltip)
    : m_SourceUrl(std::move(sourceUrl)), m_RemainingDurationMilliseconds(remainingDurationMilliseconds),
      m_TotalDurationMilliseconds(totalDurationMilliseconds), m_Tooltip(std::move(tooltip))
{
}

} // namespace velmo::gamewindow
