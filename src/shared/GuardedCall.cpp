/*
 * Writes the error line for callGuarded; a null error stands for a thrown object not derived from
 * std::exception.
 */
#include "GuardedCall.h"
#include <QDebug>
#include <QLoggingCategory>

namespace velmo::shared {

void logGuardedFailure(const QLoggingCategory &category, const QString &failure, const char *error)
{
    QMessageLogger(nullptr, 0, nullptr).critical(category).noquote().nospace()
        << failure << ": " << (error ? error : "an exception of no standard type");
}

} // namespace velmo::shared
