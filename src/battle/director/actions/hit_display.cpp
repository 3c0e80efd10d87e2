/*
 * Shows on one fighter what a hit or a heal does: the bar moves, a number floats up, and words,
 * flashes and body effects go with it. ShowHpChangeEffect leads and calls the smaller helpers,
 * which other code can also use alone. The fighter itself remembers the last frame or packet in
 * which a word was shown, and that keeps a burst of hits from repeating it.
 */
#include "battle/director/actions/hit_display.h"

#include "battle/director/battle.h"
#include "battle/hud/fight_text_panel.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/app/plugin_app.h"
#include "platform/host/clock.h"

namespace dravik::fight::HitDisplay {
namespace {

using enum FightAnimType;

/// Plus the colour that heals the enemy.
constexpr int32_t kHealedByColorEffect = 412141;

/// Successive numbers go down from the head, to the right and the left in turn.
Vector2 TakeNumberPlace(Fighter& fighter) {
  // The index is read before it is advanced, so the first number uses 0 and sits level with the
  // head, to the left. Index 3 goes to the right, three steps of fight_text_y_param lower.
  const int index = fighter.PlayUIHpIndex();
  fighter.AddPlayUIIndex();
  const float side = index % 2 == 0 ? -1 : 1;
  const int jitter = Random::Range(-BattleTuning::fight_text_random_param, BattleTuning::fight_text_random_param);
  return fighter.appear->GetHeadUIPostion() +
         Vector2(side * BattleTuning::fight_text_x_param + static_cast<float>(jitter),
                 -BattleTuning::fight_text_y_param * static_cast<float>(index));
}

/// True the first time for each occasion, which is a frame or a packet.
bool IsFirst(int32_t& last_occasion, int32_t occasion) { return std::exchange(last_occasion, occasion) != occasion; }

void ShowPieceExtras(Fighter& fighter, const HpChange& change, FightAnimType number) {
  if (number == WEAK && IsFirst(fighter.PlayedWeak, change.pack_seq_id)) ShowWord(fighter, WEAK_IMG);
  if (number == MISS && IsFirst(fighter.PlayMiss, change.pack_seq_id)) ShowWord(fighter, MISS_IMG);
  if (number == STRONG && IsFirst(fighter.PlayedStrong, change.pack_seq_id)) ShowWord(fighter, STRONG_IMG);

  const bool healed_by_color = change.Total() > 0 && Battle::IsEnemyId(fighter.id) && fighter.color_add_hp >= 1;
  if (healed_by_color && IsFirst(fighter.PlayAddHpZhuzi, change.pack_seq_id)) {
    // The colour count is added to the base, so a color_add_hp of 2 plays effect 412143.
    PlayBodyEffect(&fighter, kHealedByColorEffect + fighter.color_add_hp);
  }
}

}  // namespace

// Ids up to 5 take the hero's look, and 6 and above the enemy's.
int32_t SidedEffect::For(const Fighter& fighter) const { return Battle::IsEnemyId(fighter.id) ? enemy : hero; }

void ShowHpChangeEffect(Fighter& fighter, const HpChange& change) {
  // The bar moves even for a fighter without a view, and by its own share only: with own -100 and
  // retinue -40 it drops by 100, while the number reads -140.
  fighter.ChangeUIHp(change.own);
  if (!fighter.appear) return;

  const FightAnimType kind = change.anim_type;
  // These two words are limited by frame and the guard word by packet, so two critical hits in one
  // frame show the word once, and a hit in a later frame shows it again.
  if (kind == ON_WEAK && IsFirst(fighter.PlayOnWeakFrame, HostClock::FrameCount())) ShowWord(fighter, ON_WEAK_IMG);
  if (kind == CRITICAL && IsFirst(fighter.PlayCriticalFrame, HostClock::FrameCount())) ShowWord(fighter, CRITICAL_IMG);
  if (kind == GUARD_IMG && IsFirst(fighter.PlayedGUARD, change.pack_seq_id)) ShowWord(fighter, GUARD_IMG);

  // A gain is drawn in the healing style whatever kind of hit it came with. GUARD_IMG names a
  // picture and not a style of digits, so a guarded hit uses the default digits.
  const FightAnimType number = change.own > 0 ? JIAXUE : kind == GUARD_IMG ? DEFAULT : kind;
  const Vector2 place = TakeNumberPlace(fighter);
  PluginApp::fight_text_panel->PlayArtText(place.x, place.y, number, ToText(change.Total()));
  if (change.Total() < 0) FlushWhite(&fighter);
  if (change.by_piece) ShowPieceExtras(fighter, change, number);
}

void ShowWord(const Fighter& fighter, FightAnimType word) {
  if (!fighter.appear) return;
  const Vector2 place = fighter.appear->GetCenterUIPostion(true);
  PluginApp::fight_text_panel->PlayImage(place.x, place.y, word);
}

void PlayBodyEffect(const Ref<Fighter>& fighter, int32_t effect_id) {
  if (fighter && fighter->appear) fighter->appear->PlayBodyEffect(effect_id);
}

void PlayBodyEffect(const Ref<Fighter>& fighter, SidedEffect effect) {
  // The null test must come first, since choosing the side reads the fighter's id.
  if (fighter) PlayBodyEffect(fighter, effect.For(*fighter));
}

void FlushWhite(const Ref<Fighter>& target) {
  if (target && target->EnemyAppear()) target->EnemyAppear()->FlashWhite();
}

}  // namespace dravik::fight::HitDisplay
