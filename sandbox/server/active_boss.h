#pragma once

#include <cstdint>

namespace dravik::sandbox {

/// The season boss's health of an activity and difficulty, as a test of a kill needs it.
void SetActiveBossHp(int32_t active_id, int32_t difficulty, int64_t hp);

}  // namespace dravik::sandbox
