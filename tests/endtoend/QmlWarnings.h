#pragma once
#include <QString>
#include <QStringList>
namespace velmo::endtoend {

/// The lines of the client's output in which its QML engine warns (binding loops, type and
/// reference errors, failed assignments, components that do not build, anything it says about a
/// place in a qrc: file or one of Qt's own QML files) and those in which Qt warns of a fault in
/// the program's code (QString::arg, QObject, QMetaObject, Qt Quick Layouts). The client logs
/// every Qt message as "[ hh:mm:ss,mmm ] " and the text, without its level, and before its
/// logging is set up Qt writes the bare text: a warning is told by how Qt words it.
QStringList qmlWarnings(const QString &output);

} // namespace velmo::endtoend
