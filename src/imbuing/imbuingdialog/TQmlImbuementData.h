/*
 * Presents an imbuement record to QML as read-only properties, most of them in a numeric or plain
 * form, with a text form beside each price and the success rate. The data is handed over in the
 * constructor and has neither setters nor a change signal, so showing another imbuement takes a
 * new object. C++ code can get at the whole record through getImbuement.
 */
#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include "imbuing/TImbuementInfo.h"
namespace velmo::imbuing {

/// The imbuement the dialog shows: the one chosen for a free slot, the one in an occupied slot,
/// or the placeholder that says nothing is on offer.
class TQmlImbuementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(bool premiumOnly READ isPremiumOnly CONSTANT)
    /// 0 to 1.
    Q_PROPERTY(double successRate READ getSuccessRate CONSTANT)
    Q_PROPERTY(QString successRateString READ getSuccessRateString CONSTANT)
    Q_PROPERTY(int goldCost READ getGoldCost CONSTANT)
    Q_PROPERTY(QString goldCostString READ getGoldCostString CONSTANT)
    Q_PROPERTY(int protectionGoldCost READ getProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString protectionGoldCostString READ getProtectionGoldCostString CONSTANT)
    Q_PROPERTY(int goldPlusProtectionGoldCost READ getGoldPlusProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldPlusProtectionGoldCostString READ getGoldPlusProtectionGoldCostString CONSTANT)
    /// TQmlAstralSource objects, owned here; always three.
    Q_PROPERTY(QList<QObject *> astralSources READ getAstralSources CONSTANT)
    Q_PROPERTY(bool enoughAstralSourcesForImbuement READ hasEnoughAstralSourcesForImbuement CONSTANT)
    /// The placeholder shown when the item is offered nothing.
    Q_PROPERTY(bool isDummyWhenNoImbuementAvailable READ isDummyWhenNoImbuementAvailable CONSTANT)
public:
    /// Takes the astral source objects over.
    TQmlImbuementData(TImbuementInfo Imbuement, QList<QObject *> AstralSources, bool EnoughAstralSources,
                      QObject *parent = nullptr);
    ~TQmlImbuementData() override;

    QString getName() const { return m_Imbuement.m_Name; }
    QString getDescription() const { return m_Imbuement.m_Description; }
    bool isPremiumOnly() const { return m_Imbuement.m_PremiumOnly; }
    double getSuccessRate() const { return m_Imbuement.m_SuccessRate; }
    QString getSuccessRateString() const;
    int getGoldCost() const { return static_cast<int>(m_Imbuement.m_GoldCost); }
    QString getGoldCostString() const;
    int getProtectionGoldCost() const { return static_cast<int>(m_Imbuement.m_ProtectionGoldCost); }
    QString getProtectionGoldCostString() const;
    // Narrowed to the int that the property declares; the text form is made from the full 64-bit
    // sum.
    int getGoldPlusProtectionGoldCost() const { return static_cast<int>(goldPlusProtectionGoldCost()); }
    QString getGoldPlusProtectionGoldCostString() const;
    // The list is a copy but the pointers in it are not: the objects stay children of this one and
    // go when it goes.
    QList<QObject *> getAstralSources() const { return m_AstralSources; }
    bool hasEnoughAstralSourcesForImbuement() const { return m_EnoughAstralSources; }
    bool isDummyWhenNoImbuementAvailable() const { return m_IsDummy; }

    // The reference is valid only as long as this object lives.
    const TImbuementInfo &getImbuement() const { return m_Imbuement; }

private:
    quint64 goldPlusProtectionGoldCost() const;

    // Must stay declared above m_IsDummy: members are initialised in the order of their
    // declaration, and the placeholder test reads this one.
    TImbuementInfo m_Imbuement;
    QList<QObject *> m_AstralSources;
    // Handed in by the creator; it is not worked out from the source objects here.
    bool m_EnoughAstralSources = false;
    // Settled once in the constructor: true when both the name and the category equal the empty
    // choice.
    bool m_IsDummy = false;
};

} // namespace velmo::imbuing
