#pragma once

#include "base/base.h"

namespace dravik::entity {
struct BufferBase;
}

namespace dravik::fight {

/// The values of `BufferBase::buffer_sort_id` that the client knows.
enum class BufferKind : int32_t {
  kSeed = 1068,
  kConfusion = 1072,
  kFirstRebound = 1103,
  kLastRebound = 1107,
  kCompounding = 1110,  ///< Its stacks multiply.
  kRelive = 1120,
  kSilence = 1121,
  kSleep = 1190,
  kEnergyMark = 1298,
};

/// One buffer on a fighter or, in `Fighter::BufferList`, all those of one configuration.
class FighterBuffer : public Object {
 public:
  FighterBuffer(int32_t buffer_id, int32_t base_id, int32_t left_round, int32_t attacker_aoi_id)
      : buffer_id(buffer_id), base_id(base_id), left_round(left_round), attacker_aoi_id(attacker_aoi_id) {}

  /// Logs an error and gives null when the table has no such row.
  Ref<entity::BufferBase> Base() const;
  bool Is(BufferKind kind) const;

  int32_t buffer_id;  ///< 0 for a group.
  int32_t base_id;
  int32_t left_round;  ///< The smallest of a group.
  int32_t attacker_aoi_id;
  int32_t effect_aoi_id = 0;  ///< The carrier.
  int32_t count = 0;          ///< The size of a group.
  bool is_new = false;        ///< Was not on the card before.
};

/// A summoned follower.
class FighterRetinue : public Object {
 public:
  FighterRetinue(int32_t retinue_id, int32_t base_id, int32_t left_round, int32_t hp, int32_t max_hp)
      : retinue_id(retinue_id), base_id(base_id), left_round(left_round), hp(hp), max_hp(max_hp) {}

  int32_t retinue_id;
  int32_t base_id;  ///< A `RetinueBase` row.
  int32_t left_round;
  int32_t hp;
  int32_t max_hp;
};

}  // namespace dravik::fight
