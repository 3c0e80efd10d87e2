/*
 * Runs the ladder's window: it asks the model for the stage lists and the boards when shown, and
 * redraws from what the model holds as replies arrive. OnRefresh is the hub: it picks
 * tiaozhan_info for the difficulty on view, and the tab drawing, the player's own line and the
 * claims read that pointer, so it must be set before them. A toggle change alters the difficulty
 * or the tag and comes back through OnRefresh. A tap on a stage passes the activity's time checks,
 * then the line-up window, and ends in HandleReturn, which sends the entry request directly or
 * hands it to the warning panel.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/bag/package_control.h"
#include "features/boss/boss_lines.h"
#include "features/campaign/tollgate_control.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/other/other_player_control.h"
#include "net/records/active.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic_flags.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackActivityTollgate;
using ActiveDefs::ACTiVE_SORT_ID_FOR_CHALLENGE;

namespace {

// The difficulty flags are cleared here under this prefix but set in _UpdateItems with the same
// path written out, so a change to one needs the other, or old dots would stay.
constexpr std::string_view kFlagPrefix = "ActiveTollgateMainPanel/";
constexpr int kWhiteText = 301;
constexpr int kRedText = 201;
// In seconds. The test against it is strict, so 86401 seconds left is still white and 86400 is
// already red.
constexpr int kLastDay = 24 * 3600;
// The time turns red within the last day, at a step of its own, which Countdown does not do.
constexpr int kTimeStepMs = 300;
/// The countdown's kinds: to the ladder's start, its end, and the end of the claims.
constexpr std::string_view kCountdownKeys[] = {"", "period_act_hdkq", "period_act_hdjs", "period_act_ljjs"};

ActiveTollgateControl& Ladder() { return *PluginMM::active_tollgate; }
PeriodActivityControl& MainActivities() { return *PluginMM::period_activity; }

void Tip(const std::string& text) { BaseMM::notice->ShowTip(text, false, false, 0); }

// Gives 0 for a name it does not know, which OnChange takes as no change of difficulty.
int DifficultyOfToggle(std::string_view name) {
  if (name == "level1") return 1;
  if (name == "level2") return 2;
  if (name == "level3") return 3;
  Log::LogError("tag invalid fail");
  return 0;
}

// Strips the toggle's "btn_" prefix, so "btn_reward" gives "reward"; OnRefresh puts the prefix
// back to select the tab. An unknown name gives an empty tag, which OnChange ignores.
std::string TagOfToggle(std::string_view name) {
  if (name == "btn_tiaozhan") return "tiaozhan";
  if (name == "btn_toplist") return "toplist";
  if (name == "btn_reward") return "reward";
  Log::LogError("tag invalid fail");
  return {};
}

// A free function of the id because the constructor needs the name for its base class, before the
// window's own members are set. An activity whose canvas_stype_id is 2 opens
// "period_act_2_tiaozhan"; one without a row uses 1.
std::string CanvasOf(int active_id) {
  const Ref<entity::ActiveEntraceBase> activity = DB::ActiveEntraceBaseMap[active_id];
  return Format("period_act_{0}_tiaozhan", activity ? activity->canvas_stype_id : 1);
}

}  // namespace

ActiveTollgateMainPanel::ActiveTollgateMainPanel(int active_id, std::string tag, int difficult)
    : MyPanel2({.tree = CanvasOf(active_id), .background = BackgroundMode::SolidColor}),
      active_id(active_id),
      difficult(difficult),
      tag(std::move(tag)),
      _model(PluginMM::active_tollgate->model) {
  // The window asks for data and returns at once; these three events bring it back when the model
  // has a reply. Each handler checks the activity id, as the model serves more than one activity.
  RefreshOn(_model->RecvTollgateList, &ActiveTollgateMainPanel::HandleRecvTollgate);
  RefreshOn(_model->RecvRankInfo, &ActiveTollgateMainPanel::HandleRecvRankInfo);
  RefreshOn(_model->RecvGetReward, &ActiveTollgateMainPanel::HandleRecvGetReward);
  ClickOn("color_icon", &ActiveTollgateMainPanel::ShowColourTip);
  // These four name no child: what sets them apart is the type of data their handler takes. The
  // person handlers rely on the SetData calls that bind a person to its row when it is drawn.
  ClickOnData(&ActiveTollgateMainPanel::ShowHero);
  ClickOnData(&ActiveTollgateMainPanel::ShowItem);
  ClickOnData(&ActiveTollgateMainPanel::ShowRanked);
  ClickOnData(&ActiveTollgateMainPanel::ShowStagePlayer);
  ClickOn("btn_get", &ActiveTollgateMainPanel::Claim);
  // The player's head, the empty head and the arrow all open or close the stage's players.
  for (const char* fold : {"head", "head_empty", "arrow"}) ClickOn(fold, &ActiveTollgateMainPanel::FoldTapped);
  ClickOn("stage", &ActiveTollgateMainPanel::TapStageTapped);
}

void ActiveTollgateMainPanel::ShowColourTip() {
  if (const auto ladder = MainActivities().GetAcitveDetail(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE)) {
    CommonTipPanel2::ShowTip(ladder->color_tips, FindChild("title/color_icon"));
  }
}

void ActiveTollgateMainPanel::OnShow() {
  // A caller that names no difficulty passes 0. Later code takes the difficulty as 1 to 3, and the
  // toggles count from 0, so difficulty 3 is index 2.
  if (difficult == 0) difficult = 1;
  _levels->SelectItemByIndex(difficult - 1);
  // Every difficulty's list at each show, not the shown one's alone: the toggles switch between them without asking.
  for (int level = 1; level <= 3; ++level) _model->SendC2B_ACTIVITY_TOLLGATE_LIST(active_id, level);
  _model->SendC2B_ACTIVITY_TOLLGATE_GET_RANK(active_id);
}

// Keeps the standing in the model, which outlives the window, so that UpdateMyInfo can compare it
// with the new one when the player returns from a fight. If no list was drawn, the earlier
// snapshot stays.
void ActiveTollgateMainPanel::OnHide() {
  if (!tiaozhan_info) return;
  _model->last_standing = {.rank_id = tiaozhan_info->my_rank_id,
                           .total_rank = tiaozhan_info->total_player_num,
                           .total_score = tiaozhan_info->my_value};
}

// OnShow asks for three lists, and each reply comes here. A list for another difficulty needs no
// redraw, since OnRefresh takes it from the model once its toggle is chosen.
void ActiveTollgateMainPanel::HandleRecvTollgate(int act_id, int level) {
  if (act_id == active_id && level == difficult) OnRefresh();
}

// With another tab open the board just waits in the model; UpdateToplistInfo reads it when the
// ranking tab is chosen.
void ActiveTollgateMainPanel::HandleRecvRankInfo(int act_id) {
  if (act_id == active_id && tag == "toplist") OnRefresh();
}

// The claim marks, get_chapter_award and get_rank_award, are read from the stage list, so the list
// is asked for again and its reply redraws the buttons through HandleRecvTollgate.
void ActiveTollgateMainPanel::HandleRecvGetReward(const Ref<B2C_ACTIVITY_TOLLGATE_GET_AWARD>& record) {
  if (record->activity_id == active_id) _model->SendC2B_ACTIVITY_TOLLGATE_LIST(active_id, difficult);
}

void ActiveTollgateMainPanel::OnRefresh() {
  const auto lists = _model->GetTollgateLists(active_id);
  // Before the first reply there is nothing to draw, which is normal and not logged. Lists without
  // one for this difficulty are logged below.
  if (!lists || lists->empty()) return;
  // The methods called further down read this pointer without a check, which the early return
  // after it makes possible.
  tiaozhan_info = _model->GetTollgateList(active_id, difficult);
  if (!tiaozhan_info) return Log::LogError("tiaozhaninfo empty fail");
  if (const auto ladder = MainActivities().GetAcitveDetail(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE)) {
    SetSprite("title/color_icon", AtlasNameUtils::GetMonsterIcon(ladder->color_sort_id));
  }
  // Brings both toggle groups in line with the window's state. OnChange returns early when the
  // choice equals that state, so these selections cannot lead to a second refresh.
  _tabs->SelectItemById("btn_" + tag);
  _levels->SelectItemById(Format("level{0}", difficult));
  // Cleared for all three difficulties at each refresh. _UpdateItems sets them again at the end of
  // the reward tab's drawing, so these dots belong to that tab.
  for (int level = 1; level <= 3; ++level) UILogic::RemoveFlag(Format("{0}tap_group/level{1}", kFlagPrefix, level));
  SetActive("stage_info", tag == "tiaozhan");
  SetActive("toplist_info", tag == "toplist");
  SetActive("reward_info", tag == "reward");
  if (tag == "tiaozhan") {
    UpdateTiaozhanInfo();
  } else if (tag == "toplist") {
    UpdateToplistInfo();
  } else if (tag == "reward") {
    UpdateRewardInfo();
  }
  // Unlike the difficulty dots, this one is decided at each refresh whatever the tab, to draw the
  // player to the reward tab from the others.
  const std::string reward_flag = Format("{0}bottom/menu_group/btn_reward", kFlagPrefix);
  if (Ladder().CheckRewardHasRedflag(active_id)) {
    UILogic::AddFlag(reward_flag, -74, -31);
  } else {
    UILogic::RemoveFlag(reward_flag);
  }
  UpdateMyInfo();
  UpdateTime();
}

// Writes the player's rank and score, either at once or, after a fight of this ladder that changed
// them, as the old values first and the new ones by a task.
void ActiveTollgateMainPanel::UpdateMyInfo() {
  SetText("my_info/content/Text2/title", Lang::GetString(Format("period_act_tollgate_scoretitle{0}", difficult)));
  // While the change is being played the numbers belong to the task. A list reply in that time
  // would otherwise put the new values in place before the old ones had been seen.
  if (IsTaskRuning("UpdateScoreChange")) return;
  const Ref<PackTollgate::M2C_TOLLGATE_FINISH>& finish = PluginMM::tollgate->model->finish_info;
  const ActiveTollgateControl& ladder = Ladder();
  const ActiveTollgateModel::Standing& last = _model->last_standing;
  // Either the rank or the score is enough. The zero tests below leave out a snapshot that was not
  // taken or that held no score, since there is no earlier standing to start from.
  const bool changed = last.rank_id != tiaozhan_info->my_rank_id || last.total_score != tiaozhan_info->my_value;
  // The snapshot carries no difficulty: it stands against whichever the window shows.
  if (finish && finish->activity_tollgate_finish && finish->activity_tollgate_finish->active_id == active_id &&
      last.total_rank != 0 && last.total_score != 0 && changed) {
    // Only this ladder's own finish, which had replaced any campaign stage's: the campaign reads none but its own.
    PluginMM::tollgate->model->finish_info = nullptr;
    // The old standing is put up first; the task replaces it after its first wait.
    SetText("my_info/content/Text1/number", ladder.GetRankTitle(active_id, difficult, last.rank_id, last.total_rank));
    SetText("my_info/content/Text2/number", last.total_score);
    // The rates are compared, not the raw ranks, because the rate is what the player sees. Outside
    // the top ranks, going from 25 to 24 of 200 is 12.5 to 12 percent, which both truncate to 12,
    // so the rank text is left as it is.
    StartTask("UpdateScoreChange",
              UpdateScoreChange(
                  ladder.GetRankRate(active_id, difficult, tiaozhan_info->my_rank_id, tiaozhan_info->total_player_num),
                  ladder.GetRankRate(active_id, difficult, last.rank_id, last.total_rank), last.total_score,
                  tiaozhan_info->my_value));
    return;
  }
  SetText("my_info/content/Text1/number",
          ladder.GetRankTitle(active_id, difficult, tiaozhan_info->my_rank_id, tiaozhan_info->total_player_num));
  SetText("my_info/content/Text2/number", tiaozhan_info->my_value);
}

// Leaves the old values up for a second, then swaps and animates just the ones that differ. The
// rank title is built from tiaozhan_info at that moment, while the scores come from the call.
Routine ActiveTollgateMainPanel::UpdateScoreChange(int new_rate, int old_rate, int old_score, int new_score) {
  co_yield 1000;
  if (new_rate != old_rate) {
    SetText("my_info/content/Text1/number",
            Ladder().GetRankTitle(active_id, difficult, tiaozhan_info->my_rank_id, tiaozhan_info->total_player_num));
    PlayAnim("my_info/content/Text1/number");
  }
  if (new_score != old_score) {
    SetText("my_info/content/Text2/number", new_score);
    PlayAnim("my_info/content/Text2/number");
  }
  // Nothing is drawn after this wait. It keeps the task running, so that UpdateMyInfo goes on
  // leaving the numbers alone for two more seconds while the animations play.
  co_yield 2000;
}

// Picks which of three moments to count down to: the ladder's start, its end, or the end of the
// claims. When all are past, the time line is hidden.
void ActiveTollgateMainPanel::UpdateTime() {
  int start = 0;
  int end = 0;
  MainActivities().GetActiveFuncTimeInfo(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE, start, end);
  const auto& activities = MainActivities().model->ActiveList;
  const Ref<PackActive::ActiveList> activity =
      activities ? activities->Find([&](const auto& entry) { return entry->active_id == active_id; }) : nullptr;
  // Despite its name this is compared with the server's clock below, so it is a point in time and
  // not a span. Without the activity it is 0, which reads as already past.
  const int left_time = activity ? activity->left_time.value_or(0) : 0;
  // Stopped before the choice is made, since the last branch starts no new task and the old one
  // would show the line again or go on writing to it.
  StopTask("_UpdateTime");
  const int64_t now = TimeUtils::GetServerTimeSec();
  int left_to_start = 0;
  // Stays true once the ladder has begun, even past its end, so the end is tested separately
  // inside. It also fills left_to_start, which is used when it returns false.
  if (MainActivities().IsActiveFuncStart(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE, left_to_start)) {
    if (now < end) {
      StartTask("_UpdateTime", _UpdateTime(end, 2));
    } else if (now < left_time) {
      StartTask("_UpdateTime", _UpdateTime(left_time, 3));
    } else {
      SetActive("times", false);
    }
    return;
  }
  // The countdown takes a point in time, so the seconds left are added to now: with 3600 left it
  // ends at now + 3600.
  StartTask("_UpdateTime", _UpdateTime(now + left_to_start, 1));
}

// Writes the time until the end moment and then hides the line. It does not move on to the next
// kind itself; UpdateTime picks that at the next refresh.
Routine ActiveTollgateMainPanel::_UpdateTime(int end_time, int type) {
  SetActive("times", true);
  const Weak<Text> label = _time;
  int style = kWhiteText;
  Countdown countdown(label, end_time, Countdown::InText(std::string(kCountdownKeys[type])));
  // Update both writes the text and gives the seconds left, so it runs once before the first test
  // and once after each wait. An end already past skips the loop and hides the line.
  for (int64_t remaining = countdown.Update(); remaining > 0; remaining = countdown.Update()) {
    const int wanted = remaining > kLastDay ? kWhiteText : kRedText;
    // The style is set just when it changes, not at each 300 ms step.
    if (wanted != style) {
      style = wanted;
      label->SetStyleId(style);
    }
    co_yield kTimeStepMs;
  }
  SetActive("times", false);
}

// Handles both toggle groups: it stores the new choice and redraws from the lists already in the
// model, with no request to the server.
void ActiveTollgateMainPanel::OnChange(const std::string& id) {
  if (id == "tap_group") {
    const Weak<Toggle> chosen = _levels->GetFirstSelected();
    if (!chosen) return;
    // Must come before the difficulty changes, since the board is kept under the difficulty being
    // left. It is what the climb arrows compare with next time.
    if (tag == "toplist") _model->SaveOldTopList(active_id, difficult);
    const int level = DifficultyOfToggle(chosen->sceneObject()->name);
    // 0 is a name DifficultyOfToggle did not know; an equal level is a toggle selected again, or
    // one selected by OnRefresh.
    if (level == 0 || level == difficult) return;
    difficult = level;
    OnRefresh();
  } else if (id == "menu_group") {
    const Weak<Toggle> chosen = _tabs->GetFirstSelected();
    if (!chosen) return;
    // The tag still names the tab being left, so the board is kept when the player moves from the
    // ranking to another tab.
    if (tag == "toplist") _model->SaveOldTopList(active_id, difficult);
    const std::string chosen_tag = TagOfToggle(chosen->sceneObject()->name);
    if (chosen_tag.empty() || chosen_tag == tag) return;
    tag = chosen_tag;
    OnRefresh();
  }
}

void ActiveTollgateMainPanel::ShowHero(const Ref<HeroIdLevel>& hero) { PluginMM::hero->ShowBoardHero(*hero); }

void ActiveTollgateMainPanel::ShowItem(const Ref<entity::EquipItem>& item) {
  PluginMM::package->ShowTip(item->equip_id);
}

// Opens the other player's attack line-up for the mode of the difficulty on view, so the heroes
// shown belong to this board and not to another mode.
void ActiveTollgateMainPanel::ShowPlayer(const std::string& unique_key) {
  PluginMM::other->ShowOtherPlayerPanel(unique_key, ActiveTollgateControl::WanfaOf(difficult),
                                        ZhenrongUtils::ZHENRONG_ATTACK);
}

void ActiveTollgateMainPanel::ShowRanked(const Ref<RankPerson>& person) { ShowPlayer(person->unique_key); }

void ActiveTollgateMainPanel::ShowStagePlayer(const Ref<TollgatePerson>& person) { ShowPlayer(person->unique_key); }

// The stage comes from the data UpdateTiaozhanInfo bound to the row; a tap that finds none does
// nothing.
void ActiveTollgateMainPanel::FoldTapped() {
  if (const auto stage = SenderData<TollgateItem>()) Fold(stage);
}

void ActiveTollgateMainPanel::TapStageTapped() {
  if (const auto stage = SenderData<TollgateItem>()) TapStage(stage);
}

// The challenge tab.

void ActiveTollgateMainPanel::UpdateTiaozhanInfo() {
  const Weak<List> list = _stages;
  const auto& stages = tiaozhan_info->items;
  list->UpdateItems(stages, {this, [this](Weak<SceneObject> item, Ref<TollgateItem> stage) {
    // The mark lives on the stage, not on the row, and must match what UpdateStage draws. Left
    // true, it would make the next tap clear the mark instead of unfolding the stage.
    stage->clicked = false;
    mygui_ext::SetData(item, stage);
    UpdateStage(item, stage);
  }});
  // With stages passed, passed, open, locked the search from the end stops at index 2. An empty
  // list gives -1, which the test before the scroll catches.
  int shown = stages.size() - 1;  // The last open stage, or else the last of all.
  for (int i = stages.size() - 1; i >= 0; --i) {
    if ((*stages)[i]->status == TollgateItem::STATUS_OPEN) {
      shown = i;
      break;
    }
  }
  const Weak<ScrollRect> scroll = FindChild<ScrollRect>("stage_info/scroll_rect_stage");
  if (shown >= 0 && scroll) scroll->MoveToTarget(list->GetItem(shown), true, true);
}

// Draws one row from the stage's status. A missing table row is logged, and the rest is still
// drawn without the fight capacity.
void ActiveTollgateMainPanel::UpdateStage(const Weak<SceneObject>& item, const Ref<TollgateItem>& stage) {
  const Ref<entity::TollgateBase> row = DB::TollgateBaseMap.Find(stage->chapter_unique_id);
  if (!row) Log::LogError("UpdateTiaozhanInfo tollgate_id {0} not exist", stage->chapter_unique_id);
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "stage");
  // List rows can be drawn again for another state, so everything is switched on first and each
  // status below then hides what it does not use.
  mygui_ext::SetChildsActive(box, true);
  mygui_ext::SetText(box, "number", *stage->id);
  const int score = stage->my_score.value_or(0);
  // A score above 0 is shown in any status. A score of 0 is shown, as "-", just for a passed
  // stage; on an open one the text is hidden.
  const bool shows_score = stage->my_score && (score > 0 || stage->status == TollgateItem::STATUS_PASSED);
  mygui_ext::SetActive(box, "text", shows_score);
  if (shows_score) {
    mygui_ext::SetText(box, "text",
                       score == 0 ? Lang::GetString("period_act_tollgate_value", "-")
                                  : Lang::GetString("period_act_tollgate_value", score));
  }
  // Tells whether anybody has scored on the stage, which decides if the head, arrow and name
  // appear. The head and name themselves come from the first person of the list.
  const Ref<TollgatePerson> best =
      stage->persons ? stage->persons->Find([](const auto& person) { return person->score > 0; }) : nullptr;
  const Ref<TollgatePerson> first = stage->persons && !stage->persons->empty() ? (*stage->persons)[0] : nullptr;
  for (const char* name : {"head", "arrow", "name"}) mygui_ext::SetActive(box, name, best != nullptr);
  if (best && first) {
    PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(box, "head"), first->appear);
    mygui_ext::SetText(box, "name", *first->nick);
  }
  const Weak<List> players = mygui_ext::FindChild<List>(item, "zhenrong_list");
  // Emptied whatever the status, and the arrow turned back, so that a row unfolded before the
  // refresh starts folded.
  players->RemoveAllItems();
  mygui_ext::FindChild(item, "arrow/pic")->transform()->SetLocalEulerAngles({0, 0, 0});
  switch (stage->status) {
    case TollgateItem::STATUS_PASSED:
      for (const char* name : {"head_empty", "Panel/zhanli", "lock"}) mygui_ext::SetActive(box, name, false);
      break;
    case TollgateItem::STATUS_OPEN:
      mygui_ext::SetActive(box, "head_empty", false);
      mygui_ext::SetActive(box, "lock", false);
      mygui_ext::SetActive(box, "Panel/zhanli", true);
      if (row) mygui_ext::SetText(box, "Panel/zhanli/tili", row->fight_capacity);
      // An open stage shows its first person's line-up without a tap. Its clicked mark stays
      // false, so the first tap replaces this single line with the full list.
      if (best && first) {
        players->UpdateItems(Array<Ref<TollgatePerson>>{first}, {this, &ActiveTollgateMainPanel::UpdatePlayerItem});
      }
      break;
    case TollgateItem::STATUS_LOCKED:
      // The order matters: all children go off first, then the four that a locked stage shows come
      // back on, including the lock.
      mygui_ext::SetChildsActive(box, false);
      for (const char* name : {"head_empty", "number", "lock", "bg"}) mygui_ext::SetActive(box, name, true);
      break;
    default: break;
  }
}

void ActiveTollgateMainPanel::UpdatePlayerItem(const Weak<SceneObject>& item, const Ref<TollgatePerson>& person) {
  mygui_ext::SetData(item, person);
  mygui_ext::SetText(item, "Text1", *person->nick);
  mygui_ext::SetText(item, "Text2", Lang::GetString("period_act_tollgate_rankvalue", *person->score));
  // The line-up only with its levels, as the activity boss's board draws one, not at level 0 as the world boss's.
  const Weak<List> heroes = mygui_ext::FindChild<List>(item, "hero_list");
  heroes->UpdateItems(BossLines::LeveledHeroCards(person->heros, *person->unique_key),
                      [](Weak<SceneObject> cell, Ref<HeroIdLevel> hero) { BossLines::UpdateHeros(cell, hero); });
}

// Keeps at most one stage unfolded: the loop folds whatever is open and finds the tapped stage's
// row on the way, then that row is filled if its mark was not set.
void ActiveTollgateMainPanel::Fold(const Ref<TollgateItem>& stage) {
  const Weak<List> list = _stages;
  Weak<SceneObject> own;
  for (int i = 0; i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    const Weak<List> players = mygui_ext::FindChild<List>(item, "zhenrong_list");
    if (players->ItemCount() > 0) {
      players->RemoveAllItems();
      mygui_ext::FindChild(item, "arrow/pic")->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    const auto bound = mygui_ext::FindData<TollgateItem>(item);
    // Matched by stage id through the data bound to the row, so it does not matter that the row's
    // place in the list is unknown here.
    if (bound && bound->id == stage->id) own = item;
  }
  if (!own) return;
  // The loop has already emptied the row, so a stage marked as open just has its mark cleared.
  if (stage->clicked) {
    stage->clicked = false;
    return;
  }
  stage->clicked = true;
  const Weak<List> players = mygui_ext::FindChild<List>(own, "zhenrong_list");
  // Persons without a score are left out: of scores 90, 40 and 0 two lines are drawn.
  const auto scored = stage->persons.Copy().Where([](const Ref<TollgatePerson>& person) { return person->score > 0; });
  players->UpdateItems(scored, {this, &ActiveTollgateMainPanel::UpdatePlayerItem});
  mygui_ext::FindChild(own, "arrow/pic")->transform()->SetLocalEulerAngles({0, 0, 180});
}

// Answers a tap with the first reason that forbids the fight, or goes on to the line-up. The end
// is tested before the start because the start test still holds after the ladder is over; reaching
// the last line means it has not begun.
void ActiveTollgateMainPanel::TapStage(const Ref<TollgateItem>& stage) {
  if (PeriodActivityEnterPanel::IsTollgateLimit(active_id)) {
    return Tip(PeriodActivityEnterPanel::TollgateLimitTip(active_id));
  }
  if (MainActivities().IsActiveFuncEnd(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE)) {
    return Tip(Lang::GetString("period_act_hdgq"));
  }
  if (MainActivities().IsActiveFuncStart(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE)) {
    if (stage->status == TollgateItem::STATUS_LOCKED) return Tip(Lang::GetString("period_act_tollgate_lock"));
    return EnterStage(stage);
  }
  Tip(Lang::GetString("period_act_swks"));
}

void ActiveTollgateMainPanel::EnterStage(const Ref<TollgateItem>& stage) {
  const int mode = ActiveTollgateControl::WanfaOf(stage->difficult);
  // The rest runs as the check's callback, and the line-up is fetched inside it, so it is the one
  // held when the check lets the player through.
  HeroUtils::CheckShowResTipByWanfa(mode, {this, [this, stage, mode] {
    const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, mode);
    const Ref<entity::TollgateBase> row = DB::TollgateBaseMap[stage->chapter_unique_id];
    if (!lineup || !row) return;
    // The fight does not start here: the window's first button, priced with the stage's vit, calls
    // HandleReturn with the line-up the player settled on.
    PluginMM::zhenrong->ShowMain({
        .SelectTeamId = lineup->id,
        .ShowTeamName = false,
        .Wanfaid = mode,
        .tollgateid = stage->chapter_unique_id,
        .Btn1_text = Lang::GetString("world_boss_fight_btn"),
        .Btn1_pricetext = Format("#577{0}", row->vit),
        .Showvit = true,
        .Btn1_callback = {this, [this, stage](const Ref<ZhenRongDetail>& chosen) { HandleReturn(chosen, stage); }},
        .NotHide = true,
    });
  }});
}

// Gathers the heroes above the difficulty's quality and either sends the entry at once or asks the
// player first.
void ActiveTollgateMainPanel::HandleReturn(const Ref<ZhenRongDetail>& lineup, const Ref<TollgateItem>& stage) {
  Array<Ref<ZhenRongHeroInfo>> above;
  if (lineup->heroList) {
    for (const Ref<ZhenRongHeroInfo>& place : *lineup->heroList) {
      const Ref<HeroInfo>& hero = place->ch_hero;
      // Difficulty 1 lists heroes of quality 4 and up, difficulty 3 those of 6 and up. A place
      // without a hero is passed over by the null test.
      if (hero && hero->qualityinfo() && hero->qualityinfo()->quality >= difficult + 3) above.push_back(place);
    }
  }
  // Copied out so that send carries plain ids and reads neither the window nor the stage when it
  // runs, which may be after the player answers the tip.
  const int activity = active_id;
  const int tollgate = stage->chapter_unique_id;
  const int team = lineup->id;
  const auto send = [activity, tollgate, team] {
    PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(tollgate, team, activity, false);
  };
  if (above.empty()) return send();
  // Nothing has been sent at this point; the panel gets the heroes to list and send as its
  // callback.
  ActiveTollgateTipsPanel::ShowPanel(active_id, above, {this, send});
}

}  // namespace dravik
