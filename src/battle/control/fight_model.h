#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "net/codec/ipb_data.h"
#include "net/codec/opcodes.h"

namespace dravik::PackFight {
struct C2M_FIGHT_CHECK;
struct C2M_FIGHT_NEXT_WAVE;
struct C2M_FIGHT_OP_FIN;
struct C2M_FIGHT_REVIVE;
struct C2M_FIGHT_USE_SKILL;
struct C2M_GAME_START;
struct FightUnit;
struct M2C_FIGHT_CHECK;
struct M2C_FIGHT_FINISH;
struct M2C_FIGHT_INFO;
struct M2C_FIGHT_OP_FIN;
struct M2C_FIGHT_PACKET_RECV;
struct M2C_FIGHT_REVIVE;
struct M2C_FIGHT_USE_SKILL;
struct M2C_STORY_DROP;
struct OtherPlayerHarm;
}  // namespace dravik::PackFight

namespace dravik {

class FightControl;

/// The battle's messages. Replies of the server and of the local engine reach the same handlers. While the local
/// engine answers, each request waits in a queue, and is sent again, until the server acknowledges it.
class FightModel : public Model {
 public:
  void OnAppInit() override;

  /// Every mode hands its set-up over here; the scene switch waits for it.
  void OnGetFightInfo(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info);
  void SetReplayFightInfo(const Ref<PackFight::M2C_FIGHT_INFO>& fight_info);

  // Requests for the server to answer.
  void FightStart(int32_t sequence_id);
  void CheckTrimatchUnit(const Ref<PackFight::FightUnit>& op_info, int32_t pack_seq_id);
  void HeroPlaySkill(int32_t packet_seq_id, int32_t skill_id, int32_t equip_id, int32_t attacker_aoi_id,
                     const SharedArray<int32_t>& targets);
  void SelfOperationgEnd(int32_t sequence_id);
  void StartNextWave(int32_t sequence_id);
  void ReliveSelfTeam(int32_t sequence_id, int32_t index, int32_t token, int64_t skill_random, int64_t supply_random);
  // The same, with the local engine's answer.
  void FightStart(const Ref<PackFight::C2M_GAME_START>& request);
  void CheckTrimatchUnit(const Ref<PackFight::C2M_FIGHT_CHECK>& request);
  void HeroPlaySkill(const Ref<PackFight::C2M_FIGHT_USE_SKILL>& request);
  void SelfOperationgEnd(const Ref<PackFight::C2M_FIGHT_OP_FIN>& request);
  void StartNextWave(const Ref<PackFight::C2M_FIGHT_NEXT_WAVE>& request);
  void ReliveSelfTeam(const Ref<PackFight::C2M_FIGHT_REVIVE>& request);
  static Ref<PackFight::C2M_FIGHT_USE_SKILL> CreateUseSkillPack(int32_t packet_seq_id, int32_t skill_id,
                                                                int32_t equip_id, int32_t attacker_aoi_id,
                                                                const SharedArray<int32_t>& targets);

  void FightEnd(bool is_win, int32_t sequence_id, int32_t lose_type, bool quit, int32_t speed_up, int32_t duration);
  // These bypass the queue.
  void FightEnd_Quit(int32_t seq_id, Optional<int32_t> speed, Optional<int32_t> duration);
  void FightReplay_OnError();
  void Test_ChangeHero(const SharedArray<int32_t>& self, const SharedArray<int32_t>& target);
  /// Not supported: it only logs.
  void AddFightBufferByScenario(int32_t sequence_id, int32_t base_id, int32_t pos);

  /// The requests that wait for their acknowledgement.
  int GetLeftVeryfyCount() const { return static_cast<int>(_verify_dict.size()); }
  /// Sends the head of the queue, for ever.
  Routine _UpdateVerifyPack();
  /// Takes the other players' harm that has arrived, up to the first gap; absent when there is none.
  Repeated<PackFight::OtherPlayerHarm> GetOtherHarms();

  void ON_M2C_FIGHT_CHECK(const Ref<PackFight::M2C_FIGHT_CHECK>& reply);
  void ON_M2C_FIGHT_USE_SKILL(const Ref<PackFight::M2C_FIGHT_USE_SKILL>& reply);
  void ON_M2C_FIGHT_OP_FIN(const Ref<PackFight::M2C_FIGHT_OP_FIN>& reply);
  void ON_M2C_FIGHT_REVIVE(const Ref<PackFight::M2C_FIGHT_REVIVE>& reply);

  /// A result, and the sequence id of the request that it answers.
  MyEvent<Ref<PackFight::FightUnit>, int32_t> EventFightUnit;
  MyEvent<Ref<PackFight::M2C_FIGHT_OP_FIN>> EventServerAction;
  Weak<FightControl> control;
  /// Of the battle being entered or fought.
  Ref<PackFight::M2C_FIGHT_INFO> CurrentFightInfo;
  /// Requests carry the local engine's answer.
  bool NeedVerityResult = false;

 private:
  struct VerifyPack;

  template <class Request>
  void Submit(const Ref<Request>& request);
  void AddVerifyPack(int32_t sequence_id, OpCodes_C2S op_code, const Ref<IPBData>& data);
  void ForgetBattle();
  void ON_M2C_FIGHT_PACKET_RECV(const Ref<PackFight::M2C_FIGHT_PACKET_RECV>& reply);
  void ON_M2C_FIGHT_FINISH(const Ref<PackFight::M2C_FIGHT_FINISH>& reply);
  void ON_M2C_STORY_DROP(const Ref<PackFight::M2C_STORY_DROP>& reply);

  Ref<PackFight::M2C_FIGHT_INFO> _current_fight_info;  ///< Of the battle whose requests are queued.
  std::map<int32_t, Ref<VerifyPack>> _verify_dict;     ///< By sequence id.
  int32_t _other_harm_index = 1;
  OrderedMap<int32_t, Ref<PackFight::OtherPlayerHarm>> _unhandle_other_harm;
};

}  // namespace dravik
