#pragma once

#include "base/base.h"

namespace dravik::PackFight {
struct FightUnit;
}

namespace dravik::fight {

class Fighter;

namespace FightUtils {

bool IsNormalSkill(int32_t skill_id);
/// The bomb monsters.
bool IsBoom(int32_t res_id);
/// The name of the template that presents the skill, such as "10101_pve2".
std::string GetSkillConfigName(int32_t attacker_res_id, int32_t skill_detail_id, bool is_pve, bool is_normal,
                               bool has_weapon);

}  // namespace FightUtils

/// One use of a skill or a scroll, by either side, until its playback ends.
class FightSkillResult : public Object {
 public:
  FightSkillResult(int32_t sequence_id, int32_t skill, int32_t equip_id, bool is_pve, Ref<Fighter> attacker,
                   Ref<Fighter> default_target, Ref<PackFight::FightUnit> unit, bool enemy_weapon);

  /// Makes the default target, if there is one, the request's only target.
  void CalSkillTargets();
  /// Chooses `skill_config_name`.
  void Init();

  bool has_weapon;
  bool is_enemy_weapon;
  int32_t packet_seq_id;  ///< 0 for a preview.
  int32_t skill_detail_id;
  int32_t equip_id;  ///< The scroll, or 0.
  bool is_pve;       ///< Used by the player's side.
  Ref<Fighter> attacker;
  Ref<Fighter> default_target;
  Ref<PackFight::FightUnit> fight_unit;  ///< Null until the answer arrives.
  bool show_cutin;
  std::string skill_config_name;
  SharedArray<int32_t> default_effectors;

  // The director's record of the playback.
  int64_t end_time = 0;
  bool played_before = false;
  bool played_after = false;
  bool played_special = false;  ///< Its board changes and other special effects.
  bool cancel_cuting = false;   ///< A newer skill has cut the cut-in short.
  float cancel_cuting_times = 0;
  int32_t daiti_target = 0;  ///< Took the hit in the target's place.
  bool has_delay_hit = false;
  bool sichong_zhuiji = false;  ///< A follow-up attack is playing.
  bool sys_server_data = false;
  SharedArray<int32_t> before_targets;
  SharedArray<int32_t> between_targets;
  SharedArray<int32_t> after_targets;
  Array<int32_t> ori_target;  ///< Hit directly.
};

}  // namespace dravik::fight
