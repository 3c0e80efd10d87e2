/*
 * Fills the models reached through PluginMM with made-up server records, so that the windows have
 * a boss, a board and a day's reward to draw. The three functions stand alone and can be called in
 * any order, each writing its own part of that shared state. Times are counted from the server
 * clock at the moment of the call, so a sample should be made just before the window that shows
 * it.
 */
#pragma once

// The sample world boss of the world boss windows' rows and tests.

#include "core/module/plugin_mm.h"
#include "data/defs/character_defs.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/mail/mail_box_control.h"
#include "features/role/counter_model.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "util/time/time_utils.h"

namespace dravik {

/// The boss of star 3 and colour 1, open for another hour unless `resting`, with two lines and a killer before it.
inline Ref<PackWorldBoss::B2C_WORLD_BOSS_INFO> SampleWorldBoss(bool resting = false) {
  using namespace PackWorldBoss;
  // The clock is read once, so every time below is measured from the same second.
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto boss = Make<B2C_WORLD_BOSS_INFO>([&](auto& r) {
    r.boss_id = 30301;
    r.star = 3;
    r.max_hp = 3'000'000;
    r.hp = 1'850'000;
    r.start_time = now - 3600;
    // Resting, the fight ended a minute ago and the next starts in half an hour; open, it ends in
    // an hour and the next starts an hour after that.
    r.end_time = resting ? now - 60 : now + 3600;
    r.next_time = resting ? now + 1800 : now + 7200;
    r.timestamp = now;
    r.last_killer = "Kestrel";
    r.last_killer_uk = "roster_kestrel";
    r.color = 1;
    r.harms = Array{Make<PackWorldBoss::WorldBossHarm>([](auto& h) {
      h.harm = 4200;
      h.nick = "Aldric";
      h.type = 0;
    }),
                    Make<PackWorldBoss::WorldBossHarm>([](auto& h) {
      h.harm = 9100;
      h.nick = "Seren";
      h.type = 1;
    })};
    r.next_boss = Make<NextBossInfo>([](auto& n) {
      n.boss_id = 30302;
      n.star = 4;
      // Both are set at once, so the next boss stands at full health, while the present one is
      // down to about 62%.
      n.max_hp = n.hp = 4'000'000;
      n.color = 2;
    });
  });
  PluginMM::world_boss->model->boss_info = boss;
  // The map's key and the record's base_id are the same constant and must stay so.
  PluginMM::conter->model->counters[CounterDefs::COUNTER_BASE_ID_WORLD_BOSS] = Make<PackCounters::counter>([](auto& c) {
    c.base_id = CounterDefs::COUNTER_BASE_ID_WORLD_BOSS;
    c.count = 1;
    c.now_storeup_count = 3;
  });
  return boss;
}

/// A board of three with the player third, graded B.
inline void SampleWorldBossBoard() {
  using namespace PackWorldBoss;
  const auto entry = [](int32_t rank, std::string nick, int32_t harm, int32_t evaluate) {
    return Make<HarmTopllist>([&](auto& e) {
      e.rank = rank;
      e.nick = nick;
      e.gang_title = "Ember Pact";
      e.evaluate = evaluate;
      e.harm = harm;
      e.unique_key = "roster_" + nick;
      e.heros = Make<Heros>([](auto& h) {
        h.hero_ids = Array<int32_t>{10101, 10102, 10103};
        h.hero_lvs = Array<int32_t>{40, 38};
        h.ch_hero_ids = Array<int32_t>{};
      });
    });
  };
  PluginMM::world_boss->model->toplist_info = Make<B2C_WORLD_BOSS_TOPLIST>([&](auto& r) {
    r.timestamp = TimeUtils::GetServerTimeSec();
    r.toplist = Array{entry(1, "Kestrel", 96000, 4), entry(2, "Aldric", 61000, 4), entry(3, "You", 41000, 2)};
    // The player's own figures repeat the third entry above (harm 41000, rank 3, evaluate 2), so
    // change both together; the next grade is then 4000 harm away.
    r.harm = 41000;
    r.rank = 3;
    r.next_evaluate_harm = 45000;
    r.evaluate = 2;
    r.total = 3;
  });
}

/// The day's reward of grade A at star 3, whose boss rose to `new_star` (0: it did not).
inline void SampleWorldBossDailyReward(int32_t new_star = 0) {
  using namespace PackReward;
  const auto reward = Make<Reward>([&](auto& r) {
    r.sort_id = 3U;
    r.id = 1U;
    r.title_id = 0U;
    r.intro_id = 0U;
    r.module_id = 10U;
    r.status = 0U;
    r.timestamp = static_cast<uint32_t>(TimeUtils::GetServerTimeSec());
    // One day in seconds after the timestamp, so the reward has not expired when it is shown.
    r.expire = r.timestamp + 86400U;
    r.incomes = Make<RewardContent>([&](auto& c) {
      c.equips = Array{Make<RewardEquipItem>([](auto& e) {
        e.equip_id = 21011702U;
        e.num = 240U;
      })};
      c.var2 = "3";
      c.var3 = "3";
      // The content carries its values as text, so a star of 4 goes in as "4" and the default as
      // "0", not as an empty string.
      c.var5 = ToText(new_star);
      c.var6 = "52000";
      c.var7 = "1";
    });
  });
  // The key matches the sort_id of both the answer and the reward inside it.
  PluginMM::mailbox->model->otherRewardMap.Set(3U, Make<M2C_REWARD_GET_OTHER>([&](auto& r) {
    r.sort_id = 3U;
    r.reward = Array{reward};
  }));
}

}  // namespace dravik
