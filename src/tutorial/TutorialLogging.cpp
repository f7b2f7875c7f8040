/*
 * Defines the logging category whose output Qt's filter rules switch by the name "velmo.tutorial".
 */
#include "TutorialLogging.h"

Q_LOGGING_CATEGORY(lcTutorial, "velmo.tutorial")
