/*
 * Defines the category that Qt's logging rules address as "velmo.chat".
 */
#include "ChatLogging.h"

Q_LOGGING_CATEGORY(lcChat, "velmo.chat")
