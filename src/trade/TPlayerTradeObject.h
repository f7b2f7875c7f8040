#pragma once
#include <QObject>
#include <QVariant>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::trade {

/// One object of a player-trade offer as the widget shows it: its place in the offer, its
/// count and its picture.
class TPlayerTradeObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ getSlotID NOTIFY itemChanged)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY itemChanged)
    Q_PROPERTY(QVariant displaySprite READ getDisplaySprite NOTIFY displaySpriteChanged)
public:
    TPlayerTradeObject();
    ~TPlayerTradeObject() override;

    uint getSlotID() const { return m_SlotID; }
    /// Signals itemChanged only on a change; so does setObjectCount.
    void setSlotID(uint SlotID);
    uint getObjectCount() const { return m_ObjectCount; }
    void setObjectCount(uint Count);
    /// Invalid without a picture.
    QVariant getDisplaySprite() const;
    const appearances::TSpriteInfoPointer &getSpriteInfo() const { return m_pSpriteInfo; }
    /// Signals only when the picture is another object.
    void setDisplaySprite(appearances::TSpriteInfoPointer pSpriteInfo);

Q_SIGNALS:
    void displaySpriteChanged();
    void itemChanged();

private:
    uint m_SlotID = 0;
    uint m_ObjectCount = 1;
    appearances::TSpriteInfoPointer m_pSpriteInfo;
};

} // namespace velmo::trade
