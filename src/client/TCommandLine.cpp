/*
 * Turns the argument list into start settings; the parser takes the first argument as the program
 * name and looks for options after it.
 */
#include "TCommandLine.h"
#include <QCommandLineParser>

namespace velmo::client {

TCommandLine TCommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption disableFps(QStringLiteral("disable-fps-transmission"));
    parser.addOption(disableFps);
    parser.parse(arguments); // unknown options are no error here
    TCommandLine result;
    result.m_FpsTransmission = !parser.isSet(disableFps);
    return result;
}

} // namespace velmo::client
