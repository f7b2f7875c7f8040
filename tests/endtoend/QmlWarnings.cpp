#include "QmlWarnings.h"
#include <QRegularExpression>

namespace velmo::endtoend {

QStringList qmlWarnings(const QString &output)
{
    static const QRegularExpression Timestamp(QStringLiteral(R"(^\[ \d\d:\d\d:\d\d,\d{3} \] )"));
    // The engine puts the place first: the file, its own or one of Qt's, and its line and column
    // where it knows them.
    static const QRegularExpression Located(QStringLiteral(R"(^(qrc:|file:|<Unknown File>)\S*?(:\d+){0,2}: )"));
    // What it says without a place, the client's own word for a component that did not build,
    // and what Qt says of a fault in the program's code: a text formatted with a placeholder too
    // few, a connection that was not made, an object used from the wrong thread, a layout that
    // cannot settle.
    static const QRegularExpression Unlocated(
        QStringLiteral(R"(^(QQml\w+\b|QML [^:]+: |Component creation error for |Qt Quick Layouts: |)"
                       R"(QString::arg: |QObject(::\w+(\(\))?)?: |QMetaObject::\w+: ))"));
    // How the engine words an error in a script or a binding, wherever it is located.
    static const QRegularExpression Anywhere(
        QStringLiteral(R"(\b(TypeError: |ReferenceError: |Unable to assign |Binding loop detected for property ))"));
    QStringList warnings;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString text = line.mid(Timestamp.match(line).capturedLength());
        if (Located.match(text).hasMatch() || Unlocated.match(text).hasMatch() || Anywhere.match(text).hasMatch()) {
            warnings << line.trimmed();
        }
    }
    return warnings;
}

} // namespace velmo::endtoend
