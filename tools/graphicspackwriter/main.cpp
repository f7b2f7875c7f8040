// Writes the project's own graphics pack sources from a manifest:
//   velmo-graphicspack-writer <manifest> <output folder>
// Each manifest line is "<resource path> [<frame width> <frame height> [<frames>]]" (32 x 32 and
// one frame when left out). The painters draw each picture as what its name says (Painters.h);
// shader paths get the highlight shaders. The folder then holds the files and "graphics.qrc",
// which rcc compiles into the pack.
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include "Painters.h"

using namespace velmo::tools;

namespace {

// The defaults stand for a line that gives the path alone, as parseLine writes the sizes and the
// count only when their fields are present.
struct TEntry
{
    QString m_Path; ///< resource path without the leading ":/" or "/"
    int m_FrameWidth = 32;
    int m_FrameHeight = 32;
    int m_Frames = 1;
};

// GLSL that compiles on desktop GL and GLES alike: no version line, precision only on GLES.
const char *s_VertexShader = R"(attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;
uniform highp mat4 qt_Matrix;
varying highp vec2 vTexCoord;
void main()
{
    vTexCoord = aTexCoord;
    gl_Position = qt_Matrix * aVertex;
}
)";
const char *s_FragmentShader = R"(#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D qt_Texture;
uniform lowp float qt_Opacity;
uniform vec4 highlightColor;
varying highp vec2 vTexCoord;
void main()
{
    // The sprite (premultiplied) tinted towards the colour by its alpha, keeping its own shape.
    vec4 texel = texture2D(qt_Texture, vTexCoord);
    vec3 tinted = mix(texel.rgb, highlightColor.rgb * texel.a, highlightColor.a);
    gl_FragColor = vec4(tinted, texel.a) * qt_Opacity;
}
)";

// QSaveFile writes to a temporary file and puts it in place at commit, so a failure on the way
// leaves an earlier file of that name as it was.
bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

// Chooses by suffix: the shader texts are copied out, anything else is painted. Returns false when
// the folder, the painter or the saving fails.
bool writeEntry(const QDir &output, const TEntry &entry)
{
    const QString path = output.filePath(entry.m_Path);
    // The manifest's paths have folders of their own; mkpath creates the missing ones and also
    // succeeds when they exist.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    if (entry.m_Path.endsWith(QLatin1String(".vsh"))) {
        return writeFile(path, s_VertexShader);
    }
    if (entry.m_Path.endsWith(QLatin1String(".fsh"))) {
        return writeFile(path, s_FragmentShader);
    }
    const QImage image = graphicspack::drawPicture(
        {QFileInfo(entry.m_Path).completeBaseName(), entry.m_FrameWidth, entry.m_FrameHeight, entry.m_Frames});
    if (image.isNull()) {
        std::fprintf(stderr, "no painter draws %s\n", qPrintable(entry.m_Path));
        return false;
    }
    // JPEG has no alpha channel, so the image is converted to an opaque format first. Other
    // suffixes are written as PNG.
    return entry.m_Path.endsWith(QLatin1String(".jpg")) ? image.convertToFormat(QImage::Format_RGB32).save(path, "JPG")
                                                        : image.save(path, "PNG");
}

bool parseLine(const QString &line, TEntry &entry)
{
    // Runs of spaces count as one separator, so columns may be aligned, but a path cannot contain
    // a space.
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    entry.m_Path = fields.value(0);
    // Turns ":/images/a.png" into "images/a.png". The path has to be relative, because
    // QDir::filePath returns an absolute one unchanged and the file would land outside the output
    // folder.
    while (entry.m_Path.startsWith(QLatin1Char(':')) || entry.m_Path.startsWith(QLatin1Char('/'))) {
        entry.m_Path.remove(0, 1);
    }
    // Two fields are refused because they give a width without a height; one, three and four are
    // the accepted counts.
    bool ok = !entry.m_Path.isEmpty() && fields.size() <= 4 && fields.size() != 2 &&
              !entry.m_Path.contains(QLatin1String(".."));
    if (fields.size() >= 3) {
        bool widthOk = false;
        bool heightOk = false;
        entry.m_FrameWidth = fields.at(1).toInt(&widthOk);
        entry.m_FrameHeight = fields.at(2).toInt(&heightOk);
        ok = ok && widthOk && heightOk && entry.m_FrameWidth > 0 && entry.m_FrameHeight > 0;
    }
    if (fields.size() == 4) {
        entry.m_Frames = fields.at(3).toInt(&ok);
        ok = ok && entry.m_Frames > 0;
    }
    return ok;
}

} // namespace

// Writes the pictures in manifest order and the resource list last, and stops at the first entry
// that fails, so such a run writes no new list although earlier pictures stay on disk. Returns 2
// for wrong usage and 1 for other failures.
int main(int argc, char **argv)
{
    // The logos' word mark needs fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: velmo-graphicspack-writer <manifest> <output folder>\n");
        return 2;
    }
    QFile manifest(arguments.at(1));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QDir output(arguments.at(2));
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    int lineNumber = 0;
    QTextStream lines(&manifest);
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        // Counted before blank lines and comments are skipped, so a reported number matches the
        // line in an editor.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        TEntry entry;
        if (!parseLine(line, entry)) {
            std::fprintf(stderr, "%s:%d: bad entry\n", qPrintable(arguments.at(1)), lineNumber);
            return 1;
        }
        if (!writeEntry(output, entry)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output.filePath(entry.m_Path)));
            return 1;
        }
        // The list lies in the output folder and rcc reads its paths relative to it, so one string
        // names both the file on disk and the resource under the "/" prefix.
        qrc += QStringLiteral("    <file>%1</file>\n").arg(entry.m_Path);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    if (!writeFile(output.filePath(QStringLiteral("graphics.qrc")), qrc.toUtf8())) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    return 0;
}
