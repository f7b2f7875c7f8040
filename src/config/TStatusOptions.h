/*
 * Holds the display switches of the player and creature HUDs as a QObject whose properties can be
 * bound. Getters read from one nested values struct, and setters hand the stored field and the new
 * value to update() of the base class. The properties share the single signal changed, so a
 * listener learns that something changed but not which value. Copying and comparing go through the
 * same struct and leave the QObject part alone.
 */
#pragma once
#include <tuple>
#include "config/TOptionsRecordBase.h"
namespace velmo::config {

/// What the creature and player HUDs show.
class TStatusOptions : public TOptionsRecordBase
{
    Q_OBJECT
    Q_PROPERTY(bool playerHudEnabled READ playerHudEnabled WRITE setPlayerHudEnabled NOTIFY changed)
    Q_PROPERTY(int playerHudStyle READ playerHudStyle WRITE setPlayerHudStyle NOTIFY changed)
    Q_PROPERTY(bool playerShowName READ playerShowName WRITE setPlayerShowName NOTIFY changed)
    Q_PROPERTY(bool playerShowHealth READ playerShowHealth WRITE setPlayerShowHealth NOTIFY changed)
    Q_PROPERTY(bool playerShowMana READ playerShowMana WRITE setPlayerShowMana NOTIFY changed)
    Q_PROPERTY(bool playerShowMarks READ playerShowMarks WRITE setPlayerShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureHudEnabled READ creatureHudEnabled WRITE setCreatureHudEnabled NOTIFY changed)
    Q_PROPERTY(bool creatureShowName READ creatureShowName WRITE setCreatureShowName NOTIFY changed)
    Q_PROPERTY(bool creatureShowHealth READ creatureShowHealth WRITE setCreatureShowHealth NOTIFY changed)
    Q_PROPERTY(bool creatureShowMarks READ creatureShowMarks WRITE setCreatureShowMarks NOTIFY changed)
    Q_PROPERTY(bool npcShowIcon READ npcShowIcon WRITE setNpcShowIcon NOTIFY changed)
    Q_PROPERTY(bool showFramesPvp READ showFramesPvp WRITE setShowFramesPvp NOTIFY changed)

public:
    explicit TStatusOptions(QObject *parent = nullptr);

    /// Copies every value without a signal: listeners follow the client options' statusOptionsChanged().
    void assign(const TStatusOptions &other);
    // Compares the stored values only; parent and connections play no part.
    bool operator==(const TStatusOptions &other) const;
    bool operator!=(const TStatusOptions &other) const { return !(*this == other); }

    // The values meant for playerHudStyle; a new record starts with the bar.
    static constexpr int HudStyleBar = 0;
    static constexpr int HudStyleArc = 1;

    bool playerHudEnabled() const { return m_Values.m_PlayerHudEnabled; }
    int playerHudStyle() const { return m_Values.m_PlayerHudStyle; }
    bool playerShowName() const { return m_Values.m_PlayerShowName; }
    bool playerShowHealth() const { return m_Values.m_PlayerShowHealth; }
    bool playerShowMana() const { return m_Values.m_PlayerShowMana; }
    bool playerShowMarks() const { return m_Values.m_PlayerShowMarks; }
    bool creatureHudEnabled() const { return m_Values.m_CreatureHudEnabled; }
    bool creatureShowName() const { return m_Values.m_CreatureShowName; }
    bool creatureShowHealth() const { return m_Values.m_CreatureShowHealth; }
    bool creatureShowMarks() const { return m_Values.m_CreatureShowMarks; }
    bool npcShowIcon() const { return m_Values.m_NpcShowIcon; }
    bool showFramesPvp() const { return m_Values.m_ShowFramesPvp; }
    bool showFrames() const { return m_Values.m_ShowFrames; }

    // Setters go through update() with a reference to the field instead of assigning it
    // themselves. A new setter should do the same, so that it behaves like the others towards
    // listeners.
    void setPlayerHudEnabled(bool value) { update(m_Values.m_PlayerHudEnabled, value); }
    void setPlayerHudStyle(int value) { update(m_Values.m_PlayerHudStyle, value); }
    void setPlayerShowName(bool value) { update(m_Values.m_PlayerShowName, value); }
    void setPlayerShowHealth(bool value) { update(m_Values.m_PlayerShowHealth, value); }
    void setPlayerShowMana(bool value) { update(m_Values.m_PlayerShowMana, value); }
    void setPlayerShowMarks(bool value) { update(m_Values.m_PlayerShowMarks, value); }
    void setCreatureHudEnabled(bool value) { update(m_Values.m_CreatureHudEnabled, value); }
    void setCreatureShowName(bool value) { update(m_Values.m_CreatureShowName, value); }
    void setCreatureShowHealth(bool value) { update(m_Values.m_CreatureShowHealth, value); }
    void setCreatureShowMarks(bool value) { update(m_Values.m_CreatureShowMarks, value); }
    void setNpcShowIcon(bool value) { update(m_Values.m_NpcShowIcon, value); }
    // The import of the older client's configuration sets this together with setShowFrames, from
    // one key.
    void setShowFramesPvp(bool value) { update(m_Values.m_ShowFramesPvp, value); }
    void setShowFrames(bool value) { update(m_Values.m_ShowFrames, value); }

private:
    // A QObject cannot be copied, so the data sits in a plain struct that assign() can copy in one
    // step. A field added here is copied without further work.
    struct TValues
    {
        // With these defaults a new record shows everything. The import of the older client's
        // configuration keeps them for whatever its file does not mention.
        bool m_PlayerHudEnabled = true;
        int m_PlayerHudStyle = 0;
        bool m_PlayerShowName = true;
        bool m_PlayerShowHealth = true;
        bool m_PlayerShowMana = true;
        bool m_PlayerShowMarks = true;
        bool m_CreatureHudEnabled = true;
        bool m_CreatureShowName = true;
        bool m_CreatureShowHealth = true;
        bool m_CreatureShowMarks = true;
        bool m_NpcShowIcon = true;
        bool m_ShowFramesPvp = true;
        bool m_ShowFrames = true;

        // Lists the fields for operator==. A new field must be added here as well, or two records
        // that differ only in it would count as equal. The tuple holds references, so it must not
        // outlive the struct.
        auto tie() const
        {
            return std::tie(m_PlayerHudEnabled, m_PlayerHudStyle, m_PlayerShowName, m_PlayerShowHealth,
                            m_PlayerShowMana, m_PlayerShowMarks, m_CreatureHudEnabled, m_CreatureShowName,
                            m_CreatureShowHealth, m_CreatureShowMarks, m_NpcShowIcon, m_ShowFramesPvp, m_ShowFrames);
        }
    };

    TValues m_Values;
};

} // namespace velmo::config
