#pragma once
#include <QCursor>
#include <QPoint>

namespace velmo::testsupport {

/// GUI tests run side by side on one virtual display and share its pointer. A test that moves
/// the pointer puts it back where it found it, so it does not end up over another test's window.
class TPointerRestore
{
public:
    TPointerRestore() = default;
    TPointerRestore(const TPointerRestore &) = delete;
    TPointerRestore &operator=(const TPointerRestore &) = delete;
    ~TPointerRestore() { QCursor::setPos(m_Before); }

private:
    const QPoint m_Before = QCursor::pos();
};

} // namespace velmo::testsupport
