#include "features/arena/arena_finish_panel.h"
#include "features/arena/arena_first_reward_panel.h"
#include "features/arena/arena_jicheng_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_notice_panel.h"
#include "features/notice/notice_messages.h"
#include "net/dispatch/opcode_map.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

using namespace PackArena;

template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

void PushStanding(int32_t level, int32_t score) {
  Push(Make<M2C_ARENA_GET_ARENA_INFO>([&](auto& r) {
    r.arena = Make<ChArenaInfo>([&](auto& a) {
      a.arena_level = level;
      a.rank = 12;
      a.score = score;
      a.id = 1001;
      a.max_arena_level = level;
    });
    r.enemies = Array<Ref<ArenaEnemy>>{};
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

}  // namespace dravik
