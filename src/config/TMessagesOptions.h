/*
 * Holds twelve message switches for QML, each a property with a getter and a setter over one
 * shared TValues record. A setter goes through update() of the base class, which stores the value
 * and emits changed() only on a real difference; assign() replaces the whole record and emits once
 * at most. Since all properties share that signal, a single change makes QML read every bound
 * property of this object again. Comparison and assign() both depend on TValues::tie() naming
 * every field.
 */
#pragma once
#include <tuple>
#include "config/TOptionsRecordBase.h"
namespace velmo::config {

/// Which messages appear in the console and on the game window.
class TMessagesOptions : public TOptionsRecordBase
{
    Q_OBJECT
    Q_PROPERTY(
        bool showInfoMessagesInConsole READ showInfoMessagesInConsole WRITE setShowInfoMessagesInConsole NOTIFY changed)
    Q_PROPERTY(bool showEventMessagesInConsole READ showEventMessagesInConsole WRITE setShowEventMessagesInConsole
                   NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesInConsole READ showStatusMessagesInConsole WRITE setShowStatusMessagesInConsole
                   NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesOfOthersInConsole READ showStatusMessagesOfOthersInConsole WRITE
                   setShowStatusMessagesOfOthersInConsole NOTIFY changed)
    Q_PROPERTY(
        bool showTimestampsInConsole READ showTimestampsInConsole WRITE setShowTimestampsInConsole NOTIFY changed)
    Q_PROPERTY(bool showLevelsInConsole READ showLevelsInConsole WRITE setShowLevelsInConsole NOTIFY changed)
    Q_PROPERTY(bool showLinkCopyWarning READ showLinkCopyWarning WRITE setShowLinkCopyWarning NOTIFY changed)
    Q_PROPERTY(bool showTextualEffects READ showTextualEffects WRITE setShowTextualEffects NOTIFY changed)
    Q_PROPERTY(
        bool showMessagesInGameWindow READ showMessagesInGameWindow WRITE setShowMessagesInGameWindow NOTIFY changed)
    Q_PROPERTY(bool showPrivateMessagesInGameWindow READ showPrivateMessagesInGameWindow WRITE
                   setShowPrivateMessagesInGameWindow NOTIFY changed)
    Q_PROPERTY(
        bool showOwnSpellsInGameWindow READ showOwnSpellsInGameWindow WRITE setShowOwnSpellsInGameWindow NOTIFY changed)
    Q_PROPERTY(bool showOthersSpellsInGameWindow READ showOthersSpellsInGameWindow WRITE setShowOthersSpellsInGameWindow
                   NOTIFY changed)

public:
    explicit TMessagesOptions(QObject *parent = nullptr);

    /// Copies every value; emits changed() once when anything differed.
    void assign(const TMessagesOptions &other);
    // Compares the switches alone; QObject state such as the parent or connected receivers plays
    // no part, so two distinct objects can be equal.
    bool operator==(const TMessagesOptions &other) const;
    bool operator!=(const TMessagesOptions &other) const { return !(*this == other); }

    // The getters read the record directly and never signal, so a handler of changed() can call
    // them and sees the value already stored.
    bool showInfoMessagesInConsole() const { return m_Values.m_ShowInfoMessagesInConsole; }
    bool showEventMessagesInConsole() const { return m_Values.m_ShowEventMessagesInConsole; }
    bool showStatusMessagesInConsole() const { return m_Values.m_ShowStatusMessagesInConsole; }
    bool showStatusMessagesOfOthersInConsole() const { return m_Values.m_ShowStatusMessagesOfOthersInConsole; }
    bool showTimestampsInConsole() const { return m_Values.m_ShowTimestampsInConsole; }
    bool showLevelsInConsole() const { return m_Values.m_ShowLevelsInConsole; }
    bool showLinkCopyWarning() const { return m_Values.m_ShowLinkCopyWarning; }
    bool showTextualEffects() const { return m_Values.m_ShowTextualEffects; }
    bool showMessagesInGameWindow() const { return m_Values.m_ShowMessagesInGameWindow; }
    bool showPrivateMessagesInGameWindow() const { return m_Values.m_ShowPrivateMessagesInGameWindow; }
    bool showOwnSpellsInGameWindow() const { return m_Values.m_ShowOwnSpellsInGameWindow; }
    bool showOthersSpellsInGameWindow() const { return m_Values.m_ShowOthersSpellsInGameWindow; }

    // Each setter passes its field by reference to update(), so storing and signalling happen in
    // one place. With the default true, setting true does nothing, while setting false stores it
    // and emits once. Setting three switches one after another can thus emit three times, where
    // assign() emits once.
    void setShowInfoMessagesInConsole(bool value) { update(m_Values.m_ShowInfoMessagesInConsole, value); }
    void setShowEventMessagesInConsole(bool value) { update(m_Values.m_ShowEventMessagesInConsole, value); }
    void setShowStatusMessagesInConsole(bool value) { update(m_Values.m_ShowStatusMessagesInConsole, value); }
    void setShowStatusMessagesOfOthersInConsole(bool value)
    {
        update(m_Values.m_ShowStatusMessagesOfOthersInConsole, value);
    }
    void setShowTimestampsInConsole(bool value) { update(m_Values.m_ShowTimestampsInConsole, value); }
    void setShowLevelsInConsole(bool value) { update(m_Values.m_ShowLevelsInConsole, value); }
    void setShowLinkCopyWarning(bool value) { update(m_Values.m_ShowLinkCopyWarning, value); }
    void setShowTextualEffects(bool value) { update(m_Values.m_ShowTextualEffects, value); }
    void setShowMessagesInGameWindow(bool value) { update(m_Values.m_ShowMessagesInGameWindow, value); }
    void setShowPrivateMessagesInGameWindow(bool value) { update(m_Values.m_ShowPrivateMessagesInGameWindow, value); }
    void setShowOwnSpellsInGameWindow(bool value) { update(m_Values.m_ShowOwnSpellsInGameWindow, value); }
    void setShowOthersSpellsInGameWindow(bool value) { update(m_Values.m_ShowOthersSpellsInGameWindow, value); }

private:
    // Groups the switches in a plain struct so that assign() can copy them with one assignment,
    // which the QObject around them would not allow.
    struct TValues
    {
        // Every switch starts as true, so two default-constructed records are equal and assign()
        // between them emits nothing.
        bool m_ShowInfoMessagesInConsole = true;
        bool m_ShowEventMessagesInConsole = true;
        bool m_ShowStatusMessagesInConsole = true;
        bool m_ShowStatusMessagesOfOthersInConsole = true;
        bool m_ShowTimestampsInConsole = true;
        bool m_ShowLevelsInConsole = true;
        bool m_ShowLinkCopyWarning = true;
        bool m_ShowTextualEffects = true;
        bool m_ShowMessagesInGameWindow = true;
        bool m_ShowPrivateMessagesInGameWindow = true;
        bool m_ShowOwnSpellsInGameWindow = true;
        bool m_ShowOthersSpellsInGameWindow = true;

        // Returns a tuple of const references, not copies, so it is cheap to build but must not
        // outlive this struct. A new switch has to be added to the list: otherwise two records
        // that differ only there would compare equal, and assign() would neither copy the
        // difference nor emit changed().
        auto tie() const
        {
            return std::tie(m_ShowInfoMessagesInConsole, m_ShowEventMessagesInConsole, m_ShowStatusMessagesInConsole,
                            m_ShowStatusMessagesOfOthersInConsole, m_ShowTimestampsInConsole, m_ShowLevelsInConsole,
                            m_ShowLinkCopyWarning, m_ShowTextualEffects, m_ShowMessagesInGameWindow,
                            m_ShowPrivateMessagesInGameWindow, m_ShowOwnSpellsInGameWindow,
                            m_ShowOthersSpellsInGameWindow);
        }
    };

    TValues m_Values;
};

} // namespace velmo::config
