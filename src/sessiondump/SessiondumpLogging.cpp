/*
 * Defines the logging category under which the session dump code logs.
 */
#include "SessiondumpLogging.h"

Q_LOGGING_CATEGORY(lcSessiondump, "velmo.sessiondump")
