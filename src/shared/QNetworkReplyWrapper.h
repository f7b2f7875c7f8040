#pragma once
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>
namespace velmo::shared {

/// One reply, with its signals forwarded; a child of the reply, so it dies with it.
class QNetworkReplyWrapper : public QObject
{
    Q_OBJECT
public:
    explicit QNetworkReplyWrapper(QNetworkReply *reply);

    virtual QNetworkReply::NetworkError getError() const;
    virtual QString getErrorString() const;
    virtual QByteArray readAll();
    /// The URL that was requested, not a redirect target.
    virtual QUrl getUrl() const;
    QNetworkReply *getReply() const { return m_pReply; }

Q_SIGNALS:
    void error(QNetworkReply::NetworkError code);
    void finished();
    void progress(qlonglong BytesReceivedFromRequest);

protected:
    /// For test doubles without a reply.
    QNetworkReplyWrapper() = default;

private:
    QNetworkReply *m_pReply = nullptr;
};

} // namespace velmo::shared
