#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// A stage is passed for the first time: the features that waited for it are open now, which a 4703 tells.
void TellFeaturesOpened(Session& session, int32_t tollgate_id);

}  // namespace dravik::sandbox
