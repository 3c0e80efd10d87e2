#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/active/panels/active_boss_killer_panel.h"
#include "features/boss/active/panels/active_boss_main_panel.h"
#include "features/boss/active/panels/active_boss_result_panel.h"
#include "features/boss/active/panels/active_boss_star_change_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/panels/active_boss_top_list_tip_panel.h"
#include "net/records/reward.h"
#include "tests/ui/panels/modes/active_boss_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace PackWorldBossActive;

/// A fight of difficulty 2 worth 1,200 points, with the bonus reached unless `missed`.
void SampleFinish(int64_t hp, bool missed = false) {
  PluginMM::active_boss->model->_finish_info.Set(kSampleActivity, Make<B2C_WORLD_BOSS_ACTIVE_FINISH>([&](auto& r) {
    r.hp = hp;
    r.max_hp = 1'600'000;
    r.harm = 61000;
    r.boss_id = 30312;
    r.active_id = kSampleActivity;
    r.difficulty = 2;
    if (hp == 0) r.killer_nick = "Kestrel";
    r.active_result = Make<WorldBossActiveFinish>([&](auto& f) {
      f.round = 8;
      f.max_round = 10;
      f.round_point = 200;
      f.perfect_point = 100;
      f.max_combo = 5;
      f.combo_point = 150;
      f.harm_point = 610;
      f.killer_point = hp == 0 ? 500 : 0;
      f.total_point = 1200;
      f.new_rank = 2;
      f.total_player_num = 40;
    });
    r.hero_addi = Make<WorldBossActiveHeroAddi>([&](auto& a) {
      a.hero_ids = Array<int32_t>{10102, 10104};
      a.reach_hero_ids = missed ? Array<int32_t>{} : Array<int32_t>{10102};
      a.perc = 120;
    });
  }));
}

void SampleAll() {
  SampleActivity();
  SampleActiveBosses();
  SampleActiveBoard(1);
  SampleActiveBoard(2, 14, 40, 4, 1400);
}

/// The day's rank tip has shown today.
void TipShownToday() { MyPlayerPrefs::SetInt(ActiveBossMainPanel::kOpenStamp, TimeUtils::GetServerTimeSec()); }

PANEL_ROW(ActiveBossMainPanel) {
  SampleAll();
  TipShownToday();
  return ActiveBossMainPanel::ShowPanel(kSampleActivity, 1);
}

PANEL_ROW(ActiveBossMainPanel_BeforeStart) {
  TipShownToday();
  SampleActivity(true);
  SampleActiveBosses();
  return ActiveBossMainPanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossHpPanel) {
  SampleActiveBosses();
  return ActiveBossHpPanel::ShowPanel(0);
}

PANEL_ROW(ActiveBossKillerPanel) {
  PluginMM::active_boss->model->_killer_info.Set(kSampleActivity,
                                                 Array{Make<B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>([](auto& r) {
    r.active_id = kSampleActivity;
    r.difficulty = 2;
    r.killers = Array{Make<KillerInfo>([](auto& k) {
      k.nick = "Kestrel";
      k.gang_title = "Ember Pact";
      k.timestamp = 1767000000 + 7 * 3600 + 5 * 60;
    })};
  })});
  return ActiveBossKillerPanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossFinishPanel) {
  SampleAll();
  SampleFinish(400'000);
  return ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossFinishPanel_Missed) {
  SampleAll();
  SampleFinish(0, true);
  return ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossFinishTipPanel) {
  SampleAll();
  return ActiveBossFinishTipPanel::ShowPanel(kSampleActivity, 2, 2, 1600, {});
}

PANEL_ROW(ActiveBossTopListPanel) {
  SampleAll();
  return ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
}

PANEL_ROW(ActiveBossTopListTipPanel) {
  SampleAll();
  return ActiveBossTopListTipPanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossStarChangePanel) {
  SampleAll();
  return ActiveBossStarChangePanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossResultPanel) {
  SampleAll();
  return ActiveBossResultPanel::ShowPanel(Make<PackReward::Reward>([](auto& r) {
    r.sort_id = 3;
    r.id = 41;
    r.title_id = 0;
    r.intro_id = 0;
    r.module_id = 15;
    r.status = 0;
    r.timestamp = 0;
    r.expire = 0;
    r.incomes = Make<PackReward::RewardContent>([](auto& i) {
      i.var1 = "7";
      i.var2 = "2600";
      i.var3 = "14";
      i.var4 = "40";
      i.var5 = "4";
      i.var6 = "2";
      i.equips = Array{Make<PackReward::RewardEquipItem>([](auto& e) {
        e.equip_id = 21011702;
        e.num = 200;
      })};
    });
  }));
}

}  // namespace
}  // namespace dravik
