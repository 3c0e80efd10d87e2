#pragma once

#include "battle/board/fight_skill_result.h"
#include "battle/director/battle_fwd.h"
#include "battle/protocol/fight_unit.h"
#include "battle/skill/skill_commands.h"
#include "core/log/log.h"
#include "core/task/task.h"

namespace dravik::fight {

/// The part of a battle that presents skills: it runs their timelines, and carries out the commands.
class SkillPlayer : public Object {
 public:
  using Result = Ref<FightSkillResult>;
  using Effect = Ref<PackFight::SkillEffect>;
  using Effects = Repeated<PackFight::SkillEffect>;

  /// How a piece that a skill changes is shown to change.
  struct PieceChangeLook {
    int32_t effect_id = SkillCommand_SpecEffect::kDefaultEffect;
    int32_t wait_time = SkillCommand_SpecEffect::kDefaultWait;
  };

  explicit SkillPlayer(Weak<Battle> battle) : _battle(std::move(battle)) {}

  /// While it listens, the commands' events keep this object alive. False also stops the fade.
  void Listen(bool listen);
  /// Ends when the presentation, its late hits and its pursuits are over.
  Routine Play(Result result);
  /// The engine's board has changed whether or not a command showed it, so this shows what none did.
  void PlayMissedBoardChanges(const Result& result);
  /// `fight_unit` is for a reshuffle, and may be null.
  Routine PlayExtraEffect(Ref<Fighter> fighter, Ref<PackFight::SpecailEffect> extra_effect, PieceChangeLook look,
                          Ref<PackFight::FightUnit> fight_unit);

  /// Appends the first-level descriptions of the skill's parts, a line each.
  static void AppeatSkillDesc(int32_t skill_id, std::string& text);

  static inline Log2& SkillPlayLog = Log2::Create("skill play", false);

 private:
  /// `SkillDetail::sort_id`.
  static constexpr int32_t kPursuitOnDeath = 22;
  static constexpr int32_t kFollowerPursuit = 30;

  static bool IsOfSort(const FightSkillResult& result, int32_t sort_id);
  static bool IsHero(int32_t aoi_id);
  /// The battle's own clock, the host's scaled time, in milliseconds: a skill's `end_time` counts on it, since the
  /// server's time answers move the game time by their whole jump.
  static int64_t ClockMs();
  /// Absent until the answer has arrived.
  static Effects EffectsOf(const FightSkillResult& result, SkillPhrase phrase);
  const Result& ResultOf(const SkillCommondBase& command) const { return _playing_skill_dict[command.SequenceID]; }
  FightPanel& Panel() const;

  // The timeline.
  Routine PlayWithoutTemplate(Result result);
  Routine RunTimeline(Result result, Weak<SceneObject> instance);
  static void RunGuarded(SkillCommondBase& command, const FightSkillResult& result);

  // Hits. The numbers are those of the effects that were applied at once.
  void HitEffect(const SkillCommand_Hit& command);
  /// Returns the ids of the fighters that the hit reaches.
  Array<int32_t> ShowHit(const SkillCommand_Hit& command, const FightSkillResult& result) const;
  int OnSkillEffectHit(const Result& result, SkillPhrase phrase, int hit_index);
  int OnSkillEffect(const Effects& effects, int hit_index, const Result& result);
  /// The fighter whose seed carries the effect, if one does.
  Ref<Fighter> SeedBearerOf(const PackFight::SkillEffect& effect) const;
  Routine HitLater(int ms, Ref<Fighter> fighter, Effect effect);
  Routine OnSkillEffect_ShicongZhuiji(Effects effects, int hit_index, Result result);
  void ShowPursuit(const Effect& effect) const;

  // The other commands.
  void PlaySkillFadeIn(const SkillCommand_BlackFade& command);
  void RunCutIn(const SkillCommand_CutIn& command);
  void ObjectHightLight(const SkillCommand_HightLight& command);
  void SkillAttackPartical(const SkillCommand_AttackPartical& command);
  void UIHeadAim(const SkillCommand_UI_Anim& command);
  void CameraShock(const SkillCommand_CameraAnim& command);
  void PlaySkelAnim(const SkillCommand_SkelAnim& command);
  void PlayAudio(const SkillCommand_Audio& command);
  void CameraFocus(const SkillCommand_CameraFocus& command);
  void SpecEffect(const SkillCommand_SpecEffect& command);
  void WolrdObjAnim(const SkillCommand_WorldObjAnim& command);

  // Particles that aim at these fighters.
  void PlayWorldTargetEffect(const Array<int32_t>& targets, int32_t effect_id) const;
  void PlayUIToWorldEffect(const Ref<Fighter>& attacker, float height, const Array<int32_t>& targets,
                           int32_t effect_id) const;
  void PlayWorldToUIEffect(const Ref<Fighter>& attacker, float height, const Array<int32_t>& targets,
                           int32_t effect_id) const;

  Weak<Battle> _battle;
  OrderedMap<int32_t, Result> _playing_skill_dict;  ///< By sequence id.
  const Ref<Task> _skill_fadein_task = New<Task>(true);
};

}  // namespace dravik::fight
