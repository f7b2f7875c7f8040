/*
 * Supplies the offer without goods; its name is looked up through Qt's translation on each call.
 */
#include "TNPCTradeOffer.h"

namespace velmo::trade {

TNPCTradeOffer TNPCTradeOffer::empty()
{
    return TNPCTradeOffer{qtTrId("dummy_unknown"), {}};
}

} // namespace velmo::trade
