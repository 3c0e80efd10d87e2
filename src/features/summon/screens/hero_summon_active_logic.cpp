/*
 * Builds the strip of offers for the summon hall and opens what a tapped banner offers. Banners()
 * works the list out from the server's clock, the player's state and the tables, UpdateUI hands it
 * to the list, and OnInitBanner fills one row and ties its banner to it, which a tap brings to
 * OpenBanner. `sort_id` is the thread through all of this: it is set where a banner is made, names
 * the row's countdown and picks the window to open, so a new kind needs a case in OpenBanner too.
 * A change of gifts, activities or the month's hero rebuilds the whole strip.
 */
#include "features/summon/screens/hero_summon_active_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/activity_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/hero.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/summon.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_panels.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_panels.h"
#include "features/gift/offers/offer_panels.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/shop/charge/charge_control.h"
#include "features/summon/hero_summon_control.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/partical_def.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;

namespace {

// Must be open under the gift sort before the first ten-draw gets its banner.
constexpr int32_t kFirstTenActivity = 40;
// The function sort whose detail holds an activity's `show_gifts`.
constexpr int32_t kGiftFunctionSort = 7;
// In milliseconds, as the strip's task yields it between two turns.
constexpr int32_t kTurnEvery = 5000;
constexpr int32_t kCountdownStep = 300;

// Fills what the kinds of banner share. The ids of the activity, gift or hero stay 0 until the
// caller sets them, and OpenBanner looks its target up by them.
Ref<SummonActiveBase> Banner(int32_t sort_id, std::string bgimg, std::string desc, int32_t end_time,
                             int32_t effect_id) {
  return Make<SummonActiveBase>([&](auto& b) {
    b.sort_id = sort_id;
    b.bgimg = std::move(bgimg);
    b.desc = std::move(desc);
    b.end_time = end_time;
    b.effect_id = effect_id;
  });
}

/// Server seconds of 00:00 on the first day of the month after the server's date.
int32_t NextMonthStart() {
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  // December has no month 13 to ask for, so it rolls over to January of the next year: 15 March
  // gives 1 April, 31 December 2030 gives 1 January 2031.
  const DateTime next = now.Month() == 12 ? DateTime(now.Year() + 1, 1, 1) : DateTime(now.Year(), now.Month() + 1, 1);
  return TimeUtils::GetServerTimeSecByDateTime(next);
}

// Two passes, so that the banners for single gift packs (3) stand before those for whole
// activities (5). Both are skipped unless at least one activity lies strictly between its entrance
// and its end.
void AddActivityBanners(Array<Ref<SummonActiveBase>>& banners, int32_t now) {
  const auto& activities = PluginMM::period_activity->model->ActiveList;
  bool any_open = false;
  for (const auto& activity : activities)
    any_open = any_open || (activity->entrace_time < now && now < activity->end_time);
  if (!any_open) return;
  for (const auto& activity : activities) {
    // The entrance time is enough here: a pack may be offered before the activity itself starts,
    // and its own window is checked below.
    if (!(activity->entrace_time < now)) continue;
    const auto gifts = PluginMM::period_activity->GetActivityGiftInfo(activity->active_id);
    const auto function = PluginMM::period_activity->GetAcitveDetail(activity->active_id, kGiftFunctionSort);
    const auto entrance = DB::ActiveEntraceBaseMap.Find(activity->active_id);
    // An activity without its entrance row offers no gift pack banner.
    if (!entrance || !gifts || !function || function->show_gifts.empty()) continue;
    for (const Value& gift_id : function->show_gifts) {
      // The table's id must match a gift that is on sale now, both ends of its window included. A
      // listed gift without such a match gets no banner.
      const Ref<ActivityGiftInfo> gift = gifts->Find([&](const auto& g) {
        return g->gift_id == gift_id.To<int32_t>() && g->start_time <= now && now <= g->end_time;
      });
      const Ref<entity::GiftBase> pack = gift ? DB::GiftBaseMap.Find(gift->gift_id) : nullptr;
      if (!pack || !pack->is_avalid()) continue;
      // The clock runs to the end of the gift, not of the activity, since the pack is what the
      // banner sells.
      const auto banner = Banner(3, pack->banner_res_id, pack->intro, gift->end_time, entrance->effect_id);
      banner->active_id = activity->active_id;
      banner->gift_id = gift->gift_id;
      banners.push_back(banner);
    }
  }
  for (const auto& activity : activities) {
    // Stricter than the first pass: the activity has to have started and not yet ended, both ends
    // excluded.
    if (!(activity->start_time < now && now < activity->end_time)) continue;
    const auto entrance = DB::ActiveEntraceBaseMap.Find(activity->active_id);
    if (!entrance) continue;
    const auto gifts = PluginMM::period_activity->GetActivityGiftInfo(activity->active_id);
    // An empty list has to be passed over here, because the branch below reads its first element.
    if (!gifts || gifts->empty()) continue;
    bool show = false;
    // Type 1 looks for a gift that is running now and started no earlier than the activity. With a
    // start at 1000, a gift from 900 is passed over, while one from 1000 to 2000 counts at 1500.
    if (entrance->gift_show_type == 1) {
      for (const auto& gift : gifts) {
        if (gift->start_time < activity->start_time) continue;
        show = show || (gift->start_time < now && now < gift->end_time);
      }
    } else {
      // The other types are judged by their first gift alone, and a gift that the table lacks
      // shows nothing.
      const int32_t first = (*gifts)[0]->gift_id;
      const Ref<entity::GiftBase> gift = DB::GiftBaseMap.Find(first);
      show = gift && gift->is_avalid();
    }
    if (!show) continue;
    const auto banner = Banner(5, entrance->banner_res_id, entrance->intro, activity->end_time, entrance->effect_id);
    banner->active_id = activity->active_id;
    banners.push_back(banner);
  }
}

}  // namespace

HeroSummonActiveLogic::HeroSummonActiveLogic() {
  // One listener serves the three events: it drops whatever arguments they bring and rebuilds the
  // strip, as a change in one source can add or remove banners.
  const auto redraw = [this](auto&&...) { UpdateUI(); };
  PluginMM::gift->model->OnGiftUpdate.AddLisenter(this, redraw);
  PluginMM::period_activity->model->EventActivityUpdate.AddLisenter(this, redraw);
  PluginMM::hero_summon->model->EventMonthHeroTimeUpdate.AddLisenter(this, redraw);
  // Receives the banner that OnInitBanner tied to the tapped row.
  ClickOnData(&HeroSummonActiveLogic::OpenBanner);
}

// The order of the pushes is the order in the strip: first charge, first ten-draw, gift packs,
// gift activities, month's hero. Nothing sorts them later.
Array<Ref<SummonActiveBase>> HeroSummonActiveLogic::Banners() {
  Array<Ref<SummonActiveBase>> banners;
  const int64_t now = TimeUtils::GetServerTimeSec();
  if (PluginMM::gift->CheckFirstCharge()) {
    const auto& first = PluginMM::charge->model->first_reward_info;
    // A missing reward info or end time becomes 0, which OnInitBanner takes as already passed, so
    // the banner shows without a clock.
    const int32_t end_time = first ? first->end_time.value_or(0) : 0;
    banners.push_back(Banner(1, "img_rechagre_reward4", Lang::GetString("first_charge_banner_desc"), end_time,
                             ParticalDef::ID_FIRST_CHARGE));
  }
  // Goes away once the ten-draw has been made, or when the activity behind it closes. Its end time
  // of 0 leaves it without a clock.
  if (!PluginMM::hero_summon->model->HasFirstTen(Advance_Pool_id) &&
      PluginMM::activity_open->model->IsActivityOpen(ACTIVITY_OPEN_SORT_GIFT, kFirstTenActivity)) {
    banners.push_back(
        Banner(6, "img_hero_banner4", Lang::GetString("summon_first_ten"), 0, ParticalDef::ID_FIRST_CHARGE));
  }
  AddActivityBanners(banners, now);
  if (PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_MONTHHERO)) {
    const int month = TimeUtils::GetServerTimeAsDateTime().Month();
    const auto row = DB::HeroPoolMonthHerosList.Find([&](const auto& r) { return r->month_num == month; });
    // A month's hero that the heroes' table lacks (its look-up logs it) gets no banner.
    if (row && DB::HeroBaseMap[row->hero_id]) {
      // Added as a second line under the hero's description: with 3 left the text carries the 3,
      // and below 1 another text without a number is used.
      const int32_t left = PluginMM::hero_summon->model->GetMonthHeroLeftTimes();
      const std::string line =
          left < 1 ? Lang::GetString("month_hero_summon_tips2") : Lang::GetString("month_hero_summon_tips1", left);
      // The hero changes with the month of the server's date, so the clock runs to the start of
      // the next one. An effect id of 0 plays none.
      const auto banner = Banner(4, row->bg_res_id, row->desc + "\n" + line, NextMonthStart(), 0);
      banner->hero_id = row->hero_id;
      if (const auto hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(row->hero_id))
        banner->star = hero->ch_info ? hero->ch_info->star_level : 0;
      banners.push_back(banner);
    }
  }
  return banners;
}

void HeroSummonActiveLogic::OnShow() {
  // The rows are asked for before the turning task starts, which moves between them.
  UpdateUI();
  StartTask("_StartLunbo", _StartLunbo());
}

void HeroSummonActiveLogic::UpdateUI() {
  // The events keep coming while the strip is not shown, and OnShow fills it anyway.
  if (!HasShow()) return;
  const Array<Ref<SummonActiveBase>> banners = Banners();
  // An empty strip hides its whole object. The line after the return has to switch it on again, as
  // a later event may bring banners back.
  if (banners.empty()) return sceneObject()->SetActive(false);
  sceneObject()->SetActive(true);
  mygui_ext::FindChild<List>(sceneObject(), "content")
      ->UpdateItems(banners, {this, &HeroSummonActiveLogic::OnInitBanner});
}

void HeroSummonActiveLogic::OnInitBanner(Weak<SceneObject> item, Ref<SummonActiveBase> banner) {
  // The tap on the row and both moves of the strip find the banner through this data.
  mygui_ext::SetData(item, banner);
  mygui_ext::SetRawImage(item, banner->bgimg);
  if (banner->effect_id > 0) BaseMM::partical->PlayLoopEffect(banner->effect_id, item->transform());
  mygui_ext::SetActive(item, "icon_get", banner->hasget);
  mygui_ext::SetActive(item, "info/star_group", false);
  mygui_ext::SetText(item, "info/tips", banner->desc);
  // Set both ways, so that a row filled again for another banner does not keep the old one's tips.
  mygui_ext::SetActive(item, "tips2", !banner->tips.empty());
  if (!banner->tips.empty()) mygui_ext::SetText(item, "tips2", banner->tips);
  const std::string task = Format("_UpdateTime{0}", banner->sort_id);
  // Stopped before the end time is looked at, so that a banner whose time has passed does not
  // leave the countdown of an earlier fill running.
  StopTask(task);
  const bool counts = TimeUtils::GetServerTimeSec() < banner->end_time;
  mygui_ext::SetActive(item, "end_info", counts);
  if (!counts) return;
  const Weak<SceneObject> label = mygui_ext::FindChild(item, "end_info/Text");
  // UpdateUI goes along with the countdown because it asks Banners() afresh, where an offer past
  // its time drops out.
  StartTask(task, Countdown::Run(label, banner->end_time, this, &HeroSummonActiveLogic::UpdateUI, kCountdownStep));
}

Routine HeroSummonActiveLogic::_StartLunbo() {
  co_yield 0;
  const Weak<List> list = mygui_ext::FindChild<List>(sceneObject(), "content");
  while (true) {
    co_yield kTurnEvery;
    // The list is held weakly and may be gone or empty. Zero then waits for the next turn, and
    // also keeps the remainder below from dividing by zero.
    const int count = list ? list->ItemCount() : 0;
    if (count == 0) continue;
    // Wraps round and also absorbs a strip that has become shorter: from 3 of 4 it goes to 0, and
    // from 5 with 3 banners left to 6 % 3 = 0.
    index = (index + 1) % count;
    list->MoveToItem(mygui_ext::GetData(list->GetItem(index)), true, true);
  }
}

void HeroSummonActiveLogic::OnScrollStop(const std::string& id) {
  // The strip's own object is the scroll view.
  const Weak<ScrollRect> scroll = sceneObject()->GetComponent<ScrollRect>();
  const Weak<List> list = mygui_ext::FindChild<List>(sceneObject(), "content");
  if (!scroll || !list) return;
  // After a swipe the strip settles on the nearest banner instead of resting between two.
  if (const Weak<RectTransform> nearest = scroll->GetNearestSnapItem()) {
    list->MoveToItem(mygui_ext::GetData(nearest), true, true);
  }
}

// Looks its target up again at the tap, since the banner may have been drawn while an offer still
// stood that has closed since. A target that is gone opens nothing.
void HeroSummonActiveLogic::OpenBanner(const Ref<SummonActiveBase>& banner) {
  const auto find_activity = [&]() -> Ref<PackActive::ActiveList> {
    return PluginMM::period_activity->model->ActiveList.Copy().Find(
        [&](const auto& a) { return a->active_id == banner->active_id; });
  };
  switch (banner->sort_id) {
    case 1: ShowNew<FirstChargePanel2>(); return;
    case 3: {
      if (!find_activity()) return;
      const auto gifts = PluginMM::period_activity->GetActivityGiftInfo(banner->active_id);
      const Ref<ActivityGiftInfo> gift =
          gifts.Copy().Find([&](const auto& g) { return g->gift_id == banner->gift_id; });
      // The end time comes from the gift as it stands now, not from the banner's copy.
      if (gift) ShowNew<CommonGiftChargePanel>(gift->gift_id, gift->end_time, "gift_tips");
      return;
    }
    case 4: {
      // Checked before the indexing below, whose result is used at once.
      if (!DB::HeroBaseMap.HasKey(banner->hero_id)) return;
      const auto& base = DB::HeroBaseMap[banner->hero_id];
      const Ref<HeroInfo> hero = PluginMM::hero->model->CreateHeroInfoMax(base);
      hero->hero_talk_tips = Lang::GetString("month_hero_tips", base->title, 1.0);
      PluginMM::hero->ShowInfoPanel(hero);
      return;
    }
    case 5: {
      if (!find_activity()) return;
      const auto entrance = DB::ActiveEntraceBaseMap.Find(banner->active_id);
      // Type 2 opens the calendar and type 1 the list; another type, or a missing entrance row,
      // opens nothing.
      if (entrance && entrance->gift_show_type == 2) ShowNew<ActiveGiftCalenderPanel>(banner->active_id);
      else if (entrance && entrance->gift_show_type == 1) ShowNew<ActiveGiftListPanel>(banner->active_id);
      return;
    }
    case 6: PluginMM::hero_summon->ShowSummonPanel(Advance_Pool_id); return;
    default: return;
  }
}

}  // namespace dravik
