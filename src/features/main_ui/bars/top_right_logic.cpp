/*
 * Decides which icons of the top-right bar are open and keeps their timers, summon gauge, sign-in
 * bubble and effects up to date. The class serves both the main screen's bar and the campaign
 * map's, where all but three icons are closed again after the decisions. Model events lead to one
 * pass over the handlers: each reads the models, sets its icon's switch and, for an offer with an
 * end, starts a countdown under a task name of its own. The shared countdown runs the pass again
 * when it ends. What no event drives is polled from the bar's update, at limited rates.
 */
#include "features/main_ui/bars/top_right_logic.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/gift.h"
#include "data/defs/activity_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/activities/task.h"
#include "data/entity/store/gift.h"
#include "features/activity/activity_control.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_panels.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/gift/gift_control.h"
#include "features/gift/offers/offer_panels.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/shop/addition_award_panel.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/exchange/exchange_shop_config.h"
#include "features/shop/exchange/exchange_shop_panel.h"
#include "features/shop/shop_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/task/sign_control.h"
#include "net/records/reward.h"
#include "platform/canvas/canvas_group.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "startup/survey/question_panel.h"
#include "ui/common/effects/show_hide_anim.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/layout/layout_group.h"
#include "ui/widgets/image/image.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;
using ActivityOpenDef::ACTIVITY_OPEN_SORT_ROOKIE_GIFT5;

namespace {

using enum TopRightMenuType;

constexpr int32_t kFirstBonus = 1;
constexpr int32_t kSignBubbleMs = 500;
// The journey's clock steps every 200 ms, as the bar's own rule has it, not at Countdown's step.
constexpr int32_t kRiskWayStepMs = 200;
constexpr int32_t kMultiLevelStage = 101050;
constexpr std::string_view kMapPanel = "tollgate_map_panel_v1";

/// The first bonus of the first kind that has not ended, or null.
Ref<PackReward::AwardAdditionList> CurrentBonus() {
  const auto& awards = PluginMM::mailbox->model->addition_award_list;
  if (!awards || !awards->award_addition_list) return nullptr;
  for (const Ref<PackReward::AwardAdditionList>& award : awards->award_addition_list) {
    // The last second still counts: a bonus that ends at 1000 is current at 1000, and at 1001 the
    // search goes on to the next entry.
    if (award && award->type == kFirstBonus && *award->end_time >= TimeUtils::GetServerTimeSec()) return award;
  }
  return nullptr;
}

/// The main screen's bar, and the campaign map's when the map exists.
void ForBothBars(const std::function<void(TopRightLogic&)>& action) {
  // Either bar may be absent, and the other is still served.
  if (PluginMM::mainUI->topright) action(*PluginMM::mainUI->topright);
  const Ref<TollgateMapPanel>& map = PluginMM::mainCity->tollgate_map_panel();
  if (map && map->top_right_info) action(*map->top_right_info);
}

// Null when the table has no such row; the callers log the id.
Ref<entity::AwardAddition> BonusRow(int32_t active_id) {
  for (const Ref<entity::AwardAddition>& row : DB::AwardAdditionList) {
    if (row->id == active_id) return row;
  }
  return nullptr;
}

}  // namespace

void TopRightLogic::AddRedFlags(TopRightMenuType type, bool add) {
  const std::string id = "TopRightLogic/" + ToLower(EnumName(type));
  if (add) UILogic::AddFlag(id, -38, -38);
  else UILogic::RemoveFlag(id);
}

int32_t TopRightLogic::AvailableSummons(const MainSummonPoolInfo& info) {
  // Free summons plus those the items pay for: 1 free, 25 items at 10 each give 1 + 2 = 3. A price
  // of 0 adds nothing, which also keeps the division from a zero divisor.
  return info.free_time + (info.each_equip_num == 0 ? 0 : info.equip_num / info.each_equip_num);
}

// A summon that costs nothing has no gauge to fill.
float TopRightLogic::GaugeFill(int32_t equip_num, int32_t each_equip_num) {
  if (each_equip_num == 0) return 0;
  const float quotient = static_cast<float>(equip_num) / static_cast<float>(each_equip_num);
  // Only the part towards the next summon is shown: 25 items at 10 each give 2.5 and a fill of
  // 0.5, while 20 give 2.0 and an empty gauge.
  return quotient - std::floor(quotient);
}

void TopRightLogic::InitInfos() {
  using namespace OpenFuncDefs;
  InitMenu(ToInt(Count));
  AddMenu(Summon, true, ID_ZHAOHUAN_NORMAL);
  AddMenu(Sign, true, ID_DENGLULI);
  AddMenu(Activity, true, ID_ACITIVITY);
  AddMenu(FirstCharge, true, ID_SHOUCHONG);
  AddMenu(MultiLevel, true, ID_ROOKIE_GIFT5);
  AddMenu(RiskWay, true, ID_RISK_WAY);
  AddMenu(Custom_gift, true, ID_DIY_GIFT);
  AddMenu(ChargeHero, true, ID_DIY_S_HERO);
  AddMenu(Summon3x, true, ID_BAODI_S_HERO);
  AddMenu(SummonSS, true, ID_SS_HERO_GIFT);
  // From here on the icons start switched off, so an unlocked feature alone does not show them;
  // `SetLogicOpen` has to open them first.
  AddMenu(EquipSS, false, ID_EQUIP_GIFT);
  AddMenu(EquipS, false, ID_S_EQUIP_GIFT);
  AddMenu(Exchange_Shop, false, ID_EXCHANGE);
  AddMenu(Question, false, ID_WENJUAN);
  AddMenu(Addition_award, false, ID_CARNIVAL);
}

TopRightLogic::TopRightLogic() {
  // The events differ in type, hence the generic lambda. The handler takes no argument and reads
  // all it needs from the models, so one pass serves them all, and it does not matter which event
  // came.
  const auto redraw_on = [this](auto& event) { RefreshOn(event, &TopRightLogic::HandleEventPoolListUpdate); };
  redraw_on(PluginMM::hero_summon->model->EventPoolListUpdate);
  redraw_on(PluginMM::hero_summon->model->EventFreeInfoUpdate);
  redraw_on(PluginMM::package->model->OnRecvPackageGet);
  redraw_on(PluginMM::package->model->OnRecvPackageUpdate);
  redraw_on(PluginMM::charge->model->OnReceiveFirstCharge);
  redraw_on(PluginMM::tollgate->model->EventTollgateUpdate);
  redraw_on(PluginMM::riskway->model->EventTimeRewardInfoUpdate);
  redraw_on(PluginMM::riskway->model->EventRiskwayInfoUpdate);
  redraw_on(PluginMM::activity_open->model->EventActivityUpdate);
  redraw_on(PluginMM::funopen->model->OpenChangeEvent);
  redraw_on(PluginMM::gift->model->OnGiftUpdate);
  redraw_on(PluginMM::period_activity->model->EventActivityUpdate);
  redraw_on(PluginMM::mailbox->model->RecvAdditionAward);
}

void TopRightLogic::OnShow() {
  MenuBar_Base::OnShow();
  StartTask("_LateShowSummon", _LateShowSummon());
}

void TopRightLogic::OnRefresh() {
  HandleFirstCharge();
  HandleRiskWay();
  HandleGiftOffer(ChargeHero, 50, "chargehero", "_CommonUpdateEndTime_ChargeHero");
  HandleSummon3x();
  HandleMultiLevel();
  HandleGiftOffer(SummonSS, 60, "summonss", "_CommonUpdateEndTime_SummonSS");
  HandleGiftOffer(EquipSS, 68, "equipss", "_CommonUpdateEndTime_EquipSS");
  SetMapShowIcons();
  HandleAdditionAward();
  // The sign-in's state may have come before the bar, as it does at login.
  PluginMM::sign->model->updateSignMainuiIcon(SignModel::kMainSignId);
}

void TopRightLogic::OnUpdate() {
  MenuBar_Base::OnUpdate();
  // The base calls this only after a redraw, but the timers and polls in it must move on between
  // redraws as well.
  OnUpdateUI();
}

Routine TopRightLogic::_LateShowSummon() {
  co_yield 500;
  // With true the gauge jumps to its value and the numbers are remembered, so the pass that
  // follows finds them unchanged and animates nothing.
  OnPoolListUpdate(true);
  HandleEventPoolListUpdate();
}

void TopRightLogic::HandleEventPoolListUpdate() {
  HandleFirstCharge();
  HandleRiskWay();
  HandleGiftOffer(ChargeHero, 50, "chargehero", "_CommonUpdateEndTime_ChargeHero");
  HandleGiftOffer(SummonSS, 60, "summonss", "_CommonUpdateEndTime_SummonSS");
  HandleGiftOffer(EquipSS, 68, "equipss", "_CommonUpdateEndTime_EquipSS");
  HandleGiftOffer(EquipS, 130, "equips", "_CommonUpdateEndTime_EquipS");
  HandleSummon3x();
  HandleMultiLevel();
  // The map's restriction comes after the addition award, whose rule would otherwise open its icon on the map's bar
  // after it; the restriction's every half second is taken by the main screen's bar while both are shown.
  HandleAdditionAward();
  SetMapShowIcons();
  // The handlers above may have shown or hidden icons, so the row has to be laid out again.
  if (sceneObject()) {
    if (const Weak<LayoutGroup> layout = sceneObject()->GetComponent<LayoutGroup>()) layout->SetDirty();
  }
  OnPoolListUpdate(false);
}

bool TopRightLogic::IsActive() const { return sceneObject() && sceneObject()->IsActiveInHierarchy(); }

// Told by the parent's name alone, so the map's bar must stay a direct child of the panel of that
// name.
bool TopRightLogic::IsOnMap() const {
  const Weak<SceneObject> root = sceneObject();
  return root && root->Parent() && root->Parent()->name == kMapPanel;
}

void TopRightLogic::HandleFirstCharge() {
  // Off screen the switch keeps its last value; the pass that runs half a second after the next
  // show brings it up to date.
  if (IsActive()) SetLogicOpen(FirstCharge, PluginMM::gift->CheckFirstCharge());
}

void TopRightLogic::HandleMultiLevel() {
  if (!IsActive()) return;
  const bool open = PluginMM::gift->CheckMultiLevelFirstCharge();
  SetLogicOpen(MultiLevel, open);
  if (open) {
    CountDown("multilevel", PluginMM::activity_open->model->GetActivityEndTime(ACTIVITY_OPEN_SORT_ROOKIE_GIFT5, 0),
              "_CommonUpdateEndTime_multilevel");
  }
}

void TopRightLogic::HandleGiftOffer(TopRightMenuType type, int32_t gift_id, std::string_view icon,
                                    std::string_view task) {
  // On screen: shown, and its canvas drawn.
  if (!IsCanvasEnabled()) return;
  // The gift's id is also the key of its activity, which says both whether the offer is open and
  // when it ends.
  const bool open = IsGiftOfferOpen(type, gift_id);
  SetLogicOpen(type, open);
  if (open) CountDown(icon, PluginMM::activity_open->model->GetActivityEndTime(ACTIVITY_OPEN_SORT_GIFT, gift_id), task);
}

bool TopRightLogic::IsGiftOfferOpen(TopRightMenuType type, int32_t gift_id) {
  const auto gift = DB::GiftBaseMap.Find(gift_id);
  // An offer needs a row in the table, a purchase still allowed and an open activity; if one of
  // them fails, the icon closes.
  if (!gift || gift->buy_outtime() || !PluginMM::activity_open->model->IsActivityOpen(ACTIVITY_OPEN_SORT_GIFT, gift_id))
    return false;
  if (type != ChargeHero) return true;
  const HeroModel& heroes = *PluginMM::hero->model;
  // The hero offer also needs a hero in its list that the player does not own. Once all of them
  // are owned, or if the list is empty, `Any` is false and the icon closes.
  return DB::GiftDiyHeroList.Any([&](const auto& row) { return !heroes.HasHeroByheroid(row->hero_id); });
}

void TopRightLogic::HandleSummon3x() {
  if (!IsActive()) return;
  // Filled in by the call below and used only when that call returns true.
  int end_time = 0;
  const bool open = PluginMM::hero_summon->HasSummon3x(end_time);
  SetLogicOpen(Summon3x, open);
  if (open) CountDown("summon3x", end_time, "_CommonUpdateEndTime_summon");
}

void TopRightLogic::CountDown(std::string_view icon, int32_t end_time, std::string_view task) {
  // Built in a member string, as this runs for several icons in every pass: "chargehero" becomes
  // "chargehero/timer". An end below 1 stands for no end: the timer is hidden and no task starts,
  // but the icon stays open.
  _timer_path.assign(icon).append("/timer");
  SetActive(_timer_path, end_time >= 1);
  // A running countdown keeps the end it started with.
  if (end_time >= 1 && !IsTaskRuning(task)) StartTask(task, _CommonUpdateEndTime(std::string(icon), end_time));
}

// The icon's name is taken as a string of its own, because the routine goes on after the caller,
// and the view it was given, are gone.
Routine TopRightLogic::_CommonUpdateEndTime(std::string icon, int32_t end_time) {
  const std::string timer = icon + "/timer";
  co_yield Task::Call(Countdown::Run(FindChild(timer), end_time));
  SetActive(timer, false);
  // The end of the clock does not close the icon by itself; the pass asks the models again and
  // lets them decide.
  HandleEventPoolListUpdate();
}

Routine TopRightLogic::_CountDiyGift() {
  SetActive("custom_gift/timer", true);
  // Asked through the model every time, so an offer that is replaced or gets another end is
  // followed. With no offer the end is 0, long past, and the countdown finishes.
  const auto last_second = [] {
    const auto& diy = PluginMM::gift->model->cur_gift_info;
    return diy ? int64_t{diy->end_time} - 1 : 0;
  };
  // The clock reads 00:00:01 in the offer's last second, and the icon closes as it ends or goes.
  co_yield Task::Call(
      Countdown::Follow(FindChild("custom_gift/timer"), last_second,
                        [](std::string& out, int64_t seconds) { Countdown::WriteClock(out, seconds + 1); }));
  // Closing the icon also keeps `OnUpdateUI` from starting this task again, since it does so only
  // while the icon is visible.
  SetLogicOpen(Custom_gift, false);
}

void TopRightLogic::HandleRiskWay() {
  RiskwayControl& riskway = *PluginMM::riskway;
  // With every reward taken there is nothing left to count, and the icon closes.
  if (riskway.AllRewardFetch()) {
    SetLogicOpen(RiskWay, false);
    return;
  }
  riskway.SetMainUIRiskIcon(FindChild("riskway"));
  const int32_t end = riskway.GetTimeRewardExpire();
  // Unlike `CountDown`, which leaves a running task alone, this replaces it in every pass, so a
  // new end is taken up at once.
  StopTask("_UpdateRiskTime");
  SetActive("riskway/timer", TimeUtils::GetServerTimeSec() < end);
  if (TimeUtils::GetServerTimeSec() < end) StartTask("_UpdateRiskTime", _UpdateRiskTime(end));
}

Routine TopRightLogic::_UpdateRiskTime(int32_t end) {
  // The clock reads 00:00:01 in the last second and is gone at the end, so it counts to the second before.
  co_yield Task::Call(Countdown::Run(FindChild("riskway/timer"), end - 1, [](std::string& out, int64_t seconds) {
    // For an end at 1000 the count runs to 999: at 998 one second is left of it, and the clock
    // reads 00:00:02, the true time to 1000.
    Countdown::WriteClock(out, seconds + 1);
  }, kRiskWayStepMs));
  SetActive("riskway/timer", false);
}

void TopRightLogic::HandleAdditionAward() {
  if (!IsActive()) return;
  const auto& awards = PluginMM::mailbox->model->addition_award_list;
  if (!awards || !awards->award_addition_list) return;
  const Ref<PackReward::AwardAdditionList> bonus = CurrentBonus();
  // No current bonus closes the icon, whereas a missing list, handled above, leaves the switch as
  // it was.
  SetLogicOpen(Addition_award, bonus != nullptr);
  if (!bonus) return;
  const Ref<entity::AwardAddition> row = BonusRow(bonus->active_id);
  if (!row) {
    Log::LogError("id {0} not exist in AwardAddition csv", bonus->active_id);
    return;
  }
  SetActive("addition_award/timer", true);
  SetText("addition_award/text", row->pic_title);
  SetRawImage("addition_award/icon", row->pic_id);
  // The pass may run many times during one bonus, and the clock already running is left to go on.
  if (!IsTaskRuning("_CommonUpdateEndTime_addition")) {
    StartTask("_CommonUpdateEndTime_addition", _CommonUpdateEndTime("addition_award", bonus->end_time));
  }
}

void TopRightLogic::SetMapShowIcons() {
  if (!IsOnMap()) return;
  const auto& info = PluginMM::tollgate->model->tollgote_info;
  // Missing progress counts as early. The bound itself does not: with stage 101049 passed the map
  // keeps the first-charge icon, with 101050 the multi-level one.
  const bool early = !info || !info->pass_tollgate_id || *info->pass_tollgate_id < kMultiLevelStage;
  const TopRightMenuType kept = early ? FirstCharge : MultiLevel;
  for (int value = 0; value < ToInt(Count); ++value) {
    const auto type = static_cast<TopRightMenuType>(value);
    // This only closes icons. The three that are spared still follow their own rules, and may be
    // closed by them.
    if (type != Summon && type != RiskWay && type != kept) SetLogicOpen(type, false);
  }
}

void TopRightLogic::OnPoolListUpdate(bool is_show) {
  if (!IsActive()) return;
  const std::optional<MainSummonPoolInfo> info = PluginMM::hero_summon->GetSummonPoolInfo();
  // Without pool data the timer and the number are hidden, while the gauge and the remembered
  // numbers stay as they are.
  if (!info) {
    SetActive("summon/timer", false);
    SetActive("summon/number", false);
    return;
  }
  const int32_t count = AvailableSummons(*info);
  SetActive("summon/number", count >= 1);
  if (count >= 1) SetText("summon/number/Text", count);

  summon_equip_num = info->equip_num;
  summon_each_num = info->each_equip_num;
  const auto whole = [](int32_t equip, int32_t each) { return each == 0 ? 0 : equip / each; };
  // On a show, or when the item count has not changed, the gauge is set directly; animation is for
  // a change seen while the bar is up.
  if (info->equip_num == summon_equip_num_old || is_show) {
    FindChild<Image>("summon/slider_bar")->set_fillAmount(GaugeFill(info->equip_num, info->each_equip_num));
    summon_equip_num_old = info->equip_num;
    summon_each_num_old = info->each_equip_num;
  } else {
    // The starting point has to be worked out before the remembered numbers are overwritten below.
    // From 8 items to 23, at 10 each, it starts at count 0 with fill 0.8 and ends at count 2 with
    // fill 0.3.
    const int32_t start_count = whole(summon_equip_num_old, summon_each_num_old);
    const float start_fill = GaugeFill(summon_equip_num_old, summon_each_num_old);
    const int32_t end_count = whole(info->equip_num, info->each_equip_num);
    const float end_fill = GaugeFill(info->equip_num, info->each_equip_num);
    summon_equip_num_old = info->equip_num;
    summon_each_num_old = info->each_equip_num;
    // Only a rise is animated, whether in whole summons or, at the same count, in the fill.
    if (end_count > start_count || (end_count == start_count && end_fill > start_fill)) {
      StartTask("_UpdateSummonRate", _UpdateSummonRate(start_count, start_fill, end_count, end_fill));
    }
  }
  // The clock tells when the next free summon comes, so it is hidden while one is available.
  SetActive("summon/timer", info->free_time < 1);
  if (info->free_time < 1) StartTask("_UpdateFreeTime", _UpdateFreeTime(info->free_summon_expire));
}

Routine TopRightLogic::_UpdateFreeTime(int32_t expire) {
  // The clock stays at 00:00:00 once the free summon is due, until the next summon's answer.
  co_yield Task::Call(Countdown::Run(FindChild("summon/timer"), expire, &Countdown::WriteClock));
}

// Runs the gauge up at one full bar a second, once for every summon gained. From count 0 at 0.8 to
// count 2 at 0.3 it fills to 1 in 0.2 seconds, calls itself for count 1 and fills the whole bar in
// one second, then calls itself for count 2 and stops near 0.3 after 0.3 seconds.
Routine TopRightLogic::_UpdateSummonRate(int32_t initcnt, float initrate, int32_t endcnt, float endrate) {
  const Weak<Image> gauge = FindChild<Image>("summon/slider_bar");
  const double start = HostClock::RealTime();
  // Measured from this call's own start, so each nested call begins anew at its own fill.
  const auto fill_at = [&] { return initrate + std::min(1.0F, static_cast<float>(HostClock::RealTime() - start)); };
  if (initcnt == endcnt) {
    while (fill_at() < endrate) {
      gauge->set_fillAmount(fill_at());
      co_yield 0;
    }
    co_return;
  }
  if (initcnt < endcnt) {
    while (fill_at() < 1) {
      gauge->set_fillAmount(fill_at());
      co_yield 0;
    }
    co_yield Task::Call(_UpdateSummonRate(initcnt + 1, 0, endcnt, endrate));
  }
  // The outer calls arrive here when the nested ones are done and set the exact fill, since the
  // loops end before drawing the final value.
  gauge->set_fillAmount(endrate);
  co_yield 0;
}

void TopRightLogic::UpdateSignBubble() {
  const auto& signs = PluginMM::sign->model->signdic;
  const auto found = signs.find(SignModel::kMainSignId);
  // With no sign-in data yet, the bubble is left untouched.
  if (found == signs.end()) return;
  SetActive("sign/desc", true);
  SetActive("sign/timer", false);
  // The first day not yet claimed: one that waits shows its time and its caption, a claimable one no bubble.
  const Ref<entity::SignDetail> next =
      found->second->signlist.Find([](const auto& row) { return row->status != entity::SignDetail::HAVE_GET_REWARD; });
  // Null when every day has been claimed, which is treated like a claimable day: neither a timer
  // nor a caption.
  const bool waits = next && next->status == entity::SignDetail::CANNOT_GET_REWARD;
  if (waits) {
    SetActive("sign/timer", true);
    // The time is held at 0, because the day may come due before its status changes.
    TimeUtils::Write_Time_By_Seconds(_sign_text,
                                     std::max<int64_t>(next->can_sign_time - TimeUtils::GetServerTimeSec(), 0), true);
    SetText("sign/timer", _sign_text);
    SetText("sign/desc/text", next->icon_desc);
  }
  const Weak<SceneObject> desc = FindChild("sign/desc");
  Weak<CanvasGroup> bubble = desc->GetComponent<CanvasGroup>();
  if (!bubble) bubble = desc->AddComponent<CanvasGroup>();
  // Taken out of the turns also when it never took part in them, which leaves it clear: a claimable day's bubble has no
  // caption, and an empty one stood over the summons' caption beside it.
  if (waits && !next->icon_desc.empty()) {
    // This runs twice a second, and without the check the same bubble would join the list again
    // each time.
    if (!m_showlist->itemlist.Contains(bubble)) m_showlist->AddOne(bubble);
  } else {
    m_showlist->delOne(bubble);
  }
  // With no bubble left to take turns, the component has nothing to do and is switched off.
  m_showlist->set_enabled(!m_showlist->itemlist.empty());
}

void TopRightLogic::OnUpdateUI() {
  // Made on the first call and needed by `UpdateSignBubble`, so it has to come before the sign-in
  // step.
  if (!m_showlist) {
    m_showlist = sceneObject()->GetComponent<ShowHideAnimList>();
    if (!m_showlist) m_showlist = sceneObject()->AddComponent<ShowHideAnimList>();
  }
  // Visibility is tested first, so a bar whose icon is hidden does not use up the turn. The rate
  // belongs to the key and not to the bar: when both bars are up, the one that asks first takes
  // the turn.
  if (GetIconVisible(Sign) && TimeUtils::CheckFreq("updateSignIcon", kSignBubbleMs)) UpdateSignBubble();
  if (GetIconVisible(Question) && TimeUtils::CheckFreq("updateQuestion", 800)) {
    if (const auto& question = PluginMM::mailbox->model->questionData) {
      SetActive("question/timer", true);
      LangUtils::WriteTimeStr(_time_text, question->over_time - TimeUtils::GetServerTimeSec());
      SetText("question/timer", _time_text);
    }
  }
  for (const TopRightMenuType type : {Summon, FirstCharge, ChargeHero, EquipSS, EquipS, MultiLevel}) {
    // Cheap to repeat, as `PlayEffect` redraws only on a change. That redraw calls this method
    // again from within; it comes to an end because the flag is stored before the redraw, so the
    // nested call finds it already set.
    ForBothBars([type](TopRightLogic& bar) { bar.PlayEffect(type, true); });
  }
  if (GetIconVisible(RiskWay)) {
    const bool dot = PluginMM::riskway->HasReddot();
    if (dot != riskreddot) {
      // Stored before the effects are switched, because `PlayEffect` may lead back into this
      // method, which must then see no difference.
      riskreddot = dot;
      AddRedFlags(RiskWay, dot);
      ForBothBars([dot](TopRightLogic& bar) { bar.PlayEffect(RiskWay, dot); });
    }
  }
  if (GetIconVisible(Custom_gift) && !IsTaskRuning("_CountDiyGift")) StartTask("_CountDiyGift", _CountDiyGift());
  if (TimeUtils::CheckFreq("UpdateExchangeShop", 500)) {
    // Polled, so a shop that opens or ends by the clock alone is noticed within about half a
    // second.
    const Ref<ExchangeShopConfig> group = PluginMM::shop->model->ExchangeShopOpenGroup();
    SetLogicOpen(Exchange_Shop, group != nullptr);
    SetActive("exchange_shop/timer", group != nullptr);
    if (group) {
      // The one string serves both texts and is appended to, so it is emptied before each use.
      _timer_text.clear();
      Lang::AppendStringList(_timer_text, "exchangeshop_tip4", {});
      SetText("exchange_shop/text", _timer_text);
      const int64_t left = TimeUtils::GetServerTimeSecByDateTime(group->endtime) - TimeUtils::GetServerTimeSec();
      LangUtils::WriteTimeStr(_time_text, left);
      _timer_text.clear();
      Lang::AppendString(_timer_text, "exchangeshop_tip2", _time_text);
      SetText("exchange_shop/timer", _timer_text);
    }
    // On the map's bar the shop's icon may just have been opened above, and this closes it again.
    SetMapShowIcons();
  }
}

void TopRightLogic::OnClick(TopRightMenuType type) {
  BaseMM::sound->PlayUISound("click");
  switch (type) {
    case Summon: PluginMM::hero_summon->ShowSummonListPanel(); return;
    case Sign: PluginMM::sign->ShowSignPanel(101); return;
    case Activity: PluginMM::activity->ShowPanel("equip_exchange"); return;
    case FirstCharge: ShowNew<FirstChargePanel2>(); return;
    case RiskWay: PluginMM::riskway->ShowMainPanel(); return;
    case Custom_gift: PluginMM::gift->showDiyGiftPanel(PluginMM::gift->model->cur_gift_info); return;
    case ChargeHero: ShowNew<ChargeHeroSPanel>(); return;
    case Summon3x: PluginMM::hero_summon->ShowSummon3xPanel(); return;
    case SummonSS: ShowNew<SummonSSPanel>(); return;
    case EquipSS: ShowOne<EquipSSChargePanel>(); return;
    case EquipS: ShowOne<EquipSChargePanel>(); return;
    case Exchange_Shop: ExchangeShopPanel::ShowPanel(); return;
    case Question: QuestionPanel::ShowPanel(); return;
    case MultiLevel: ShowNew<MultiLevelFirstChargePanel>(); return;
    case Addition_award: {
      const auto& awards = PluginMM::mailbox->model->addition_award_list;
      if (!awards || !awards->award_addition_list) return;
      // Looked up again at the click, since the bonus may have ended after the icon was drawn; in
      // that case the icon closes and no panel opens.
      const Ref<PackReward::AwardAdditionList> bonus = CurrentBonus();
      SetLogicOpen(Addition_award, bonus != nullptr);
      if (!bonus) return;
      if (const Ref<entity::AwardAddition> row = BonusRow(bonus->active_id)) ShowNew<AdditionAwardPanel>(row->id);
      else Log::LogError("active_id {0} not exist in AwardAddition csv", bonus->active_id);
      return;
    }
    default: return;
  }
}

}  // namespace dravik
