#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// Offers the player the DIY gift that the first won stage brings: five items to choose three from, for two hours.
void OfferDiyGift(Session& session);

}  // namespace dravik::sandbox
