/*
 * Runs the equipment summon screens and passes draw results on to the card flip. A draw goes out
 * through the model, which opens the wait with `SetWaitingResult`; the reply comes back as a model
 * event to `OnSummonOneHero` or `OnSummonTenHero`. Both end the wait, show the background and then
 * fill the card panel. The panel fields stay null until first use, so the queries test them before
 * asking for visibility.
 */
#include "features/summon/equip_summon_control.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/time/timer_control.h"
#include "data/defs/hero_defs.h"
#include "features/bag/package_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "resource/managers/performance_manager.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGetEquip;

void EquipSummonControl::OnAppInit() {
  // The pools are requested on first entering a scene and again at the change of day, since the
  // reply carries counts that hold for one day.
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &EquipSummonControl::RequestSummonPoolList);
  PluginMM::timer->DayZeroChangeEvent.Add(this, &EquipSummonControl::RequestSummonPoolList);
  model->EventSummonOneHero.AddLisenter(this, &EquipSummonControl::OnSummonOneHero);
  model->EventSummonTenHero.AddLisenter(this, &EquipSummonControl::OnSummonTenHero);
  PerformanceManager::AddFullScreenPanel({this, &EquipSummonControl::IsSummmonPanelVisable});
}

void EquipSummonControl::RequestSummonPoolList() {
  model->GetSummonBaseInfo();
  model->GetSummonPoolList();
}

void EquipSummonControl::ShowSummonPanel(int32_t pool_id) {
  _summon_panel = ShowOne<EquipSummonPanel>(pool_id);
  // The stamps of equipment pools are fetched through the heroes' model, told apart by the pool
  // type.
  PluginMM::hero_summon->model->GetPoolStampInfo(pool_id, HeroPoolStampDefs::POOL_TYPE_EQUIP);
}

void EquipSummonControl::ShowSummonRatioPanel(int32_t pool_id) { ShowOne<EquipSummonRatioPanel>(pool_id); }

void EquipSummonControl::SetWaitingResult(bool waiting) {
  // At server second 1000 a draw sets the limit to 1005. It runs out by itself, so a reply that
  // never comes does not block the screen for good.
  if (_summon_panel) _next_summon_expire = waiting ? TimeUtils::GetServerTimeSec() + 5 : 0;
}

Ref<EquipSummmonFanpaiPanel> EquipSummonControl::FanpaiPanel() {
  if (!_summon_fanpai_panel) _summon_fanpai_panel = New<EquipSummmonFanpaiPanel>();
  return _summon_fanpai_panel;
}

void EquipSummonControl::OnSummonOneHero(const Ref<M2C_GET_EQUIP_ONE_EQUIP>& result) {
  SetWaitingResult(false);
  // The background comes before the cards, because `PlayBgEffect` does nothing while
  // `_summon_bg_panel` is null.
  ShowBgPanel(true);
  FanpaiPanel()->ShowResult(result->result, result->pool_id.value_or(0));
}

void EquipSummonControl::OnSummonTenHero(const Ref<M2C_GET_EQUIP_TEN_EQUIP>& result) {
  SetWaitingResult(false);
  ShowBgPanel(true);
  // A reply without a list is turned into an empty array, so the card panel does not receive a
  // null one.
  const SharedArray<Ref<GetOneEquip>> equips = result->result ? result->result : SharedArray<Ref<GetOneEquip>>::Make();
  FanpaiPanel()->ShowResult(equips, result->pool_id.value_or(0), result->stamp_suite_id.value_or(0),
                            result->stamp_suite_index.value_or(0));
}

void EquipSummonControl::ShowBgPanel(bool show) {
  // Hiding leaves `_summon_bg_panel` set, which is why `IsInSummon` asks for visibility and not
  // just for null.
  if (show) _summon_bg_panel = ShowOne<EquipSummonBgPanel>();
  else HideOne<EquipSummonBgPanel>();
}

void EquipSummonControl::PlayBgEffect(int32_t effect_id) {
  if (_summon_bg_panel) _summon_bg_panel->PlayBgEffect(effect_id);
}

bool EquipSummonControl::IsInSummon() const { return _summon_bg_panel && _summon_bg_panel->Visible(); }

bool EquipSummonControl::IsShowFanpaiEffect() const { return _summon_bg_panel && _summon_bg_panel->IsShow(); }

bool EquipSummonControl::IsSummmonPanelVisable() const {
  return IsInSummon() || (_summon_panel && _summon_panel->Visible());
}

int64_t EquipSummonControl::GetEquipNum(const Ref<EquipPool>& pool) const {
  return pool && pool->equip_id >= 1 ? PluginMM::package->model->GetEquipNumberByID(pool->equip_id) : 0;
}

bool EquipSummonControl::HasReddot(const Ref<EquipPool>& pool) const {
  // The test of `equip_id` is needed besides the count: a pool without a ticket holds 0, and with
  // a price of 0 the comparison 0 >= 0 would light the dot.
  return pool && pool->equip_id >= 1 && GetEquipNum(pool) >= pool->equip_num_for_1;
}

}  // namespace dravik
