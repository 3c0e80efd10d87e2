/*
 * Draws the guild war's main window from the model's war state and strongholds, and sends its
 * clicks on to the map, the line-up editor and the tips. A strongholds reply redraws everything,
 * while a war state redraws only the header or closes the window. A clock task runs to the stage's
 * end and then asks for the new state, which sets the next round of updates going. The mask that a
 * stronghold's detail raises also serves as the flag that blocks clicks. Apart from the header,
 * each part needs `enter_info`, or `occupy_info` for the fight record.
 */
#include "features/gangwar/main/gang_war_main_panel.h"

#include "base/math/numbers.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/chat/chat_logic.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_map_logic.h"
#include "features/gangwar/record/gang_war_record_panel.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/notice_control.h"
#include "ui/common/obj_layer.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangWar;

namespace {

constexpr int32_t kChatTypeGang = 2;
// Values of `enter_info->stage`. At any other value the window shows neither the clock nor the
// find button.
constexpr int32_t kStageApply = 1;
constexpr int32_t kStageFight = 2;
constexpr int32_t kPkFree = 1;
constexpr int32_t kTipsRow = 19;
constexpr int32_t kOwnStyle = 401;
constexpr int32_t kOtherStyle = 201;
// The stage's clock counts on without its label, so that the ask at the stage's end still comes, which Countdown::Run
// does not.
constexpr int32_t kClockStepMs = 200;
/// After the stage's end, before the new state is asked.
constexpr int32_t kAskAfterEndMs = 2000;
// A culling mask holds one bit a layer, so layer 3, say, would give 8.
constexpr int32_t kOverLayerMask = 1 << ObjLayer::UI_OverLayer;

/// The score bar's fill of the own guild: its share of both scores, half while they sum to less than 1.
float ScoreRate(int32_t own, int32_t enemy) {
  // Also keeps the division below from a zero sum. Scores of 30 and 10 give 0.75, 0 and 0 give
  // 0.5.
  if (own + enemy < 1) return 0.5F;
  return static_cast<float>(own) / static_cast<float>(own + enemy);
}

/// A guild's badge, which carries its score record for the tap.
void DrawBadge(const Weak<SceneObject>& icon, const Ref<GangWarScoreInfo>& gang) {
  mygui_ext::SetSprite(icon, "common/" + AtlasNameUtils::GetGangIcon(gang->badge_id));
  mygui_ext::SetData(icon, gang);
}

/// The buff's item, or null for none; a buff or an item without its row is logged and null.
Ref<entity::EquipBase> BuffItem(int32_t buff_id) {
  if (buff_id < 1) return nullptr;
  const Ref<entity::GangWarBuff> buff = DB::GangWarBuffList.Find([&](const auto& row) { return row->id == buff_id; });
  if (!buff) {
    Log::LogError("Key not exist, key:{0}, type:GangWarBuff", buff_id);
    return nullptr;
  }
  return DB::EquipBaseDic[buff->machine_equid_id];
}

/// The window opened last, which the map, the detail and the result reach; an older one still shown is not theirs.
Weak<GangWarMainPanel> g_latest;

// Adds or clears the over layer's bit alone, so the camera's other layers stay as they are. OnShow
// and OnHide call it as a pair.
void SetCameraLayer(bool shown) {
  const Weak<Camera>& camera = PluginMM::camera ? PluginMM::camera->UICamera() : nullptr;
  if (!camera) return;
  camera->culling_mask = shown ? camera->culling_mask | kOverLayerMask : camera->culling_mask & ~kOverLayerMask;
}

}  // namespace

GangWarMainPanel::GangWarMainPanel() : MyPanel2({.tree = "gang_pvp"}), _model(PluginMM::gangwar->model) {
  chat = AddChild<ChatLogic>("chat_info");
  chat->ChatType = kChatTypeGang;
  chat->ShowChatBtn = false;
  _map = AddChild<GangWarMapLogic>("map_logic");
  // The window ignores every click while a stronghold's detail holds the mask up.
  ClickUnmasked("btn_exit", &GangWarMainPanel::PlayHide);
  ClickUnmasked("record_info", &GangWarMainPanel::OpenRecord);
  ClickUnmasked("btn_tips", &GangWarMainPanel::ShowRewardTips);
  ClickUnmasked("attack_times", &GangWarMainPanel::ShowAttacksTip);
  ClickUnmasked("btn_skill", &GangWarMainPanel::ShowBuffTip);
  RefreshOn(_model->RecvOccupyInfo, &GangWarMainPanel::HandleGetOccupyInfo);
  RefreshOn(_model->RecvEnterInfo, &GangWarMainPanel::HandleRecvEnterInfo);
  ClickUnmasked("btn_find", &GangWarMainPanel::ClickFind);
  // Tests the mask itself, since a click on data does not go through ClickUnmasked.
  ClickOnData<GangWarScoreInfo>({this, [this](const Ref<GangWarScoreInfo>& gang) {
    if (!Masked()) PluginMM::gang->model->SendC2B_GANG_SIMPLE_INFO(gang->gang_id);
  }});
}

// Each call opens a new window and makes it the one that Shown gives. The reference kept is weak,
// so it does not hold a closed window alive.
Ref<GangWarMainPanel> GangWarMainPanel::ShowPanel() {
  const Ref<GangWarMainPanel> window = ShowNew<GangWarMainPanel>();
  g_latest = window;
  return window;
}

Ref<GangWarMainPanel> GangWarMainPanel::Shown() {
  const Ref<GangWarMainPanel> latest = g_latest.Lock();
  return latest && latest->IsShow() ? latest : nullptr;
}

void GangWarMainPanel::OnShow() {
  SetCameraLayer(true);
  const Ref<B2C_GANG_WAR_ENTER_INFO>& info = _model->enter_info;
  if (!info) return;
  // A player who did not apply can only watch the fight, and is told so on opening.
  if (info->stage == kStageFight && info->is_apply == 0) {
    BaseMM::notice->ShowTip(Lang::GetString("gangwar_main_tip_guest"));
  }
  CheckShowKillAllTips();
}

void GangWarMainPanel::OnHide() { SetCameraLayer(false); }

// The one test of `enter_info` for the time and the bottom part, which read it without asking;
// call them through here.
void GangWarMainPanel::UpdateUI() {
  if (!_model->enter_info) return;
  UpdateGangWarInfo();
  UpdateTimeInfo();
  UpdateFightRecord();
  UpdateBottom();
}

// Leaves the clock, the record and the buttons alone: the control asks for the strongholds after
// each war state, and their reply runs UpdateUI in full.
void GangWarMainPanel::HandleRecvEnterInfo() {
  if (!_model->enter_info) return;
  if (_model->enter_info->open == 0) return PlayHide();
  UpdateGangWarInfo();
}

void GangWarMainPanel::HandleGetOccupyInfo() {
  UpdateUI();
  CheckShowKillAllTips();
}

// The model may have raised the flag while no window was open, so OnShow looks here as well as the
// strongholds' handler. Lowering it after the tip gives one tip for a rising, not one for every
// later redraw.
void GangWarMainPanel::CheckShowKillAllTips() {
  if (!_model->occupy_info || !_model->show_reborn) return;
  BaseMM::notice->ShowTip(Lang::GetString("gangwar_reborn_tip"));
  _model->show_reborn = false;
}

// Masked reads the same object back, so showing the mask is also what stops the window's clicks.
void GangWarMainPanel::ShowMask(bool is_show) {
  SetActive("black_mask", is_show);
  _map->ChangeDepth(is_show);
}

void GangWarMainPanel::UpdateGangWarInfo() {
  const B2C_GANG_WAR_ENTER_INFO& info = *_model->enter_info;
  SetText("attack_times/number", info.attack_num);

  const Weak<SceneObject>& header = _header.get();
  const Ref<GangWarScoreInfo>& own = info.own_gang;
  const Ref<GangWarScoreInfo>& enemy = info.enemy_gang;
  if (own) {
    DrawBadge(mygui_ext::FindChild(header, "icon_gang_player"), own);
    mygui_ext::SetText(header, "player_name", own->gang_title);
  }

  const Ref<entity::EquipBase> buff = BuffItem(info.buff_id);
  mygui_ext::SetActive(header, "btn_skill", buff != nullptr);
  if (buff) mygui_ext::SetRawImage(header, "btn_skill/icon_buff", AtlasNameUtils::GetItemIcon(buff->pic_id));

  // Unwraps the record's field so that both arms are plain integers. A guild that is absent counts
  // as 0.
  const int32_t own_score = own ? int32_t{own->gang_score} : 0;
  const int32_t enemy_score = enemy ? int32_t{enemy->gang_score} : 0;
  const bool apply_stage = info.stage == kStageApply;
  mygui_ext::SetText(header, "player_number", apply_stage ? 0 : own_score);
  mygui_ext::SetText(header, "enemy_number", apply_stage ? 0 : enemy_score);
  // With 100 against 0 the share is 1, which is held to 0.85; on a track 400 wide the own bar is
  // then 340, and the enemy's side still shows.
  const float rate = PluginMM::gangwar->GetOptimizedRate(ScoreRate(own_score, enemy_score));
  const Weak<RectTransform> track = mygui_ext::FindChild<RectTransform>(header, "bg_progress_bar");
  const Weak<RectTransform> bar = mygui_ext::FindChild<RectTransform>(track, "player_Bar");
  bar->SetSize({rate * track->Size().x, bar->Size().y});

  const Weak<SceneObject> enemy_icon = mygui_ext::FindChild(header, "icon_gang_enemy");
  if (enemy) {
    DrawBadge(enemy_icon, enemy);
    mygui_ext::SetText(header, "enemy_name", enemy->gang_title);
  } else {
    mygui_ext::SetSprite(enemy_icon, "common/img_gang_flag0_red");
    // Takes away the record of an enemy drawn earlier, so that a tap no longer carries that guild.
    mygui_ext::SetData(enemy_icon, {});
    // While applications run, no enemy is expected yet and the name stays blank; later a missing
    // enemy gets a text of its own.
    mygui_ext::SetText(header, "enemy_name", apply_stage ? std::string() : Lang::GetString("gangwar_result_lunkong"));
  }
}

void GangWarMainPanel::UpdateTimeInfo() {
  // UpdateUI comes here on every strongholds reply. Without the stop a second clock would run
  // beside the first, and each would ask for the state at the end.
  if (IsTaskRuning("_UpdateTime")) StopTask("_UpdateTime");
  const B2C_GANG_WAR_ENTER_INFO& info = *_model->enter_info;
  const Weak<SceneObject> times = FindChild("battle_info/times");
  // No task starts in such a stage, so this window does not ask for the next state by itself.
  if (info.stage != kStageApply && info.stage != kStageFight) {
    mygui_ext::SetActive(times, false);
    SetText("battle_info/text", Lang::GetString("gangwar_main_overtime"));
    return;
  }
  SetText("battle_info/text",
          Lang::GetString(info.stage == kStageApply ? "gangwar_main_preparetime" : "gangwar_main_fighttime"));
  StartTask("_UpdateTime", _UpdateTime(times, info.time));
}

// Both arguments are taken by value, as the routine goes on long after UpdateTimeInfo has
// returned.
Routine GangWarMainPanel::_UpdateTime(Weak<SceneObject> go_time, int32_t end_time) {
  mygui_ext::SetActive(go_time, true);
  Countdown clock(go_time, end_time, &Countdown::WriteClockWithinHour);
  // On without the label, to the ask at the end.
  while (true) {
    // The end second itself still counts: with an end at 1000 the label goes at 1001, and the ask
    // follows two seconds later.
    if (end_time < TimeUtils::GetServerTimeSec()) {
      mygui_ext::SetActive(go_time, false);
      co_yield kAskAfterEndMs;
      // The reply leads through the strongholds' reply back to UpdateTimeInfo, which starts a new
      // clock. Should the state still name the old end, that clock ends at once and asks again
      // after the same pause.
      _model->SendC2B_GANG_WAR_ENTER_INFO();
      co_return;
    }
    clock.Update();
    co_yield kClockStepMs;
  }
}

void GangWarMainPanel::UpdateFightRecord() {
  const Ref<B2C_GANG_WAR_OCCUPY_INFO>& occupy = _model->occupy_info;
  if (!occupy) return;
  const int32_t own = PluginMM::gang->SelfGangId();
  // Each name is styled by its own guild, while the point's picture follows the attacker. With own
  // guild 7, an attack by 9 on 7 gives the enemy's picture, style 201 for the attacker and 401 for
  // the defender.
  _records->UpdateItems(occupy->fight_info, {this, [own](Weak<SceneObject> item, Ref<GangWarFightInfo> fight) {
    const bool attacker_own = fight->attack_gang_id == own;
    mygui_ext::SetSprite(item, "point", attacker_own ? "gang_pvp/record_player" : "gang_pvp/record_enemy");
    mygui_ext::SetTextAndStyle(item, "text1", fight->attack_name, attacker_own ? kOwnStyle : kOtherStyle);
    mygui_ext::SetText(item, "point/number", fight->score);
    mygui_ext::SetTextAndStyle(item, "text2", fight->be_attack_name,
                               fight->be_attack_gang_id == own ? kOwnStyle : kOtherStyle);
  }});
}

void GangWarMainPanel::UpdateBottom() {
  const B2C_GANG_WAR_ENTER_INFO& info = *_model->enter_info;
  const std::string_view button = "bottom/btn_box/btn_find";
  SetActive(button, true);
  SetActive("state_watch_game", false);
  if (info.stage == kStageApply) {
    SetText("bottom/btn_box/btn_find/Text", Lang::GetString("gangwar_main_btn_edit"));
    // The dot stays until the defence editor has been opened from here in this cycle: with 7
    // stored and cycle 8 it shows, and EditDefence then stores 8. The return keeps the removal at
    // the end from taking the new dot away.
    if (MyPlayerPrefs::GetInt(kCyclePref, 0) != info.cycle) return UILogic::AddFlag(kFindDot, -10, -10);
  } else {
    const Ref<B2C_GANG_WAR_OCCUPY_INFO>& occupy = _model->occupy_info;
    const bool enemies = info.stage == kStageFight && occupy && !occupy->enemy_occupy.empty();
    // With enemy strongholds in the fight stage, a player who applied gets the button and one who
    // did not gets the watching sign. Without them, or in another stage, both are hidden.
    SetActive(button, enemies && info.is_apply != 0);
    if (enemies && info.is_apply != 0)
      SetText("bottom/btn_box/btn_find/Text", Lang::GetString("gangwar_main_btn_fight"));
    SetActive("state_watch_game", enemies && info.is_apply == 0);
  }
  UILogic::RemoveFlag(kFindDot);
}

bool GangWarMainPanel::Masked() const { return FindChild("black_mask")->IsActiveSelf(); }

// The mask is tested at each click, not when the handler is bound, so one binding serves for the
// window's whole life.
void GangWarMainPanel::ClickUnmasked(std::string id, void (GangWarMainPanel::*method)()) {
  ClickOn(std::move(id), Action<>{this, [this, method] {
    if (!Masked()) (this->*method)();
  }});
}

void GangWarMainPanel::OpenRecord() { GangWarRecordPanel::ShowPanel("record"); }

void GangWarMainPanel::ShowAttacksTip() {
  CommonTipPanel2::ShowTip(Lang::GetString("gangmain_tip_attacktime"), FindChild("attack_times"));
}

void GangWarMainPanel::ShowBuffTip() {
  const Ref<B2C_GANG_WAR_ENTER_INFO>& info = _model->enter_info;
  const Ref<entity::EquipBase> buff = info ? BuffItem(info->buff_id) : nullptr;
  if (buff) CommonTipPanel2::ShowTip(std::string(buff->intro), FindChild("btn_skill"));
}

// One button with two uses: the defence line-up while applications run, a free enemy during the
// fight. UpdateBottom gives it the text to match.
void GangWarMainPanel::ClickFind() {
  const Ref<B2C_GANG_WAR_ENTER_INFO>& info = _model->enter_info;
  if (!info) return;
  if (info->stage == kStageApply) EditDefence();
  if (info->stage == kStageFight) FindFreeEnemy();
}

void GangWarMainPanel::ShowRewardTips() {
  const Ref<entity::OneInfoBase> row = DB::OneInfoBaseMap.Find(kTipsRow);
  if (!row) return;
  CommonRewardAndTipsPanel::ShowPanel(Lang::GetString("gangwar_boxreward_title"), Lang::GetString("gangmain_tip_tip"),
                                      GangWarControl::RowRewards(*row));
}

// Needs `enter_info`, which ClickFind has tested. The cycle is stored as the editor opens, so the
// dot goes even if the player then confirms nothing.
void GangWarMainPanel::EditDefence() {
  MyPlayerPrefs::SetInt(kCyclePref, _model->enter_info->cycle);
  UILogic::RemoveFlag(kFindDot);
  UILogic::RemoveFlag(kApplyDot);
  PluginMM::gangwar->EditDefence({this, &GangWarMainPanel::HandleApply});
}

// The line-up handed in is not used; the request names the stronghold alone.
void GangWarMainPanel::HandleAttack(const Ref<ZhenRongDetail>& /*zhenrong_data*/, int32_t occupy_id) {
  _model->SendC2M_GANG_WAR_START_PK(occupy_id);
}

void GangWarMainPanel::FindFreeEnemy() {
  const Ref<B2C_GANG_WAR_OCCUPY_INFO>& occupy = _model->occupy_info;
  if (!occupy || !occupy->enemy_occupy) return;
  Array<Ref<OccupyInfo>> free;
  for (const Ref<OccupyInfo>& stronghold : occupy->enemy_occupy) {
    // An absent lock status counts as unlocked. A stronghold that someone has locked before an
    // attack is passed over, though its type still says free.
    if (stronghold->type == kPkFree && stronghold->pre_attack_status.value_or(0) == 0) free.push_back(stronghold);
  }
  // Must come before the pick, as a remainder by a size of 0 is undefined.
  if (free.empty()) return BaseMM::notice->ShowTip(Lang::GetString("gangwar_main_nofree_enemy"));
  // The server's clock serves as the draw: with 3 free at second 1000, 1000 % 3 = 1 picks the
  // second. Clicks within one second pick the same stronghold while the list stays the same.
  _map->OutClick(free[TimeUtils::GetServerTimeSec() % free.size()]);
}

}  // namespace dravik
