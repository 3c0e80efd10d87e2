/*
 * Keeps the player's server-side settings, the rating prompt's state and the gift-code exchange.
 * OnAppInit hooks the role's login event and four message callbacks. The login event requests the
 * settings, and RecvGetSysConfig puts the answer into the one sys_config object, fills in a
 * missing feeding selection and then tells the listeners. The rating push is only stored, for
 * SystemControl to judge later.
 */
#include "features/role/system_model.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/bag/item_utils.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {

using namespace PackCommon;
using PackActivationCode::B2C_ACTIVATION_CODE_USE;
using PackActivationCode::C2B_ACTIVATION_CODE_USE;
using PackGameRating::C2M_GAME_RATING_OPER;
using PackGameRating::M2C_GET_RATING_INFO;

void SystemModel::OnAppInit() {
  PluginMM::character->model->EventOnlined.AddLisenter(this, &SystemModel::SendGetSysConfig);
  OpcodeMap::AddCallback(this, &SystemModel::RecvGetSysConfig);
  OpcodeMap::AddCallback(this, &SystemModel::RecvSaveSysConfig);
  OpcodeMap::AddCallback(this, &SystemModel::GetReteinfo);
  OpcodeMap::AddCallback(this, &SystemModel::RecvGetCodeReward);
  InitSysConfig();
}

void SystemModel::OnRestart() {
  // InitSysConfig returns early while a selection is present, so it has to be nulled first, or the
  // restarted game would keep the former one.
  sys_config->hero_up_set = nullptr;
  sys_config->kv = nullptr;
  InitSysConfig();
}

void SystemModel::InitSysConfig() {
  // A selection that is already there wins: the table's defaults fill a gap and do not overwrite
  // the server's values.
  if (sys_config->hero_up_set) return;
  Array<int32_t> selection;
  // Entries follow the order of EatConfigList, so a position in the selection stands for the tier
  // at the same position.
  for (const Value& tier : HeroUtils::EatConfigList())
    selection.push_back(tier.AsTable()->Get("default_sel").To<int32_t>());
  sys_config->hero_up_set = std::move(selection);
}

void SystemModel::SendGetSysConfig() { Network::SendProbuf<C2B_SYS_CONFIG_GET>(); }

void SystemModel::SendSaveSysConfig() {
  Network::SendProbuf(Make<C2B_SYS_CONFIG_SAVE>([&](auto& r) { r.sys_setup = sys_config; }));
}

void SystemModel::RecvGetSysConfig(const Ref<B2C_SYS_CONFIG_GET>& reply) {
  sys_config->hero_up_set = reply->sys_setup->hero_up_set;
  sys_config->kv = reply->sys_setup->kv;
  // Runs before the event, so that listeners find a selection even when the server's settings had
  // none.
  InitSysConfig();
  SysConfigUpdateEvent.Invoke();
}

void SystemModel::RecvSaveSysConfig(const Ref<B2C_SYS_CONFIG_SAVE>&) {
  BaseMM::notice->ShowTip(Lang::GetString("common_set_ok"));
}

void SystemModel::GetReteinfo(const Ref<M2C_GET_RATING_INFO>& push) {
  last_rate_show_time = push->show_last_time;
  rate_cd_time = push->cd_time;
  rate_status = push->status;
}

// Both casts keep only the low eight bits, so `oper` and `rate` must lie within 0 to 255; 256
// would go out as 0.
void SystemModel::SendRateData(int32_t sortid, int32_t oper, int32_t rate) {
  Network::SendProbuf(Make<C2M_GAME_RATING_OPER>([&](auto& r) {
    r.sort_id = sortid;
    r.oper = static_cast<uint8_t>(oper);
    r.rating = static_cast<uint8_t>(rate);
  }));
}

void SystemModel::SendGetCodeReward(std::string_view code) {
  Network::SendProbuf(Make<C2B_ACTIVATION_CODE_USE>([&](auto& r) { r.activation_code = std::string(code); }));
}

void SystemModel::RecvGetCodeReward(const Ref<B2C_ACTIVATION_CODE_USE>& reply) {
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("task_tip11"),
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = ItemUtils::GetItemlist3(reply->award_list),
                                .get_status = CommonRewardPanel::kClaimable,
                                .showclose = false});
}

}  // namespace dravik
