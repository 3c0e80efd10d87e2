/*
 * Runs the guild window's war tab: the notice shown while the war is not open, and otherwise the
 * guild's details, the reward chest, the score line and the buttons of the current stage. All of
 * it is drawn from the war model's enter info and the guild model's own record, and an answer to
 * either request redraws the tab. A timer asks for the enter info again after a stage ends, and
 * that answer starts the timer for the next one. Applying goes from the line-up editor to the
 * server, and the answer opens the war window.
 */
#include "features/gangwar/tab/gang_war_logic.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/gang_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_window_utils.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/lineup/zhenrong_info.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/input/input_field.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangWar;
using namespace GangWarDefs;

namespace {

constexpr int32_t kChestRow = 18;
constexpr int32_t kTipsRow = 19;
// Shown in the text of the closed tab next to the current number; nothing here enforces it.
constexpr int32_t kLeastApplicants = 2;
// The stage's clock counts on without its label, so that the ask at the stage's end still comes, which Countdown::Run
// does not.
constexpr int32_t kStepMs = 200;
// The pause between the end of the stage's clock and the new request.
constexpr int32_t kAskAgainMs = 1000;
constexpr float kEvenRate = 0.5F;
constexpr std::string_view kRedFlag = "common/img_gang_flag0_red";
// Key of the highest personal score already told to the player, kept in the local settings.
constexpr std::string_view kScorePref = "gangwar_ch_score";
constexpr std::string_view kCyclePref = "gang_war_cycle";
constexpr std::string_view kApplyDot = "GangWarLogic/pvp_info/bottom/btn_apply";
constexpr float kDotOffset = -10;

// Refers to the model's own slot, which is null until the first answer; that is why the click
// handlers that use it test it first.
const Ref<B2C_GANG_WAR_ENTER_INFO>& Info() { return PluginMM::gangwar->model->enter_info; }
int32_t Job() { return PluginMM::gang->SelfGangJob(); }
void Tip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key), false, false, 0); }

/// The own side's share of the bar: even while neither has scored.
float RateOf(int32_t own, int32_t enemy) {
  // 30 against 10 gives 0.75. The test for a sum below 1 also keeps the division away from zero,
  // and the casts keep it from being cut to a whole number.
  return own + enemy < 1 ? kEvenRate : static_cast<float>(own) / static_cast<float>(own + enemy);
}

// Opens the reward window for one row of the guild's info table; if the row is missing, nothing
// opens.
void ShowRewards(int32_t row_id, std::string text) {
  const Ref<entity::OneInfoBase> row = DB::OneInfoBaseMap.Find(row_id);
  if (row)
    CommonRewardAndTipsPanel::ShowPanel(Lang::GetString("gangwar_boxreward_title"), text,
                                        GangWarControl::RowRewards(*row));
}

}  // namespace

// The models are reached through PluginMM here because _model is set only in OnInit. The last
// click handler may use _model, since it reads it at the tap.
GangWarLogic::GangWarLogic() {
  RefreshOn(PluginMM::gangwar->model->RecvEnterInfo);
  RefreshOn(PluginMM::gang->model->RecvGangInfo);
  RefreshOn(PluginMM::gangwar->model->RecvApply, &GangWarLogic::HandleRecvApply);
  ClickOn("btn_open_pvp", &GangWarLogic::ClickOpen);
  ClickOn("btn_tips", [] { ShowRewards(kTipsRow, Lang::GetString("gangmain_tip_tip")); });
  ClickOn("btn_apply", &GangWarLogic::ClickApply);
  ClickOn("item", &GangWarLogic::ClickAutoApply);
  ClickOn("btn_tuichu", &GangWarLogic::ClickQuit);
  ClickOn("btn_chest", &GangWarLogic::ClickChest);
  ClickOn("btn_skill", &GangWarLogic::ClickBuff);
  ClickOnData<GangWarScoreInfo>(
      {this, [this](const Ref<GangWarScoreInfo>& side) { _model->SendC2B_GANG_SIMPLE_INFO(side->gang_id, ""); }});
}

void GangWarLogic::OnInit() { _model = PluginMM::gang->model; }

void GangWarLogic::OnHide() { _notice.Flush(*this); }

// Needs both the guild's record and the enter info; whichever answer comes second gets past the
// first test and draws the tab.
void GangWarLogic::OnRefresh() {
  if (!_model->gang_info || !Info()) return;
  CheckShowScoreAdd();
  // An earlier refresh may have greyed and disabled the button, so it is restored first and
  // disabled again below only where that still applies.
  rect_ext::SetGrayAll(FindChild("btn_open_pvp"), false, true, false);
  SetInteractable("btn_open_pvp", true);
  const bool unlocked = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_GANGWAR);
  // Two separate conditions: the player's feature must be unlocked, and the server must report the
  // war as open.
  const bool open = unlocked && Info()->open != 0;
  SetActive("no_info", !open);
  SetActive("pvp_info", open);
  if (open) return UpdateGangWarInfo();

  const Ref<FuncOpenInfo> unlock = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_GANGWAR);
  // A stage that the feature names without its row is logged and read as none.
  const Ref<entity::TollgateBase> stage =
      unlock && unlock->guanka_limit != 0 ? DB::TollgateBaseMap[unlock->guanka_limit] : nullptr;
  // A feature that waits for no stage reads as one that waits for any.
  const std::string stage_title = stage ? stage->title : Lang::GetString("gangwar_notopen_anystage");
  SetText("no_info/Image/Text",
          Lang::GetString("gangwar_notopen_tip", stage_title, kLeastApplicants, Info()->vaild_num.value_or(0)));
  // Only a guild master with the feature unlocked can open the war, so for anyone else the button
  // is greyed and takes no taps.
  if (!unlocked || Job() != GangDefs::JOB_MASTER) {
    rect_ext::SetGrayAll(FindChild("btn_open_pvp"), true, true, false);
    SetInteractable("btn_open_pvp", false);
  }
}

// Relies on OnRefresh having checked the guild's record and the enter info, and reads both without
// testing them again.
void GangWarLogic::UpdateGangWarInfo() {
  const B2C_GANG_WAR_ENTER_INFO& info = *Info();
  SetActive("pvp_info/bottom/check_info", info.show_auto_apply == 1);

  const PackGang::B2C_GANG_GET_SELF_GANG_INFO& own = *_model->gang_info;
  const PackGang::GangData& gang = *own.gang_info;
  SetSprite("pvp_info/info/icon_gang/flag", "common/" + AtlasNameUtils::GetGangIcon(gang.badge_id.value_or(0)));
  SetText("pvp_info/info/gang_name", gang.title.value_or(""));
  const std::string notice = gang.notice.value_or("");
  // A guild without a notice of its own shows the default text.
  _notice.Draw(*this, notice.empty() ? Lang::GetString("gang_main_default_notice") : notice);
  const int32_t job = Job();
  // Only the master and the deputy master may edit the notice; for others the field is read-only.
  SetInteractable("pvp_info/info/gang_notice", job == GangDefs::JOB_MASTER || job == GangDefs::JOB_DEPUTY_MASTER);
  SetText("pvp_info/info/text1",
          Lang::GetString("gangwar_gang_master", RichTextParser::Escape(gang.master_nick.value_or(""))));
  SetText("pvp_info/info/text2", Lang::GetString("gangwar_gang_point", info.prestige.value()));
  SetText("pvp_info/info/text3", Lang::GetString("gangwar_gang_member", gang.member_count.value_or(0)));
  SetText("pvp_info/info/text4", Lang::GetString("gangwar_gang_applycnt", info.apply_num.value()));
  UpdateChest();

  // The apply button and the clock go back to their normal look before UpdateBattleLine, which
  // greys or hides them for certain stages. In the opposite order its changes would be undone.
  rect_ext::SetGrayAll(FindChild("pvp_info/btn_apply"), false, true, false);
  SetActive("pvp_info/times", true);
  UpdateBattleLine();

  // This method runs at each refresh while the war is open, so the old clock is stopped first;
  // otherwise an outdated end time could go on running and send its own request.
  StopTask("_UpdateTime");
  // A fight stage whose war is already closed has no clock, and so no request follows from it.
  if (info.stage != GANG_WAR_STAGE_FOR_FIGHT || info.war_status != GANG_WAR_STATUS_CLOSE) {
    StartTask("_UpdateTime", _UpdateTime(FindChild("pvp_info/times"), info.time));
  }
}

void GangWarLogic::UpdateChest() {
  const B2C_GANG_WAR_ENTER_INFO& info = *Info();
  // Without an own side in the answer the guild counts as having 0 points.
  const int32_t points = info.own_gang ? info.own_gang->gang_point.value() : 0;
  const Weak<SceneObject> progress = FindChild("pvp_info/info/chest_bar/progress");
  if (const Weak<ClipSlider> slider = progress ? progress->GetComponent<ClipSlider>() : nullptr) {
    slider->SetValue(static_cast<float>(points) / static_cast<float>(GET_BOX_AWARD_MIN_POINT));
  }
  SetText("pvp_info/info/chest_bar/times", Format("{0}/{1}", points, GET_BOX_AWARD_MIN_POINT));
  const Weak<SceneObject> chest = FindChild("pvp_info/info/chest_bar/btn_chest");
  // Cleared at each draw, so a chest that has just been emptied loses the effect that an earlier
  // refresh started.
  BaseMM::partical->ClearEffect(chest->transform());
  // Three states: enough points and not yet taken plays the effect, enough points but no award
  // left shows the other picture, and too few points shows the first picture without an effect.
  // ClickChest uses the same condition for collecting.
  if (points >= GET_BOX_AWARD_MIN_POINT && info.can_get_award == 1) {
    BaseMM::partical->PlayLoopEffect(ParticalDef::ID_GANGWAR_BOXREWARD, chest->transform());
    SetSprite("pvp_info/info/chest_bar/btn_chest/Image", "gang/icon_chest1");
  } else if (points >= GET_BOX_AWARD_MIN_POINT) {
    SetSprite("pvp_info/info/chest_bar/btn_chest/Image", "gang/icon_chest2");
    // Drawn taken, the bar stays grey for the life of the tab.
    rect_ext::SetGrayAll(progress, true, true, false);
  } else {
    SetSprite("pvp_info/info/chest_bar/btn_chest/Image", "gang/icon_chest1");
  }
}

// Works in two parts. The own badge and the buff are drawn in any stage; the bar, the names and
// the buttons only in the apply, fight and rest stages, as any other value returns in the middle.
void GangWarLogic::UpdateBattleLine() {
  const B2C_GANG_WAR_ENTER_INFO& info = *Info();
  const int32_t stage = info.stage;
  const Ref<GangWarScoreInfo>& own = info.own_gang;
  const Ref<GangWarScoreInfo>& enemy = info.enemy_gang;
  const std::string_view line = "pvp_info/battle_info/";
  if (own) {
    SetSprite(Format("{0}icon_gang_player", line), "common/" + AtlasNameUtils::GetGangIcon(own->badge_id));
    // The attached record is what a tap on the badge uses to ask for the guild's details.
    mygui_ext::SetData(FindChild(Format("{0}icon_gang_player", line)), Value(own));
    SetText(Format("{0}player_name", line), own->gang_title.value());
  }
  // An id below 1 means no buff. An id that the table lacks is logged, and the button is hidden as
  // if there were none.
  const Ref<entity::GangWarBuff> buff =
      info.buff_id < 1
          ? nullptr
          : DB::GangWarBuffList.Find([&](const Ref<entity::GangWarBuff>& row) { return row->id == info.buff_id; });
  if (info.buff_id >= 1 && !buff) Log::LogError("Key not exist, key:{0}, type:GangWarBuff", info.buff_id);
  const Ref<entity::EquipBase> item = buff ? DB::EquipBaseDic[buff->machine_equid_id] : nullptr;
  SetActive(Format("{0}btn_skill", line), item != nullptr);
  if (item)
    mygui_ext::SetRawImage(FindChild(Format("{0}btn_skill/icon_buff", line)), AtlasNameUtils::GetItemIcon(item));

  const bool fought = stage == GANG_WAR_STAGE_FOR_FIGHT || stage == GANG_WAR_STAGE_FOR_REST;
  if (stage != GANG_WAR_STAGE_FOR_APPLY && !fought) return;
  // While guilds are applying both scores count as 0, even if the answer still carries some, so
  // the bar is even.
  const int32_t own_score = fought && own ? own->gang_score.value() : 0;
  const int32_t enemy_score = fought && enemy ? enemy->gang_score.value() : 0;
  float rate = kEvenRate;
  // The tab keeps both sides in sight only while they fight; in the rest it shows the share as the cycle left it,
  // where the war window and the result clamp in every stage.
  if (stage == GANG_WAR_STAGE_FOR_FIGHT) rate = GangWarControl::GetOptimizedRate(RateOf(own_score, enemy_score));
  if (stage == GANG_WAR_STAGE_FOR_REST) rate = RateOf(own_score, enemy_score);
  const Weak<SceneObject> track = FindChild(Format("{0}bg_progress_bar", line));
  const Weak<SceneObject> bar = FindChild(Format("{0}bg_progress_bar/player_Bar", line));
  const Vector2 size = rect_ext::GetSize(*bar->rectTransform());
  // The bar's width is its share of the track: at a rate of 0.75 a track 400 wide gives a bar of
  // 300, with the height unchanged.
  rect_ext::SetSize(*bar->rectTransform(), {rate * rect_ext::GetSize(*track->rectTransform()).x, size.y});
  SetText(Format("{0}player_number", line), own_score);
  SetText(Format("{0}enemy_number", line), enemy_score);

  // The opponent is named only during the fight. In the other stages the enemy side gets the red
  // flag and an empty name.
  const bool named_enemy = stage == GANG_WAR_STAGE_FOR_FIGHT && enemy;
  const Weak<SceneObject> enemy_icon = FindChild(Format("{0}icon_gang_enemy", line));
  SetSprite(Format("{0}icon_gang_enemy", line),
            named_enemy ? "common/" + AtlasNameUtils::GetGangIcon(enemy->badge_id) : std::string(kRedFlag));
  // An empty value replaces the old record, so that a tap no longer finds the guild of an earlier
  // stage.
  mygui_ext::SetData(enemy_icon, named_enemy ? Value(enemy) : Value());
  std::string enemy_name;
  if (named_enemy) enemy_name = enemy->gang_title.value();
  // In the fight stage a missing enemy means that the guild has no opponent, and a text says so in
  // place of the name.
  if (stage == GANG_WAR_STAGE_FOR_FIGHT && !enemy) enemy_name = Lang::GetString("gangwar_result_lunkong");
  SetText(Format("{0}enemy_name", line), enemy_name);

  const bool closed = info.war_status == GANG_WAR_STATUS_CLOSE;
  const bool master = Job() == GangDefs::JOB_MASTER;
  const Weak<SceneObject> apply = FindChild("pvp_info/btn_apply");
  SetActive("pvp_info/btn_tuichu", stage != GANG_WAR_STAGE_FOR_FIGHT && master);
  if (stage != GANG_WAR_STAGE_FOR_FIGHT && master)
    rect_ext::SetGrayAll(FindChild("pvp_info/btn_tuichu"), true, true, false);
  if (stage == GANG_WAR_STAGE_FOR_APPLY) {
    SetText("pvp_info/Text", Lang::GetString("gangwar_title1"));
    if (const Weak<Toggle> toggle = FindChild<Toggle>("pvp_info/check_info/item", false, false)) {
      // The toggle follows the server's answer at each refresh, whatever the player last set
      // locally.
      toggle->set_isOn(info.is_auto_auto_apply == 1);
    }
    SetText("pvp_info/btn_apply/Text", Lang::GetString(info.is_apply != 0 ? "gangwar_btn_enter" : "gangwar_btn_apply"));
  } else {
    SetActive("pvp_info/check_info", false);
  }
  if (stage == GANG_WAR_STAGE_FOR_FIGHT) {
    SetText("pvp_info/Text", Lang::GetString(closed ? "gangwar_title4" : "gangwar_title2"));
    SetActive("pvp_info/times", !closed);
    std::string_view label = "gangwar_btn_enter";
    // While the war runs, a guild that has not applied can still look in, so its button is
    // labelled for a guest.
    if (!closed && info.is_apply != 1) label = "gangwar_main_btn_guest";
    SetText("pvp_info/btn_apply/Text", Lang::GetString(label));
    if (closed) rect_ext::SetGrayAll(apply, true, true, false);
  }
  if (stage == GANG_WAR_STAGE_FOR_REST) {
    SetText("pvp_info/Text", Lang::GetString("gangwar_title3"));
    SetText("pvp_info/btn_apply/Text", Lang::GetString("gangwar_btn_wait"));
    rect_ext::SetGrayAll(apply, true, true, false);
  }
  // The dot shows only in the apply stage, and only while the cycle stored in the settings differs
  // from the current one.
  if (stage != GANG_WAR_STAGE_FOR_APPLY || MyPlayerPrefs::GetInt(kCyclePref) == info.cycle) {
    RemoveFlag(kApplyDot);
  } else {
    AddFlag(kApplyDot, kDotOffset, kDotOffset);
  }
  SetText("pvp_info/times", LangUtils::GetTimeStr(info.time - TimeUtils::GetServerTimeSec()));
}

void GangWarLogic::CheckShowScoreAdd() {
  // The best told outlives its cycle: a new cycle's lower score stays silent and the next tip counts from that best.
  const int32_t stored = MyPlayerPrefs::GetInt(kScorePref);
  const int32_t current = Info()->own_ch_score;
  if (current <= stored) return;
  // Stored before the scene is looked at, so a gain noticed after any other scene is recorded
  // without a tip and is not told later.
  MyPlayerPrefs::SetInt(kScorePref, current);
  const int32_t last = PluginMM::scene->model->LastSceneID;
  const Ref<entity::SceneBase> scene = last != 0 ? DB::SceneBaseMap.Find(last) : nullptr;
  if (scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_GANG_WAR) {
    // Tells the gain over the stored best: 120 stored and 150 now shows 30.
    BaseMM::notice->ShowTip(Lang::GetString("gangwar_main_scorechange", current - stored), false, false,
                            ParticalDef::ID_NOTICE_TIPS);
  }
}

// Looks at the clock every 200 ms until it falls below zero, waits another second and asks for the
// enter info. The answer refreshes the tab, which starts this task again with the new end time.
Routine GangWarLogic::_UpdateTime(Weak<SceneObject> times, int32_t end_time) {
  Countdown countdown(times, end_time);
  while (countdown.Update() >= 0) co_yield kStepMs;
  co_yield kAskAgainMs;
  PluginMM::gangwar->model->SendC2B_GANG_WAR_ENTER_INFO();
}

void GangWarLogic::HandleRecvApply() { GangWarMainPanel::ShowPanel(); }

// Called back from the line-up editor. The line-up passed in is not used here; the request alone
// goes out, and its answer reaches HandleRecvApply, which opens the war window.
void GangWarLogic::HandleApply(const Ref<ZhenRongDetail>& data) { PluginMM::gangwar->model->SendC2M_GANG_WAR_APPLY(); }

void GangWarLogic::OnChange(const std::string& id) {
  if (id == "gang_notice") _notice.Changed(*this);
}

// The job is checked again at the tap; anyone but the master gets a tip and no request is sent.
void GangWarLogic::ClickOpen() {
  if (Job() == GangDefs::JOB_MASTER) return PluginMM::gangwar->model->SendC2B_GANG_WAR_OPEN();
  Tip("gangwar_open_invalid");
}

void GangWarLogic::ClickAutoApply() {
  if (!Info()) return;
  const Weak<Toggle> toggle = FindChild<Toggle>("pvp_info/check_info/item", false, false);
  // Sends the toggle's state at the time of this call; a toggle that cannot be found counts as
  // off.
  PluginMM::gangwar->model->SendC2B_GANG_WAR_AUTO_APPLY(toggle && toggle->isOn() ? GANG_WAR_AUTO_APPLY_OPEN
                                                                                 : GANG_WAR_AUTO_APPLY_CLOSE);
}

void GangWarLogic::ClickQuit() {
  if (!Info() || Job() != GangDefs::JOB_MASTER) return;
  // Quitting affects the whole guild, so the request is sent only after the player confirms.
  CommonMessagePanel::ShowYesNo("", Lang::GetString("gangwar_exit_war"),
                                [] { PluginMM::gangwar->model->SendC2B_GANG_WAR_QUIT(); });
}

void GangWarLogic::ClickBuff() {
  // Needs a buff in the current answer; an id of 0 or less shows nothing.
  if (!Info() || Info()->buff_id <= 0) return;
  const int32_t buff_id = Info()->buff_id;
  const Ref<entity::GangWarBuff> buff =
      DB::GangWarBuffList.Find([&](const Ref<entity::GangWarBuff>& row) { return row->id == buff_id; });
  const Ref<entity::EquipBase> item = buff ? DB::EquipBaseDic.Find(buff->machine_equid_id) : nullptr;
  if (item) CommonTipPanel2::ShowTip(item->intro, _cur_sender ? _cur_sender->sceneObject() : nullptr);
}

// One button with a meaning for each stage: a tip in the rest, the war window in the fight or once
// the guild has applied, and otherwise the line-up editor, whose confirmation sends the
// application.
void GangWarLogic::ClickApply() {
  if (!Info()) return;
  const B2C_GANG_WAR_ENTER_INFO& info = *Info();
  if (info.stage == GANG_WAR_STAGE_FOR_REST) return Tip("gangwar_notstart");
  if (info.stage == GANG_WAR_STAGE_FOR_FIGHT || (info.stage == GANG_WAR_STAGE_FOR_APPLY && info.is_apply != 0)) {
    GangWarMainPanel::ShowPanel();
    return;
  }
  if (info.stage != GANG_WAR_STAGE_FOR_APPLY) return;
  PluginMM::gangwar->EditDefence({this, &GangWarLogic::HandleApply});
}

void GangWarLogic::ClickChest() {
  if (!Info()) return;
  const B2C_GANG_WAR_ENTER_INFO& info = *Info();
  const int32_t points = info.own_gang ? info.own_gang->gang_point.value() : 0;
  // Collects only while the award is still open. With too few points, or once it is taken, the tap
  // shows what the chest holds.
  if (points >= GET_BOX_AWARD_MIN_POINT && info.can_get_award == 1) {
    return PluginMM::gangwar->model->SendC2B_GET_GANG_WAR_POINT_BOX_AWARD();
  }
  // The player's share of the guild's points, in whole percent.
  const int32_t share = points < 1 ? 0 : info.own_ch_point * 100 / points;
  ShowRewards(kChestRow, Lang::GetString("gangwar_boxreward_tips", GET_BOX_AWARD_MIN_POINT, static_cast<float>(share)));
}

}  // namespace dravik
