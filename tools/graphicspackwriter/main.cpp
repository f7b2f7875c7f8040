// Writes the project's own graphics pack sources from a manifest:
//   velmo-graphicspack-writer <manifest> <output folder>
// Each manifest line is "<resource path> [<frame width> <frame height> [<frames>]]" (32 x 32 and
// one frame when left out). Pictures become plain labelled shapes; strips get a distinct colour
// and the frame number in every frame; shader paths get the highlight shaders. The folder then
// holds the files and "graphics.qrc", which rcc compiles into the pack.
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace {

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

QColor frameColor(int frame)
{
    return QColor::fromHsv((frame * 47) % 360, 160, 200);
}

void drawLabel(QPainter &painter, const QRect &area, const QString &label)
{
    QFont font = painter.font();
    font.setPixelSize(qBound(6, area.height() / 3, 24));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(area.adjusted(1, 1, 1, 1), Qt::AlignCenter | Qt::TextWordWrap, label);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, label);
}

/// A cursor of the tutorial's mouse trail. The trail draws a cell 9 pixels left of and 10 above
/// the point it shows, so the tip sits at (9, 10): the plain arrow, or the target cursor (an
/// arrow with a ring at its tip); a pressed left button shows as a red dot with an "L" in the
/// top right corner, so the four cells tell themselves apart.
void drawTutorialCursor(QPainter &painter, const QRect &cell, bool target, bool leftButton)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(cell.topLeft() + QPoint(9, 10));
    const QPolygonF arrow({QPointF(0, 0), QPointF(0, 16), QPointF(4, 12), QPointF(7, 19), QPointF(10, 18),
                           QPointF(7, 11), QPointF(12, 11)});
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    if (target) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0xff, 0xd0, 0x20), 2));
        painter.drawEllipse(QPointF(0, 0), 6, 6);
    }
    painter.translate(-9, -10);
    if (leftButton) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xe0, 0x20, 0x20));
        painter.drawEllipse(QPointF(25, 7), 6, 6);
        QFont font = painter.font();
        font.setPixelSize(9);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(19, 1, 12, 12), Qt::AlignCenter, QStringLiteral("L"));
    }
    painter.restore();
}

/// A hint page of the tutorial: a plain panel with the page's subject as a readable title
/// ("hint_03_vocationknight" reads "Vocation knight") and a few lines standing for its text.
void drawTutorialHintPage(QPainter &painter, const QRect &area, const QString &name)
{
    static const QRegularExpression words(QStringLiteral("^hint_\\d+_(vocation)?(.*)$"));
    const QRegularExpressionMatch match = words.match(name);
    QString subject = match.captured(2);
    subject = subject.replace(QLatin1String("welcometo"), QLatin1String("welcome to "))
                  .replace(QLatin1String("alternative"), QLatin1String("alternative "));
    if (!match.captured(1).isEmpty()) {
        subject = QStringLiteral("vocation ") + subject;
    }
    subject[0] = subject.at(0).toUpper();
    painter.fillRect(area, QColor(0x2c, 0x3a, 0x2c));
    painter.setPen(QPen(QColor(0x90, 0xb0, 0x90), 2));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
    painter.fillRect(QRect(area.left() + 20, area.top() + 20, area.width() - 40, 60), QColor(0x48, 0x60, 0x48));
    drawLabel(painter, QRect(area.left() + 20, area.top() + 20, area.width() - 40, 60), subject);
    painter.setPen(QPen(QColor(0x70, 0x88, 0x70), 6, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 4; ++line) {
        const int y = area.top() + 110 + line * 30;
        painter.drawLine(area.left() + 40, y, area.right() - (line == 3 ? 200 : 40), y);
    }
}

QImage drawImage(const TEntry &entry)
{
    const QString name = QFileInfo(entry.m_Path).completeBaseName();
    QImage image(entry.m_FrameWidth * entry.m_Frames, entry.m_FrameHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (name == QLatin1String("tutorial-mouse-hint-icons")) {
        // Cells 0 to 3: target cursor, target with the left button, arrow, arrow with the button.
        for (int frame = 0; frame < entry.m_Frames; ++frame) {
            drawTutorialCursor(painter, QRect(frame * entry.m_FrameWidth, 0, entry.m_FrameWidth, entry.m_FrameHeight),
                               frame < 2, frame % 2 == 1);
        }
    } else if (name.startsWith(QLatin1String("hint_"))) {
        drawTutorialHintPage(painter, image.rect(), name);
    } else if (name.startsWith(QLatin1String("containerslot"))) {
        // A slot: a one-pixel rim around a dark inside on which the object is drawn; the golden
        // frame is rim only, since it lies over the slot's own.
        const bool golden = name.contains(QLatin1String("golden"));
        image.fill(golden ? QColor(0xd4, 0xaf, 0x37) : QColor(0x70, 0x70, 0x70));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(image.rect().adjusted(1, 1, -1, -1), golden ? QColor(Qt::transparent) : QColor(0x24, 0x24, 0x24));
    } else if (name.contains(QLatin1String("line-dark"))) {
        image.fill(QColor(0x18, 0x18, 0x18));
    } else if (name.contains(QLatin1String("line-bright"))) {
        image.fill(QColor(0x70, 0x70, 0x70));
    } else if (name.contains(QLatin1String("borderimage")) || name.contains(QLatin1String("frame"))) {
        // A frame: a bright rim as wide as the name says ("3pixel-..."; 4 otherwise), a darker
        // caption strip at the top of the dialog frame, and an even dark inside to tile.
        const int rim = name.startsWith(QLatin1String("1pixel"))   ? 1
                        : name.startsWith(QLatin1String("2pixel")) ? 2
                        : name.startsWith(QLatin1String("3pixel")) ? 3
                                                                   : 4;
        const int top = name.startsWith(QLatin1String("dialog")) ? 17 : rim;
        image.fill(QColor(0x60, 0x60, 0x60));
        // An edge piece of a frame, as thin as its rim, is rim only.
        if (image.width() > 2 * rim && image.height() > top + rim) {
            painter.fillRect(QRect(rim, rim, image.width() - 2 * rim, top - rim), QColor(0x28, 0x28, 0x28));
            painter.fillRect(QRect(rim, top, image.width() - 2 * rim, image.height() - top - rim),
                             QColor(0x38, 0x38, 0x38));
        }
    } else if (name.contains(QLatin1String("-texture-")) &&
               QColor::isValidColor(name.section(QLatin1Char('-'), -1))) {
        // A fill named after its colour ("...-texture-green") shows that colour, so a bar tells
        // its states apart.
        image.fill(QColor(name.section(QLatin1Char('-'), -1)).darker(120));
        painter.fillRect(QRect(0, 0, image.width(), image.height() / 3), QColor(name.section(QLatin1Char('-'), -1)));
    } else if (entry.m_Frames > 1) {
        for (int frame = 0; frame < entry.m_Frames; ++frame) {
            const QRect area(frame * entry.m_FrameWidth, 0, entry.m_FrameWidth, entry.m_FrameHeight);
            painter.fillRect(area, frameColor(frame));
            painter.setPen(Qt::black);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            drawLabel(painter, area, QString::number(frame));
        }
    } else {
        const QRect area = image.rect();
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        gradient.setColorAt(0, frameColor(static_cast<int>(qHash(name) % 97)).lighter(120));
        gradient.setColorAt(1, frameColor(static_cast<int>(qHash(name) % 97)).darker(160));
        painter.fillRect(area, gradient);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        // A text button's background, a tab's and a sidebar widget's frame, is tiled behind text
        // of its own: a label there would repeat across it and drown that text.
        static const QRegularExpression textButtonBackground(
            QStringLiteral("^(button-(blue|green|grey|textured|9grid)-|console-tab-|widget-borderimage)"));
        if (area.height() >= 12 && !textButtonBackground.match(name).hasMatch()) {
            drawLabel(painter, area.adjusted(2, 2, -2, -2), name);
        }
    }
    return image;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

bool writeEntry(const QDir &output, const TEntry &entry)
{
    const QString path = output.filePath(entry.m_Path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    if (entry.m_Path.endsWith(QLatin1String(".vsh"))) {
        return writeFile(path, s_VertexShader);
    }
    if (entry.m_Path.endsWith(QLatin1String(".fsh"))) {
        return writeFile(path, s_FragmentShader);
    }
    const QImage image = drawImage(entry);
    return entry.m_Path.endsWith(QLatin1String(".jpg")) ? image.convertToFormat(QImage::Format_RGB32).save(path, "JPG")
                                                        : image.save(path, "PNG");
}

bool parseLine(const QString &line, TEntry &entry)
{
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    entry.m_Path = fields.value(0);
    while (entry.m_Path.startsWith(QLatin1Char(':')) || entry.m_Path.startsWith(QLatin1Char('/'))) {
        entry.m_Path.remove(0, 1);
    }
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

int main(int argc, char **argv)
{
    // Drawing text needs fonts, not a display.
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
        qrc += QStringLiteral("    <file>%1</file>\n").arg(entry.m_Path);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    if (!writeFile(output.filePath(QStringLiteral("graphics.qrc")), qrc.toUtf8())) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    return 0;
}
