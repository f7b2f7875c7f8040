#pragma once
#include <QStringList>
#include <QtGlobal>
namespace velmo::testsupport {

/// Collects Qt messages while it lives, so a test can check what was logged.
class TLogCapture
{
public:
    TLogCapture();
    ~TLogCapture();
    QStringList warnings() const;
    QStringList messages() const;
    QStringList criticals() const;

private:
    QtMessageHandler m_Previous;
};

} // namespace velmo::testsupport
