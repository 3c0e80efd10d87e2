#include <algorithm>
#include <utility>

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/windows.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/gang/boss/gang_boss_toplist_panel.h"
#include "features/gang/boss_new/gang_boss_new_box_tip_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_boss_new_model.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "platform/json/json.h"
#include "sandbox/player/client_driver.h"
#include "tests/ui/panels/guild/gang_boss_new_samples.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGang;
using sandbox::ClientDriver;

template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

Ref<GangMemberData> Member(int32_t id) {
  return Make<GangMemberData>([&](auto& m) {
    m.id = id;
    m.nick = Format("Member {0}", id);
    m.unique_key = Format("m{0}", id);
    m.gang_job = uint8_t{1};
    m.is_online = static_cast<uint8_t>(id % 2);
    m.arena_score = id * 37 % 1000;
    m.arena_level = static_cast<uint16_t>(id % 8 + 1);
    m.level = uint16_t{30};
    m.appear = Make<PackCharacter::CharacterAppearBase>([](auto& a) { a.head_id = 11101; });
  });
}

/// The member tab's redraw on a member's change, with `rows` members: 100 should cost at most 2.2 times as much as 50.
void MemberTabRedraw(benchmark::State& state) {
  HomeClient();
  const int rows = static_cast<int>(state.range(0));
  const Ref<GangMainPanel> panel = GangMainPanel::ShowPanel("gang_member");
  ClientDriver::WaitUntil("the window", [&] { return panel->Visible(); });
  ClientDriver::Step(30);
  GangModel& model = *PluginMM::gang->model;
  const auto guild = Make<B2C_GANG_GET_SELF_GANG_INFO>([&](auto& answer) {
    answer.gang_info = Make<GangData>([&](auto& g) {
      g.id = 9001;
      g.title = "Bench Guild";
      g.arr_member = Repeated<GangMemberData>::Make();
      for (int i = 1; i <= rows; ++i) g.arr_member->push_back(Member(i));
    });
  });
  model.gang_info = guild;
  const auto change = Make<B2C_GANG_MEMBER_UPDATE_ATTRIB>([](auto& r) {
    r.gang_member = Array{Make<GangMemberData>([](auto& m) {
      m.id = 1;
      m.is_online = uint8_t{1};
    })};
  });
  Push(change);
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    Push(change);
    timings.Add(ThreadCpuTime() - start);
  }
  timings.Report(state);
  panel->Hide();
  model.gang_info = nullptr;
  ClientDriver::Step(5);
}
BENCHMARK(MemberTabRedraw)->Arg(50)->Arg(100)->Iterations(40)->Unit(benchmark::kMicrosecond);

Ref<B2C_GANG_GET_GANG_LIST> PageOf(int page) {
  return Make<B2C_GANG_GET_GANG_LIST>([&](auto& r) {
    r.page_id = static_cast<uint8_t>(page);
    r.count = static_cast<uint16_t>(page * 20);
    r.is_show_all = uint8_t{0};
    r.arr_gang = Repeated<GangSimpleData>::Make();
    for (int i = 0; i < 20; ++i) {
      r.arr_gang->push_back(Make<GangSimpleData>([&](auto& g) {
        g.id = 100'000 + page * 20 + i;
        g.title = Format("Guild {0}", page * 20 + i);
        g.member_count = uint16_t{10};
        g.member_max = uint16_t{30};
      }));
    }
  });
}

/// The guild list taking `pages` pages of 20, one at a time, from a fresh window: 1,000 rows should cost at most 2.2
/// times as much as 500.
void GuildListPages(benchmark::State& state) {
  HomeClient();
  const int pages = static_cast<int>(state.range(0));
  Timings timings;
  for (auto _ : state) {
    const Ref<GangListPanel> panel = GangListPanel::ShowPanel();
    ClientDriver::WaitUntil("the list", [&] { return panel->Visible(); });
    ClientDriver::Step(10);
    Array<Ref<B2C_GANG_GET_GANG_LIST>> answers;
    for (int page = 1; page <= pages; ++page) answers.push_back(PageOf(page));
    const auto start = ThreadCpuTime();
    for (const auto& answer : answers) Push(answer);
    timings.Add(ThreadCpuTime() - start);
    panel->Hide();
    ClientDriver::Step(5);
  }
  timings.Report(state);
}
BENCHMARK(GuildListPages)->Arg(25)->Arg(50)->Iterations(5)->Unit(benchmark::kMicrosecond);

/// The player's guild of 1,000 members, the player among them, on the window's member tab.
Window GuildMembers() {
  constexpr int kMembers = 1000;
  const int32_t own = PluginMM::character->model->Character->id;
  static const Ref<B2C_GANG_GET_SELF_GANG_INFO> guild = Make<B2C_GANG_GET_SELF_GANG_INFO>([&](auto& answer) {
    answer.gang_info = Make<GangData>([&](auto& g) {
      g.id = 9001;
      g.title = "Bench Guild";
      g.arr_member = Repeated<GangMemberData>::Make();
      g.arr_member->push_back(Member(own));
      for (int i = 1; g.arr_member->size() < kMembers; ++i) {
        if (i != own) g.arr_member->push_back(Member(i));
      }
    });
  });
  // Each opening makes a window of its own, as the guild's button does. The sandbox's player has no guild, so its
  // answer to the window's question takes the guild away again once the window has shown.
  static Weak<GangMainPanel> panel;
  const auto list = [] { return panel->FindChild<List>("viewstack/gang_member/scroll/content"); };
  return {.open = [] {
    PluginMM::gang->model->gang_info = guild;
    panel = GangMainPanel::ShowPanel("gang_member");
  }, .shown = [list] {
    return panel && panel->Visible() && list()->GetInnerDataList().size() == kMembers;
  }, .list = [list] { return list()->scrollRect()->sceneObject(); }, .close = [] { panel->Hide(); }};
}
BENCHMARK_CAPTURE(OpenWindow, guild_members, GuildMembers)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollWindow, guild_members, GuildMembers)->Iterations(400)->Unit(benchmark::kMicrosecond);

/// The old guild boss's damage ranking of 1,000 members, which the new boss's window opens too.
Window GuildBossRanking() {
  constexpr int kRows = 1000;
  static const Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST> ranking =
      Make<PackGangBoss::B2C_GANG_BOSS_TOPLIST>([](auto& answer) {
    for (int i = 0; i < kRows; ++i) {
      answer.toplist.Ensure().push_back(Make<PackGangBoss::gangBossToplistItem>([&](auto& row) {
        row.id = 5000 + i;
        row.score = 1'000'000 - i;
        row.rank = i + 1;
        row.times = 3;
        row.nick = Format("Member {0}", i);
      }));
    }
  });
  static Weak<GangBossToplistPanel> panel;
  const auto list = [] { return panel->FindChild<List>("scroll_gang_list/content"); };
  return {.open = [] { panel = GangBossToplistPanel::ShowPanel(ranking); }, .shown = [list] {
    return panel && panel->Visible() && list()->GetInnerDataList().size() == kRows;
  }, .list = [list] { return list()->sceneObject()->Parent(); }, .close = [] { panel->Hide(); }};
}
BENCHMARK_CAPTURE(OpenWindow, guild_boss_ranking, GuildBossRanking)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollWindow, guild_boss_ranking, GuildBossRanking)->Iterations(400)->Unit(benchmark::kMicrosecond);

/// A guild of the player's own, kept as its window would find it.
void KeepAGuild() {
  PluginMM::gang->model->gang_info = Make<B2C_GANG_GET_SELF_GANG_INFO>([](auto& answer) {
    answer.gang_info = Make<GangData>([](auto& g) {
      g.id = 9001;
      g.title = "Bench Guild";
      g.arr_member = Repeated<GangMemberData>::Make();
      g.arr_member->push_back(Member(PluginMM::character->model->Character->id));
    });
  });
}

/// The new boss's state with a ranking of `rows` players of five heroes, open for an hour.
Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_INFO> NewBossOf(int rows) {
  return GangBossSamples::NewBoss({.boss_id = 30305, .rows = rows});
}

/// The guild window on the new boss's tab, its state answered with a ranking of `rows`.
Ref<GangMainPanel> NewBossTab(int rows) {
  HomeClient();
  KeepAGuild();
  PluginMM::gang_bossnew->model->boss_info = NewBossOf(rows);
  const Ref<GangMainPanel> panel = GangMainPanel::ShowPanel("gang_boss2");
  ClientDriver::WaitUntil("the window", [&] { return panel->Visible(); });
  ClientDriver::Step(30);
  Push(NewBossOf(rows));
  return panel;
}

void CloseNewBossTab(const Ref<GangMainPanel>& panel) {
  panel->Hide();
  PluginMM::gang->model->gang_info = nullptr;
  PluginMM::gang_bossnew->model->boss_info = nullptr;
  ClientDriver::Step(5);
}

/// The new boss's tab redrawn at its state's answer with `rows` ranked players of five heroes: 100 should cost at most
/// 2.2 times as much as 50. Each answer is a new record, as each from the server is.
void NewBossTabRedraw(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const Ref<GangMainPanel> panel = NewBossTab(rows);
  Timings timings;
  for (auto _ : state) {
    const auto answer = NewBossOf(rows);
    const auto start = ThreadCpuTime();
    Push(answer);
    timings.Add(ThreadCpuTime() - start);
  }
  timings.Report(state);
  CloseNewBossTab(panel);
}
BENCHMARK(NewBossTabRedraw)->Arg(50)->Arg(100)->Iterations(40)->Unit(benchmark::kMicrosecond);

/// Frames of the new boss's tab over 100 ranked players within a second, between the steps of its countdowns and its
/// damage lines' request: none should allocate.
void NewBossTabFrames(benchmark::State& state) {
  // Ten seconds shown draw each digit of the countdowns once, whose glyphs are then cached, as a tab shown for long has
  // them; and start-up's last lines of the crash trail, saved within five seconds of the one before, are written.
  constexpr double kEveryDigitDrawn = 11;
  const Ref<GangMainPanel> panel = NewBossTab(100);
  ClientDriver::RunFor(kEveryDigitDrawn);
  // The damage lines' request, every three seconds, is a step of its own: the frames measured follow one.
  sandbox::GameServer& server = HomeClient().sandbox.game;
  server.RecordRequests();
  ClientDriver::WaitUntil("the damage lines' request",
                          [&] { return !server.Requests<PackGangBossNew::C2B_GANG_BOSS_NEW_PK_HISTORY>().empty(); });
  FramesWithinASecond(state, true);
  CloseNewBossTab(panel);
}
BENCHMARK(NewBossTabFrames)->Iterations(20);

/// 40 items that the item table holds, from the silver on: a box's item that the tables lack is logged at each count.
const Array<int32_t>& BoxItems() {
  static const Array<int32_t> items = [] {
    Array<int32_t> found;
    for (int32_t id = 21011505; found.size() < 40 && id < 21100000; ++id) {
      if (DB::EquipBaseDic.HasKey(id)) found.push_back(id);
    }
    return found;
  }();
  return items;
}

/// A box of `packs` packs of 20 items each, numbered from `first`.
Ref<entity::EquipBase> BoxOfPacks(int first, int packs) {
  const Array<int32_t>& items = BoxItems();
  std::string drops;
  for (int p = first; p < first + packs; ++p) {
    const auto pack = New<entity::DropPackBase>();
    pack->id = 990'000 + p;
    pack->pack_proba = 1000;
    Array<Value> ids;
    Array<Value> probas;
    for (int i = 0; i < 20; ++i) {
      ids.push_back(Value(items[(p * 20 + i) % items.size()]));
      probas.push_back(Value(100 + i));
    }
    pack->equip_ids = ValueList(ids);
    pack->equip_probas = ValueList(probas);
    DB::DropPackBaseList.push_back(pack);
    drops += Format("{0}[{1}, 1]", p == first ? "" : ", ", pack->id);
  }
  const auto box = New<entity::EquipBase>();
  box->function_type = 34;
  box->function_value2 = Json::TryRead(R"({"drop_list": [)" + drops + "]}").AsTable();
  return box;
}

/// A box's contents worked out from 20 and from 40 packs of 20 items, in turns, each at its best of three: 40 should
/// cost at most 2.2 times as much as 20. A spike on the machine then falls on a round of both, not on one count alone.
void BoxContents(benchmark::State& state) {
  constexpr int kFew = 20;
  HomeClient();
  if (BoxItems().size() < 40) {
    state.SkipWithError("the item table lacks the box's 40 items");
    return;
  }
  const size_t before = DB::DropPackBaseList.size();
  const Ref<entity::EquipBase> few_box = BoxOfPacks(0, kFew);
  const Ref<entity::EquipBase> many_box = BoxOfPacks(kFew, 2 * kFew);
  Timings few;
  Timings many;
  size_t lines = 0;
  for (auto _ : state) {
    for (const auto& [box, timings] : {std::pair{few_box, &few}, std::pair{many_box, &many}}) {
      auto best = std::chrono::nanoseconds::max();
      for (int run = 0; run < 3; ++run) {
        const auto start = ThreadCpuTime();
        lines = GangBossNewBoxTipPanel::ContentLines(*box).size();
        best = std::min(best, ThreadCpuTime() - start);
      }
      timings->Add(best);
    }
  }
  ReportInTurns(state, few, many);
  state.counters["lines"] = static_cast<double>(lines);
  while (DB::DropPackBaseList.size() > before) DB::DropPackBaseList.pop_back();
}
BENCHMARK(BoxContents)->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
