#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::trade {

/// Both sides of a trade between two players: the own offer and the partner's counter offer.
class TPlayerTradeStorage : public QObject
{
    Q_OBJECT
public:
    using TOffer = std::vector<std::shared_ptr<appearances::TAppearanceInstance>>;

    TPlayerTradeStorage();
    ~TPlayerTradeStorage() override;

    virtual void updateForNextFrame(qint64 FrameTime);
    /// Silent: the widget learns of a trade's end through the close request.
    virtual void clearTrade();
    virtual QString getOwnOfferName() const { return m_OwnOfferName; }
    virtual const TOffer &getOwnOffer() const { return m_OwnOffer; }
    /// A new own offer starts a new trade: the counter offer is empty again.
    virtual void setOwnOffer(const QString &Name, const TOffer &Objects);
    virtual QString getCounterOfferName() const { return m_CounterOfferName; }
    virtual const TOffer &getCounterOffer() const { return m_CounterOffer; }
    virtual void setCounterOffer(const QString &Name, const TOffer &Objects);

Q_SIGNALS:
    void ownOfferChanged();
    void counterOfferChanged();
    void offerAppearanceInstancesUpdated();

private:
    QString m_OwnOfferName;
    QString m_CounterOfferName;
    TOffer m_OwnOffer;
    TOffer m_CounterOffer;
};

} // namespace velmo::trade
