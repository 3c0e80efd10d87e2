/*
 * Takes a console line, splits it at blanks and either runs it on the client from a table keyed by
 * the first word or sends it to the server through the model. The same class opens the developers'
 * control panel and log window, checking IsAllowed on each request, and keeps touches on the
 * control panel from reaching the game. Local handlers receive the whole word list, so the command
 * itself is word 0 and its arguments start at 1. Some local commands are shorthands that compose
 * server commands and send them.
 */
#include "tools/gm_control.h"

#include "battle/engine/lua_manager.h"
#include "battle/replay/fight_replay_control.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/log/my_log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/gift.h"
#include "data/entity/character.h"
#include "data/entity/store/gift.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/gift/gift_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/other/other_player_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/task/task_guide_control.h"
#include "net/dispatch/network.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/render/quality_levels.h"
#include "platform/scene/scene.h"
#include "resource/managers/sound_manager.h"
#include "tools/gm_control_panel.h"
#include "tools/gm_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/events/event_system.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using Words = Array<std::string>;

/// The share of each side of the screen that "desc_screen" keeps.
constexpr double kShrunkScreen = 0.9;
/// The gift that "showchongzhi" checks.
constexpr int32_t kFirstChargeGift = 40;
/// What "guide_step 1" asks of the server: a player back at the start.
constexpr std::array kFreshStart{"tollgate_set 0", "jianzhu_reset", "guide_del", "task_del", "package_clear"};

/// Each "/" step is looked for below the last; a step that finds nothing says so, and so does each after it.
void HideByPath(const Weak<SceneObject>& start, std::string_view path) {
  // For "a/b/c" with b missing, tips appear for b and for c, and nothing is hidden. Only the
  // object at the end of a complete path is switched off.
  Weak<SceneObject> node = start;
  for (const std::string& name : Split(path, '/')) {
    node = node ? mygui_ext::FindChild(node, name) : Weak<SceneObject>();
    if (!node) BaseMM::notice->ShowTip("find " + name + " null");
  }
  if (node) node->SetActive(false);
}

void SetActiveByPrefix(const Weak<SceneObject>& node, std::string_view prefix, bool active) {
  if (!node) return;
  // A match doesn't end the descent: the children are tested too, so objects nested inside a
  // matching one are switched as well if their names fit.
  if (node->name.starts_with(prefix)) node->SetActive(active);
  const Array<Ref<SceneObject>> children = node->Children();  // Copied: a node made active may build children.
  for (const Ref<SceneObject>& child : children) SetActiveByPrefix(child, prefix, active);
}

void CheckFirstChargeGift() {
  // The checks run from the most basic on, and the first that fails is the one logged. A gift that
  // passes them all logs nothing.
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap.Find(kFirstChargeGift);
  if (!gift) return Log::LogError("gift not exist in csv");
  if (!gift->is_avalid()) return Log::LogError("gift not valid ");
  if (!gift->is_CanBuy()) Log::LogError("gift not can buy");
}

void SetQuality(const Words& words) {
  const int index = ConvertUtils::ToInt(words[1]);
  // With three quality names, 0 to 2 are accepted; -1 and 3 are logged and leave the quality as it
  // was. The check must come before the names are indexed below.
  if (index < 0 || index >= QualityLevels::Names().size()) return MyLog::AddStatLog("not this quality {0}", index);
  QualityLevels::Set(index);
  MyLog::AddStatLog("SetQualityLevel {0}, name {1}", index, QualityLevels::Names()[index]);
}

Weak<TollgateBigMap2> CampaignMap() { return PluginMM::mainCity->tollgate_map_panel()->_big_map1; }

/// The commands that run on the client, by their exact first word.
const std::map<std::string, std::function<void(const Words&)>, std::less<>>& LocalCommands() {
  // Built on first use and constant afterwards. ReadLine and RunLocalGM both consult this one
  // table, so they agree on what is local.
  static const std::map<std::string, std::function<void(const Words&)>, std::less<>> commands{
      {"test_fog", [](const Words&) { Scene::atmosphere().fog = false; }},
      {"ft_leave", [](const Words&) { PluginMM::scene->LeaveCurrentScene(); }},
      {"summon_close", [](const Words& w) { HideByPath(PluginMM::hero_summon->_summon_panel->sceneObject(), w[1]); }},
      {"ui_close", [](const Words& w) { HideByPath(UIManager::RootGo(), w[1]); }},
      {"tollgate_chapter", [](const Words& w) { CampaignMap()->MoveToChapter(Parse<int32_t>(w[1])); }},
      {"tollgate_expand", [](const Words& w) { CampaignMap()->MoveToIsland2(Parse<int32_t>(w[1])); }},
      {"netclose", [](const Words&) { Network::Close("test"); }},
      {"shouchong",
       [](const Words&) {
    // Goes straight to the model, without a lookup among the local commands. With key 77 and
    // server time 1000 the text ends in "unique_key:77 10 100 1000".
    PluginMM::gm->model->SendGMCommand(Format("./test_voucher sort_id:3|param:40|unique_key:{0} 10 100 {1}",
                                              PluginMM::character->model->Character->unique_key,
                                              TimeUtils::GetServerTimeSec()));
  }},
      {"invokeguide", [](const Words&) { PluginMM::task_guide->model->InvokeGuide(); }},
      {"guideshow", [](const Words&) { PluginMM::task_guide->model->ShowGuide(); }},
      {"taskguide", [](const Words& w) { PluginMM::task_guide->Debug_Run(Parse<int32_t>(w[1])); }},
      {"setguide", [](const Words&) {}},
      {"desc_screen",
       [](const Words&) {
    // Starts from the current size and cuts off the fraction: a width of 1334 becomes 1200.
    Screen::SetResolution(static_cast<int>(Screen::Width() * kShrunkScreen),
                          static_cast<int>(Screen::Height() * kShrunkScreen));
  }},
      {"clearplayer", [](const Words&) { PluginMM::other->model->ClearData(); }},
      {"lua",
       [](const Words& w) {
    std::string text;
    // Starts at 1 to leave out the word "lua", and puts back the blanks that the split removed:
    // "lua print(1 + 2)" yields "print(1 + 2)" followed by one blank.
    for (int i = 1; i < w.size(); ++i) text += w[i] + " ";
    BaseMM::lua->PrintLuaCmd(text);
  }},
      {"obj_act",
       [](const Words& w) {
    // Needs exactly a prefix and a state, otherwise nothing happens. "1" switches the matching
    // objects on and any other word switches them off.
    if (w.size() == 3) SetActiveByPrefix(Scene::FindObject("root"), w[1], w[2] == "1");
  }},
      {"testsound", [](const Words& w) { BaseMM::sound->TestEvent(w[1]); }},
      {"showchongzhi", [](const Words&) { CheckFirstChargeGift(); }},
      {"worldboss",
       [](const Words& w) {
    const int32_t res_id = Parse<int32_t>(w[1]);
    const Ref<WorldBossMainPanel> panel = UIManager::FindPanel<WorldBossMainPanel>();
    // Has an effect just while the panel exists and is showing; the command doesn't open it.
    if (panel && panel->IsShow()) panel->UpdateRoomForTest(res_id);
  }},
      {"clear_up_time",
       [](const Words&) {
    PluginMM::gift->model->serverdata->build_upgrade_expire = 0;
    PluginMM::gift->model->SaveConfig();
  }},
      {"ft_qset", SetQuality},
      {"enter_tollgate", [](const Words& w) { TollgateEnterPanel::ShowPanel(ConvertUtils::ToInt(w[1])); }},
      {"fight_replay", [](const Words& w) { PluginMM::fight_replay->model->GetReplayData(w[1], true); }},
      {"guide_step",
       [](const Words& w) {
    if (Parse<int32_t>(w[1]) != 1) return;
    // Sent in array order, each as a command of its own; an argument other than 1 sends nothing.
    for (const char* command : kFreshStart) PluginMM::gm->model->SendGMCommand(command);
  }},
  };
  return commands;
}

}  // namespace

// Registered once for the whole run, before any panel exists, which is why the handler tests for
// null.
void GMControl::OnAppInit() { EventSystem::isCanInputHandler.Add(this, &GMControl::IsCanInput); }

bool GMControl::IsAllowed() {
  const Ref<entity::Character>& character = PluginMM::character->model->Character;
  // There may be no character yet, so it is tested before its grant is read; without one, the
  // editor and debug mode decide.
  return (character && character->is_can_use_gm) || Host::IsEditor() || BuilderConfig::isDebugMode();
}

void GMControl::ShowGMPanel() {
  if (!IsAllowed()) return;
  if (!_panel) _panel = New<gmt::GMControlPanel>();
  _panel->Show();
}

void GMControl::ShowPanel(bool is_open) {
  if (!IsAllowed()) return;
  if (is_open) ShowOne<GMPanel>();
  else HideOne<GMPanel>();
}

GMControl::Line GMControl::ReadLine(std::string_view line) {
  Words words = Split(line, ' ');
  // The match is exact and the split keeps empty words, so a leading blank makes the first word
  // empty and sends " lua x" to the server.
  const bool is_local = LocalCommands().contains(words[0]);
  return {std::move(words), is_local};
}

void GMControl::RunLocalGM(std::string_view line) {
  const Line read = ReadLine(line);
  // The find can't miss, since is_local came from the same unchanging table.
  if (read.is_local) return LocalCommands().find(read.words[0])->second(read.words);
  model->SendGMCommand(line);
}

void GMControl::IsCanInput(CheckInputInfo& info) {
  // Can refuse input but doesn't set the flag to true, so a refusal by another handler stands.
  if (_panel && _panel->HitTest(info.pos.x, info.pos.y)) info.can_input = false;
}

}  // namespace dravik
