/*
 * Sends the guild war's requests and turns the server's replies into stored records and events. No
 * request waits for its answer: a reply comes back through the handler that OnAppInit registered
 * for its message type. A handler that keeps its reply stores it first and invokes its event
 * after, so a listener that reads the public field finds the new record. Other replies pass
 * through an event alone, and a fight's data goes on to the fight model.
 */
#include "features/gangwar/gang_war_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gangwar/gangwar_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

using namespace PackGangWar;

// Registers the handlers. No opcode is passed here, so a handler's parameter type is what ties it
// to its message; change the two together.
void GangWarModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_ENTER_INFO);
  AddCallback(this, &GangWarModel::RecvM2C_GANG_WAR_APPLY);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_AUTO_APPLY);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_QUIT);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_OCCUPY_INFO);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_RANK);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_CHANGE_OCCUPY);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_VIEW_OCCUPY);
  AddCallback(this, &GangWarModel::RecvB2C_GET_OWN_GANG_OCCUPY_LIST);
  AddCallback(this, &GangWarModel::RecvM2C_GET_USED_HERO_LIST);
  // Bound to an empty handler, as the point chest's award is below: the reply is taken in, but no
  // field changes and no event fires.
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_OPEN);
  AddCallback(this, &GangWarModel::RecvM2C_GANG_WAR_FIGHT_INFO);
  AddCallback(this, &GangWarModel::RecvM2C_EXIT_BATTELE_SCENE);
  AddCallback(this, &GangWarModel::RecvB2C_GET_GANG_WAR_POINT_BOX_AWARD);
  AddCallback(this, &GangWarModel::RecvB2C_FIGHT_RECORD_INFOS);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_SCORE_INFO_LIST);
  AddCallback(this, &GangWarModel::RecvB2C_SET_PRE_ATTACK_LOCK);
  AddCallback(this, &GangWarModel::RecvB2C_GANG_WAR_FIGHT_RESULT);
}

// No event fires here, so a view that shows keeps what it drew until the next reply.
void GangWarModel::OnRestart() {
  enter_info = nullptr;
  occupy_info = nullptr;
  rank_info = nullptr;
  // Goes with `occupy_info`, from which it was derived; left set, it would announce a rising from
  // before the restart.
  show_reborn = false;
}

void GangWarModel::SendC2B_GANG_WAR_ENTER_INFO() { Network::SendProbuf<C2B_GANG_WAR_ENTER_INFO>(); }
void GangWarModel::SendC2B_GANG_WAR_OPEN() { Network::SendProbuf<C2B_GANG_WAR_OPEN>(); }
void GangWarModel::SendC2M_GANG_WAR_APPLY() { Network::SendProbuf<C2M_GANG_WAR_APPLY>(); }

void GangWarModel::SendC2B_GANG_WAR_AUTO_APPLY(int32_t type) {
  Network::SendProbuf(Make<C2B_GANG_WAR_AUTO_APPLY>([&](auto& r) { r.type = type; }));
}

void GangWarModel::SendC2B_GANG_WAR_QUIT() { Network::SendProbuf<C2B_GANG_WAR_QUIT>(); }
void GangWarModel::SendC2B_GANG_WAR_OCCUPY_INFO() { Network::SendProbuf<C2B_GANG_WAR_OCCUPY_INFO>(); }

void GangWarModel::SendC2B_GANG_WAR_RANK(int32_t cycle, int32_t gang_id) {
  Network::SendProbuf(Make<C2B_GANG_WAR_RANK>([&](auto& r) {
    r.cycle = cycle;
    r.gang_id = gang_id;
  }));
}

void GangWarModel::SendC2B_GET_GANG_WAR_POINT_BOX_AWARD() { Network::SendProbuf<C2B_GET_GANG_WAR_POINT_BOX_AWARD>(); }

void GangWarModel::SendC2B_GANG_WAR_CHANGE_OCCUPY(int32_t own_id, int32_t target_id) {
  Network::SendProbuf(Make<C2B_GANG_WAR_CHANGE_OCCUPY>([&](auto& r) {
    r.own_id = own_id;
    r.target_id = target_id;
  }));
}

void GangWarModel::SendC2B_GANG_WAR_VIEW_OCCUPY(int32_t occupy_id, int32_t gang_id) {
  Network::SendProbuf(Make<C2B_GANG_WAR_VIEW_OCCUPY>([&](auto& r) {
    r.occupy_id = occupy_id;
    r.gang_id = gang_id;
  }));
}

void GangWarModel::SendC2B_GET_MY_GANG_OCCUPY_LIST() { Network::SendProbuf<C2B_GET_MY_GANG_OCCUPY_LIST>(); }

void GangWarModel::SendC2M_GANG_WAR_START_PK(int32_t occupy_id) {
  Network::SendProbuf(Make<C2M_GANG_WAR_START_PK>([&](auto& r) { r.occupy_id = occupy_id; }));
}

void GangWarModel::SendC2M_GET_USED_HERO_LIST() { Network::SendProbuf<C2M_GET_USED_HERO_LIST>(); }
void GangWarModel::SendC2B_GANG_SCORE_INFO_LIST() { Network::SendProbuf<C2B_GANG_SCORE_INFO_LIST>(); }
void GangWarModel::SendC2B_FIGHT_RECORD_INFOS() { Network::SendProbuf<C2B_FIGHT_RECORD_INFOS>(); }

void GangWarModel::SendC2B_SET_PRE_ATTACK_LOCK(int32_t occupy_id, int32_t oper_type) {
  Network::SendProbuf(Make<C2B_SET_PRE_ATTACK_LOCK>([&](auto& r) {
    r.occupy_id = occupy_id;
    // The wire field is one byte. 1 and 2 pass unchanged, while 258 (0x102) would travel as 2.
    r.oper_type = static_cast<uint8_t>(oper_type & 0xff);
  }));
}

void GangWarModel::RecvB2C_GANG_WAR_ENTER_INFO(const Ref<B2C_GANG_WAR_ENTER_INFO>& data) {
  enter_info = data;
  RecvEnterInfo.Invoke();
}

void GangWarModel::RecvM2C_GANG_WAR_APPLY(const Ref<M2C_GANG_WAR_APPLY>& data) {
  if (data->error_id == 0) BaseMM::notice->ShowTip(Lang::GetString("gangwar_apply_ok"), false, false, 0);
  RecvApply.Invoke();
}

void GangWarModel::RecvB2C_GANG_WAR_AUTO_APPLY(const Ref<B2C_GANG_WAR_AUTO_APPLY>& data) { RecvAutoApply.Invoke(); }

void GangWarModel::RecvB2C_GANG_WAR_QUIT(const Ref<B2C_GANG_WAR_QUIT>& data) { RecvQuit.Invoke(); }

void GangWarModel::RecvB2C_GANG_WAR_OCCUPY_INFO(const Ref<B2C_GANG_WAR_OCCUPY_INFO>& data) {
  occupy_info = data;
  // A guild other than the player's own has risen again. Before the player's guild is known no guild can be told
  // apart from it, so the flag stays as it is.
  if (data->reborn_gang_id.value_or(0) >= 1) {
    const Ref<PackGang::B2C_GANG_GET_SELF_GANG_INFO>& own = PluginMM::gang->model->gang_info;
    // The id surely holds a value here, as the test above let only 1 or more through. With own
    // guild 7, a reborn 9 raises the flag and a reborn 7 leaves it alone. Nothing here lowers it:
    // that is left to OnRestart and to the window that shows the tip.
    if (own && own->gang_info && *data->reborn_gang_id != own->gang_info->id) show_reborn = true;
  }
  // Comes after the flag, because the main window looks at `show_reborn` while it handles this
  // event.
  RecvOccupyInfo.Invoke();
}

void GangWarModel::RecvB2C_GANG_WAR_RANK(const Ref<B2C_GANG_WAR_RANK>& data) {
  rank_info = data;
  RecvRankInfo.Invoke();
}

// A refusal ends here without an event. After a success `occupy_info` still holds the old
// placement until the next strongholds reply replaces it.
void GangWarModel::RecvB2C_GANG_WAR_CHANGE_OCCUPY(const Ref<B2C_GANG_WAR_CHANGE_OCCUPY>& data) {
  if (data->error_id != 0) return;
  RecvChangeOccupy.Invoke(data->own_id, data->target_id);
}

// Not stored: the defender's details reach only those who listen when the reply comes.
void GangWarModel::RecvB2C_GANG_WAR_VIEW_OCCUPY(const Ref<B2C_GANG_WAR_VIEW_OCCUPY>& data) {
  RecvViewOccupyInfo.Invoke(data);
}

// Kept apart from `occupy_info`: this one lists defenders in detail, that one the strongholds of
// both guilds, and a new one does not refresh the other.
void GangWarModel::RecvB2C_GET_OWN_GANG_OCCUPY_LIST(const Ref<B2C_GET_OWN_GANG_OCCUPY_LIST>& data) {
  occupy_list = data;
  RecvOccupyList.Invoke();
}

void GangWarModel::RecvM2C_GET_USED_HERO_LIST(const Ref<M2C_GET_USED_HERO_LIST>& data) {
  used_hero_list = data;
  RecvGetHeroList.Invoke();
}

// Hands the fight to the common fight model; no event of this model tells of it.
void GangWarModel::RecvM2C_GANG_WAR_FIGHT_INFO(const Ref<M2C_GANG_WAR_FIGHT_INFO>& data) {
  PluginMM::fight->model->OnGetFightInfo(data->fight_info);
}

void GangWarModel::RecvM2C_EXIT_BATTELE_SCENE(const Ref<M2C_EXIT_BATTELE_SCENE>& data) { RecvFightFinish.Invoke(); }

void GangWarModel::RecvB2C_FIGHT_RECORD_INFOS(const Ref<B2C_FIGHT_RECORD_INFOS>& data) {
  gang_record_info = data;
  RecvGangRecordInfo.Invoke();
}

void GangWarModel::RecvB2C_GANG_SCORE_INFO_LIST(const Ref<B2C_GANG_SCORE_INFO_LIST>& data) {
  gang_score_list = data;
  RecvGangScoreList.Invoke();
}

// Passes the reply on whole, so that listeners learn the stronghold and whether its lock was taken
// or given back. The `pre_attack_status` in `occupy_info` is not touched and stays as the last
// strongholds reply had it.
void GangWarModel::RecvB2C_SET_PRE_ATTACK_LOCK(const Ref<B2C_SET_PRE_ATTACK_LOCK>& data) { RecvSetLock.Invoke(data); }

void GangWarModel::RecvB2C_GANG_WAR_FIGHT_RESULT(const Ref<B2C_GANG_WAR_FIGHT_RESULT>& data) {
  finish_info = data;
  RecvFinishInfo.Invoke();
}

}  // namespace dravik
