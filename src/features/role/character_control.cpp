/*
 * Leads the player from the character list to the login, and opens the character's windows. The
 * model sends the requests and raises events; the control answers the list by reporting a ban,
 * letting a tester choose, starting with the listed character or creating one. A created character
 * comes back through an event and joins the same path at StartGame, which needs the model's
 * Character to be set. The windows are either single ones that are found again, or new ones at
 * each call.
 */
#include "features/role/character_control.h"

#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/main_ui/head_get_panel.h"
#include "features/role/profile/change_server_panel.h"
#include "features/role/profile/role_change_head_panel.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/role/profile/role_info_panel.h"
#include "features/role/profile/role_level_up_panel.h"
#include "features/summon/hero_summon_control.h"
#include "platform/gui/gui.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "resource/screens/error_msg_panel.h"
#include "startup/loader/base_loader_control.h"
#include "startup/loader/game_loader_control.h"
#include "ui/common/lang_utils.h"
#include "util/gui/gui_scale.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kBanned = 1;
constexpr std::string_view kLastCharacterKey = "account_gcid";

/// The buttons on which a tester picks one of the account's characters, or a new one.
class RoleChooser : public Object {
 public:
  RoleChooser(Array<Ref<entity::Character>> roles, uint64_t online_gcid)
      : _roles(std::move(roles)), _online_gcid(online_gcid) {}

  void Draw() {
    const Vector2 size = GUIScale::Scale(600, 150);
    const Vector2 step = size + GUIScale::Scale(40, 30);
    // Only the first column is centred, and it counts at most 9 rows: 12 characters are laid out
    // as 9, with the other columns to the right.
    const auto rows = static_cast<float>(std::min(_roles.size(), kFirstColumn));
    Vector2 corner = (Screen::Size() - Vector2(size.x, step.y * rows)) / 2.0F;
    // An id of 0 means that no character is online. Otherwise the two lines move `corner` down,
    // and the buttons start below them.
    if (_online_gcid != 0) {
      // The online character may be absent from the list; its nick is then left empty.
      const auto online = _roles.Find([&](const auto& role) { return role->gcid == _online_gcid; });
      DrawLine(corner, Format("已登录角色：{0}-{1}", online ? online->nick : "", _online_gcid), 48, {0, 1, 0});
      DrawLine(corner, "如需登录其他角色，请登录后调用gm指令test-logout工具下线", 32, {1, 0, 0});
    }
    // Runs one past the last character: that extra index has no role and becomes the button for a
    // new one.
    for (int i = 0; i <= _roles.size(); ++i) {
      const Vector2 place = corner + step * Place(i);
      const Ref<entity::Character> role = _roles.HasIndex(i) ? _roles[i] : nullptr;
      if (Gui::Button({place.x, place.y, size.x, size.y},
                      role ? Format("{0} {1}", role->nick, role->gcid) : "创建角色")) {
        // ChooseRole waits for this to be set, and takes a gcid of 0 as the wish to create.
        chosen = role ? role : New<entity::Character>();
      }
    }
  }

  /// One without an id stands for a new character.
  Ref<entity::Character> chosen;

 private:
  static constexpr int kFirstColumn = 9;
  static constexpr int kSecondColumn = 10;

  /// Column and row of the ith button: the first column holds 9, the second 10, the third the rest.
  static Vector2 Place(int i) {
    // Index 8 gives {0, 8}, 9 gives {1, 0}, 18 gives {1, 9} and 19 gives {2, 0}.
    if (i < kFirstColumn) return {0, static_cast<float>(i)};
    if (i < kFirstColumn + kSecondColumn) return {1, static_cast<float>(i - kFirstColumn)};
    return {2, static_cast<float>(i - kFirstColumn - kSecondColumn)};
  }

  static void DrawLine(Vector2& corner, std::string_view text, int font_size, Color color) {
    const Vector2 size = GUIScale::Scale(800, 50);
    Gui::Label({corner.x, corner.y, size.x, size.y}, text,
               {.font_size = GUIScale::Scale(font_size), .text_color = color});
    // `corner` is the caller's own, so whatever is drawn next lands 80 scaled units lower.
    corner.y += GUIScale::Scale(80.0F);
  }

  const Array<Ref<entity::Character>> _roles;
  const uint64_t _online_gcid;
};

/// Another character starts with fresh settings, but for the tester's account and what was typed into the console.
void ResetSettings() {
  Array<std::string> keys{"gmt_trigger_id",     "gmt_scene_id", "gmt_dump_aoi_id",
                          "gmt_trigger_script", "logtags",      "account"};
  // Adds the ten keys from gmt_gm_cmd_0 to gmt_gm_cmd_9.
  for (char digit = '0'; digit <= '9'; ++digit) keys.push_back(Format("gmt_gm_cmd_{0}", digit));
  const StringDict defaults{{"gmt_dump_aoi_id", "0"}, {"gmt_trigger_script", "4,Log,text=\"脚本开始执行\""}};
  StringDict kept;
  // The values must be read before the Clear below, which wipes them with everything else.
  for (const std::string& key : keys) kept.Set(key, MyPlayerPrefs::GetString(key, defaults.Get(key)));

  App::save_config->Reset();
  MyPlayerPrefs::Clear();
  for (const auto& [key, value] : kept) MyPlayerPrefs::SetString(key, value);
  // Comes last, so that nothing it saves is lost to the resets above.
  GameLoaderControl::SaveAreaInfo();
}

}  // namespace

void CharacterControl::OnAppInit() {
  model->EventGetCharacter.AddLisenter(this, &CharacterControl::OnGetCharacter);
  model->EventOnlined.AddLisenter(this, &CharacterControl::HandleEventOnline);
  // A created character needs no second look at the list: it goes straight online.
  model->EventGetCreateCharacter.AddLisenter(this, &CharacterControl::StartGame);
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_RUNE, {this, [this] { ShowRoleInfo(RoleInfoPanel::Role); }});
  PerformanceManager::AddFullScreenPanel({this, &CharacterControl::IsRoleInfoPanelVisable});
  // Made now, not at its first opening: the red dots inside the window light the head at home before it ever shows.
  KeptOne<RoleInfoPanel>();
}

void CharacterControl::OnGetCharacter() {
  // The ban is tested first, so it also holds on a test server. It needs an expiry: with
  // `ban_expire` at 0 the login goes on.
  if (model->ban_type == kBanned && model->ban_expire > 0) {
    // The expiry is a server time in seconds: 10000 at a server time of 6400 leaves 3600, one
    // hour.
    const std::string remaining = LangUtils::GetTimeStr(model->ban_expire - TimeUtils::GetServerTimeSec());
    ErrorMsgPanel::ShowError(nullptr, Lang::GetString("server_character_ban", remaining));
  } else if (model->is_test_server) {
    // Kept in `_start_task`, so that OnRestart can stop a choice that is still open.
    _start_task->Start(ChooseRole());
  } else if (model->Character) {
    StartGame();
  } else {
    CreateCharacter();
  }
}

// The account's sdk_pid serves as the new character's first nick.
void CharacterControl::CreateCharacter() { model->CreateCharacter(BaseMM::base_loader->model->ServerProxy->sdk_pid); }

void CharacterControl::StartGame() {
  PluginMM::scene->GameStartEvent.Invoke();
  ReportManager::Instance()->ReportPhase(GamePhase::online, "");
  // False marks a fresh login, for which the model handles the character's data in full instead of
  // skipping it.
  model->Online(model->Character->gcid, false);
}

void CharacterControl::HandleEventOnline() {
  // Runs once the server has sent the character's data; ChooseRole compares this id at a later
  // login.
  if (model->Character) MyPlayerPrefs::SetLong(kLastCharacterKey, static_cast<int64_t>(model->Character->gcid));
}

Routine CharacterControl::ChooseRole() {
  const auto chooser = New<RoleChooser>(model->charactoer_list, model->pre_online_gcid);
  // The setting counts from 1: 1 picks the first character, while 0 gives index -1, which is in no
  // list, and brings up the buttons.
  if (const int index = App::save_config->enter_role_index - 1; model->charactoer_list.HasIndex(index)) {
    chooser->chosen = model->charactoer_list[index];
  } else {
    App::OnGUIEvent.Add(chooser, &RoleChooser::Draw);
    // The buttons are drawn from the GUI event for as long as the routine waits, so leaving it
    // must take the handler off again.
    Task::SetLeave([chooser] { App::OnGUIEvent.Remove(chooser, &RoleChooser::Draw); });
  }
  // Yields once even when the setting has already chosen.
  do {
    co_yield 0;
  } while (!chooser->chosen);

  // Creation ends the routine here: StartGame follows from the server's answer, and the settings
  // are not reset on this path.
  if (chooser->chosen->gcid == 0) co_return CreateCharacter();
  model->Character = chooser->chosen;
  StartGame();
  // Only a change of character resets the settings; picking the same one again keeps them.
  if (MyPlayerPrefs::GetString(kLastCharacterKey) != ToText(model->Character->gcid)) ResetSettings();
}

Ref<RoleInfoPanel> CharacterControl::ShowRoleInfo(std::string_view selectid) {
  // The tab is a static of the window's class, so it must be set before the window is shown.
  RoleInfoPanel::selectID = std::string(selectid);
  return ShowOne<RoleInfoPanel>();
}

bool CharacterControl::IsRoleInfoPanelVisable() const {
  const Ref<RoleInfoPanel> shown = FindOne<RoleInfoPanel>();
  // The window is made at app start, so its existence alone says nothing: it must also be visible.
  return shown && shown->Visible();
}

void CharacterControl::ShowLevelUp(int32_t level_before, int32_t level_now) {
  // The model keeps the former level here when the player levels up outside the town; showing the
  // window settles it.
  model->last_level = 0;
  ShowOne<RoleLevelUpPanel>(level_before, level_now);
}

void CharacterControl::ShowLevelTip(int32_t need_level) { ShowNew<RoleUpgradeTipPanel>(need_level); }

void CharacterControl::ShowChangeServer() { ShowNew<ChangeServerPanel>(); }

namespace {

/// Shows the one window, or hides it when it was made and shows.
template <class Panel>
Ref<Panel> ShowOrHideOne(bool show) {
  if (show) return ShowOne<Panel>();
  const Ref<Panel> panel = FindOne<Panel>();
  // The answer to a rename hides both the name and the gender window, so one that is not showing
  // must be passed over.
  if (panel && panel->IsShow()) panel->PlayHide();
  return panel;
}

}  // namespace

Ref<RoleChangeNamePanel> CharacterControl::ShowChangeName(bool show) {
  return ShowOrHideOne<RoleChangeNamePanel>(show);
}

Ref<RoleChangeGenderPanel> CharacterControl::ShowChangeGender(bool show) {
  return ShowOrHideOne<RoleChangeGenderPanel>(show);
}

void CharacterControl::ShowChangeHead() {
  ShowNew<RoleChangeHeadPanel>();
  // The window is already open when the answers come; the model stores them and raises
  // OnHeadFrameUpdate and RecvHeadPin.
  model->GetHeadFrameInfo();
  model->SendC2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID();
}

namespace {

/// A summon's new heroes bring their heads with them: the window waits for the draw's results, which would cover it.
Routine ShowHeadsAfterTheDraw(Array<int32_t> head_ids) {
  while (PluginMM::hero_summon && PluginMM::hero_summon->IsRevealing()) co_yield 0;
  // Reached at once when no draw is being revealed or there is no summon control.
  HeadGetPanel::Showpanel(std::move(head_ids));
}

}  // namespace

void CharacterControl::ShowNewHeads(const SharedArray<int32_t>& head_ids) {
  // The routine may wait long after this call returns, so it gets its own copy of the ids.
  GameTask::Run(ShowHeadsAfterTheDraw(head_ids.Copy()));
}

}  // namespace dravik
