#pragma once
#include <exception>
#include <utility>
#include <QString>
class QLoggingCategory;
namespace velmo::shared {

/// Logs a failure caught by callGuarded at error level: "<failure>: <error>".
void logGuardedFailure(const QLoggingCategory &category, const QString &failure, const char *error);

/// Runs handle; what it throws goes no further than one error line in category. describeFailure()
/// gives the start of that line ("A handler of the ping message failed") and is called only after
/// a throw, so a caller on a busy path builds no text for the calls that succeed. True when
/// handle returned.
template <typename THandle, typename TDescribe>
bool callGuarded(const QLoggingCategory &category, THandle &&handle, TDescribe &&describeFailure)
{
    try {
        std::forward<THandle>(handle)();
        return true;
    } catch (const std::exception &error) {
        logGuardedFailure(category, describeFailure(), error.what());
    } catch (...) {
        logGuardedFailure(category, describeFailure(), nullptr);
    }
    return false;
}

} // namespace velmo::shared
