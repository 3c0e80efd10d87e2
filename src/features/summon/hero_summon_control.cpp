/*
 * Steers hero summoning: it opens the windows, listens to the model and turns each draw reply into
 * a reveal. A draw starts in the model, which opens the wait here; the reply returns as an event,
 * ends the wait, shows the background, marks heroes new to the roster and goes to the card flip.
 * The free-draw and offer queries combine the model's last replies with the bag, the gifts and the
 * activities, so their answers shift whenever one of these is updated.
 */
#include "features/summon/hero_summon_control.h"

#include "core/app/plugin_app.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/activity_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/summon.h"
#include "features/activity/activity_open_control.h"
#include "features/bag/package_control.h"
#include "features/gift/gift_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "resource/managers/performance_manager.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT;

using namespace PackGetHero;

namespace {

constexpr int32_t kMainPoolId = 1;
constexpr int32_t kWaitSeconds = 5;

}  // namespace

// The bag is listened to because `HasSummon3x` counts tickets once the gift can no longer be
// bought, and the pool list because it may bring or drop the offer's pool. Several sources can
// announce one change, so listeners of the offer's event must bear repeated calls.
void HeroSummonControl::OnAppInit() {
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &HeroSummonControl::RequestSummonPoolList);
  model->EventPoolListUpdate.AddLisenter(this, &HeroSummonControl::OnPoolListUpdate);
  model->EventFreeInfoUpdate.AddLisenter(this, &HeroSummonControl::OnPoolListUpdate);
  PluginMM::package->model->OnRecvPackageUpdate.AddLisenter(this, &HeroSummonControl::OnPoolListUpdate);
  PluginApp::EventUpdateInterval_5s.AddLisenter(this, &HeroSummonControl::CheckFreeInfoRefresh);
  PluginMM::gift->model->OnGiftUpdate.AddLisenter(this, &HeroSummonControl::OnSummon3xUpdate);
  PluginMM::activity_open->model->EventActivityUpdate.AddLisenter(this, &HeroSummonControl::OnSummon3xUpdate);
  model->EventSummonOneHero.AddLisenter(this, &HeroSummonControl::OnSummonOneHero);
  model->EventSummonTenHero.AddLisenter(this, &HeroSummonControl::OnSummonTenHero);
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_ZHAOHUAN_NORMAL,
                                    {this, [this](int32_t) { ShowSummonListPanel(); }});
  PerformanceManager::AddFullScreenPanel({this, &HeroSummonControl::IsSummmonPanelVisable});
}

void HeroSummonControl::RequestSummonPoolList() {
  model->GetSummonFreeInfo();
  model->GetSummonPoolList();
}

void HeroSummonControl::ShowSummonListPanel() {
  model->GetSummonPoolList();
  PluginMM::equip_summon->model->GetSummonPoolList();
  ShowOne<HeroSummonListPanel>();
}

void HeroSummonControl::CloseListPanel() { HideOne<HeroSummonListPanel>(); }

void HeroSummonControl::ShowSummonPanel(int32_t pool_id) {
  _summon_panel = ShowOne<HeroSummonPanel>(pool_id);
  model->GetPoolStampInfo(pool_id, HeroPoolStampDefs::POOL_TYPE_HERO);
}

void HeroSummonControl::ShowSummonRatioPanel(int32_t pool_id) { ShowOne<HeroSummonRatioPanel>(pool_id); }

void HeroSummonControl::ShowSummon3xPanel() { ShowNew<HeroSummon3xPanel>(); }

// Hiding leaves `_summon_bg_panel` set, so a non-null field does not mean that the background is
// on screen; the queries below test its state as well.
void HeroSummonControl::ShowBgPanel(bool show) {
  if (show) _summon_bg_panel = ShowOne<HeroSummonBgPanel>();
  else HideOne<HeroSummonBgPanel>();
}

void HeroSummonControl::PlayBgEffect(int32_t effect_id) {
  if (_summon_bg_panel) _summon_bg_panel->PlayBgEffect(effect_id);
}

bool HeroSummonControl::IsInSummon() const { return _summon_bg_panel && _summon_bg_panel->Visible(); }

bool HeroSummonControl::IsShowFanpaiEffect() const { return _summon_bg_panel && _summon_bg_panel->IsShow(); }

bool HeroSummonControl::IsSummmonPanelVisable() const {
  const auto list = FindOne<HeroSummonListPanel>();
  return IsInSummon() || (list && list->Visible()) || (_summon_panel && _summon_panel->Visible());
}

// With an expiry of 1005 the draw counts as awaited up to 1004 and no longer at 1005. After the
// reply the background keeps this true until the result list is both shown and visible.
bool HeroSummonControl::IsRevealing() const {
  const auto results = FindOne<HeroSummonResultListPanel>();
  const bool awaited = _summon_panel && _next_summon_expire > TimeUtils::GetServerTimeSec();
  return awaited || (IsShowFanpaiEffect() && !(results && results->IsShow() && results->Visible()));
}

// At server time 1000 the expiry becomes 1005, so a reply that never comes does not block for
// good. Until a summon screen has been made nothing is written and the expiry stays 0.
void HeroSummonControl::SetWaitingResult(bool waiting) {
  if (_summon_panel) _next_summon_expire = waiting ? TimeUtils::GetServerTimeSec() + kWaitSeconds : 0;
}

Ref<HeroSummmonFanpaiPanel> HeroSummonControl::FanpaiPanel() {
  if (!_summon_fanpai_panel) _summon_fanpai_panel = New<HeroSummmonFanpaiPanel>();
  return _summon_fanpai_panel;
}

void HeroSummonControl::PlayGetHeroEffect(const Ref<GetOneHero>& hero) {
  ShowBgPanel(true);
  CheckIsNewHero(hero);
  FanpaiPanel()->ShowResult(hero, nullptr, 0);
}

void HeroSummonControl::OnSummonOneHero(const Ref<M2C_GET_HERO_ONE_HERO>& result) {
  SetWaitingResult(false);
  ShowBgPanel(true);
  // Must come before `ShowResult`: the mark is written into the same object that the flip
  // receives.
  CheckIsNewHero(result->result);
  FanpaiPanel()->ShowResult(result->result, result->result2, result->pool_id.value_or(0));
}

void HeroSummonControl::OnSummonTenHero(const Ref<M2C_GET_HERO_TEN_HERO>& result) {
  SetWaitingResult(false);
  ShowBgPanel(true);
  // An absent list is an empty draw.
  const SharedArray<Ref<GetOneHero>> heros = result->result ? result->result : SharedArray<Ref<GetOneHero>>::Make();
  CheckIsNewHeros(heros);
  FanpaiPanel()->ShowResult(heros, result->result2, false, result->stamp_suite_id.value_or(0),
                            result->stamp_suite_index.value_or(0), result->pool_id.value_or(0));
}

void HeroSummonControl::OnSummonSeveralHero(const SharedArray<Ref<GetOneHero>>& heros) {
  if (_summon_fanpai_panel && _summon_fanpai_panel->IsShow()) return;
  SetWaitingResult(false);
  ShowBgPanel(true);
  CheckIsNewHeros(heros);
  FanpaiPanel()->ShowResult(heros, nullptr, true, 0, 0, 0);
}

// The roster is read after the draw was added, so a count of 1 means that this copy is the first;
// a hero owned once before now counts 2 and keeps the flag 1.
void HeroSummonControl::CheckIsNewHero(const Ref<GetOneHero>& hero) {
  if (hero && hero->is_get_hero == 1 && PluginMM::hero->model->GetHeroNum(hero->hero_id) == 1) hero->is_get_hero = 2;
}

// A batch can hold several copies, so the roster count is compared with the copies given, not with
// 1. Two copies of hero 7 with none owned before compare 2 with 2: the first copy is flagged 2,
// the second stays 1. With one owned before it is 3 against 2 and neither is marked.
void HeroSummonControl::CheckIsNewHeros(const SharedArray<Ref<GetOneHero>>& heros) {
  std::map<int32_t, int32_t> given;
  for (const auto& hero : heros) {
    if (hero->is_get_hero == 1) ++given[hero->hero_id];
  }
  std::set<int32_t> seen;
  for (const auto& hero : heros) {
    // The flag is tested before the insert, so an entry with another flag does not use up the
    // hero's first place.
    if (hero->is_get_hero != 1 || !seen.insert(hero->hero_id).second) continue;
    if (PluginMM::hero->model->GetHeroNum(hero->hero_id) == given[hero->hero_id]) hero->is_get_hero = 2;
  }
}

std::optional<MainSummonPoolInfo> HeroSummonControl::GetSummonPoolInfo() const {
  if (!model->SummonFreeInfo || !model->SummonPoolList) return std::nullopt;
  const Ref<HeroPool> pool = model->GetSummonPool(kMainPoolId);
  if (!pool) return std::nullopt;
  MainSummonPoolInfo info;
  int32_t expire = 0;
  info.free_time = HasFreeTime(pool, expire) ? 1 : 0;
  info.free_summon_expire = info.free_time == 1 ? 0 : expire;
  info.equip_num = static_cast<int32_t>(PluginMM::package->model->GetEquipNumberByID(pool->equip_id));
  info.each_equip_num = pool->equip_num_for_1;
  return info;
}

// The out value is cleared first and set only when a draw of one of the two kinds is spent, so
// false with 0 means that no next time is known. A spent normal draw due at 2000 gives false and
// 2000.
bool HeroSummonControl::HasFreeTime(const Ref<HeroPool>& pool, int32_t& refresh_expire) const {
  refresh_expire = 0;
  const Ref<FreeInfo>& free = model->SummonFreeInfo;
  if (!pool || pool->free_id <= 0 || !free) return false;
  if (pool->free_id == HeroPoolDefs::FREE_ID_FOR_NORMAL_GET_HERO) {
    if (free->normal_get_hero > 0) return true;
    refresh_expire = free->next_normal_get_hero_time;
  } else if (pool->free_id == HeroPoolDefs::FREE_ID_FOR_DAILY_GET_HERO) {
    if (free->daily_get_hero > 0) return true;
    refresh_expire = free->next_daily_get_hero_time;
  }
  return false;
}

bool HeroSummonControl::HasFreeTime(const Ref<HeroPool>& pool) const {
  int32_t expire = 0;
  return HasFreeTime(pool, expire);
}

bool HeroSummonControl::HasReddot(const Ref<HeroPool>& pool) const {
  if (HasFreeTime(pool)) return true;
  // Without the `equip_id` test a pool that takes no ticket could pass with 0 held against a price
  // of 0.
  return pool && pool->equip_id >= 1 &&
         PluginMM::package->model->GetEquipNumberByID(pool->equip_id) >= pool->equip_num_for_1;
}

// Also true when only the tickets suffice, since it asks `HasReddot` and not just `HasFreeTime`.
bool HeroSummonControl::CanFreeSummon(int32_t pool_id) const {
  const Ref<HeroPool> pool = model->GetSummonPool(pool_id);
  return pool && HasReddot(pool);
}

int32_t HeroSummonControl::GetFreeTimeExpire() const {
  for (const auto& pool : model->SummonPoolList) {
    int32_t expire = 0;
    // The list is in `order_id` order, so this is the first such pool's time, not the earliest. It
    // can be 0 when no time is known, which differs from the -1 below.
    if (pool->free_id >= 1 && !HasFreeTime(pool, expire)) return expire;
  }
  return -1;
}

// Asks again at each tick until a reply brings a count or a later time. The comparison is strict:
// a draw due at 1000 is asked for from 1001 on.
void HeroSummonControl::CheckFreeInfoRefresh() {
  const Ref<FreeInfo>& free = model->SummonFreeInfo;
  if (!free || !model->SummonPoolList) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // A spent draw without a time has nothing coming due: asking for it would repeat every five seconds for ever.
  const auto due = [&](int32_t count, int32_t next) { return count < 1 && next > 0 && next < now; };
  if (due(free->daily_get_hero, free->next_daily_get_hero_time) ||
      due(free->normal_get_hero, free->next_normal_get_hero_time)) {
    model->GetSummonFreeInfo();
  }
}

void HeroSummonControl::OnPoolListUpdate() { OnSummon3xUpdate(); }

void HeroSummonControl::OnSummon3xUpdate() { EventHeroSumm3xUpdate.Invoke(); }

bool HeroSummonControl::HasSummon3x(int32_t& end_time) const {
  end_time = 0;
  if (!DB::GiftBaseMap.HasKey(HeroSummon3xPanel::GIFT_BASE_ID)) return false;
  const Ref<entity::GiftBase>& gift = DB::GiftBaseMap[HeroSummon3xPanel::GIFT_BASE_ID];
  // Two stages: while the gift can be bought, the activity alone decides; afterwards the offer
  // lasts while its pool is in the last list and the bag holds one draw's tickets. At a price of
  // 10, holding 10 keeps it on and 9 ends it.
  if (gift->is_CanBuy()) {
    const Ref<ActivityOpenModel>& activities = PluginMM::activity_open->model;
    if (!activities->IsActivityOpen(ACTIVITY_OPEN_SORT_GIFT, gift->id)) return false;
    end_time = activities->GetActivityEndTime(ACTIVITY_OPEN_SORT_GIFT, gift->id);
    return true;
  }
  if (!model->HeroPool3x || !DB::HeroPoolMap.HasKey(model->HeroPool3x->id)) return false;
  const Ref<entity::HeroPool>& row = DB::HeroPoolMap[model->HeroPool3x->id];
  return PluginMM::package->model->GetEquipNumberByID(row->equip_id) >= int64_t{row->equip_num_for_1};
}

int32_t HeroSummonControl::GetMonthHeroId() {
  const int month = TimeUtils::GetServerTimeAsDateTime().Month();
  const auto row = DB::HeroPoolMonthHerosList.Find([&](const auto& entry) { return entry->month_num == month; });
  return row ? row->hero_id : 0;
}

}  // namespace dravik
