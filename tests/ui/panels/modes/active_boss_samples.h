/*
 * Puts one activity with its ticket counters, its bosses of three difficulties and their ranking
 * boards straight into the models of PluginMM, with no request sent. The activity id joins the
 * parts, and the difficulty picks a boss and its board within them. Times are reckoned from the
 * server's clock at the moment of the call, so a test that moves the clock has to do so first.
 */
#pragma once

// The sample season boss of activity 7 for the activity boss windows' rows and tests.

#include "core/module/plugin_mm.h"
#include "features/activity/period/period_activity_control.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/role/counter_model.h"
#include "net/records/active.h"
#include "net/records/counters.h"
#include "util/time/time_utils.h"

namespace dravik {

// The counter key "3-7" below spells this id out, so the two must change together.
inline constexpr int32_t kSampleActivity = 7;

/// Activity 7 running for another day, its boss function open unless `before_start`, with two of three tickets left.
inline void SampleActivity(bool before_start = false) {
  const int32_t now = TimeUtils::GetServerTimeSec();
  PluginMM::period_activity->model->ActiveList = Array{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = kSampleActivity;
    r.start_time = before_start ? now + 5400 : now - 3600;
    r.end_time = now + 86400;
    // This lies two hours back in both cases; only start_time and entrace_time_second tell a boss
    // that is open from one that is not.
    r.entrace_time = now - 7200;
    r.entrace_time_second = r.start_time;
  })};
  auto& counters = *PluginMM::conter->model;
  counters.subcounters["3-7"] = Make<PackCounters::SubCounter>([](auto& c) {
    c.base_id = 3;
    c.subcounter_id = kSampleActivity;
    // The count is of tickets used, not of those left: 3 - 1 = 2.
    c.count = 1;
    c.now_storeup_count = 3;
  });
  counters.counters[2] = Make<PackCounters::counter>([](auto& c) {
    c.base_id = 2;
    c.count = 0;
    c.now_storeup_count = 3;
  });
}

/// The bosses of the three difficulties, the second half down, with two lines and a killer.
inline void SampleActiveBosses() {
  using namespace PackWorldBossActive;
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto boss = [&](int32_t difficulty) {
    return Make<ActiveBossInfo>([&](auto& r) {
      // Difficulty 2, for example, gives boss 30312 with 800,000 of 1,600,000 hit points.
      r.boss_id = 30310 + difficulty;
      r.star = difficulty;
      r.max_hp = 800'000 * difficulty;
      r.hp = 400'000 * difficulty;
      r.end_time = now + 86400;
      r.start_time = now - 3600;
      r.harms = Array{Make<WorldBossHarm>([](auto& h) {
        h.harm = 4200;
        h.nick = "Aldric";
        h.type = 0;
      }),
                      Make<WorldBossHarm>([](auto& h) {
        h.harm = 9100;
        h.nick = "Seren";
        h.type = 1;
      })};
      r.timestamp = now;
      r.last_killer = "Kestrel";
      r.next_time = now + 86400;
      r.color = difficulty;
      r.active_id = kSampleActivity;
      r.difficulty = difficulty;
    });
  };
  PluginMM::active_boss->model->boss_info.Set(kSampleActivity, Make<B2C_WORLD_BOSS_ACTIVE_INFO>([&](auto& r) {
    r.bosses_info = Array{boss(1), boss(2), boss(3)};
  }));
}

/// A board of the difficulty: three of the roster and the player fourth of `total`, with the rank and grade given.
inline Ref<PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW> SampleActiveBoard(int32_t difficulty, int32_t rank = 4,
                                                                         int32_t total = 40, int32_t grade = 5,
                                                                         int32_t points = 2600) {
  using namespace PackPointRank;
  const auto entry = [](int32_t place, std::string nick, int32_t value) {
    return Make<pointRankData>([&](auto& e) {
      e.rank_id = place;
      e.ch_name = nick;
      e.unique_key = "roster_" + nick;
      e.value = value;
      e.heros = Make<PackWorldBoss::Heros>([](auto& h) {
        h.hero_ids = Array<int32_t>{10101, 10102, 10103};
        // There are two levels for three heroes, so the third has none of its own and the activity
        // boss's boards show it at level 0.
        h.hero_lvs = Array<int32_t>{40, 38};
        h.ch_hero_ids = Array<int32_t>{};
      });
    });
  };
  const auto board = Make<B2C_GET_SCORE_RANK_INFO_NEW>([&](auto& r) {
    r.activity_id = kSampleActivity;
    r.difficult = difficulty;
    r.rank_list = Make<rankListInfo>([&](auto& l) {
      l.rank_list_info = Make<pointRankListInfo>([&](auto& i) {
        i.activity_id = kSampleActivity;
        i.rank_sort_id = difficulty;
        i.rank_list = Array{entry(1, "Kestrel", 5400), entry(2, "Aldric", 4100), entry(3, "Seren", 3300)};
      });
      // The player's own standing is kept apart from the list of three, so a rank such as 14 needs
      // no rows for the places between.
      l.ratio_rank_info = Make<pointRatioRankInfo>([&](auto& i) {
        i.activity_id = kSampleActivity;
        i.rank_sort_id = difficulty;
        i.rank_data = Make<pointRatioRankData>([&](auto& d) {
          d.rank_id = rank;
          d.value = points;
          d.total_player_num = total;
          d.rank_mark = grade;
          // Grade 5 has no further points to reach and gives 0. Grade 3 with 1,400 points gives
          // 2,100 as the next mark's points, and 4 as the next mark.
          d.next_point = grade == 5 ? 0 : points + 700;
          d.next_mark = grade + 1;
        });
      });
    });
  });
  auto& boards = PluginMM::active_boss->model->toplist_info.GetOrAdd(kSampleActivity);
  // A board of the same difficulty is replaced where it stands, so repeated calls leave one board
  // for each difficulty and do not touch the others.
  const int same = boards.FindIndex([&](const auto& each) { return *each->difficult == difficulty; });
  if (same >= 0) boards[same] = board;
  else boards.push_back(board);
  // This is the very board that the model holds, so a caller can still change its entries before
  // it opens a window.
  return board;
}

}  // namespace dravik
