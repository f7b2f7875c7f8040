#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
namespace velmo::game {
class IDialogAppearanceInstance;
class IInspectedAppearanceInstance;
struct TInspectObjectData;
} // namespace velmo::game
namespace velmo::gamewindow {

/// One inspected object as an inspection view shows it: name, picture, the details as a table
/// and as text for the clipboard, imbuement icons and the background of its inventory slot.
class TInspectObjectQMLData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString objectName READ getObjectName CONSTANT)
    Q_PROPERTY(QString objectInformation READ getObjectInformation CONSTANT) ///< Rich text.
    Q_PROPERTY(QString textOnSprite READ getTextOnSprite CONSTANT)
    Q_PROPERTY(QString clipboardReadyText READ getClipboardReadyText CONSTANT)
    Q_PROPERTY(QStringList imbumentIcons READ getImbuementIcons CONSTANT)
    Q_PROPERTY(QString backgroundImageUrl READ getBackgroundImageUrl CONSTANT) ///< Empty without a slot.
    Q_PROPERTY(QVariant displaySprite READ getDisplaySprite NOTIFY displaySpriteChanged)
public:
    explicit TInspectObjectQMLData(const game::TInspectObjectData &Data, QObject *parent = nullptr);
    ~TInspectObjectQMLData() override;

    /// The frame step: advances the object's animation and swaps the picture when it changed.
    void updateWithTimestamp(qint64 Timestamp);

    QString getObjectName() const { return m_ObjectName; }
    QString getObjectInformation() const { return m_ObjectInformation; }
    QString getTextOnSprite() const { return m_TextOnSprite; }
    QString getClipboardReadyText() const { return m_ClipboardReadyText; }
    QStringList getImbuementIcons() const { return m_ImbuementIcons; }
    QString getBackgroundImageUrl() const;
    int getInventorySlot() const { return m_InventorySlot; }
    QVariant getDisplaySprite() const;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> getDisplaySpriteWrapper() const { return m_pDisplaySprite; }

    /// The instance's picture interface, or null when it has none.
    static game::IInspectedAppearanceInstance *
    inspectedAppearance(const std::shared_ptr<game::IDialogAppearanceInstance> &pInstance);

Q_SIGNALS:
    void displaySpriteChanged();

private:
    QString m_ObjectName;
    QString m_ObjectInformation;
    std::shared_ptr<game::IDialogAppearanceInstance> m_pAppearanceInstance;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pDisplaySprite;
    QString m_TextOnSprite;
    QStringList m_ImbuementIcons;
    int m_InventorySlot;
    QString m_ClipboardReadyText;
};

} // namespace velmo::gamewindow
