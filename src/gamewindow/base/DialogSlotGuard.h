#pragma once
#include <exception>
#include <QDebug>
namespace velmo::gamewindow {

/// Runs what a view or a timer asked of a dialog controller. An exception must not reach the
/// event loop: it is logged and only that one request is dropped.
template <typename F> void runDialogSlot(const char *where, F &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        qWarning().noquote() << where << "failed:" << error.what();
    }
}

} // namespace velmo::gamewindow
