#pragma once

#include "battle/fighter/fighter.h"

namespace dravik::fight {

/// What shows a fighter: a card under the board, or a model on the field. Its fighter owns it and must call `Destroy`.
class FighterAppear : public Object {
 public:
  explicit FighterAppear(const Ref<Fighter>& shown) : fighter(shown), _res_id(shown->res_id) {}

  /// Screen points: for texts above the fighter, and for effects on it.
  virtual Vector2 GetHeadUIPostion() const = 0;
  virtual Vector2 GetCenterUIPostion(bool for_string_effect) const = 0;
  virtual void PlayDieEffect() = 0;
  virtual void PlayBodyEffect(int32_t effect_id) = 0;
  virtual void Destroy() = 0;
  virtual Weak<SceneObject> GetRetinueObj(int32_t retinue_id) const = 0;

  void Notice(FighterNotice notice, const Value& param = {}) { OnNotice(notice, param); }
  Ref<Fighter> GetFighterData() const { return fighter; }

  bool IsDone = false;  ///< Built and ready.
  Weak<Fighter> fighter;

 protected:
  /// Seconds.
  static constexpr float kEffectTime = 3;
  static constexpr int kDayRounds = 3;
  static constexpr int kNightRounds = 6;

  static Weak<SceneObject> PlayEffect(int32_t effect_id, const Weak<SceneObject>& parent, Vector3 offset = {},
                                      float duration = kEffectTime);
  /// Of the effect's children "1" to `max_round`, shows only that of the round.
  static void ShowRound(const Weak<SceneObject>& effect, int round, int max_round);
  bool CarriesSeed() const { return _res_id == MonsterRes::kSeedBearer && fighter->HasBufferOfKind(BufferKind::kSeed); }

  virtual void OnNotice(FighterNotice notice, const Value& param) = 0;

  int32_t _res_id;
};

}  // namespace dravik::fight
