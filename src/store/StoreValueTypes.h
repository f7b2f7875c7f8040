#pragma once
#include <QtGlobal>
#include "protocol/ClientEnumerations.h"
namespace velmo::store {

/// The number of a store offer.
using TOfferID = quint32;
/// An amount of store coins; negative for coins spent.
using TStoreCredits = qint32;
/// What a store request or deep link is about, 0 to 7; 0 is the plain store.
using EServiceType = protocol::EServiceType;

/// How a category or an offer is marked: 0 none, 1 new, 2 sale, 3 timed.
enum EStoreHighlightState : int
{
    StoreHighlightNone = 0,
    StoreHighlightNew = 1,
    StoreHighlightSale = 2,
    StoreHighlightTimed = 3,
};

} // namespace velmo::store
