#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QVariant>
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::appearances { class TAppearanceInstanceSpriteInfoWrapper; }
namespace velmo::imbuing {

/// One astral source cell: what the chosen imbuement needs of it and what the player holds. An
/// empty one (no name, no picture, nothing needed) fills the row up to three cells.
class TQmlAstralSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QVariant imbuedItemAppearanceInstance READ getAppearanceInstance NOTIFY appearanceChanged)
    /// Owned and needed count; empty when nothing is needed.
    Q_PROPERTY(QString resourceString READ getResourceString CONSTANT)
    Q_PROPERTY(bool hasEnoughToImbue READ hasEnoughToImbue CONSTANT)
public:
    TQmlAstralSource(QString Name, std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance,
                     int RequiredCount, int OwnedCount, QObject *parent = nullptr);
    ~TQmlAstralSource() override;

    QString getName() const { return m_Name; }
    QVariant getAppearanceInstance() const;
    QString getResourceString() const;
    bool hasEnoughToImbue() const { return m_OwnedCount >= m_RequiredCount; }

    /// Advances the picture's animation; announces a new picture.
    void updateWithTimestamp(qint64 Timestamp);

Q_SIGNALS:
    void appearanceChanged();

private:
    QString m_Name;
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pDisplaySprite;
    int m_RequiredCount = 0;
    int m_OwnedCount = 0;
};

} // namespace velmo::imbuing
