#pragma once
#include <map>
#include <QCoreApplication>
#include <QTranslator>
namespace velmo::testsupport {

/// Gives chosen translation ids a text with their placeholders while it lives, so a test can
/// see what was filled in; every other id comes back as itself.
class TPlaceholderTranslator : public QTranslator
{
public:
    explicit TPlaceholderTranslator(std::map<QString, QString> texts) : m_Texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TPlaceholderTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const auto found = m_Texts.find(QString::fromUtf8(sourceText));
        return found == m_Texts.end() ? QString() : found->second;
    }

private:
    std::map<QString, QString> m_Texts;
};

} // namespace velmo::testsupport
