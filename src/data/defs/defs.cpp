/*
 * Builds the two lookup tables that can't be plain constants, each on first use, and hands them
 * out as read-only references that stay valid until the program ends.
 */
#include "data/defs/defs.h"

namespace dravik {

const OrderedMap<int32_t, Value>& FightDefs::color_restrain_radius() {
  // The key is first colour * 10 + second: 13 gives 2 and its reverse 31 gives 0.5. Pairs such as
  // 11 or 14 are absent, so the caller must supply their factor.
  static const OrderedMap<int32_t, Value> factors{{13, 2},   {54, 2}, {31, 0.5}, {32, 2},   {55, 0.5},
                                                  {44, 0.5}, {21, 2}, {45, 2},   {12, 0.5}, {23, 0.5}};
  return factors;
}

const OrderedMap<int32_t, int32_t>& ToplistDefs::toplist_num_conf() {
  constexpr int32_t kPlaces = 100;
  // Lists without an entry have no size here; a lookup must allow for that.
  static const OrderedMap<int32_t, int32_t> places{
      {TOPLIST_SORT_ID_MU, kPlaces},       {TOPLIST_SORT_ID_GUANG, kPlaces}, {TOPLIST_SORT_ID_AN, kPlaces},
      {TOPLIST_SORT_ID_TOLLGATE, kPlaces}, {TOPLIST_SORT_ID_GANG, kPlaces},  {TOPLIST_SORT_ID_ARENA, kPlaces},
      {TOPLIST_SORT_ID_BABEL, kPlaces},    {TOPLIST_SORT_ID_HUO, kPlaces},   {TOPLIST_SORT_ID_SHUI, kPlaces}};
  return places;
}

}  // namespace dravik
