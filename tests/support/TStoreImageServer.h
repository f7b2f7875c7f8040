#pragma once
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QUrl>
#include "support/THttpResponder.h"
namespace velmo::testsupport {

/// The store image server of the tests, on 127.0.0.1: plain-colour PNGs drawn by the test,
/// under "/images/<width>/<key>", cacheable for an hour as a real image server sends them.
class TStoreImageServer
{
public:
    TStoreImageServer() { m_Responder.setExtraHeaders({"Cache-Control: max-age=3600"}); }

    static QByteArray png(QSize size, QColor color)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    /// Answers requests for Width/Key with the body, after DelayMs.
    void serveBody(int width, const QString &key, const QByteArray &body, int delayMs = 0, int status = 200)
    {
        m_Responder.setResponseForPath(pathOf(width, key), TCannedResponse{status, body, "image/png", delayMs});
    }
    void serve(int width, const QString &key, QSize size, QColor color, int delayMs = 0)
    {
        serveBody(width, key, png(size, color), delayMs);
    }

    QUrl baseUrl() const { return m_Responder.url(QStringLiteral("/images")); }
    static QByteArray pathOf(int width, const QString &key)
    {
        return "/images/" + QByteArray::number(width) + "/" + QUrl::toPercentEncoding(key);
    }
    THttpResponder &responder() { return m_Responder; }
    int requestCount() const { return m_Responder.requests().size(); }

private:
    THttpResponder m_Responder;
};

} // namespace velmo::testsupport
