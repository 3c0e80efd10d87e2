#pragma once

#include "base/base.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}  // namespace dravik::PackFight

namespace dravik::sandbox {

/// A battle of five heroes, one of each colour, against three waves with a boss in the last. Their values come from
/// the sample tables. The seed decides the board, the ordinary enemies and both generators; `start_time` is new on
/// every call. Its refills bring bubbles and ice, and its first board a little ice; it has no battle items.
Ref<PackFight::M2C_FIGHT_INFO> SampleFight(uint32_t seed);
/// The same with these heroes, by `HeroBase` id, in position order.
Ref<PackFight::M2C_FIGHT_INFO> SampleFight(uint32_t seed, const Array<int32_t>& heroes);

}  // namespace dravik::sandbox
