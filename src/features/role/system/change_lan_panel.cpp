/*
 * Runs three settings dialogs: language, area and push notifications. The first two work alike: a
 * click on a row is canceled, a question is asked, and only a yes saves the choice and redraws the
 * list, so their OK button merely names the current choice and closes. The push dialog asks the
 * server for its list when shown, redraws when the model reports an update, and sends the settings
 * back after each flipped switch.
 */
#include "features/role/system/change_lan_panel.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/role/system/lang_config.h"
#include "features/role/system_model.h"
#include "net/records/common.h"
#include "resource/lang/lang.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/sdk/push_messages.h"
#include "startup/sdk/sdk_control.h"
#include "startup/sdk/sdk_model.h"
#include "startup/world/world_config.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using WorldConfig::AreaInfo;

ChangeLanPanel::ChangeLanPanel() : MyPanel2(Dialog("language_change_panel", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_ok", &ChangeLanPanel::Confirm);
}

// Starts from the configured language; later choices replace it only in this window and in the
// saved setting.
void ChangeLanPanel::OnInit() { m_curlang = LangConfig::GetCurrentLang(); }

void ChangeLanPanel::OnRefresh() {
  m_langlist->UpdateItems(LangConfig::GetValidLangs(true), {this, &ChangeLanPanel::UpdateItem});
}

void ChangeLanPanel::UpdateItem(Weak<SceneObject> go, Ref<LangInfo> info) {
  go->name = "langitem" + info->lang_id;
  mygui_ext::SetData(go, info);
  mygui_ext::SetText(go, "name", info->title);
  mygui_ext::SetText(go, "name2", info->title);
  // The rows and m_curlang come from the same language table, so the chosen row is the same object
  // and the comparison finds it.
  mygui_ext::SetToggle(go, info == m_curlang);
}

void ChangeLanPanel::OnPreChange(const std::string& id) {
  const Ref<LangInfo> info = mygui_ext::ChangingItemData<LangInfo>(_cur_event_data);
  // A change that carries no language is not from a row of this list and goes through untouched.
  if (!info) return;
  // Canceled at once, because the answer comes later: the old row stays marked while the question
  // is open and after a no.
  _cur_event_data->canceled = true;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("setting_confirm_change_lang", info->title), {this, [this, info] {
    m_curlang = info;
    App::SaveLangCofnig(info->lang_id);
    // The canceled toggle did not move, so the list is redrawn to mark the new language.
    OnRefresh();
  }});
}

void ChangeLanPanel::Confirm() {
  BaseMM::notice->ShowTip(Lang::GetString("setting_lang_state", m_curlang ? m_curlang->title : std::string()));
  PlayHide();
}

RoleChangeAreaPanel::RoleChangeAreaPanel() : MyPanel2(Dialog("area_change_panel", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_ok", &RoleChangeAreaPanel::Confirm);
}

void RoleChangeAreaPanel::OnInit() { m_curarea = WorldConfig::GetAreaInfo(BuilderConfig::area_id); }

Array<Ref<AreaInfo>> RoleChangeAreaPanel::GetShowAreaList() const {
  Array<Ref<AreaInfo>> areas = WorldConfig::GetAreaList();
  const ValueTable offered = MM::login_sdk->model->areaInfoDic();
  if (!offered) {
    // Without the platform's table only the current area is shown, or none if that is null too.
    Log::LogWarning("arealist is null");
    return areas.Where([this](const Ref<AreaInfo>& area) { return m_curarea && area->id == m_curarea->id; });
  }
  // An area must have an entry to be shown, but only a status that is the text "0" hides it. An
  // entry that is no table, has no status, or holds "1" keeps its area.
  return areas.Where([&](const Ref<AreaInfo>& area) {
    const Value* entry = offered->Find(area->id);
    if (!entry) return false;
    const Value* status = entry->IsTable() ? entry->AsTable()->Find("status") : nullptr;
    return !(status && status->IsText() && status->Text() == "0");
  });
}

void RoleChangeAreaPanel::updateview() {
  m_arealistgo->UpdateItems(GetShowAreaList(), {this, &RoleChangeAreaPanel::UpdateItem});
}

void RoleChangeAreaPanel::UpdateItem(Weak<SceneObject> go, Ref<AreaInfo> info) {
  go->name = "areaitem" + info->id;
  mygui_ext::SetData(go, info);
  const std::string name = SystemControl::GetAreaName(info->id);
  mygui_ext::SetText(go, "Text1", name);
  mygui_ext::SetText(go, "Text2", name);
  mygui_ext::SetToggle(go, info == m_curarea);
}

void RoleChangeAreaPanel::SetArea(const Ref<AreaInfo>& info) {
  // Set before the redraw, as UpdateItem compares each row with it to place the mark.
  m_curarea = info;
  App::SaveAreaConfig(info->id);
  updateview();
}

void RoleChangeAreaPanel::OnPreChange(const std::string& id) {
  const Ref<AreaInfo> info = mygui_ext::ChangingItemData<AreaInfo>(_cur_event_data);
  if (!info) return;
  _cur_event_data->canceled = true;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("setting_area_confirm"), {this, [this, info] { SetArea(info); }});
}

void RoleChangeAreaPanel::Confirm() {
  const std::string name = m_curarea ? SystemControl::GetAreaName(m_curarea->id) : std::string();
  BaseMM::notice->ShowTip(Lang::GetString("setting_area_state", name));
  PlayHide();
}

PushSettingPanel::PushSettingPanel() : MyPanel2(Dialog("system_msg_tips", {.closes_on = {CompId::OUTSIDE}})) {
  RefreshOn(PluginMM::sdk->model->OnPushSetUpdate);
}

// The server's settings, which redraw the switches as they come.
void PushSettingPanel::OnShow() { PluginMM::sdk->model->sendGetPushInfo(); }

void PushSettingPanel::updateview() {
  const Weak<SceneObject>& setup = _setup.get();
  // Everything is hidden first, so a switch appears only if the list has an entry for it; before
  // the list arrives, none does.
  mygui_ext::SetChildsActive(setup, false);
  const auto& list = PluginMM::sdk->model->pushsetlist;
  if (!list) return;
  for (const Ref<PackPushMessage::SETList>& entry : *list) {
    // The entry's sort_id picks the row, so sort_id 3 fills "item3"; an entry without such a row
    // is skipped.
    const Weak<SceneObject> item = mygui_ext::FindChild(setup, Format("item{0}", entry->sort_id), false, false);
    if (!item) continue;
    item->SetActive(true);
    const Weak<SceneObject> toggle = mygui_ext::FindChild(item, "side_grid");
    mygui_ext::SetToggle(toggle, entry->status == 1);
    // The toggle holds the entry of the model's own list, which is how OnChange can edit that list
    // directly.
    mygui_ext::SetData(toggle, entry);
  }
}

void PushSettingPanel::OnChange(const std::string& id) {
  if (id != "side_grid") return;
  const Ref<PackPushMessage::SETList> entry = SenderData<PackPushMessage::SETList>();
  if (!entry) return;
  // Flips the shared entry before sending, since the send takes no arguments: 1 becomes 0, and any
  // other value becomes 1.
  entry->status = entry->status == 1 ? 0 : 1;
  PluginMM::sdk->model->sendSetPushInfo();
}

}  // namespace dravik
