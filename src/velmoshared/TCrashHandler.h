#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <QString>
namespace velmo::shared {
class TCrashDumpWriter;

/// The process's crash handler: installs the dump writer and keeps the crash data (product,
/// version, hardware id, ..., and while in game the character, server and position) that is
/// written as "<dump>.json" beside each dump.
///
/// The JSON is rendered whenever a key changes and published through an atomic pointer, so
/// the signal handler only has to add "Timestamp" and write bytes.
class TCrashHandler
{
public:
    /// The process-wide handler, created on first use.
    static TCrashHandler &instance();

    TCrashHandler();
    virtual ~TCrashHandler();
    TCrashHandler(const TCrashHandler &) = delete;
    TCrashHandler &operator=(const TCrashHandler &) = delete;

    /// Replaces an earlier installation; dumps go into `dumpFolder`.
    void install(const QString &dumpFolder);
    void setCrashData(const QString &key, const QString &value);
    void removeCrashData(const QString &key);
    std::map<QString, QString> crashData() const;
    /// Ends start-up: from now on a crash whose dump was written counts as handled. Until
    /// then the signal is handed on to whatever handled it before installation.
    void clearStartUpFlag();

    /// Writes "<dumpId>.dmp.json" into the folder: the prepared crash data with "Timestamp"
    /// set to now, in seconds since the epoch. Async-signal-safe; false when it failed.
    bool writeCrashMetadata(const char *dumpFolder, const char *dumpId);
    /// The dump writer's callback; `context` is the TCrashHandler.
    static bool onMinidumpWritten(const char *dumpFolder, const char *dumpId, void *context, bool dumpWritten);

private:
    struct TRenderedMetadata;
    static std::unique_ptr<TRenderedMetadata> render(const std::map<QString, QString> &data);
    /// Swaps the rendered data in; the caller holds m_Mutex.
    void publish(std::unique_ptr<TRenderedMetadata> rendered);

    std::unique_ptr<TCrashDumpWriter> m_pExceptionHandler;
    std::map<QString, QString> m_CrashData;
    std::atomic<bool> m_StartingUp{true};
    mutable std::mutex m_Mutex; ///< Serialises writers of the data; the crash path never takes it.
    std::atomic<TRenderedMetadata *> m_pRendered{nullptr};
    std::atomic<bool> m_Crashing{false};
};

} // namespace velmo::shared
