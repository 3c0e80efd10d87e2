#pragma once

#include "base/collections/ordered_map.h"
#include "base/objects/object.h"
#include "base/objects/ref.h"
#include "battle/director/battle_fwd.h"

namespace dravik::PackFight {
struct FightUnit;
struct M2C_FIGHT_INFO;
struct M2C_FIGHT_OP_FIN;
}  // namespace dravik::PackFight

namespace dravik {

class FightModel;

/// One battle's channel to whatever computes it: the local engine or, with `Config::use_local_lua` off, the server.
/// The local engine's answer has been delivered when a request returns. When it fails or refuses, a message box
/// lets the player leave.
class BattleService : public Object {
 public:
  /// Sends the start request. False when the local engine refuses the set-up.
  [[nodiscard]] bool Init(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info, Weak<fight::Battle> battle);
  void Clear();

  void FightStart();
  /// Comes before `CheckTrimatchUnit` for a step whose answer is wanted.
  void RegisterTrimatchUnit(Ref<fight::FightTrimatchResult> result, int32_t pack_seq_id);
  void CheckTrimatchUnit(const Ref<PackFight::FightUnit>& unit, int32_t pack_seq_id);
  /// The answer is stored in the entity's `fight_unit`.
  void CalHeroSkillResult(const Ref<fight::FightSkillResult>& play_entity);
  void RemoveSkillEntity(int32_t id) { _hero_skill_entities.Remove(id); }
  /// Ends the player's turn.
  void StartNextServerAction(int32_t sequence_id);
  void StartNextWave(int32_t sequence_id);
  void ReliveSelfTeam(int32_t sequence_id, int32_t index, int32_t token, int64_t skill_random, int64_t supply_random);
  void AddFightBufferByScenario(int32_t sequence_id, int32_t base_id, int32_t pos);
  void FightEnd(bool is_win, int32_t sequence_id, int32_t lose_type, bool quit, int32_t speed, int32_t duration);

  /// Takes the answer to the latest start, end of turn or next wave; null while there is none.
  Ref<PackFight::M2C_FIGHT_OP_FIN> GetServerAction() { return std::exchange(_last_server_action, nullptr); }
  void ClearServerAction() { _last_server_action = nullptr; }

 private:
  void OnGetServerAction(Ref<PackFight::M2C_FIGHT_OP_FIN> action) { _last_server_action = std::move(action); }
  void OnGetServerFightUnit(Ref<PackFight::FightUnit> unit, int32_t pack_seq_id);
  void Route(const Ref<PackFight::FightUnit>& unit, int32_t pack_seq_id);
  /// Runs a step that returns whether it was accepted, and offers to leave when it was not or when it threw.
  void Attempt(const std::function<bool()>& step);

  Weak<FightModel> _fight_model;
  Weak<fight::Battle> _battle;
  Ref<PackFight::M2C_FIGHT_OP_FIN> _last_server_action;
  /// The box of a failed request while it is shown, so that another failure opens no second one.
  Weak<CommonMessagePanel> _failure_box;
  // By sequence id.
  OrderedMap<int32_t, Ref<fight::FightSkillResult>> _hero_skill_entities;
  OrderedMap<int32_t, Ref<fight::FightTrimatchResult>> _trimatch_entitys;
};

}  // namespace dravik
