#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/entity/store/gift.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "features/summon/screens/yuansu_ads_panel.h"
#include "tests/features/summon/summon_records.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace summon_records;

/// The pools, the normal free draw spent for an hour and the daily one ready.
void SamplePools() {
  const int32_t now = TimeUtils::GetServerTimeSec();
  DeliverFree(0, now + 3600, 1, 0);
  DeliverPools(now);
}

PANEL_ROW(HeroSummonListPanel) {
  SamplePools();
  return ShowNew<HeroSummonListPanel>();
}

/// Opened as the control opens it, without its request for the stamps, which the row delivers.
Ref<HeroSummonPanel> ShowPool(int32_t pool_id) {
  const auto panel = New<HeroSummonPanel>();
  panel->PoolID = pool_id;
  panel->Show();
  return panel;
}

PANEL_ROW(HeroSummonPanel) {
  SamplePools();
  Deliver(Make<PackHeroPoolStamp::M2C_HERO_POOL_STAMP>([](auto& r) {
    r.pool_type = 1;
    r.pool_id = 2;
    r.cards = Array{Make<PackHeroPoolStamp::stampCard>([](auto& c) {
      c.stamp_suite_id = 1;
      c.stamp_suite_index = 2;
    })};
  }));
  return ShowPool(2);
}

PANEL_ROW(HeroSummonPanel_Free) {
  SamplePools();
  DeliverFree(1, 0, 1, 0);
  return ShowPool(1);
}

PANEL_ROW(HeroSummon3xPanel) {
  SamplePools();
  PluginMM::hero_summon->ShowSummon3xPanel();
  return UILogic::FindLogic<HeroSummon3xPanel>();
}

/// While its gift pack sells.
PANEL_ROW(HeroSummon3xPanel_Selling) {
  SamplePools();
  DB::GiftBaseMap[HeroSummon3xPanel::GIFT_BASE_ID]->is_open = 1;
  PluginMM::hero_summon->ShowSummon3xPanel();
  return UILogic::FindLogic<HeroSummon3xPanel>();
}

PANEL_ROW(YuansuAdsPanel) {
  SamplePools();
  return ShowNew<YuansuAdsPanel>();
}

PANEL_ROW(HeroSummonRatioPanel) {
  PluginMM::hero_summon->ShowSummonRatioPanel(2);
  return UILogic::FindLogic<HeroSummonRatioPanel>();
}

/// A pool of fixed figures, with its colour.
PANEL_ROW(HeroSummonRatioPanel_Element) {
  PluginMM::hero_summon->ShowSummonRatioPanel(7);
  return UILogic::FindLogic<HeroSummonRatioPanel>();
}

PANEL_ROW(EquipSummonRatioPanel) {
  PluginMM::equip_summon->ShowSummonRatioPanel(1);
  return UILogic::FindLogic<EquipSummonRatioPanel>();
}

}  // namespace
}  // namespace dravik
