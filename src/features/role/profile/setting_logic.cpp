/*
 * Wires the buttons of the settings tab and decides which of them the player sees. The constructor
 * binds each button once, mostly to a shared module that opens a window or a web page. Each
 * refresh then fills the player's card from the character and the current server, and shows or
 * hides the optional buttons by the configured page addresses and by the features that are open. A
 * button that the refresh does not name keeps whatever state the layout gives it.
 */
#include "features/role/profile/setting_logic.h"

#include "battle/control/fight_control.h"
#include "core/app/app.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/role/system/change_lan_panel.h"
#include "features/role/system_model.h"
#include "resource/lang/lang.h"
#include "startup/loader/base_loader_control.h"
#include "startup/login/login_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/sdk_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"

namespace dravik {

SettingLogic::SettingLogic() {
  ClickOn("head", [] { PluginMM::character->ShowChangeHead(); });
  ClickOn("btn_sever_switch", [] { PluginMM::character->ShowChangeServer(); });
  ClickOn("btn_language", [] { PluginMM::system->ShowChangeLan(); });
  // The restart drops the running session, so it happens only after the player has agreed to it.
  ClickOn("btn_account_switch", [] {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("role_changetip1"),
                                  [] { BaseMM::base_loader->Restart(RestartType::ChangeAccount, true); });
  });
  ClickOn("btn_account_binding", [] { App::sdk->Call("bindAccount"); });
  ClickOn("btn_exchange", &SettingLogic::ShowCodeInput);
  ClickOn("btn_message", [] { ShowNew<PushSettingPanel>(); });
  ClickOn("btn_video_sound", [] { PluginMM::fight->ShowSettingPanel(); });
  // The address is read at the click and not when the button is bound, so the configuration in
  // force at that moment counts.
  ClickOn("btn_forum", [] { PluginMM::sdk->ShowWeb(BaseMM::login->model->ServerConfigInfo->forum_url); });
  ClickOn("btn_fb", [] { PluginMM::sdk->OpenFacebook(); });
  ClickOn("btn_vk", [] { PluginMM::sdk->OpenVk(); });
  ClickOn("btn_twitter", [] { PluginMM::sdk->OpenTwitter(); });
  ClickOn("btn_question", [] { PluginMM::sdk->OpenQuestion(); });
  ClickOn("btn_user_center", [] { PluginMM::sdk->OpenUserCenter(); });
  ClickOn("btn_service", [] { PluginMM::sdk->OpenHelpCenter(); });
}

void SettingLogic::updateview() {
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  const Ref<ServerInfoRegion>& server = BaseMM::login->model->Server;
  // Each missing object is logged by itself, so the log tells which one was absent, or both. The
  // return then leaves the card and the buttons as they were.
  if (!role) Log::LogError("roleinfo is null");
  if (!server) Log::LogError("curserver is null");
  if (!role || !server) return;
  const Weak<SceneObject> card = FindChild("player_info");
  PrefabUtils::UpdateRoleHead(mygui_ext::FindChild(card, "head"), *role);
  mygui_ext::SetText(card, "player_name", role->nick);
  mygui_ext::SetText(card, "player_id", Lang::GetString("setting_tip2", role->id));
  mygui_ext::SetText(card, "sever_name", Lang::GetString("setting_tip1", server->server_name));

  const ServerConfigInfo& pages = *BaseMM::login->model->ServerConfigInfo;
  // An empty address means that the page is not offered, and its button is hidden.
  SetActive("btn_fb", !pages.facebook_url.empty());
  SetActive("btn_vk", !pages.vk_url.empty());
  SetActive("btn_twitter", !pages.twitter_url.empty());
  // The group around the three community buttons goes only when all three addresses are empty;
  // with just vk_url set, it stays and holds one button.
  SetActive("connect_info", !pages.facebook_url.empty() || !pages.vk_url.empty() || !pages.twitter_url.empty());
  SetActive("btn_question", !pages.google_question_url.empty());
  SetActive("btn_forum", !pages.forum_url.empty());
  // These three depend on open features instead of addresses, and are checked again at each
  // refresh, so a feature that opens later shows its button then.
  SetActive("btn_message", IsFuncOpen(OpenFuncDefs::ID_TX));
  SetActive("btn_exchange", IsFuncOpen(OpenFuncDefs::ID_CDKEY));
  SetActive("btn_language", IsFuncOpen(OpenFuncDefs::ID_LANGUAGE_SETTINGS));
}

void SettingLogic::ShowCodeInput() {
  CommonInputPanel::ShowPanel(Lang::GetString("setting_cdcode"), "", [](std::string code, Ref<MyPanel2> input) {
    // Returns before the hide below, so after an empty code the window stays open for another try.
    if (code.empty()) return BaseMM::notice->ShowTip(Lang::GetString("setting_cdcodetip2"));
    // The window closes as soon as the code is sent, without waiting for an answer.
    PluginMM::system->model->SendGetCodeReward(code);
    input->PlayHide();
  });
}

}  // namespace dravik
