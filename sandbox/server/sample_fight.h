#pragma once

#include "battle/protocol/fight_info.h"

namespace dravik::sandbox {

/// A battle of five heroes, one of each colour, against three waves with a boss in the last. Their values come from
/// the sample tables. The seed decides the board, the ordinary enemies and both generators; `start_time` is new on
/// every call. It has no bubbles, ice or battle items, so it starts no tutorial.
Ref<PackFight::M2C_FIGHT_INFO> SampleFight(uint32_t seed);

}  // namespace dravik::sandbox
