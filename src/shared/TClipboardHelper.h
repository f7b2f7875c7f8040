#pragma once
#include <QString>
namespace velmo::shared {

/// Puts text on the system clipboard (not the selection).
class TClipboardHelper
{
public:
    virtual ~TClipboardHelper() = default;
    virtual void setText(const QString &text);
};

} // namespace velmo::shared
