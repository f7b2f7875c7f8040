#pragma once
#include <QString>
namespace velmo::shared {

/// Sends every Qt message to the file logger: `logFilePath` and standard output, one line
/// each as "[ hh:mm:ss,mmm ] text", the file emptied when it reaches 1 MiB; the lines on
/// standard output are coloured by level only when it is a terminal. Raises
/// std::runtime_error when called a second time.
void configureLogging(const QString &logFilePath);
/// True once configureLogging has run: Qt's messages go to the log, no longer to standard error.
bool isLoggingConfigured();

} // namespace velmo::shared
