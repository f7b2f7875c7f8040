#include "Logging.h"
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <easylogging++.h>

INITIALIZE_EASYLOGGINGPP

namespace velmo::shared {
namespace {

const std::string s_FileLoggerId = "EASY_LOGGING_FILE_LOGGER";
QtMessageHandler s_CurrentQtMessageHandler = nullptr;

el::Level toLogLevel(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return el::Level::Debug;
    case QtInfoMsg:
        return el::Level::Info;
    case QtWarningMsg:
        return el::Level::Warning;
    case QtCriticalMsg:
        return el::Level::Error;
    case QtFatalMsg:
        return el::Level::Fatal;
    }
    return el::Level::Info;
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QByteArray local = text.toLocal8Bit();
    {
        el::base::Writer writer(toLogLevel(type), context.file ? context.file : "", context.line,
                                context.function ? context.function : "");
        writer.construct(el::Loggers::getLogger(s_FileLoggerId)) << local.constData();
    }
    if (type == QtFatalMsg) {
        std::abort();
    }
}

} // namespace

void configureLogging(const QString &logFilePath)
{
    el::Logger *logger = el::Loggers::getLogger(s_FileLoggerId, true);
    el::Configurations configuration;
    configuration.setToDefault();
    configuration.setGlobally(el::ConfigurationType::Format, "[ %datetime{%H:%m:%s,%g} ] %msg");
    configuration.setGlobally(el::ConfigurationType::Filename, logFilePath.toLocal8Bit().toStdString());
    configuration.setGlobally(el::ConfigurationType::ToFile, "true");
    configuration.setGlobally(el::ConfigurationType::ToStandardOutput, "true");
    configuration.setGlobally(el::ConfigurationType::MaxLogFileSize, "1048576");
    logger->configure(configuration);
    // Colour codes are for a terminal; in a file or a pipe they are noise in every line.
    if (isatty(fileno(stdout)) == 1) {
        el::Loggers::addFlag(el::LoggingFlag::ColoredTerminalOutput);
    }
    // Checked before every line, so a file that already passed the cap is emptied at once.
    el::Loggers::addFlag(el::LoggingFlag::StrictLogFileSizeCheck);
    // The handler aborts after a fatal line itself, once the line is in the file.
    el::Loggers::addFlag(el::LoggingFlag::DisableApplicationAbortOnFatalLog);

    if (s_CurrentQtMessageHandler != nullptr) {
        throw std::runtime_error("CurrentQtMessageHandler != nullptr");
    }
    s_CurrentQtMessageHandler = qtMessageHandler;
    qInstallMessageHandler(qtMessageHandler);
}

bool isLoggingConfigured()
{
    return s_CurrentQtMessageHandler != nullptr;
}

} // namespace velmo::shared
