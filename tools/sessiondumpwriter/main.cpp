// Writes a session dump from a JSON script: velmo-sessiondump-writer <script.json> <dump.dmp>
#include <cstdio>
#include <exception>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include "sessiondumpwriter/SessiondumpScript.h"

// Runs one conversion in a straight line: read the script, parse it as JSON, build the dump in
// memory, then save it. Each stage reports its failure on stderr and ends the run with exit code
// 1, while a wrong argument count gives 2.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program name counts as the first entry, so two operands make a size of 3.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: velmo-sessiondump-writer <script.json> <dump.dmp>\n");
        return 2;
    }
    QFile scriptFile(arguments.at(1));
    if (!scriptFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(arguments.at(1)), qPrintable(scriptFile.errorString()));
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument script = QJsonDocument::fromJson(scriptFile.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "%s: not JSON at offset %d: %s\n", qPrintable(arguments.at(1)), parseError.offset,
                     qPrintable(parseError.errorString()));
        return 1;
    }
    // Built before the output is opened, so a script that throws leaves an existing dump file
    // untouched.
    QByteArray dump;
    try {
        dump = velmo::sessiondumpwriter::writeSessiondumpScript(script);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments.at(1)), error.what());
        return 1;
    }
    // Written whole or not at all, so a failed run leaves no half dump behind.
    QSaveFile output(arguments.at(2));
    // Order matters: a short write, or -1 on error, differs from the dump's size and skips
    // commit(), without which the target is never replaced.
    if (!output.open(QIODevice::WriteOnly) || output.write(dump) != dump.size() || !output.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(arguments.at(2)), qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
