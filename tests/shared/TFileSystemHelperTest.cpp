/*
 * Exercises the file helper on real files inside a temporary directory that each test gets anew.
 * write() prepares input without going through the helper, and messageOf() turns an exception into
 * text that can be compared. The tests pin down which calls throw on failure, which return an
 * empty or null result, and which fail silently. They also cover the choice between plain and
 * compressed files, whole-file replacement and the size limit for images.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include "shared/TFileSystemHelper.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "support/TLogCapture.h"

using velmo::shared::TFileSystemHelper;
using velmo::shared::TLZMACompressedReadOnlyMemoryBlob;

namespace {

class TFileSystemHelperTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_Dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        // Opening for writing truncates an existing file, and the destructor closes it, so the
        // bytes are on disk when write() returns.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static std::string messageOf(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const std::exception &error) {
            return error.what();
        }
        // A distinct text makes a comparison fail readably when the action unexpectedly succeeds.
        return "no exception";
    }

    QTemporaryDir m_Dir;
    TFileSystemHelper m_Helper;
};

TEST_F(TFileSystemHelperTest, getReadOnlyMemoryBlobShouldPickTheVariantByName)
{
    write("only", "x");
    write("only.lzma", "packed");
    write("compressed.lzma", "packed");
    write("upper.LZMA", "plain");

    struct TCase
    {
        const char *m_Name;
        bool m_Compressed;
        QByteArray m_Bytes;
    };
    const TCase cases[] = {
        {"missing", true, "packed"},      // only "missing.lzma" exists
        {"only", false, "x"},             // both exist: the plain one wins
        {"compressed.lzma", true, "packed"},
        {"upper.LZMA", false, "plain"},   // the suffix is case-sensitive
    };
    // Must exist before the loop: the first case asks for "missing" and is served from this file.
    write("missing.lzma", "packed");
    for (const TCase &c : cases) {
        const auto blob = m_Helper.getReadOnlyMemoryBlob(path(c.m_Name));
        EXPECT_EQ(dynamic_cast<TLZMACompressedReadOnlyMemoryBlob *>(blob.get()) != nullptr, c.m_Compressed) << c.m_Name;
        // "packed" is not valid LZMA data, yet it is expected back as it is: getData() gives the
        // stored bytes and does not unpack them.
        EXPECT_EQ(blob->getData(), c.m_Bytes) << c.m_Name;
    }
}

TEST_F(TFileSystemHelperTest, missingFilesShouldRaiseOrGiveEmptyResultsAsDocumented)
{
    const QString missing = path("nothing.bin");
    EXPECT_TRUE(m_Helper.readFileIfReadable(missing).isEmpty());
    const std::string readError = messageOf([&] { m_Helper.readFile(missing); });
    // rfind(prefix, 0) can match only at position 0, so a result of 0 means that the message
    // starts with the prefix.
    EXPECT_EQ(readError.rfind("I/O error on file " + missing.toStdString() + ": ", 0), 0u) << readError;
    // Some reason must follow the prefix; its wording is left open.
    EXPECT_GT(readError.size(), ("I/O error on file " + missing.toStdString() + ": ").size());
    EXPECT_EQ(messageOf([&] { m_Helper.getReadOnlyMemoryBlob(missing); }).rfind("I/O error on file ", 0), 0u);
    EXPECT_EQ(messageOf([&] { m_Helper.deleteFile(missing); }), "Failed to delete file " + missing.toStdString());
    EXPECT_EQ(m_Helper.loadImage(missing, "PNG"), nullptr);
}

TEST_F(TFileSystemHelperTest, readJsonShouldReportSyntaxErrorsThroughTheFlag)
{
    write("empty.json", "");
    write("broken.json", "{");
    write("good.json", R"({"a": 1})");

    // Starts as true to show that the call itself clears the flag. A missing or an empty file
    // gives a null document but does not count as a syntax error.
    bool error = true;
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(path("missing.json"), error).isNull());
    EXPECT_FALSE(error);
    error = true;
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(path("empty.json"), error).isNull());
    EXPECT_FALSE(error);

    // Created after the missing and empty files were read, so the single warning expected below
    // belongs to broken.json.
    velmo::testsupport::TLogCapture log;
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(path("broken.json"), error).isNull());
    EXPECT_TRUE(error);
    ASSERT_EQ(log.warnings().size(), 1);
    EXPECT_TRUE(log.warnings().first().startsWith("Json parse error in file")) << log.warnings().first().toStdString();

    // The flag is still true from broken.json, so a good file has to reset it.
    EXPECT_EQ(m_Helper.readJsonFileAsQJsonDocument(path("good.json"), error).object().value("a").toInt(), 1);
    EXPECT_FALSE(error);
}

TEST_F(TFileSystemHelperTest, joinPathShouldConcatenateWithoutCleaning)
{
    EXPECT_EQ(m_Helper.joinPath({"a", "b", "c"}), QDir::toNativeSeparators("a/b/c"));
    EXPECT_EQ(m_Helper.joinPath({"a"}), "a");
    // An empty element still gets its separators, giving a doubled one that path cleaning would
    // have collapsed.
    EXPECT_EQ(m_Helper.joinPath({"a", "", "c"}), QDir::toNativeSeparators("a//c"));
    EXPECT_EQ(m_Helper.joinPath({}), "");
}

TEST_F(TFileSystemHelperTest, listDirectoryShouldListFilesOnlyWithAbsolutePathsAndSizes)
{
    write("one.txt", "1");
    write("two.txt", "22");
    QDir(m_Dir.path()).mkdir("sub");

    QStringList seen;
    m_Helper.forEachFile(m_Dir.path(), [&](const velmo::shared::TLocalFileInfo &info) {
        EXPECT_TRUE(QFileInfo(info.getPath()).isAbsolute());
        // The two files differ in length, 1 and 2 bytes, so a size paired with the wrong file
        // would show.
        EXPECT_EQ(info.getSize(), info.getFileName() == "one.txt" ? 1 : 2);
        seen.append(info.getFileName());
    });
    // The listing order is not part of the expectation. The folder "sub" must be absent from the
    // result.
    seen.sort();
    EXPECT_EQ(seen, QStringList({"one.txt", "two.txt"}));
}

TEST_F(TFileSystemHelperTest, createSubdirectoryShouldNeedAnExistingParent)
{
    const QDir created = m_Helper.createSubdirectory(m_Dir.path(), "child");
    EXPECT_TRUE(created.exists());
    EXPECT_EQ(created.dirName(), "child");
    // Asking for a folder that already exists is no error and yields the same path.
    EXPECT_EQ(m_Helper.createSubdirectory(m_Dir.path(), "child").absolutePath(), created.absolutePath());
    EXPECT_EQ(messageOf([&] { m_Helper.createSubdirectory(path("missing"), "child"); }), "Directory doesn't exist");
    // Unlike createSubdirectory, createDirectory also makes the missing parents x and x/y.
    EXPECT_TRUE(m_Helper.createDirectory(path("x/y/z")).exists());
    // A file where a parent folder belongs: the error names the folder that cannot be made.
    write("file", "x");
    EXPECT_EQ(messageOf([&] { m_Helper.createDirectory(path("file/logs")); }),
              "Failed to create folder " + QDir::toNativeSeparators(path("file/logs")).toStdString());
}

TEST_F(TFileSystemHelperTest, textWritesShouldFailSilentlyAndAppend)
{
    // With no parent folder the text is dropped without an exception; appendTextFile reports the
    // same failure through its return value.
    m_Helper.writeTextFile(path("missing/file.txt"), "lost");
    EXPECT_FALSE(QFile::exists(path("missing/file.txt")));
    EXPECT_FALSE(m_Helper.appendTextFile(path("missing/file.txt"), "lost"));

    m_Helper.writeTextFile(path("log.txt"), "one");
    EXPECT_TRUE(m_Helper.appendTextFile(path("log.txt"), " two"));
    EXPECT_EQ(m_Helper.readFile(path("log.txt")), "one two");
    // A second writeTextFile replaces the content, where appendTextFile extended it.
    m_Helper.writeTextFile(path("log.txt"), "three");
    EXPECT_EQ(m_Helper.readFile(path("log.txt")), "three");
}

TEST_F(TFileSystemHelperTest, writeFileShouldReplaceWholeAndLeaveNoTemporaryFile)
{
    // The old content is longer than the new one, so overwriting in place without truncating would
    // leave a visible tail.
    write("options.json", "old content that is longer");
    m_Helper.writeFile(path("options.json"), "new");
    EXPECT_EQ(m_Helper.readFile(path("options.json")), "new");
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList({"options.json"}));

    // Unlike writeTextFile, writeFile raises an error when the parent folder is missing.
    const std::string error = messageOf([&] { m_Helper.writeFile(path("missing/options.json"), "x"); });
    EXPECT_EQ(error.rfind("I/O error on file " + path("missing/options.json").toStdString() + ": ", 0), 0u) << error;
}

TEST_F(TFileSystemHelperTest, imagesShouldRoundTrip)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    m_Helper.saveImage(image, path("tile.png"), "PNG");
    const auto loaded = m_Helper.loadImage(path("tile.png"), "PNG");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), QSize(4, 3));
    // PNG is lossless, so the colour must come back exactly.
    EXPECT_EQ(loaded->pixelColor(2, 1), QColor(10, 20, 30));

    write("garbage.png", "not an image");
    EXPECT_EQ(m_Helper.loadImage(path("garbage.png"), "PNG"), nullptr);
}

TEST_F(TFileSystemHelperTest, anImageLargerThanAllowedShouldBeRefusedBeforeDecoding)
{
    QImage small(4, 3, QImage::Format_ARGB32);
    small.fill(Qt::red);
    m_Helper.saveImage(small, path("small.png"), "PNG");
    EXPECT_NE(m_Helper.loadImage(path("small.png"), "PNG", QSize(4, 3)), nullptr);
    // The limit is inclusive, as the 4 x 3 call above shows. Here the width still fits and the
    // height of 3 against 2 alone causes the refusal.
    EXPECT_EQ(m_Helper.loadImage(path("small.png"), "PNG", QSize(4, 2)), nullptr);

    // A header announcing 23000 x 23000 pixels (2 GB decoded) over 16 bytes of data.
    write("huge.png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000059d8000059d808060000003c9e6228"
                                          "0000000b49444154789c63604005000010000139bd8f650000000049454e44ae426082"));
    velmo::testsupport::TLogCapture log;
    EXPECT_EQ(m_Helper.loadImage(path("huge.png"), "PNG", QSize(256, 256)), nullptr);
    // A null result could also come from a failed decode of so little data. The warning naming
    // both sizes shows that the size limit refused the image.
    EXPECT_EQ(log.warnings().filter("of 23000 x 23000 pixels: larger than 256 x 256").size(), 1)
        << log.warnings().join('\n').toStdString();
}

} // namespace
