/*
 * Runs an activity's entrance window, with its buttons, red dots, countdown and summon progress,
 * and the preview card shown ahead of it. The constructor ties the features' events to single dot
 * updates, OnShow sends the requests and starts the countdown, and OnRefresh sets the parts
 * according to whether the activity has started. The window looks up its list entry by ActiveID
 * each time and closes on showing if the entry is gone. Time questions go to
 * PeriodActivityControl, and IsTollgateLimit holds back the button dots while a campaign stage is
 * still to be passed.
 */
#include "features/activity/period/period_activity_enter_panel.h"

#include "base/text/text.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
#include "data/entity/tollgate.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/activity_sign_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_model.h"
#include "features/boss/active/panels/active_boss_main_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/shop/shop_control.h"
#include "features/summon/hero_summon_control.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/logic/ui_logic_flags.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace ActiveDefs;

namespace {

constexpr std::string_view kFlagPrefix = "PeriodActivityEnterPanel/";
constexpr int kWhiteText = 301;
constexpr int kRedText = 201;
// One day in seconds; from here on the time left until the activity's end is shown in red.
constexpr int kLastDay = 24 * 3600;

PeriodActivityControl& EnterActivities() { return *PluginMM::period_activity; }

void Tip(const std::string& text) { BaseMM::notice->ShowTip(text); }

// Each style has its own layout: kind "enter" with style 3 gives "period_act_3_enter".
std::string TreeOf(std::string_view kind, int style_id) { return Format("period_act_{0}_{1}", style_id, kind); }

}  // namespace

PeriodActivityEnterPanel::PeriodActivityEnterPanel(int active_id, int style_id)
    : MyPanel2({.tree = TreeOf("enter", style_id), .uncheck_show_hide_time = true}), ActiveID(active_id) {
  // Each event recomputes just the dot it concerns, which spares asking every feature again.
  RefreshOn(PluginMM::activity_sign->model->OnSignUpdate, &PeriodActivityEnterPanel::UpdateSignDot);
  RefreshOn(PluginMM::activity_award->model->OnDataUpdate, &PeriodActivityEnterPanel::UpdateRewardDot);
  RefreshOn(PluginMM::active_tollgate->model->RecvGetReward, &PeriodActivityEnterPanel::UpdateTiaozhanRewardDot);
  // Two events feed the same dot, as both claiming a reward and a new stage list can change it.
  RefreshOn(PluginMM::active_tollgate->model->RecvTollgateList, &PeriodActivityEnterPanel::UpdateTiaozhanRewardDot);
  RefreshOn(PluginMM::active_boss->updateRedFlag, &PeriodActivityEnterPanel::UpdateBossDot);
  RefreshOn(EnterActivities().model->EventTollgateUpdate, &PeriodActivityEnterPanel::UpdateTollgateDot);
  RefreshOn(PluginMM::adventure->model->EventUpdate, &PeriodActivityEnterPanel::UpdateAdventureDot);
  ClickOn("activity_tiaozhan",
          {this, [this] { PluginMM::active_tollgate->ShowActiveTollgatePanel(ActiveID, "tiaozhan", 1); }});
  ClickOn("activity_reward_tiaozhan",
          {this, [this] { PluginMM::active_tollgate->ShowActiveTollgatePanel(ActiveID, "reward", 1); }});
  ClickOn("activity_reward", {this, [this] { PluginMM::activity_award->ShowPanel(ActiveID); }});
  ClickOn("activity_shop", [] { PluginMM::shop->showShop("menu_gift"); });
  ClickOn("activity_boss", {this, [this] { ActiveBossMainPanel::ShowPanel(ActiveID, 0); }});
  ClickOn("activity_toplist", {this, [this] { ActiveBossTopListPanel::ShowPanel(ActiveID, 1); }});
  // From here the buttons go through methods, because they need the function's time or row before
  // a window opens.
  ClickOn("activity_sign", &PeriodActivityEnterPanel::OpenSign);
  ClickOn("activity_tollgate", &PeriodActivityEnterPanel::OpenStages);
  ClickOn("activity_toplist_tiaozhan", &PeriodActivityEnterPanel::OpenLadderRanking);
  ClickOn("activity_summon", &PeriodActivityEnterPanel::OpenSummon);
  ClickOn("activity_adventure", &PeriodActivityEnterPanel::OpenAdventure);
}

bool PeriodActivityEnterPanel::IsTollgateLimit(int active_id) {
  // Asked for each function's red dot at every refresh of the strip on home: an activity without its row waits for no
  // stage, and the strip tells of the missing row once.
  const Ref<entity::ActiveEntraceBase> activity = DB::ActiveEntraceBaseMap.Find(active_id);
  // A stage id of 0 or less means that no campaign stage guards the activity.
  if (!activity || activity->pass_tollgate_id <= 0) return false;
  const auto& progress = PluginMM::tollgate->model->tollgote_info;
  // Compares ids, so it relies on stage ids rising in the order of play: with 120 required, 119 is
  // still limited and 120 is not. Without any progress data the activity counts as not limited.
  return progress && progress->pass_tollgate_id < activity->pass_tollgate_id;
}

// Empty for an unknown activity. The text takes the stage's title first and the activity's second;
// a missing stage leaves its place blank.
std::string PeriodActivityEnterPanel::TollgateLimitTip(int active_id) {
  const Ref<entity::ActiveEntraceBase>& activity = DB::ActiveEntraceBaseMap[active_id];
  if (!activity) return {};
  const Ref<entity::TollgateBase>& needed = DB::TollgateBaseMap[activity->pass_tollgate_id];
  return Lang::GetString("tollgate_pactive_limit", needed ? needed->title : std::string(), activity->title);
}

// Returns a counted reference rather than a raw pointer, since CountDown holds the entry over many
// frames while the model may receive a new list.
Ref<PackActive::ActiveList> PeriodActivityEnterPanel::Entry() const {
  const SharedArray<Ref<PackActive::ActiveList>>& list = EnterActivities().model->ActiveList;
  return list ? list->Find([&](const auto& e) { return e->active_id == ActiveID; }) : nullptr;
}

void PeriodActivityEnterPanel::OnShow() {
  const Ref<PackActive::ActiveList> entry = Entry();
  if (!entry) {
    Hide();
    return;
  }
  // Rank and adventure data are not requested before the activity has started.
  if (TimeUtils::GetServerTimeSec() >= entry->start_time) {
    if (EnterActivities().GetAcitveDetail(ActiveID, ACTiVE_SORT_ID_FOR_BOSS)) {
      // One rank request for each of the difficulties 1 to 3, and only if the activity has a boss
      // function.
      for (int difficult = 1; difficult <= 3; ++difficult) {
        PluginMM::active_boss->model->SendC2B_GET_SCORE_RANK_INFO_NEW(ActiveID, difficult);
      }
    }
    const Ref<entity::ActiveEntraceFunction> adventure =
        EnterActivities().GetAcitveDetail(ActiveID, ACTiVE_SORT_ID_FOR_ADVENTURE);
    if (adventure && adventure->param > 0) PluginMM::adventure->model->GetAdventureInfo(adventure->param);
  }
  StartTask("count_down", CountDown(entry));
}

void PeriodActivityEnterPanel::OnRefresh() {
  const Ref<PackActive::ActiveList> entry = Entry();
  if (!entry) return;
  SetActive("bottom", true);
  SetActive("times", true);
  const bool coming = TimeUtils::GetServerTimeSec() < entry->start_time;
  SetActive("tips_yugao", coming);
  // Before the start only the sign, reward and tiaozhan dots are computed here; a refresh after it
  // covers them all.
  if (coming) {
    UpdateSignDot();
    UpdateRewardDot();
    UpdateTiaozhanDot();
    SetActive("bottom0", false);
    SetActive("times2", false);
  } else {
    UpdateAllDots();
  }
  UpdateSummon();
}

void PeriodActivityEnterPanel::SetDot(std::string_view button, bool on, float offx, float offy) {
  // For "activity_sign" the flag is "PeriodActivityEnterPanel/activity_sign". Adding and removing
  // must build the same name, or a dot would stay on.
  const std::string flag = Format("{0}{1}", kFlagPrefix, button);
  if (on) {
    UILogic::AddFlag(flag, offx, offy);
  } else {
    UILogic::RemoveFlag(flag);
  }
}

// The dot needs all three: something to sign, an activity that has not ended, and no campaign
// stage in the way.
void PeriodActivityEnterPanel::UpdateSignDot() {
  SetDot("activity_sign", PluginMM::activity_sign->model->haveRedFlag(ActiveID) &&
                              !EnterActivities().IsActiveEnd(ActiveID) && !IsTollgateLimit());
}

// Has no test for the activity's end, unlike the sign dot, because awards stay open to claims
// after it.
void PeriodActivityEnterPanel::UpdateRewardDot() {
  SetDot("activity_reward", PluginMM::activity_award->model->haveRedflag(ActiveID) && !IsTollgateLimit());
}

void PeriodActivityEnterPanel::UpdateTiaozhanRewardDot() {
  SetDot("activity_reward_tiaozhan", PluginMM::active_tollgate->CheckRewardHasRedflag(ActiveID) && !IsTollgateLimit(),
         -40, -42);
}

void PeriodActivityEnterPanel::UpdateBossDot() {
  SetDot("activity_boss", PluginMM::active_boss->hasBossRedFlag(ActiveID) >= 1 &&
                              !EnterActivities().IsActiveEnd(ActiveID) && !IsTollgateLimit());
}

void PeriodActivityEnterPanel::UpdateTollgateDot() {
  SetDot("activity_tollgate", EnterActivities().HasTollgteRedDot(ActiveID) &&
                                  !EnterActivities().IsActiveEnd(ActiveID) && !IsTollgateLimit());
}

void PeriodActivityEnterPanel::UpdateTiaozhanDot() {
  SetDot("activity_tiaozhan", PluginMM::active_tollgate->CheckTiaozhanRedflag(ActiveID) &&
                                  !EnterActivities().IsActiveEnd(ActiveID) && !IsTollgateLimit());
}

// The activity's end is not tested at this point; whatever the adventure control answers stands,
// apart from the stage limit.
void PeriodActivityEnterPanel::UpdateAdventureDot() {
  SetDot("activity_adventure", PluginMM::adventure->HasRedDot(ActiveID) && !IsTollgateLimit(), -72, -68);
}

void PeriodActivityEnterPanel::UpdateAllDots() {
  UpdateSignDot();
  UpdateRewardDot();
  UpdateTiaozhanRewardDot();
  UpdateBossDot();
  UpdateTollgateDot();
  UpdateTiaozhanDot();
  UpdateAdventureDot();
}

// Counts to the start, then to the end, then to the close of claims, skipping phases already past.
// With 1000, 2000 and 2600, a window opened at 2100 goes straight to the third. The entry is taken
// by value so that the routine owns a reference while suspended.
Routine PeriodActivityEnterPanel::CountDown(Ref<PackActive::ActiveList> entry) {
  // An earlier run may have left the label red, so the colour is put back before the first phase.
  _left_time->SetStyleId(kWhiteText);
  Countdown to_start(_left_time.get(), entry->start_time, Countdown::InText("period_act_hdkq"));
  while (to_start.Update() >= 0) co_yield 0;
  if (TimeUtils::GetServerTimeSec() < entry->end_time) {
    Countdown to_end(_left_time.get(), entry->end_time, Countdown::InText("period_act_hdjs"));
    for (int64_t left = to_end.Update(); left >= 0; left = to_end.Update()) {
      // At 86400 seconds left the text is red, at 86401 still white.
      const int style = left <= kLastDay ? kRedText : kWhiteText;
      // This runs every frame, so the style is set only when it changes.
      if (_left_time->StyleId() != style) _left_time->SetStyleId(style);
      co_yield 0;
    }
  }
  // Without a `left_time` there is no claim phase, and the text below follows directly after the
  // end.
  if (entry->left_time && TimeUtils::GetServerTimeSec() < *entry->left_time) {
    Countdown to_rewards(_left_time.get(), *entry->left_time, Countdown::InText("period_act_ljjs"));
    while (to_rewards.Update() >= 0) co_yield 0;
  }
  _left_time->set_text(Lang::GetString("period_act_hdgq"));
}

void PeriodActivityEnterPanel::UpdateSummon() {
  try {
    const Ref<entity::ActiveEntraceFunction> row = EnterActivities().GetAcitveDetail(ActiveID, ACTiVE_SORT_ID_FOR_HERO);
    if (!row) return;
    // Until the hero function starts, both the bar and the dot are hidden, whatever the bag holds.
    if (!EnterActivities().IsActiveFuncStart(ActiveID, ACTiVE_SORT_ID_FOR_HERO)) {
      SetActive("activity_summon/red_dot", false);
      SetActive("activity_summon/progress_bar", false);
      return;
    }
    SetActive("activity_summon/progress_bar", true);
    const Ref<entity::HeroPool> pool = DB::HeroPoolMap[row->param];
    const int64_t have = PluginMM::package->model->GetEquipNumberByID(pool->equip_id);
    // At least 1, because `need` is the divisor of both the bar's value and the number of summons.
    const int64_t need = std::max<int64_t>(1, pool->equip_num_for_1);
    StartTask("summon_num", ShowSummonNum(have, need));
  } catch (const std::exception&) {
    // The button keeps its look.
  }
}

// With 25 held and a price of 10 the text is "25/10" and the red number 2, since whole division
// drops the rest. With 7 held the text is "7/10" and no dot appears.
Routine PeriodActivityEnterPanel::ShowSummonNum(int64_t have, int64_t need) {
  // Switched off first, so a dot from an earlier run goes away when the items have since been
  // spent.
  SetActive("activity_summon/red_dot", false);
  _summon_bar->SetValue(static_cast<float>(have) / static_cast<float>(need));
  SetText("activity_summon/value", Format("{0}/{1}", have, need));
  if (have >= need) {
    SetActive("activity_summon/red_dot", true);
    SetText("activity_summon/red_num", have / need);
  }
  // No step follows, but a function needs a co_ statement to be a coroutine, and this is the only
  // one here.
  co_yield 0;
}

// The key must suit `with_title`: with it the text receives the activity's title and then the
// time, without it the time alone.
void PeriodActivityEnterPanel::TipNotStarted(std::string_view key, int left, bool with_title) {
  if (with_title) {
    const Ref<entity::ActiveEntraceBase> base = DB::ActiveEntraceBaseMap[ActiveID];
    Tip(Lang::GetString(key, base ? base->title : std::string(), LangUtils::GetTimeStr(left)));
  } else {
    Tip(Lang::GetString(key, LangUtils::GetTimeStr(left)));
  }
}

// Handles ids such as "hero_1203", where the part after the underscore is the hero's id. An id
// with a further underscore splits into three parts and is ignored.
void PeriodActivityEnterPanel::OnClick(const std::string& id) {
  if (!id.starts_with("hero_")) return;
  const Array<std::string> parts = Split(id, '_');
  if (parts.size() != 2) return;
  // A hero that the tables lack is logged by the look-up and opens nothing.
  const Ref<entity::HeroBase>& hero = DB::HeroBaseMap[ConvertUtils::ToInt(parts[1])];
  if (!hero) return;
  HeroControl& heroes = *PluginMM::hero;
  heroes.ShowInfoPanel(heroes.model->CreateHeroInfoMax(hero));
}

void PeriodActivityEnterPanel::OpenSign() {
  // A function that the activity lacks counts as not ended, so the sign window opens in that case
  // too.
  if (EnterActivities().IsActiveFuncEnd(ActiveID, ACTiVE_SORT_ID_FOR_SIGN))
    return Tip(Lang::GetString("period_act_hdgq"));
  PluginMM::activity_sign->ShowPanel(ActiveID);
}

void PeriodActivityEnterPanel::OpenStages() {
  // Only the end is tested here; a click before the stages' start still opens their window.
  if (EnterActivities().IsActiveFuncEnd(ActiveID, ACTiVE_SORT_ID_FOR_TOLLGATE)) {
    return Tip(Lang::GetString("period_act_hdgq"));
  }
  EnterActivities().ShowTollgatePanel(ActiveID);
}

void PeriodActivityEnterPanel::OpenLadderRanking() {
  int left = 0;
  // The check also fills `left`, which the tip turns into text. It stays 0 if the function is
  // missing.
  if (!EnterActivities().IsActiveFuncStart(ActiveID, ACTiVE_SORT_ID_FOR_CHALLENGE, left)) {
    return TipNotStarted("period_act_swks2", left, true);
  }
  PluginMM::active_tollgate->ShowActiveTollgatePanel(ActiveID, "toplist", 1);
}

void PeriodActivityEnterPanel::OpenSummon() {
  int left = 0;
  if (!EnterActivities().IsActiveFuncStart(ActiveID, ACTiVE_SORT_ID_FOR_HERO, left)) {
    return TipNotStarted("period_act_swks_summon", left, false);
  }
  // The list opens first and the pool's own window after it, so a function without a pool id still
  // leads to the list.
  PluginMM::hero_summon->ShowSummonListPanel();
  const Ref<entity::ActiveEntraceFunction> row = EnterActivities().GetAcitveDetail(ActiveID, ACTiVE_SORT_ID_FOR_HERO);
  // The row is read without a null test: the start check above succeeds only when this row exists.
  if (row->param > 0) PluginMM::hero_summon->ShowSummonPanel(row->param);
}

void PeriodActivityEnterPanel::OpenAdventure() {
  int left = 0;
  // The answer is dropped on purpose, as only `left` is wanted: the adventure window opens either
  // way and is told the seconds to its start, 0 once begun.
  EnterActivities().IsActiveFuncStart(ActiveID, ACTiVE_SORT_ID_FOR_ADVENTURE, left);
  PluginMM::adventure->ShowAdventurePanel(ActiveID, left, true);
}

// The start time is handed over once and kept, so a list that arrives later does not move this
// card's countdown.
PeriodActivityYuRePanel::PeriodActivityYuRePanel(int active_id, int style_id, int start_time)
    : MyPanel2({.tree = TreeOf("yugao", style_id), .mode = ShowMode::Modal, .uncheck_show_hide_time = true}),
      ActiveID(active_id),
      StartTime(start_time) {}

void PeriodActivityYuRePanel::OnRefresh() { StartTask("text_time", UpdateTime()); }

// Waits on the shared countdown as a nested task, then clears the text. The card itself stays open
// and does not switch to the entrance here.
Routine PeriodActivityYuRePanel::UpdateTime() {
  // Empty once no whole second is left, not "0 seconds" for a second more.
  co_yield Task::Call(Countdown::RunUntilZero(_left_time, StartTime, Countdown::InText("period_act_open_time2")));
  SetText("times", "");
}

}  // namespace dravik
