/*
 * Runs the bar of offers at the lower left of the main screen: which icons stand there, their
 * texts and time left, and the window that each one opens. The achievements and the activity gifts
 * are checked again on refreshes and on their models' events, while the four gift offers are
 * polled from the update. Those four go through ShowGift, which remembers in _shown what it last
 * wrote and skips work that would change nothing. A tap asks the models again instead of relying
 * on the icon's state.
 */
#include "features/main_ui/bars/left_bottom_logic.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/time/time_formatter.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/shop.h"
#include "data/defs/activity_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/hero.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_panels.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_panels.h"
#include "features/gift/offers/offer_panels.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/shop_control.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_panels.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "startup/ads/ads_control.h"
#include "ui/common/time/countdown.h"
#include "ui/text/text.h"
#include "util/collections/hashtable_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_VOUCHER_ACHIEVE;

namespace {

// The achievements' hero: ready to take, taken; and an entry's reward ready to take.
constexpr uint8_t kHeroReady = 1;
constexpr uint8_t kHeroTaken = 2;
constexpr uint8_t kRewardReady = 1;
// The achievements icon writes its time left every 300 ms, as the bar's own rule has it, not at Countdown's step.
constexpr int32_t kChargeAchieveStepMs = 300;

}  // namespace

void LeftBottomLogic::AddRedFlags(LeftBottomMenuType type, bool add) {
  // Day_Gift becomes "LeftBottomLogic/day_gift", so the enum's names must match the nodes of the
  // bar.
  const std::string id = "LeftBottomLogic/" + ToLower(EnumName(type));
  if (add) UILogic::AddFlag(id, -40, -30);
  else UILogic::RemoveFlag(id);
}

void LeftBottomLogic::InitInfos() {
  using enum LeftBottomMenuType;
  InitMenu(ToInt(Count));
  AddMenu(Lantu, true, OpenFuncDefs::ID_LANTU);
  // The gift entries carry no function id: whether they stand on the bar depends on there being an
  // offer, not on an unlock.
  AddMenu(Activity_Gift, false, 0);
  AddMenu(Day_Gift, false, 0);
  AddMenu(Ads_Gift, false, 0);
  AddMenu(Multi_Gift, false, 0);
  AddMenu(ChargeAchieve, true, OpenFuncDefs::ID_VOUCHER_ACHIEVE);
  AddMenu(Gift_List, false, 0);
}

LeftBottomLogic::LeftBottomLogic() {
  ChargeModel& charge = *PluginMM::charge->model;
  RefreshOn(charge.OnRecvVoucherAchieveUpdate, &LeftBottomLogic::HandleChargeAchieve);
  RefreshOn(charge.OnRecvVoucherAchieveInfo, &LeftBottomLogic::HandleChargeAchieve);
  // The icon shows only while the offer's activity and function are open, whose lists may come after the offer's own
  // reply, as they do at a login again.
  RefreshOn(PluginMM::activity_open->model->EventActivityUpdate, &LeftBottomLogic::HandleChargeAchieve);
  RefreshOn(PluginMM::funopen->model->OpenChangeEvent, &LeftBottomLogic::HandleChargeAchieve);
  RefreshOn(PluginMM::period_activity->model->EventActivityUpdate, &LeftBottomLogic::HandleGiftList);
}

void LeftBottomLogic::OnShow() {
  MenuBar_Base::OnShow();
  // Forgets what was written before, so the first poll after a show writes every text and picture
  // again.
  _shown = {};
  PluginMM::lantu->UpdateRedFlag(true);
}

void LeftBottomLogic::OnRefresh() {
  HandleChargeAchieve();
  HandleGiftList();
  PluginMM::gift->model->OpenOfferEntries(*this);
}

void LeftBottomLogic::OnUpdate() {
  MenuBar_Base::OnUpdate();
  OnUpdateUI();
}

// True while the activity is open and the hero isn't taken yet, provided that the time still runs,
// the hero is ready, or the rewards still to take would reach the target. A true result also means
// that voucher_achieve_info is set.
bool LeftBottomLogic::CheckChargeAchieve() {
  if (!PluginMM::activity_open->model->IsActivityOpen(ACTIVITY_OPEN_SORT_VOUCHER_ACHIEVE, 0)) return false;
  const Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>& info = PluginMM::charge->model->voucher_achieve_info;
  if (!info || info->get_hero_status == kHeroTaken) return false;
  if (info->end_time >= TimeUtils::GetServerTimeSec() || info->get_hero_status == kHeroReady) return true;
  // After the end the icon stays while the rewards still to take reach the target.
  int32_t score = info->cur_score;
  // With a score of 80 and a target of 100, two ready rewards of 15 make 110 and keep the icon; a
  // single one makes 95 and lets it go. An entry without a table row adds nothing.
  if (info->datas) {
    for (const auto& entry : *info->datas) {
      if (entry->status != kRewardReady) continue;
      const auto row = DB::VoucherAchieveList.Find([&](const auto& r) { return r->id == entry->id; });
      if (row) score += row->score_award;
    }
  }
  return score >= info->target_score;
}

void LeftBottomLogic::HandleChargeAchieve() {
  // An event that reaches the bar while it is hidden is dropped; OnRefresh does the same work.
  if (!sceneObject() || !sceneObject()->IsActiveInHierarchy()) return;
  const bool open = CheckChargeAchieve() && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_VOUCHER_ACHIEVE);
  SetLogicOpen(LeftBottomMenuType::ChargeAchieve, open);
  if (!open) return;
  // Read without a null test, because CheckChargeAchieve has already refused a missing record.
  const int32_t hero_id = PluginMM::charge->model->voucher_achieve_info->award_hero_id;
  if (!DB::HeroBaseMap.HasKey(hero_id)) return Log::LogError("heroid {0} not exist", hero_id);
  const Ref<entity::HeroBase>& hero = DB::HeroBaseMap[hero_id];
  // Only the qualities 3 to 5 have a mark; with another one the title stands alone.
  const std::string_view mark = hero->quality == 3   ? "#607"
                                : hero->quality == 4 ? "#608"
                                : hero->quality == 5 ? "#609"
                                                     : "";
  const Weak<Text> text = FindChild<Text>("chargeachieve/text");
  text->set_supportRichText(true);
  text->SetText(Format("{0}{1}", mark, hero->title));

  const int32_t end_time = PluginMM::charge->model->voucher_achieve_info->end_time;
  // Several events lead here, so a countdown may already be running. It is stopped first, or two
  // would write into the same timer, perhaps with different ends.
  StopTask("_UpdateChargeAchieveTime");
  SetActive("chargeachieve/timer", true);
  // The icon can outlast the end, and then it stands without a timer. As no countdown starts any
  // more, the request that UpdateChargeAchieveTime sends at its end isn't set off again by each
  // answer.
  if (TimeUtils::GetServerTimeSec() < end_time) {
    StartTask("_UpdateChargeAchieveTime", UpdateChargeAchieveTime(FindChild("chargeachieve/timer"), end_time));
  } else {
    SetActive("chargeachieve/timer", false);
  }
}

Routine LeftBottomLogic::UpdateChargeAchieveTime(Weak<SceneObject> timer, int32_t end_time) {
  co_yield Task::Call(Countdown::Run(timer, end_time, {}, kChargeAchieveStepMs));
  // Past the end the server decides whether the icon stays; its answer runs the refresh again.
  PluginMM::charge->model->SendC2M_VOUCHER_ACHIEVE_MAIN();
}

// Gives the first listed activity that is running and has a gift to sell, or null. The icon and
// the tap both use it, so they choose by the same rule.
Ref<PackActive::ActiveList> LeftBottomLogic::CheckGiftList() {
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<PackActive::ActiveList>& entry : PluginMM::period_activity->model->ActiveList) {
    // Both bounds are exclusive: a run from 100 to 200 counts from 101 to 199.
    if (!(*entry->start_time < now && now < *entry->end_time)) continue;
    const auto infos = PluginMM::period_activity->GetActivityGiftInfo(entry->active_id);
    const Ref<entity::ActiveEntraceBase> row = DB::ActiveEntraceBaseMap.Find(entry->active_id);
    if (!row) continue;
    // For these types the first gift alone decides, by its own validity; for type 1 any gift whose
    // time is running will do.
    if (row->gift_show_type != 1) {
      const Ref<entity::GiftBase> first = infos.empty() ? nullptr : DB::GiftBaseMap.Find(infos[0]->gift_id);
      if (first && first->is_avalid()) return entry;
      continue;
    }
    for (const Ref<ActivityGiftInfo>& info : infos) {
      // A gift that starts before its activity does not belong to this run of it.
      if (info->start_time < *entry->start_time) continue;
      if (info->start_time < now && now < info->end_time) return entry;
    }
  }
  return nullptr;
}

void LeftBottomLogic::HandleGiftList() {
  const Ref<PackActive::ActiveList> entry = CheckGiftList();
  // Without an entry the icon is closed, and its old text and picture can stay as they are.
  SetLogicOpen(LeftBottomMenuType::Gift_List, entry != nullptr);
  if (!entry || !DB::ActiveEntraceBaseMap.HasKey(entry->active_id)) return;
  SetText("gift_list/text", DB::ActiveEntraceBaseMap[entry->active_id]->title);
  SetRawImage("gift_list/icon", Format("icon_act{0}", entry->active_id));
}

// `timed` gives the time left and `pictured` the picture; they differ only for the ads offer. The
// method has three outcomes: nothing to write, the timer alone, or the whole icon when one of the
// gifts has changed.
void LeftBottomLogic::ShowGift(LeftBottomMenuType type, std::string_view icon, const Ref<entity::GiftBase>& timed,
                               const Ref<entity::GiftBase>& pictured, std::string_view text_key) {
  PlayEffect(type, true);
  ShownGift& shown = _shown[ToInt(type)];
  if (!timed) {
    // The memory is cleared together with the icon, so the same offer is written in full if it
    // comes back.
    shown = {};
    SetLogicOpen(type, false);
    return;
  }
  // Held at zero, since the refresh time may already have passed when the poll comes.
  const int64_t left = std::max<int64_t>(timed->GetNextFreshTimeSec() - TimeUtils::GetServerTimeSec(), 0);
  // The stored pointers serve only for comparison and are not followed here.
  const bool same = shown.timed == timed.get() && shown.pictured == pictured.get();
  if (same && shown.left == left) return;
  shown.left = left;
  TimeFormatter::Write_Time_By_Seconds(shown.timer, left, true);
  // For the same gifts only the seconds have moved, so the path built at the last full write is
  // used again and the text and picture are left alone.
  if (same) {
    SetText(shown.timer_path, shown.timer);
    return;
  }
  shown.timed = timed.get();
  shown.pictured = pictured.get();
  shown.timer_path = Format("{0}/timer", icon);
  SetActive(shown.timer_path, true);
  SetText(shown.timer_path, shown.timer);
  SetText(Format("{0}/text", icon), Lang::GetString(text_key));
  const std::string picture = pictured && pictured->gift_type_info
                                  ? HashtableUtils::GetString(pictured->gift_type_info, "main_ui_icon")
                                  : std::string();
  // A gift that names no picture leaves the image of the icon as it stands.
  if (!picture.empty()) SetRawImage(Format("{0}/icon", icon), picture);
}

// Called on every update, so each offer is looked up only at its own interval, under its own key.
// The visibility test comes first and spares a hidden icon the lookup.
void LeftBottomLogic::OnUpdateUI() {
  using enum LeftBottomMenuType;
  GiftModel& gifts = *PluginMM::gift->model;
  if (GetIconVisible(Ads_Gift) && TimeUtils::CheckFreq("updateadsGift", 500)) {
    const auto ads = PluginMM::ads->model->showGiftAds();
    // One gift of the ads offer sets the time left, the other the picture.
    ShowGift(Ads_Gift, "ads_gift", ads ? ads->adsBeforeGiftbase() : nullptr, ads ? ads->adsAfterGiftbase() : nullptr,
             "gift_tip10");
  }
  if (GetIconVisible(Activity_Gift) && TimeUtils::CheckFreq("updateactivityGift", 500)) {
    const auto offer = gifts.showActivityGift();
    ShowGift(Activity_Gift, "activity_gift", offer, offer, "gift_tip9");
  }
  if (GetIconVisible(Day_Gift) && TimeUtils::CheckFreq("updatedayGift", 500)) {
    const auto offer = gifts.showDayGift();
    ShowGift(Day_Gift, "day_gift", offer, offer, "gift_tip14");
  }
  if (GetIconVisible(Multi_Gift) && TimeUtils::CheckFreq("updatemultiGift", 1000)) {
    // The icon stands for a whole group but shows the time and picture of its first gift; an empty
    // group closes it.
    const auto group = gifts.ShowMultiGiftList();
    const auto first = group.empty() ? nullptr : group[0];
    ShowGift(Multi_Gift, "multi_gift", first, first, "gift_tip15");
  }
}

void LeftBottomLogic::OnClick(LeftBottomMenuType type) {
  GiftModel& gifts = *PluginMM::gift->model;
  switch (type) {
    case LeftBottomMenuType::Lantu: LantuMainPanel::ShowPanel(); return;
    case LeftBottomMenuType::Activity_Gift: {
      // The offer may have run out since the icon was last written, so it is fetched again, and a
      // null one opens nothing.
      if (const auto offer = gifts.showActivityGift()) CommonGiftChargePanel::ShowPanel(offer);
      return;
    }
    case LeftBottomMenuType::Ads_Gift: {
      // The icon lags a purchase by up to a refresh, and after the last pack there is nothing left to show.
      if (const auto ads = PluginMM::ads->model->showGiftAds()) ShowNew<AdsGiftChargePanel>(ads);
      return;
    }
    case LeftBottomMenuType::Day_Gift: {
      if (const auto offer = gifts.showDayGift()) CommonGiftChargePanel::ShowPanel(offer);
      return;
    }
    case LeftBottomMenuType::Multi_Gift: MultiGiftPanel::ShowPanel(gifts.ShowMultiGiftList()); return;
    case LeftBottomMenuType::ChargeAchieve: ShowNew<ChargeAchievePanel>(); return;
    case LeftBottomMenuType::Gift_List: {
      // Looked up afresh, so the window belongs to the activity that is running now, even if the
      // icon still shows an earlier one.
      const Ref<PackActive::ActiveList> entry = CheckGiftList();
      if (!entry || !DB::ActiveEntraceBaseMap.HasKey(entry->active_id)) return;
      const auto row = DB::ActiveEntraceBaseMap[entry->active_id];
      // The type of the entrance row chooses the window: 1 the list, 2 the calendar. With another
      // type the tap does nothing.
      if (row->gift_show_type == 1) ShowNew<ActiveGiftListPanel>(row->id);
      else if (row->gift_show_type == 2) ShowNew<ActiveGiftCalenderPanel>(row->id);
      return;
    }
    default: return;
  }
}

}  // namespace dravik
