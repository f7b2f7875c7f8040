#pragma once
#include <memory>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include "creatures/TCreatureMarks.h"
#include "creatures/TCreatureMovement.h"
#include "worldmap/IWorldMapCreature.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::creatures {
class ICreatureAppearancePartsFactory;
class ICreatureMovementTween;
class ICreaturePlaceholderAppearanceInstance;
class IOutfitAppearanceInstance;

/// Light that a creature sheds.
struct TCreatureLight
{
    quint8 m_Intensity = 0;
    QColor m_Color;
};

/// One creature the client knows of: another player, a monster, a non-player character or
/// the own character. Holds what the server told about it, the instances that draw it, its
/// step animation and its frame colours. Always owned through std::shared_ptr.
class TCreature : public QObject, public worldmap::IWorldMapCreature, public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT
public:
    /// The factory makes the placeholder and the step animation; it may be null.
    explicit TCreature(std::shared_ptr<ICreatureAppearancePartsFactory> pPartsFactory = nullptr);
    ~TCreature() override;

    /// Part of the creation: a placeholder that refers back to this creature, which must
    /// already be owned by a std::shared_ptr.
    void createPlaceholderInstance();
    /// Part of the creation: a step animation at rest.
    void createMovementTween();
    void setId(quint32 id) { m_Id = id; }

    virtual quint32 getId() const { return m_Id; }
    bool isOwnPlayer() const override { return m_OwnPlayer; }
    /// Players keep their name as received; everyone else's is shown capitalised.
    virtual QString getName() const;
    virtual void setName(const QString &name);
    worldmap::TWorldMapCoordinate getPosition() const override { return m_Position; }
    void setPosition(const worldmap::TWorldMapCoordinate &position) override;
    /// Where the creature is drawn during a step.
    virtual worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;
    /// Where the creature's picture is drawn (its lower right 32 x 32 cell): getSubfieldPosition()
    /// moved up and left by its outfit's shift and its elevation. Whatever hangs over the
    /// creature (its HUD) or finds it under the mouse goes by this.
    virtual worldmap::TWorldMapSubfieldCoordinate getDrawingSubfieldPosition() const;
    /// 0 is a player.
    quint8 getCreatureType() const override { return m_CreatureType; }
    virtual bool isPlayer() const { return m_CreatureType == 0; }
    virtual void setCreatureType(quint8 type) { m_CreatureType = type; }
    virtual quint8 getGuildFlag() const { return m_GuildFlag; }
    virtual void setGuildFlag(quint8 flag);
    virtual quint8 getPartyFlag() const { return m_PartyFlag; }
    virtual void setPartyFlag(quint8 flag) { m_PartyFlag = flag; }
    virtual quint8 getInspectionState() const { return m_InspectionState; }
    virtual void setInspectionState(const quint8 &state);
    virtual quint8 getSkull() const { return m_Skull; }
    virtual void setSkull(quint8 skull);
    bool isUnpassable() const override { return m_Unpassable; }
    virtual void setUnpassable(bool unpassable) { m_Unpassable = unpassable; }
    virtual const TCreatureLight &getLight() const { return m_Light; }
    virtual void setLight(const TCreatureLight &light) { m_Light = light; }
    /// 0 north, 1 east, 2 south, 3 west.
    quint8 getDirection() const override { return m_Direction; }
    virtual quint8 getAnimationDirection() const { return m_AnimationDirection; }
    void setDirection(quint8 direction) override;
    virtual void setAnimationDirection(quint8 direction);
    virtual bool isMounted() const { return m_Mounted; }
    virtual void setMounted(bool mounted);
    virtual quint8 getSpeechCategory() const { return m_SpeechCategory; }
    virtual void setSpeechCategory(quint8 category) { m_SpeechCategory = category; }
    virtual quint16 getPvPHelpers() const { return m_PvPHelpers; }
    virtual void setPvPHelpers(quint16 helpers) { m_PvPHelpers = helpers; }
    virtual bool isRisky() const { return m_PvPHelpers > 4; }
    virtual void setHealthPercent(quint8 percent) { m_HealthPercent = percent; }
    virtual quint8 getHealthPercent() const { return m_HealthPercent; }
    virtual float getHealthFraction() const { return m_HealthPercent / 100.0f; }
    virtual bool isMovementFinished() const;
    /// Told by the walking code after every movement intent: the player means to walk on.
    virtual void setKeepsMoving(bool keepsMoving) { m_KeepsMoving = keepsMoving; }
    virtual bool keepsMoving() const { return m_KeepsMoving; }
    /// The next step may start: the current one is done or, while the creature keeps moving,
    /// half done (the next step then carries over what is left of this one).
    virtual bool allowsNextMovement() const;
    virtual qint64 getMovementEndTime() const;
    /// The step under way ends at EndTime instead, drawn on from where it is shown now: a step
    /// shown ahead of the world, which takes it at the speed it has when it begins it.
    virtual void changeMovementEndTime(qint64 Now, qint64 EndTime);
    /// A fresh step animation at rest; tells the placeholder and refreshes the outfit.
    void resetMovement() override;
    quint16 getSpeed() const override { return m_Speed; }
    virtual void setSpeed(quint16 speed) { m_Speed = speed; }
    /// Once a frame, through the placeholder while the creature stands on the stored map.
    virtual void updateAnimation(qint64 time);
    virtual worldmap::TWorldMapSubfieldExtent getMovementSubfieldOffset() const;
    virtual std::shared_ptr<ICreaturePlaceholderAppearanceInstance> getPlaceholderInstance() const
    {
        return m_pPlaceholderInstance;
    }
    virtual std::shared_ptr<IOutfitAppearanceInstance> getOutfitInstance() const { return m_pOutfitInstance; }
    virtual void setOutfitInstance(std::shared_ptr<IOutfitAppearanceInstance> pInstance);
    virtual std::shared_ptr<IOutfitAppearanceInstance> getMountInstance() const { return m_pMountInstance; }
    virtual void setMountInstance(std::shared_ptr<IOutfitAppearanceInstance> pInstance);
    virtual void startMovement(const TCreatureMovement &movement);
    /// The world map's step: the same as startMovement.
    void startMovementStep(shared::TMilliseconds StartTime, shared::TMilliseconds EndTime,
                           const worldmap::TWorldMapCoordinate &Origin, qint32 Direction, qint32 OriginElevation,
                           qint32 DestinationElevation) override
    {
        startMovement(TCreatureMovement{StartTime.count(), EndTime.count(), Origin, Direction, OriginElevation,
                                        DestinationElevation});
    }
    virtual std::shared_ptr<ICreatureMovementTween> getMovementTween() const { return m_pMovementTween; }
    virtual void setFrameColor(const QColor &color) { m_Marks.m_FrameColor = color; }
    virtual void clearFrameColor() { m_Marks.m_FrameColor.setAlpha(0); }
    virtual void setMarkColor(const QColor &color) { m_Marks.m_MarkColor = color; }
    virtual void clearMarkColor() { m_Marks.m_MarkColor.setAlpha(0); }
    /// Shows the mark until `time` plus the process-wide mark display time.
    virtual void setTimedMarkColor(const QColor &color, qint64 time);
    virtual bool hasVisibleFrame() const;
    virtual QList<QColor> getFrameColors() const { return m_Marks.getFrameColors(); }
    virtual QList<QColor> getFrameColorsExceptHighlight() const { return m_Marks.getFrameColorsExceptHighlight(); }
    virtual bool isDead() const { return m_HealthPercent == 0; }
    virtual bool isOnMap() const { return m_OnMap; }
    void setOnMap() override { m_OnMap = true; }
    void clearOnMap() override { m_OnMap = false; }
    virtual qint32 getSequenceNumber() const { return m_SequenceNumber; }
    /// Takes the process-wide counter's value and advances the counter; returns its new value.
    virtual qint32 assignSequenceNumber();
    virtual void markAsOwnPlayer() { m_OwnPlayer = true; }
    virtual bool isPartyLeader() const;
    virtual bool isInParty() const { return isPartyMember() || m_PartyFlag == 1; }
    virtual bool isPartyMember() const { return m_PartyFlag >= 3 && m_PartyFlag <= 10; }
    virtual bool hasSharedExperience() const { return m_PartyFlag >= 5 && m_PartyFlag <= 10; }
    virtual bool hasGuildFlagSet() const;
    virtual bool isInspectionBit0() const { return (m_InspectionState & 0x01) != 0; }
    virtual bool isInspectionBit1() const { return (m_InspectionState & 0x02) != 0; }
    virtual bool isInspectionBit2() const { return (m_InspectionState & 0x04) != 0; }
    virtual bool isInspectionBit3() const { return (m_InspectionState & 0x08) != 0; }

    const TCreatureMarks &getMarks() const { return m_Marks; }

Q_SIGNALS:
    void positionWasUpdated();
    void playerKillerMarkChanged();
    void playerGuildFlagChanged();
    void inspectionStateChanged();

private:
    /// Hands direction and mount state to the outfit and the mount.
    void refreshAnimationState(bool force);
    /// The tween's step is the one from `origin` in `direction`.
    bool tweenRunsStep(const worldmap::TWorldMapCoordinate &origin, qint32 direction) const;

    std::shared_ptr<ICreatureAppearancePartsFactory> m_pPartsFactory;
    quint32 m_Id = 0;
    bool m_OwnPlayer = false;
    QString m_Name;
    QString m_DisplayName;
    worldmap::TWorldMapCoordinate m_Position;
    quint8 m_CreatureType = 0;
    quint8 m_GuildFlag = 0;
    quint8 m_PartyFlag = 0;
    quint8 m_InspectionState = 0;
    quint8 m_Skull = 0;
    bool m_Unpassable = false;
    TCreatureLight m_Light;
    quint8 m_Direction = 0;
    quint8 m_AnimationDirection = 0;
    quint8 m_SpeechCategory = 0;
    quint16 m_PvPHelpers = 0;
    bool m_Mounted = false;
    quint16 m_Speed = 0;
    qint32 m_SequenceNumber;
    std::shared_ptr<ICreaturePlaceholderAppearanceInstance> m_pPlaceholderInstance;
    std::shared_ptr<IOutfitAppearanceInstance> m_pOutfitInstance;
    std::shared_ptr<IOutfitAppearanceInstance> m_pMountInstance;
    std::shared_ptr<ICreatureMovementTween> m_pMovementTween;
    quint8 m_HealthPercent = 100;
    TCreatureMarks m_Marks;
    bool m_OnMap = false;
    bool m_KeepsMoving = false;
};

} // namespace velmo::creatures
