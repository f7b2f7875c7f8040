/*
 * Translates the state of the text storage into entries for drawing, by two routes.
 * changedMessageAreaEntries compares the message areas and the NPC bubble with m_Cached and
 * returns just the differences, while speechBubbleEntries builds its list anew on each call. The
 * storage is only read, so its own frame update has to run first for the visible flags to be
 * current.
 */
#include "TTextOverlayRenderProvider.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "chat/TPersonalizedSpeechBubble.h"
#include "chat/TTextStorage.h"

namespace velmo::chat {

namespace {

/// A speaker's bubble sits on the top centre of the field.
worldmap::TWorldMapSubfieldCoordinate topCentreOf(const worldmap::TWorldMapCoordinate &Field)
{
    return worldmap::TWorldMapSubfieldCoordinate(Field, worldmap::TWorldMapSubfieldExtent(16, 0, 0));
}

// Leaves the anchor at (0, 0, 0); the bubble functions set it afterwards.
TTextOverlayRenderEntry entry(TTextOverlayRenderEntry::EKind Kind, bool Visible, const QString &Text,
                              const QColor &Color)
{
    TTextOverlayRenderEntry result;
    result.m_Kind = Kind;
    result.m_Visible = Visible ? 1 : 0;
    result.m_Text = Text;
    result.m_Color = Color;
    return result;
}

} // namespace

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
    // The slot index becomes the kind, so slot 3 stands for PrivateMessage, and currentEntry later
    // picks its source by that kind. The array size and the enum values must therefore stay in
    // step.
    for (size_t kind = 0; kind < m_Cached.size(); ++kind) {
        m_Cached[kind].m_Kind = static_cast<TTextOverlayRenderEntry::EKind>(kind);
    }
}

TTextOverlayRenderEntry TTextOverlayRenderProvider::currentEntry(TTextOverlayRenderEntry::EKind Kind) const
{
    const TTextStorage &texts = *m_pTextStorage;
    switch (Kind) {
    case TTextOverlayRenderEntry::StatusLine:
        return entry(Kind, texts.isStatusLineActive(), texts.statusLineText(), texts.statusLineColour());
    case TTextOverlayRenderEntry::InfoText:
        return entry(Kind, texts.isInfoTextActive(), texts.infoText(), texts.infoTextColour());
    case TTextOverlayRenderEntry::CentreMessage:
        return entry(Kind, texts.isCentreMessageActive(), texts.centreMessageText(), texts.centreMessageColour());
    case TTextOverlayRenderEntry::PrivateMessage:
        return entry(Kind, texts.isPrivateMessageActive(), texts.privateMessageText(), texts.privateMessageColour());
    // Falls to the return below the switch, which also gives a value for a kind outside the enum.
    case TTextOverlayRenderEntry::SpeechBubble:
        break;
    }
    return npcBubbleEntry();
}

TTextOverlayRenderProvider::TEntries TTextOverlayRenderProvider::changedMessageAreaEntries()
{
    TEntries changed;
    for (TTextOverlayRenderEntry &cached : m_Cached) {
        TTextOverlayRenderEntry current = currentEntry(cached.m_Kind);
        // An area that expires differs in m_Visible and is reported once, so the overlay learns
        // that it has to hide it.
        if (current != cached) {
            // The cache is filled by copy before the move; the other order would store a
            // moved-from entry.
            cached = current;
            changed.push_back(std::move(current));
        }
    }
    return changed;
}

TTextOverlayRenderEntry TTextOverlayRenderProvider::npcBubbleEntry() const
{
    TTextOverlayRenderEntry result =
        entry(TTextOverlayRenderEntry::SpeechBubble, m_pTextStorage->isNpcBubbleActive(),
              m_pTextStorage->npcBubbleText(), m_pTextStorage->npcBubbleColour());
    // The anchor takes part in the comparison, so a new field alone makes the NPC entry count as
    // changed.
    result.m_Anchor = topCentreOf(m_pTextStorage->npcBubbleCoordinate());
    return result;
}

TTextOverlayRenderProvider::TEntries TTextOverlayRenderProvider::speechBubbleEntries() const
{
    TEntries entries;
    if (!m_pTextStorage->hasSpeechBubbles()) {
        return entries;
    }
    const qint32 count = m_pTextStorage->speechBubbleCount();
    for (qint32 index = 0; index < count; ++index) {
        const auto pBubble = m_pTextStorage->speechBubbleAt(index);
        // Without this test a bubble that has no lines would be drawn as a bare header.
        if (!pBubble->hasLines()) {
            continue;
        }
        TTextOverlayRenderEntry bubble =
            entry(TTextOverlayRenderEntry::SpeechBubble, true, pBubble->text(), pBubble->getColor());
        bubble.m_Anchor = topCentreOf(pBubble->coordinate());
        entries.push_back(std::move(bubble));
    }
    return entries;
}

} // namespace velmo::chat
