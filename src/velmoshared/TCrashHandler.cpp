#include "TCrashHandler.h"
#include <iterator>
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "shared/SignalSafeIo.h"
#include "shared/TCrashDumpWriter.h"
#include "velmoshared/VersionConstants.h"

namespace velmo::shared {

/// The metadata file split where the timestamp's digits go.
struct TCrashHandler::TRenderedMetadata
{
    QByteArray m_Prefix;
    QByteArray m_Suffix;
};

TCrashHandler &TCrashHandler::instance()
{
    static TCrashHandler handler;
    return handler;
}

TCrashHandler::TCrashHandler()
{
    publish(render(m_CrashData));
}

TCrashHandler::~TCrashHandler()
{
    m_pExceptionHandler.reset();
    m_CrashData.clear();
    delete m_pRendered.exchange(nullptr);
}

void TCrashHandler::install(const QString &dumpFolder)
{
    // Undo the old installation first, so the new one chains to what was there before us.
    m_pExceptionHandler.reset();
    m_pExceptionHandler = std::make_unique<TCrashDumpWriter>(dumpFolder, &TCrashHandler::onMinidumpWritten, this);
}

void TCrashHandler::setCrashData(const QString &key, const QString &value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_CrashData[key] = value;
    publish(render(m_CrashData));
}

void TCrashHandler::removeCrashData(const QString &key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_CrashData.erase(key) > 0) {
        publish(render(m_CrashData));
    }
}

std::map<QString, QString> TCrashHandler::crashData() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_CrashData;
}

void TCrashHandler::clearStartUpFlag()
{
    m_StartingUp.store(false);
}

std::unique_ptr<TCrashHandler::TRenderedMetadata> TCrashHandler::render(const std::map<QString, QString> &data)
{
    QJsonObject object;
    for (const auto &[key, value] : data) {
        object.insert(key, value);
    }
    object.insert(crashkeys::Timestamp, QString());
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Values cannot hold a raw newline or quote, so this member line is found only once.
    const QByteArray member = "\n    \"" + crashkeys::Timestamp.toUtf8() + "\": \"";
    const int split = json.indexOf(member) + member.size();
    auto rendered = std::make_unique<TRenderedMetadata>();
    rendered->m_Prefix = json.left(split);
    rendered->m_Suffix = json.mid(split);
    return rendered;
}

void TCrashHandler::publish(std::unique_ptr<TRenderedMetadata> rendered)
{
    TRenderedMetadata *old = m_pRendered.exchange(rendered.release());
    // Once a crash is being written the handler may still read the old data, so it is left
    // alone; the process is ending anyway. Both flags are sequentially consistent, so a
    // handler that set m_Crashing after this check has already seen the new pointer.
    if (!m_Crashing.load()) {
        delete old;
    }
}

bool TCrashHandler::writeCrashMetadata(const char *dumpFolder, const char *dumpId)
{
    m_Crashing.store(true);
    const TRenderedMetadata *rendered = m_pRendered.load();
    if (rendered == nullptr) {
        return false;
    }
    static char s_Path[4096];
    static char s_TemporaryPath[4096];
    char digitsBuffer[24];
    signalsafe::TFixedText path(s_Path, sizeof s_Path);
    path.append(dumpFolder).append("/").append(dumpId).append(".dmp.json");
    signalsafe::TFixedText temporaryPath(s_TemporaryPath, sizeof s_TemporaryPath);
    temporaryPath.append(path.data()).append(".tmp");
    signalsafe::TFixedText digits(digitsBuffer, sizeof digitsBuffer);
    digits.appendDecimal(static_cast<std::uint64_t>(signalsafe::secondsSinceEpoch()));

    const signalsafe::TChunk chunks[] = {
        {rendered->m_Prefix.constData(), static_cast<std::size_t>(rendered->m_Prefix.size())},
        {digits.data(), digits.size()},
        {rendered->m_Suffix.constData(), static_cast<std::size_t>(rendered->m_Suffix.size())},
    };
    return signalsafe::writeFileReplacing(path.data(), temporaryPath.data(), chunks, std::size(chunks));
}

bool TCrashHandler::onMinidumpWritten(const char *dumpFolder, const char *dumpId, void *context, bool dumpWritten)
{
    auto *handler = static_cast<TCrashHandler *>(context);
    handler->writeCrashMetadata(dumpFolder, dumpId);
    return handler->m_StartingUp.load() ? false : dumpWritten;
}

} // namespace velmo::shared
