#pragma once
#include <memory>
#include <QColor>
#include <QKeySequence>
#include <QObject>
#include <QVariant>
#include "config/THotkeyActionSetting.h"
namespace velmo::appearances { class TAppearanceInstanceSpriteInfoWrapper; }
namespace velmo::gamewindow {

/// One row of the hotkey table: what a hotkey does and up to two key sequences bound to it.
/// Every property notifies through `changed()`.
class TVelmoHotkeyActionSettingQmlWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString firstHotkeyText READ firstHotkeyText NOTIFY changed)
    Q_PROPERTY(QString secondHotkeyText READ secondHotkeyText NOTIFY changed)
    Q_PROPERTY(QString chatText READ chatText WRITE setChatText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isChatText READ isChatText NOTIFY changed)
    Q_PROPERTY(bool isUseObject READ isUseObject NOTIFY changed)
    Q_PROPERTY(bool isUseWithObject READ isUseWithObject NOTIFY changed)
    Q_PROPERTY(bool isStaticAction READ isStaticAction NOTIFY changed)
    Q_PROPERTY(int useObjectType READ useObjectType WRITE setUseObjectType NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically WRITE setSendAutomatically NOTIFY changed)
    Q_PROPERTY(QVariant appearanceInstanceSpriteInfo READ appearanceInstanceSpriteInfo NOTIFY changed)
public:
    explicit TVelmoHotkeyActionSettingQmlWrapper(const config::THotkeyActionSetting &Setting,
                                                 QObject *parent = nullptr);

    const config::THotkeyActionSetting &getSetting() const { return m_Setting; }
    void setSetting(const config::THotkeyActionSetting &Setting);
    const QKeySequence &getFirstKeySequence() const { return m_FirstKeySequence; }
    const QKeySequence &getSecondKeySequence() const { return m_SecondKeySequence; }
    void setFirstKeySequence(const QKeySequence &KeySequence);
    void setSecondKeySequence(const QKeySequence &KeySequence);
    /// The picture of the row's object; null takes it away. A new wrapper is a new picture.
    void setAppearanceInstanceSpriteInfo(std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pSpriteInfo);
    const std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> &getAppearanceInstanceSpriteInfo() const
    {
        return m_pSpriteInfo;
    }

    QString firstHotkeyText() const;
    QString secondHotkeyText() const;
    QString chatText() const { return m_Setting.getChatText(); }
    /// Cut to the length the options file takes back.
    void setChatText(const QString &Text);
    bool isEmpty() const { return m_Setting.isEmpty(); }
    bool isChatText() const { return !m_Setting.getChatText().isEmpty(); }
    bool isUseObject() const { return m_Setting.getUseObject() != 0; }
    bool isUseWithObject() const { return m_Setting.getUseType() != 0; }
    bool isStaticAction() const { return !m_Setting.getActionName().isEmpty(); }
    /// 1 to 4; any other stored use type reads as 0.
    int useObjectType() const;
    void setUseObjectType(int UseType);
    QString descriptionText() const;
    QColor descriptionColor() const;
    bool sendAutomatically() const { return m_Setting.getSendAutomatically(); }
    void setSendAutomatically(bool Value);
    /// Invalid while the row shows no picture.
    QVariant appearanceInstanceSpriteInfo() const;

Q_SIGNALS:
    void changed();

private:
    config::THotkeyActionSetting m_Setting;
    QKeySequence m_FirstKeySequence;
    QKeySequence m_SecondKeySequence;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pSpriteInfo;
};

} // namespace velmo::gamewindow
