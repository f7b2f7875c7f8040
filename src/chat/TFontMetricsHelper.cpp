/*
 * Keeps a font and the metrics computed from it, replacing both together.
 */
#include "chat/TFontMetricsHelper.h"

namespace velmo::chat {

TFontMetricsHelper::TFontMetricsHelper(const QFont &Font) : m_Font(Font), m_Metrics(Font) {}

void TFontMetricsHelper::setFont(const QFont &Font)
{
    m_Font = Font;
    m_Metrics = QFontMetrics(Font);
}

} // namespace velmo::chat
