/*
 * Stores both offers of a player trade and advances their animations; setters emit only after all
 * their fields are written.
 */
#include "TPlayerTradeStorage.h"
#include "appearances/TAppearanceInstance.h"

namespace velmo::trade {

TPlayerTradeStorage::TPlayerTradeStorage() = default;

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

void TPlayerTradeStorage::updateForNextFrame(qint64 FrameTime)
{
    // Stays false for empty offers, so no repaint is signalled on frames without an object to
    // animate.
    bool any = false;
    for (const TOffer *pOffer : {&m_OwnOffer, &m_CounterOffer}) {
        for (const auto &pObject : *pOffer) {
            if (pObject) {
                pObject->updateAnimation(FrameTime);
                any = true;
            }
        }
    }
    if (any) {
        Q_EMIT offerAppearanceInstancesUpdated();
    }
}

void TPlayerTradeStorage::clearTrade()
{
    m_OwnOfferName.clear();
    m_CounterOfferName.clear();
    m_OwnOffer.clear();
    m_CounterOffer.clear();
}

void TPlayerTradeStorage::setOwnOffer(const QString &Name, const TOffer &Objects)
{
    // Also drops the former partner's name and goods, which is why both change signals follow.
    clearTrade();
    m_OwnOfferName = Name;
    m_OwnOffer = Objects;
    Q_EMIT ownOfferChanged();
    Q_EMIT counterOfferChanged();
}

void TPlayerTradeStorage::setCounterOffer(const QString &Name, const TOffer &Objects)
{
    m_CounterOfferName = Name;
    m_CounterOffer = Objects;
    Q_EMIT counterOfferChanged();
}

} // namespace velmo::trade
