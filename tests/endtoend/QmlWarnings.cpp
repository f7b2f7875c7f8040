#include "QmlWarnings.h"
#include <QRegularExpression>

namespace velmo::endtoend {

QStringList qmlWarnings(const QString &output)
{
    static const QRegularExpression Timestamp(QStringLiteral(R"(^\[ \d\d:\d\d:\d\d,\d{3} \] )"));
    // The engine puts the place first: the file, and its line and column where it knows them.
    static const QRegularExpression Located(QStringLiteral(R"(^(qrc:\S*?|<Unknown File>)(:\d+){0,2}: )"));
    // What it says without a place, and the client's own word for a component that did not build.
    static const QRegularExpression Unlocated(
        QStringLiteral(R"(^(QQml\w+\b|QML [^:]+: |TypeError: |ReferenceError: |Unable to assign |)"
                       R"(.*Binding loop detected for property |Component creation error for ))"));
    QStringList warnings;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString text = line.mid(Timestamp.match(line).capturedLength());
        if (Located.match(text).hasMatch() || Unlocated.match(text).hasMatch()) {
            warnings << line.trimmed();
        }
    }
    return warnings;
}

} // namespace velmo::endtoend
