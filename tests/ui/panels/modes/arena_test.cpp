#include "features/arena/arena_finish_panel.h"
#include "features/arena/arena_first_reward_panel.h"
#include "features/arena/arena_jicheng_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_notice_panel.h"
#include "features/arena/arena_vs_panel.h"
#include "features/notice/notice_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/counters.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackArena;

template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

Ref<ArenaEnemy> Enemy(int32_t id, std::string nick, int32_t power, bool robot) {
  return Make<ArenaEnemy>([&](auto& e) {
    e.id = id;
    e.nick = std::move(nick);
    e.arena_level = 1;
    e.rank = id;
    e.score = 680 + 10 * id;
    e.fight_capacity = power;
    e.is_robot = robot ? 1 : 0;
    e.unique_key = robot ? "" : Format("player{0}", id);
    e.timestamp = 1000 + id;
    e.reward = Make<ArenaReward>([](auto& r) {
      r.silver = 2000;
      r.iron = 400;
      r.win_score = 300;
      r.lose_score = 50;
    });
    Array<Ref<EnemyHeroBase>> heroes;
    for (int index = 0; index < 5; ++index) {
      heroes.push_back(Make<EnemyHeroBase>([&](auto& h) {
        h.hero_id = 10101 + (index + id) % 5;
        h.level = 12 + index;
      }));
    }
    e.hero_bases = heroes;
  });
}

Array<Ref<ArenaEnemy>> SampleEnemies() {
  return {Enemy(1, "Brannoc", 5200, false), Enemy(2, "Ilsabet", 9800, false), Enemy(3, "Odo", 6100, false),
          Enemy(4, "Training Dummy", 4000, true)};
}

/// Three of five tickets left, the next back in forty minutes.
void PushTickets() {
  Push(Make<PackCounters::M2C_COUNTER_UPDATE>([](auto& r) {
    r.counters = Array{Make<PackCounters::counter>([](auto& c) {
      c.base_id = 1;
      c.count = 2;
      c.now_storeup_count = 5;
      c.update_sec = static_cast<int32_t>(TimeUtils::GetServerTimeSec()) + 2400;
    })};
  }));
}

void PushStanding(int32_t level, int32_t score, Array<Ref<ArenaEnemy>> enemies = {}) {
  Push(Make<M2C_ARENA_GET_ARENA_INFO>([&](auto& r) {
    r.arena = Make<ChArenaInfo>([&](auto& a) {
      a.arena_level = level;
      a.rank = 12;
      a.score = score;
      a.id = 1001;
      a.max_arena_level = level;
    });
    r.enemies = enemies;
  }));
}

Ref<M2C_ARENA_BATTLE_FIN> Finish(bool won) {
  return Make<M2C_ARENA_BATTLE_FIN>([&](auto& r) {
    r.end_type = won ? 1 : 2;
    r.old_dt = Make<ArenaBattleResult>([](auto& d) {
      d.arena_level = 1;
      d.score = 700;
    });
    r.new_dt = Make<ArenaBattleResult>([&](auto& d) {
      d.arena_level = won ? 2 : 1;
      d.score = won ? 1000 : 650;
    });
    if (won) {
      const auto item = [](uint32_t id, uint32_t num) {
        return Make<PackReward::RewardEquipItem>([&](auto& e) {
          e.equip_id = id;
          e.num = num;
        });
      };
      r.equips = Array{item(21011501, 2000), item(21011502, 400), item(21010004, 20)};
    } else {
      r.refight = Make<Refight>([](auto& f) {
        f.refight_times = 0;
        f.fight_total_times = 2;
      });
    }
  });
}

}  // namespace

/// A won fight: honour first though the message lists it last.
PANEL_ROW(ArenaFinishPanel) {
  Push(Finish(true));
  return ArenaFinishPanel::ShowPanel();
}

/// A lost fight with both of the day's re-fights left.
PANEL_ROW(ArenaFinishPanel_Lost) {
  Push(Finish(false));
  return ArenaFinishPanel::ShowPanel();
}

PANEL_ROW(ArenaNoticePanel) { return ArenaNoticePanel::ShowPanel(); }

/// Silver reached for the first time.
PANEL_ROW(ArenaFirstRewardPanel) {
  PushStanding(2, 1000);
  return ArenaFirstRewardPanel::ShowPanel();
}

/// Silver, part way to Gold: the bar on the player's own class.
PANEL_ROW(ArenaMainPanel) {
  PushStanding(2, 1260);
  return ArenaMainPanel::ShowPanel();
}

/// A carry-over from Gold down to Silver, before the climb is offered.
PANEL_ROW(ArenaJichengPanel) {
  Push(Make<PackNotice::M2C_NOTICE_QUEUE>([](auto& r) {
    r.msgs = Array{Make<PackNotice::QueueNoticeMsg>([](auto& n) {
      n.id = 1;
      n.queue_sort_id = 1;
      n.msg_params = Array<std::string>{"3", "1760", "2", "1260"};
    })};
  }));
  return ArenaJichengPanel::ShowPanel();
}

/// The opponents on offer, the second one stronger than the attack line-up.
PANEL_ROW(ArenaVsPanel) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushTickets();
  PushStanding(1, 700, SampleEnemies());
  return ArenaVsPanel::ShowPanel();
}

/// A re-fight of the first opponent: the versus page at once.
PANEL_ROW(ArenaVsPanel_Versus) {
  SampleTeam();
  SampleBag({{21010005, 1}});
  PushTickets();
  const auto enemies = SampleEnemies();
  PushStanding(1, 700, enemies);
  return ArenaVsPanel::ShowVsPanel(enemies[0], nullptr, true);
}

}  // namespace dravik
