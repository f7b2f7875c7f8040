#pragma once
#include <array>
#include <memory>
#include <vector>
#include "chat/TTextOverlayRenderEntry.h"
namespace velmo::chat {
class TTextStorage;

/// The texts of the text storage as the speech-bubble overlay draws them. The four message
/// areas and the NPC bubble are cached, so that only what changed since the last frame reaches
/// the overlay's items.
class TTextOverlayRenderProvider
{
public:
    using TEntries = std::vector<TTextOverlayRenderEntry>;

    explicit TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage);
    virtual ~TTextOverlayRenderProvider() = default;

    /// The entries of kinds 0 to 4 that differ from the last call, in kind order.
    virtual TEntries changedMessageAreaEntries();
    virtual TTextOverlayRenderEntry npcBubbleEntry() const;
    /// One entry per speech bubble that holds a line.
    virtual TEntries speechBubbleEntries() const;

private:
    TTextOverlayRenderEntry currentEntry(TTextOverlayRenderEntry::EKind Kind) const;

    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::array<TTextOverlayRenderEntry, 5> m_Cached;
};

} // namespace velmo::chat
