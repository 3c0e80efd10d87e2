#include "core/module/plugin_mm.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_defence_tip_panel.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_finish_panel.h"
#include "features/championship/championship_intro_panel.h"
#include "features/championship/championship_messages.h"
#include "features/championship/championship_prepare_panel.h"
#include "features/championship/championship_tips_panel.h"
#include "features/hero/hero_model.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/counter_model.h"
#include "net/records/ch_equip.h"
#include "net/records/counters.h"
#include "tests/ui/panels/modes/babel_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChampionships;

/// A season on its second day of seven, of the sample's three rules; signed up or not.
void SampleSeason(bool signed_up) {
  ChampionshipModel& model = *PluginMM::championship->model;
  const int32_t now = TimeUtils::GetServerTimeSec();
  model.global_info = Make<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO>([&](auto& r) {
    r.active = Make<ChampionActiveInfo>([&](auto& a) {
      a.start_time = now - 86400 - 3600;
      a.baoming_time = a.start_time - 86400;
      a.end_time = a.start_time + 7 * 86400;
      a.rules = Array<int32_t>{1, 2, 3};
      a.status = 1;
      a.quality = 3;
    });
  });
  model.info_data = New<M2C_CHAMPION_SHIP_GET_INFO>();
  if (signed_up) {
    model.info_data->ch_info = Make<ChampionChInfo>([](auto& c) {
      c.score = 130;
      c.evaluate = 3;
      c.rank = 4;
      c.player_num = 24;
      c.all = Make<TotalInfo>([](auto& t) {
        t.defence_score = 40;
        t.attack_score = 90;
      });
    });
  }
}

PANEL_ROW(ChampionshipPreparePanel) {
  SampleSeason(false);
  return ChampionshipPreparePanel::ShowPanel();
}

/// The sample's six heroes, the first five placed.
Ref<ZhenRongDetail> SampleDefence() {
  SampleTowerHeroes();
  const auto lineup = New<ZhenRongDetail>();
  lineup->fight_capacity = 5400;
  lineup->heroList = Array<Ref<ZhenRongHeroInfo>>{};
  for (int index = 0; index < 5; ++index) {
    const auto& place = lineup->heroList->emplace_back(New<ZhenRongHeroInfo>());
    place->hero_index = index;
    place->ch_hero = PluginMM::hero->model->heroList[index];
  }
  return lineup;
}

/// Signed up before the start: the defence shows, and the sign-up is greyed.
PANEL_ROW(ChampionshipPreparePanel_SignedUp) {
  SampleSeason(true);
  PluginMM::championship->model->global_info->active->start_time = TimeUtils::GetServerTimeSec() + 5000;
  return ChampionshipPreparePanel::ShowPanel();
}

PANEL_ROW(ChampionshipDefenceTipPanel) {
  SampleSeason(false);
  return ChampionshipDefenceTipPanel::ShowPanel(SampleDefence());
}

void SampleFinish(bool won) {
  PluginMM::championship->model->finish_info = Make<M2C_CHAMPION_SHIP_BATTLE_FINISH>([&](auto& r) {
    r.is_win = won;
    r.win_score = won ? 20 : 0;
    r.hard_score = won ? 10 : 0;
    r.rank = 4;
    r.total = 24;
    r.rank_up = false;
    r.equips = Array<Ref<PackChEquip::gift_equip>>{};
    if (won) {
      r.equips->push_back(Make<PackChEquip::gift_equip>([](auto& g) {
        g.equip_id = 21010004;
        g.equip_num = 20;
      }));
    }
  });
}

/// Signed up, one win today of two attacks, two of three tickets and one of one defeat left.
PANEL_ROW(ChampionshipEnterPanel) {
  SampleSeason(true);
  PluginMM::championship->model->info_data->ch_info->today = Make<TodayInfo>([](auto& t) {
    t.attacking_times = 2;
    t.attacking_fail_times = 1;
    t.today_rewarded = Array<int32_t>{};
  });
  for (const auto& [id, used, allowed] : {std::tuple{4, 1, 3}, {5, 0, 1}}) {
    PluginMM::conter->model->counters[id] = Make<PackCounters::counter>([&](auto& c) {
      c.base_id = id;
      c.count = used;
      c.now_storeup_count = allowed;
    });
  }
  return ChampionshipEnterPanel::ShowPanel();
}

PANEL_ROW(ChampionshipIntroPanel) { return ChampionshipIntroPanel::ShowPanel(); }

PANEL_ROW(ChampionshipTipsPanel) { return ChampionshipTipsPanel::ShowPanel(); }

PANEL_ROW(ChampionshipFinishPanel) {
  SampleFinish(true);
  return ChampionshipFinishPanel::ShowPanel();
}

/// Two of three defeats used, this one among them.
PANEL_ROW(ChampionshipFinishPanel_Lost) {
  SampleFinish(false);
  PluginMM::conter->model->counters[5] = Make<PackCounters::counter>([](auto& c) {
    c.base_id = 5;
    c.count = 2;
    c.now_storeup_count = 3;
  });
  return ChampionshipFinishPanel::ShowPanel();
}

}  // namespace
}  // namespace dravik
