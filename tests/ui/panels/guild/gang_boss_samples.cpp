/*
 * Builds guild boss messages from small state structs and either returns them or stores them in
 * the plugin models that the windows read. A test usually calls JoinAGuild first, then a Keep
 * function, and only then opens its window, so that the data is there when the window draws. The
 * finish messages embed a boss built afresh from the state they are given, not the one kept in the
 * model. Deadlines count from the server time at the moment of the call.
 */
#include "tests/ui/panels/guild/gang_boss_samples.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "net/records/character.h"
#include "net/records/gift_equip.h"
#include "net/records/reward.h"
#include "resource/update/version_loader_control.h"
#include "sandbox/player/client_driver.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik::GangBossSamples {

namespace {

int32_t Now() { return TimeUtils::GetServerTimeSec(); }

Ref<PackChEquip::gift_equip> Gift(int32_t id, int32_t num) {
  return Make<PackChEquip::gift_equip>([&](auto& g) {
    g.equip_id = id;
    g.equip_num = num;
  });
}

}  // namespace

// Replaces the character and the guild record on each call, so a test that loops over cases starts
// each one with a new player. The id is kOwnId, the same one IdAt gives to rank 2, which makes
// that ranking row the player's own.
void JoinAGuild() {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.unique_key = "own";
    role.nick = "Ada";
    role.id = kOwnId;
  });
  OpenEveryFeature();
  // An empty record: it is there, but none of its fields are filled in here.
  PluginMM::gang->model->gang_info = New<PackGang::B2C_GANG_GET_SELF_GANG_INFO>();
  FetchBossModels();
}

void FetchBossModels() {
  const auto download = New<Task>(true);
  download->Start(BaseMM::versionloader->CheckDependenceResource({12101, 12102, 12103, 12104, 21060, 21061, 21062},
                                                                 nullptr, false, nullptr));
  // Blocks until the download is done, so callers can open a window straight afterwards. The
  // lambda may capture by reference because the wait ends before this function returns.
  sandbox::ClientDriver::WaitUntil("the bosses' models", [&] { return download->IsDone(); });
}

Ref<PackGangBoss::B2C_GANG_BOSS_INFO> OldBoss(const OldState& state) {
  using namespace PackGangBoss;
  return Make<B2C_GANG_BOSS_INFO>([&](auto& r) {
    r.boss_base = Make<GangBossBase>([&](auto& b) {
      b.max_star = 5;
      b.star = state.star;
      b.next_star = state.star;
      b.end_time = Now() + state.ends_in;
      b.star_up_end_time = Now() + state.ends_in;
      b.next_time = Now() + state.next_in;
      // Zero leaves the field absent rather than sending a 0.
      if (state.is_first != 0) b.is_first = state.is_first;
      b.hp = state.hp;
      b.max_hp = 1'000'000;
      b.boss_id = 30301;
    });
    auto& monsters = r.monsters.Ensure();
    for (int i = 0; i < 4; ++i) {
      monsters.push_back(Make<gangBossInfo>([&](auto& m) {
        m.monster_id = 30101 + i;
        // The first monster is dead whatever state.hp says; the other three have 500 each.
        m.hp = i == 0 ? 0 : 500;
        m.kill_score = 100 * (i + 1);
        // With the default of 3, monsters 0 to 2 get the flag and the fourth is left without it.
        if (i < state.shown_monsters) m.show = 1;
      }));
    }
    r.times = state.times;
    auto& rows = r.toplist.Ensure();
    for (int rank = 1; rank <= state.rows; ++rank) {
      rows.push_back(Make<gangBossToplistItem>([&](auto& row) {
        row.id = IdAt(rank);
        // Whole-number division keeps the scores falling with rank: 90000, 45000, 30000.
        row.score = int64_t{90'000} / rank;
        row.rank = rank;
        row.times = 3 - rank % 3;
        row.nick = NickAt(rank);
      }));
    }
  });
}

void KeepOldBoss(const OldState& state) { PluginMM::gang_boss->model->boss_info = OldBoss(state); }

Ref<PackGangBoss::M2C_GANG_BOSS_FINISH> OldFinish(const OldState& state) {
  return Make<PackGangBoss::M2C_GANG_BOSS_FINISH>([&](auto& r) {
    r.harm_score = 1500;
    r.kill_score = 200;
    r.gang_boss_info = OldBoss(state);
    // A kill follows from the state alone: hp 0 gives true, the default 600000 false.
    r.is_kill = state.hp == 0;
    r.rewards = Array{Gift(21010485, 1), Gift(21011505, 300)};
  });
}

void KeepNewBoss(const NewState& state, int32_t attempts_left) {
  PluginMM::gang_bossnew->model->boss_info = NewBoss(state);
  // A second, separately built ranking: changing a row of boss_info's toplist leaves this one as
  // it was.
  PluginMM::gang_bossnew->model->toplist_info = NewToplist(state.rows);
  PluginMM::conter->model->counters[8] = Make<PackCounters::counter>([&](auto& c) {
    c.base_id = 8;
    // The counter stores attempts used, not attempts left: 2 left gives a count of 1, 0 left gives
    // 3, equal to the store, and -1 gives 4, one past it.
    c.count = 3 - attempts_left;
    c.now_storeup_count = 3;
    c.update_sec = Now() + 5000;
  });
}

Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> NewFinish(const NewState& state, int32_t old_evaluate,
                                                         int32_t new_evaluate) {
  return Make<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH>([&](auto& r) {
    r.old_evaluate = old_evaluate;
    r.new_evaluate = new_evaluate;
    r.gang_boss_info = NewBoss(state);
    r.is_kill = state.hp == 0;
    r.rewards = Array{Gift(21010485, 1), Gift(21011505, 300)};
    r.harm = 120000;
  });
}

Ref<PackReward::Reward> EndReward(Array<std::string> vars) {
  using namespace PackReward;
  return Make<Reward>([&](auto& r) {
    r.sort_id = 3;
    r.id = 41;
    r.title_id = 0;
    r.intro_id = 0;
    r.module_id = 6;
    r.status = 0;
    r.timestamp = Now();
    r.expire = Now() + 86400;
    r.incomes = Make<RewardContent>([&](auto& c) {
      // The values go in unchanged and in the caller's order.
      c.vars = vars;
      auto& equips = c.equips.Ensure();
      for (const auto& [id, num] : {std::pair{21010485U, 3U}, std::pair{21011505U, 500U}}) {
        equips.push_back(Make<RewardEquipItem>([&](auto& e) {
          e.equip_id = id;
          e.num = num;
        }));
      }
    });
  });
}

}  // namespace dravik::GangBossSamples
