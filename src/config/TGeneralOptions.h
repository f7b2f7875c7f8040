/*
 * Exposes general input settings as Qt properties over one private struct of values. Getters read
 * a field directly, while setters hand the field and the new value to the inherited update(). All
 * writable properties share the signal changed(), so a listener learns that something changed but
 * not what, and must read again. Copying and comparing work on the whole struct through its tie(),
 * so a new setting needs a property, accessors, a field and an entry in tie().
 */
#pragma once
#include <tuple>
#include <QStringList>
#include "config/EControlScheme.h"
#include "config/TOptionsRecordBase.h"
namespace velmo::config {

/// General input behaviour. A QObject so the options dialog can bind to it; `changed()`
/// fires for property writes and for an assign() that changed anything.
class TGeneralOptions : public TOptionsRecordBase
{
    Q_OBJECT
    /// Index into controlSchemeListModel, not the scheme number.
    Q_PROPERTY(uint controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(uint keyboardDelayMillis READ keyboardDelayMillis WRITE setKeyboardDelayMillis NOTIFY changed)
    Q_PROPERTY(bool rotateWithCtrl READ rotateWithCtrl WRITE setRotateWithCtrl NOTIFY changed)
    Q_PROPERTY(bool rotateWithShift READ rotateWithShift WRITE setRotateWithShift NOTIFY changed)
    Q_PROPERTY(bool rotateWithAlt READ rotateWithAlt WRITE setRotateWithAlt NOTIFY changed)
    Q_PROPERTY(bool highlightMouseTarget READ highlightMouseTarget WRITE setHighlightMouseTarget NOTIFY changed)
    Q_PROPERTY(bool animatedMouseCursor READ animatedMouseCursor WRITE setAnimatedMouseCursor NOTIFY changed)
    Q_PROPERTY(bool systemCursor READ systemCursor WRITE setSystemCursor NOTIFY changed)
    Q_PROPERTY(bool autoChase READ autoChase WRITE setAutoChase NOTIFY changed)
    Q_PROPERTY(bool showCooldownBar READ showCooldownBar WRITE setShowCooldownBar NOTIFY changed)
    Q_PROPERTY(bool askBeforeBuyingStoreProducts READ askBeforeBuyingStoreProducts WRITE setAskBeforeBuyingStoreProducts
                   NOTIFY changed)
    Q_PROPERTY(bool stayLoggedInByDefault READ stayLoggedInByDefault WRITE setStayLoggedInByDefault NOTIFY changed)
    Q_PROPERTY(bool desiredIsPremiumPanelVisible READ desiredIsPremiumPanelVisible WRITE setDesiredIsPremiumPanelVisible
                   NOTIFY changed)
    /// Dragging a stack moves all of it unless a modifier asks otherwise.
    Q_PROPERTY(bool dragAndDropDefaultActionIsDragAll READ dragAndDropDefaultActionIsDragAll WRITE
                   setDragAndDropDefaultActionIsDragAll NOTIFY changed)
    Q_PROPERTY(
        bool allowAllToInspectPlayer READ allowAllToInspectPlayer WRITE setAllowAllToInspectPlayer NOTIFY changed)
    /// Translated names of the schemes classic, legacy and left smart-click, in that order.
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)

public:
    // A new object selects the left smart-click scheme, wherever that stands in the list.
    explicit TGeneralOptions(QObject *parent = nullptr);

    /// Copies every value; emits changed() once when anything differed.
    void assign(const TGeneralOptions &other);
    // Only the option values count; the parent and the signal connections of the two objects play
    // no part.
    bool operator==(const TGeneralOptions &other) const;
    // Derived from operator==, so the two can never disagree.
    bool operator!=(const TGeneralOptions &other) const { return !(*this == other); }

    /// Raises std::logic_error when the stored index names no scheme.
    EControlScheme getControlScheme() const;
    /// Raises std::logic_error when the scheme is not in the list.
    static uint findControlSchemeListModelIndex(int scheme);
    // Built anew on each call from the current translations. A position in this list is what
    // controlSchemeIndex holds: 0 classic, 1 legacy, 2 left smart-click.
    static QStringList controlSchemeListModel();
    /// "dummy_unknown" for a number that is no scheme.
    static QString controlSchemeName(int scheme);

    // A list position, which must not be compared with an EControlScheme value. Use
    // getControlScheme() for the scheme itself.
    uint controlSchemeIndex() const { return m_Values.m_ControlSchemeIndex; }
    uint keyboardDelayMillis() const { return m_Values.m_KeyboardDelayMillis; }
    bool rotateWithCtrl() const { return m_Values.m_RotateWithCtrl; }
    bool rotateWithShift() const { return m_Values.m_RotateWithShift; }
    bool rotateWithAlt() const { return m_Values.m_RotateWithAlt; }
    bool highlightMouseTarget() const { return m_Values.m_HighlightMouseTarget; }
    bool animatedMouseCursor() const { return m_Values.m_AnimatedMouseCursor; }
    bool systemCursor() const { return m_Values.m_SystemCursor; }
    bool autoChase() const { return m_Values.m_AutoChase; }
    bool showCooldownBar() const { return m_Values.m_ShowCooldownBar; }
    bool askBeforeBuyingStoreProducts() const { return m_Values.m_AskBeforeBuyingStoreProducts; }
    bool stayLoggedInByDefault() const { return m_Values.m_StayLoggedInByDefault; }
    bool desiredIsPremiumPanelVisible() const { return m_Values.m_DesiredIsPremiumPanelVisible; }
    bool dragAndDropDefaultActionIsDragAll() const { return m_Values.m_DragAndDropDefaultActionIsDragAll; }
    bool allowAllToInspectPlayer() const { return m_Values.m_AllowAllToInspectPlayer; }

    // Expects a position in controlSchemeListModel, 0 to 2. To select by scheme number, convert it
    // with findControlSchemeListModelIndex() first. The position is not checked here; a wrong one
    // surfaces later, when getControlScheme() throws.
    void setControlSchemeIndex(uint value) { update(m_Values.m_ControlSchemeIndex, value); }
    void setKeyboardDelayMillis(uint value) { update(m_Values.m_KeyboardDelayMillis, value); }
    // The three modifier flags are independent: setting one leaves the others as they are, so
    // several or none can be on at once.
    void setRotateWithCtrl(bool value) { update(m_Values.m_RotateWithCtrl, value); }
    void setRotateWithShift(bool value) { update(m_Values.m_RotateWithShift, value); }
    void setRotateWithAlt(bool value) { update(m_Values.m_RotateWithAlt, value); }
    void setHighlightMouseTarget(bool value) { update(m_Values.m_HighlightMouseTarget, value); }
    void setAnimatedMouseCursor(bool value) { update(m_Values.m_AnimatedMouseCursor, value); }
    void setSystemCursor(bool value) { update(m_Values.m_SystemCursor, value); }
    void setAutoChase(bool value) { update(m_Values.m_AutoChase, value); }
    void setShowCooldownBar(bool value) { update(m_Values.m_ShowCooldownBar, value); }
    void setAskBeforeBuyingStoreProducts(bool value) { update(m_Values.m_AskBeforeBuyingStoreProducts, value); }
    void setStayLoggedInByDefault(bool value) { update(m_Values.m_StayLoggedInByDefault, value); }
    void setDesiredIsPremiumPanelVisible(bool value) { update(m_Values.m_DesiredIsPremiumPanelVisible, value); }
    void setDragAndDropDefaultActionIsDragAll(bool value)
    {
        // Takes the same path through update() as the one-line setters, so this property is
        // announced by changed() as well.
        update(m_Values.m_DragAndDropDefaultActionIsDragAll, value);
    }
    void setAllowAllToInspectPlayer(bool value) { update(m_Values.m_AllowAllToInspectPlayer, value); }

private:
    // Kept apart from the QObject, which cannot be copied: assign() can copy this struct in one
    // step while the parent and the connections of the target stay untouched.
    struct TValues
    {
        // Matches the place of left smart-click in the list. The constructor overwrites it with
        // the position it looks up, so changing the number here does not change the default
        // scheme.
        uint m_ControlSchemeIndex = 2;
        uint m_KeyboardDelayMillis = 250;
        // Of the three modifiers only Ctrl starts switched on.
        bool m_RotateWithCtrl = true;
        bool m_RotateWithShift = false;
        bool m_RotateWithAlt = false;
        bool m_HighlightMouseTarget = true;
        bool m_AnimatedMouseCursor = true;
        bool m_SystemCursor = false;
        bool m_AutoChase = false;
        bool m_ShowCooldownBar = true;
        bool m_AskBeforeBuyingStoreProducts = true;
        bool m_StayLoggedInByDefault = true;
        bool m_DesiredIsPremiumPanelVisible = false;
        bool m_DragAndDropDefaultActionIsDragAll = true;
        // Starts off, so it takes a property write or an assign() to let everyone inspect the
        // player.
        bool m_AllowAllToInspectPlayer = false;

        // Lists every field, and must go on doing so: assign() and operator== see only what is
        // named here. If a field were left out, two objects differing in it alone would count as
        // equal, and assign() would neither copy it nor emit changed(). The tuple holds references
        // rather than copies, so it must not outlive the struct it came from.
        auto tie() const
        {
            return std::tie(m_ControlSchemeIndex, m_KeyboardDelayMillis, m_RotateWithCtrl, m_RotateWithShift,
                            m_RotateWithAlt, m_HighlightMouseTarget, m_AnimatedMouseCursor, m_SystemCursor, m_AutoChase,
                            m_ShowCooldownBar, m_AskBeforeBuyingStoreProducts, m_StayLoggedInByDefault,
                            m_DesiredIsPremiumPanelVisible, m_DragAndDropDefaultActionIsDragAll,
                            m_AllowAllToInspectPlayer);
        }
    };

    // The only copy of the settings. The setters pass its fields to update() by name, so each
    // accessor pair must name the same field.
    TValues m_Values;
};

} // namespace velmo::config
