#pragma once
#include <QByteArray>
namespace velmo::testsupport {

/// A config.ini whose every web address points at a closed port on 127.0.0.1, so that a
/// client started by a test never reaches beyond the machine.
QByteArray loopbackConfigIni();

} // namespace velmo::testsupport
