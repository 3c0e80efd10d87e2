#pragma once

#include "battle/fighter/fighter.h"
#include "battle/hud/fight_anim_type.h"

/// What shows on one fighter when something hits it. A fighter without a view shows nothing.
namespace dravik::fight::HitDisplay {

/// One look, as the effect for a hero's card and that for an enemy's model.
struct SidedEffect {
  int32_t For(const Fighter& fighter) const;

  int32_t hero = 0;
  int32_t enemy = 0;
};

struct HpChange {
  int64_t Total() const { return own + retinue; }

  int64_t own = 0;
  int64_t retinue = 0;  ///< Counts in the number, but not on the bar.
  FightAnimType anim_type = FightAnimType::DEFAULT;
  bool by_piece = false;
  int32_t pack_seq_id = 0;  ///< Most words show once for all the hits of a packet.
};

/// Moves the shown hit points, and floats the number and its word.
void ShowHpChangeEffect(Fighter& fighter, const HpChange& change);
void ShowWord(const Fighter& fighter, FightAnimType word);
// These accept null.
void PlayBodyEffect(const Ref<Fighter>& fighter, int32_t effect_id);
void PlayBodyEffect(const Ref<Fighter>& fighter, SidedEffect effect);
void FlushWhite(const Ref<Fighter>& target);

}  // namespace dravik::fight::HitDisplay
