#pragma once
#include <memory>
#include <QString>
namespace velmo::shared {
class TClipboardHelper;
class TVelmoUrlTools;

/// The one way the client copies text: links in untrusted text are made safe first.
class TVelmoClipboardHelper
{
public:
    TVelmoClipboardHelper(std::shared_ptr<TClipboardHelper> clipboardHelper, std::shared_ptr<TVelmoUrlTools> urlTools);
    virtual ~TVelmoClipboardHelper() = default;
    /// Copies the text with its links sanitised.
    virtual void copyText(const QString &text);
    /// Copies text the client made itself, unchanged.
    virtual void copyTrustedText(const QString &text);

private:
    std::shared_ptr<TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TVelmoUrlTools> m_pUrlTools;
};

} // namespace velmo::shared
