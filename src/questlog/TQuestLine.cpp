/*
 * Registers TQuestLine with Qt under its short and its qualified name.
 */
#include "TQuestLine.h"

namespace velmo::questlog {

void registerQuestLogMetaTypes()
{
    qRegisterMetaType<TQuestLine>("TQuestLine");
    qRegisterMetaType<TQuestLine>("velmo::questlog::TQuestLine");
}

} // namespace velmo::questlog
