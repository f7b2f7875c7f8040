/*
 * Turns one hotkey setting and its two key sequences into the texts, colours and values a table
 * row displays. The setting is held by value; the edits of single fields change a copy and pass it
 * to setSetting(), which emits changed() only for a real difference. Key sequences and the picture
 * have setters of their own that follow the same compare, store, notify order. Description and
 * colour are worked out from the setting on each read, so one signal is enough to refresh the row.
 */
#include "TVelmoHotkeyActionSettingQmlWrapper.h"
#include "config/DefaultHotkeySets.h"
#include "config/OptionValueNames.h"
#include "config/THotkeyOptionsJson.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"

namespace velmo::gamewindow {
namespace {

bool isKnownUseType(int UseType)
{
    // UseTypeUse lies outside this range on purpose of the callers: they fall back to it for
    // whatever fails the test, so it needs no case of its own.
    return UseType >= config::UseTypeUseOnYourself && UseType <= config::UseTypeEquip;
}

QString keySequenceText(const QKeySequence &KeySequence)
{
    // NativeText gives the platform's own key names, which suits display; an empty sequence gives
    // an empty string before normalizing.
    return config::normalizeKeySequenceText(KeySequence.toString(QKeySequence::NativeText));
}

} // namespace

TVelmoHotkeyActionSettingQmlWrapper::TVelmoHotkeyActionSettingQmlWrapper(const config::THotkeyActionSetting &Setting,
                                                                         QObject *parent)
    : QObject(parent),
      m_Setting(Setting)
{
}

void TVelmoHotkeyActionSettingQmlWrapper::setSetting(const config::THotkeyActionSetting &Setting)
{
    if (m_Setting != Setting) {
        m_Setting = Setting;
        Q_EMIT changed();
    }
}

void TVelmoHotkeyActionSettingQmlWrapper::setFirstKeySequence(const QKeySequence &KeySequence)
{
    if (m_FirstKeySequence != KeySequence) {
        m_FirstKeySequence = KeySequence;
        Q_EMIT changed();
    }
}

void TVelmoHotkeyActionSettingQmlWrapper::setSecondKeySequence(const QKeySequence &KeySequence)
{
    if (m_SecondKeySequence != KeySequence) {
        m_SecondKeySequence = KeySequence;
        Q_EMIT changed();
    }
}

void TVelmoHotkeyActionSettingQmlWrapper::setAppearanceInstanceSpriteInfo(
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pSpriteInfo)
{
    // Compares pointers, not pictures: handing in the same wrapper again emits nothing, even if
    // its content has changed meanwhile.
    if (m_pSpriteInfo != pSpriteInfo) {
        m_pSpriteInfo = std::move(pSpriteInfo);
        Q_EMIT changed();
    }
}

QVariant TVelmoHotkeyActionSettingQmlWrapper::appearanceInstanceSpriteInfo() const
{
    // The variant carries the shared pointer itself, so whoever holds the variant also keeps the
    // wrapper alive.
    return m_pSpriteInfo ? QVariant::fromValue(m_pSpriteInfo) : QVariant();
}

QString TVelmoHotkeyActionSettingQmlWrapper::firstHotkeyText() const
{
    return keySequenceText(m_FirstKeySequence);
}

QString TVelmoHotkeyActionSettingQmlWrapper::secondHotkeyText() const
{
    return keySequenceText(m_SecondKeySequence);
}

void TVelmoHotkeyActionSettingQmlWrapper::setChatText(const QString &Text)
{
    // The edit goes to a copy because setSetting() compares against m_Setting; changing the member
    // directly would hide the difference and no changed() would follow.
    config::THotkeyActionSetting edited = m_Setting;
    // A longer text would make the whole options file unreadable at the next start.
    edited.setChatText(Text.left(config::THotkeyOptionsJson::MaximumChatTextLength));
    setSetting(edited);
}

int TVelmoHotkeyActionSettingQmlWrapper::useObjectType() const
{
    return isKnownUseType(m_Setting.getUseType()) ? m_Setting.getUseType() : config::UseTypeUse;
}

void TVelmoHotkeyActionSettingQmlWrapper::setUseObjectType(int UseType)
{
    config::THotkeyActionSetting edited = m_Setting;
    // An unknown type is replaced before it is stored, so this setter cannot bring one into the
    // row. setSetting() takes its record as it is, which is why the getter checks as well.
    edited.setUseType(isKnownUseType(UseType) ? UseType : config::UseTypeUse);
    setSetting(edited);
}

void TVelmoHotkeyActionSettingQmlWrapper::setSendAutomatically(bool Value)
{
    config::THotkeyActionSetting edited = m_Setting;
    edited.setSendAutomatically(Value);
    setSetting(edited);
}

QString TVelmoHotkeyActionSettingQmlWrapper::descriptionText() const
{
    // The kinds are tested in a fixed order: empty, chat text, object, action. A setting with both
    // a chat text and an object is described by its text. descriptionColor() uses the same order,
    // and the two must stay in step or a row gets the colour of another kind.
    if (m_Setting.isEmpty()) {
        return qtTrId("hotkey_empty");
    }
    if (isChatText()) {
        return m_Setting.getChatText();
    }
    if (isUseObject()) {
        // Reads the stored type, not useObjectType(): that one reports an unknown type as
        // UseTypeUse, while here it reaches the default branch and becomes visible.
        switch (m_Setting.getUseType()) {
        case config::UseTypeUse:
            return qtTrId("hotkey_use_object");
        case config::UseTypeUseOnYourself:
            return qtTrId("hotkey_use_object_on_yourself");
        case config::UseTypeUseOnTarget:
            return qtTrId("hotkey_use_object_on_target");
        case config::UseTypeSelectUseTarget:
            return qtTrId("hotkey_use_object_with_crosshair");
        case config::UseTypeEquip:
            return qtTrId("hotkey_equip_object");
        default:
            return QStringLiteral("invalid use object type");
        }
    }
    if (isStaticAction()) {
        const QByteArray id = "label_gameactionidentifier_" + m_Setting.getActionName().toUtf8();
        const QString translated = qtTrId(id.constData());
        // qtTrId() hands back the id when it has no translation. Getting the id back therefore
        // means the action has no label, and its plain name is shown without the prefix.
        return translated == QString::fromUtf8(id) ? m_Setting.getActionName() : translated;
    }
    // Reached by a setting that is not empty yet has no chat text, object or action name; its
    // colour is likewise an invalid QColor.
    return QString();
}

QColor TVelmoHotkeyActionSettingQmlWrapper::descriptionColor() const
{
    if (m_Setting.isEmpty()) {
        return QColor(255, 0, 0);
    }
    if (isChatText()) {
        // White marks a text that is sent automatically, grey one that is not.
        return m_Setting.getSendAutomatically() ? QColor(255, 255, 255) : QColor(175, 175, 175);
    }
    if (isUseObject()) {
        switch (m_Setting.getUseType()) {
        case config::UseTypeUse:
            return QColor(176, 176, 255);
        case config::UseTypeUseOnYourself:
            return QColor(176, 255, 176);
        case config::UseTypeUseOnTarget:
            return QColor(255, 176, 176);
        case config::UseTypeSelectUseTarget:
            return QColor(200, 125, 125);
        case config::UseTypeEquip:
            return QColor(191, 191, 0);
        default:
            // The same red as for an empty row, so an unknown use type stands out too.
            return QColor(255, 0, 0);
        }
    }
    if (isStaticAction()) {
        return QColor(192, 192, 192);
    }
    return QColor();
}

} // namespace velmo::gamewindow
