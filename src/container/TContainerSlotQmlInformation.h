#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include "container/TContainerSlotRenderInfo.h"
namespace velmo::container {

/// The QML model object of one container or inventory slot; the views hand it to a
/// ContainerSlot. Changes are announced property by property, and only when the value changed.
class TContainerSlotQmlInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ getSlotID NOTIFY slotIDChanged)
    /// Invalid without an object, else a sprite info wrapper.
    Q_PROPERTY(QVariant appearanceInstanceSpriteInfo READ getAppearanceInstanceSpriteInfo
                   NOTIFY appearanceInstanceSpriteInfoWrapperChanged)
    /// The stack amount, or empty.
    Q_PROPERTY(QString text READ getText NOTIFY textChanged)
    Q_PROPERTY(bool acceptsDrop READ getAcceptsDrop NOTIFY acceptsDropChanged)
    Q_PROPERTY(bool isUpdatable READ getIsUpdatable NOTIFY isUpdatableChanged)
    /// The empty-slot picture; a null string until the inventory sets one.
    Q_PROPERTY(QString backgroundImage READ getBackgroundImage NOTIFY backgroundImageChanged)
    /// 0 for none.
    Q_PROPERTY(int tutorialMarkerID READ getTutorialMarkerID NOTIFY tutorialMarkerIDChanged)
public:
    explicit TContainerSlotQmlInformation(QObject *parent = nullptr);
    ~TContainerSlotQmlInformation() override;

    void setSlotRenderInfo(const TContainerSlotRenderInfo &Info);
    const TContainerSlotRenderInfo &getSlotRenderInfo() const { return m_Info; }
    void setBackgroundImage(const QString &Image);

    uint getSlotID() const { return m_Info.m_SlotID; }
    QVariant getAppearanceInstanceSpriteInfo() const;
    QString getText() const { return m_Info.m_Text; }
    bool getAcceptsDrop() const { return m_Info.m_AcceptsDrop; }
    bool getIsUpdatable() const { return m_Info.m_IsUpdatable; }
    QString getBackgroundImage() const { return m_BackgroundImage; }
    int getTutorialMarkerID() const { return m_Info.m_TutorialMarkerID; }

Q_SIGNALS:
    void slotIDChanged();
    void appearanceInstanceSpriteInfoWrapperChanged();
    void textChanged();
    void acceptsDropChanged();
    void isUpdatableChanged();
    void backgroundImageChanged();
    void tutorialMarkerIDChanged();

private:
    TContainerSlotRenderInfo m_Info;
    QString m_BackgroundImage;
};

} // namespace velmo::container
