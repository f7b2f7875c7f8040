/*
 * Counts the entries in existence: every constructed entry adds one and its destructor takes it
 * off again, so entries that nobody deletes show up as a count that fails to drop back.
 */
#include "TCooldownProgressDataForQML.h"

namespace velmo::gamewindow {
namespace {

// Entries live on the GUI thread only.
int s_LiveInstances = 0;

} // namespace

TCooldownProgressDataForQML::TCooldownProgressDataForQML(QString sourceUrl, int remainingDurationMilliseconds,
                                                         int totalDurationMilliseconds, QString tooltip)
    : m_SourceUrl(std::move(sourceUrl)), m_RemainingDurationMilliseconds(remainingDurationMilliseconds),
      m_TotalDurationMilliseconds(totalDurationMilliseconds), m_Tooltip(std::move(tooltip))
{
    // Plain increments without a lock suffice because of the single-thread rule above.
    ++s_LiveInstances;
}

TCooldownProgressDataForQML::~TCooldownProgressDataForQML()
{
    --s_LiveInstances;
}

int TCooldownProgressDataForQML::liveInstances()
{
    return s_LiveInstances;
}

} // namespace velmo::gamewindow
