// Feeds arbitrary bytes to the client as its options file, read at start-up the way the client
// reads it: parsed, brought up to the current format by the migrations and taken over setting by
// setting. A bad file must end in the defaults plus a logged reason; nothing may crash, read out
// of bounds or run into undefined behaviour. The options are then written back, as the client
// does at its next save, and read again: what was written must be readable whole.
#include <cstdint>
#include <memory>
#include <QFile>
#include <QTemporaryDir>
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace {

using namespace velmo;

/// The client keeps a copy of every unreadable file; a run of millions of inputs must not.
class TNoCopiesFileSystemHelper : public shared::TFileSystemHelper
{
public:
    bool copyFile(const QString &, const QString &) override { return false; }
};

struct TFixture
{
    TFixture()
    {
        files = std::make_shared<shared::TVelmoFileSystemHelper>(QDir(directory.path()),
                                                                 std::make_shared<TNoCopiesFileSystemHelper>());
        QDir(directory.path()).mkpath(QStringLiteral("conf"));
    }

    QTemporaryDir directory;
    std::shared_ptr<shared::TVelmoFileSystemHelper> files;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TFixture fixture;

    QFile file(fixture.files->getConfFilePath(shared::filenames::ClientOptionsJson));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    config::TClientOptions options(fixture.files);
    options.saveToJsonFile();
    const config::TClientOptions again(fixture.files);
    if (again.loadFailed) {
        __builtin_trap();
    }
    return 0;
}
