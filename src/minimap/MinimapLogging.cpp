/*
 * Defines the "velmo.minimap" logging category that the minimap's messages are written to.
 */
#include "MinimapLogging.h"

Q_LOGGING_CATEGORY(lcMinimap, "velmo.minimap")
