#pragma once

// The growth funds that the sandbox keeps in the player's `Store`, for the payment that buys one.

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// Marks the fund of that sort bought, tells the client ("fund bought", then the funds), and is false for an unknown
/// or a bought fund.
bool BuyFund(Session& session, int32_t sort_id);

}  // namespace dravik::sandbox
