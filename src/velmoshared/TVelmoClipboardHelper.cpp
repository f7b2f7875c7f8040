/*
 * Passes text on to the shared clipboard helper by one of two routes: copyText runs it through
 * sanitizeLinks first, copyTrustedText does not. Both helpers must be non-null where they are
 * used.
 */
#include "TVelmoClipboardHelper.h"
#include "shared/TClipboardHelper.h"
#include "velmoshared/TVelmoUrlTools.h"

namespace velmo::shared {

TVelmoClipboardHelper::TVelmoClipboardHelper(
    std::shared_ptr<TClipboardHelper> clipboardHelper, std::shared_ptr<TVelmoUrlTools> urlTools)
    : m_pClipboardHelper(std::move(clipboardHelper)), m_pUrlTools(std::move(urlTools))
{
}

void TVelmoClipboardHelper::copyText(const QString &text)
{
    m_pClipboardHelper->setText(m_pUrlTools->sanitizeLinks(text));
}

void TVelmoClipboardHelper::copyTrustedText(const QString &text)
{
    m_pClipboardHelper->setText(text);
}

} // namespace velmo::shared
