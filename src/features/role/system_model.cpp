#include "features/role/system_model.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

using namespace PackCommon;

void SystemModel::OnAppInit() {
  PluginMM::character->model->EventOnlined.AddLisenter(this, &SystemModel::SendGetSysConfig);
  OpcodeMap::AddCallback(this, &SystemModel::RecvGetSysConfig);
  OpcodeMap::AddCallback(this, &SystemModel::RecvSaveSysConfig);
  InitSysConfig();
}

void SystemModel::OnRestart() {
  sys_config->hero_up_set = nullptr;
  sys_config->kv = nullptr;
  InitSysConfig();
}

void SystemModel::InitSysConfig() {
  if (sys_config->hero_up_set) return;
  Array<int32_t> selection;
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
  InitSysConfig();
  SysConfigUpdateEvent.Invoke();
}

void SystemModel::RecvSaveSysConfig(const Ref<B2C_SYS_CONFIG_SAVE>&) {
  BaseMM::notice->ShowTip(Lang::GetString("common_set_ok"));
}

}  // namespace dravik
