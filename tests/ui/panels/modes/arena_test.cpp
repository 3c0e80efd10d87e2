#include "features/arena/arena_jicheng_panel.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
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

}  // namespace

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
