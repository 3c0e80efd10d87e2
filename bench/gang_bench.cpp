/*
 * Measures how two guild windows take server messages in a running client. Records are built in
 * memory and handed to the opcode dispatcher, and only that dispatch is timed, on the calling
 * thread's CPU clock. Opening the window, building the records and closing it again stay outside
 * the timed part.
 */
#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackGang;
using sandbox::ClientDriver;

// The opcode comes from the record's own type, so a record can't be sent under another's number.
template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

// The fields follow from the id, so runs are repeatable. Member 30 is offline with score 30 * 37 %
// 1000 = 110 and arena level 30 % 8 + 1 = 7. Scores don't rise with the ids, and below 1000
// members no two are equal.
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
  // The guild is put straight into the model, not dispatched, so the window first hears of it
  // through the push below.
  model._gang_info = guild;
  const auto change = Make<B2C_GANG_MEMBER_UPDATE_ATTRIB>([](auto& r) {
    r.gang_member = Array{Make<GangMemberData>([](auto& m) {
      // Member 1 exists at every size, so the change always finds its member.
      m.id = 1;
      m.is_online = uint8_t{1};
    })};
  });
  // The first push is not timed: it meets a window that has not yet handled this guild, unlike the
  // pushes in the loop.
  Push(change);
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    Push(change);
    timings.Add(ThreadCpuTime() - start);
  }
  timings.Report(state);
  panel->Hide();
  // The model outlives this run, so the guild is taken out once the window is hidden.
  model._gang_info = nullptr;
  ClientDriver::Step(5);
}
BENCHMARK(MemberTabRedraw)->Arg(50)->Arg(100)->Iterations(40)->Unit(benchmark::kMicrosecond);

// Page 1 holds ids 100020 to 100039 and page 2 starts at 100040, so pages never share a guild.
// `count` is the total up to this page, 60 for page 3. The page number must fit in 8 bits.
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
    // All pages are built before the clock starts, and are then pushed in ascending order.
    for (int page = 1; page <= pages; ++page) answers.push_back(PageOf(page));
    const auto start = ThreadCpuTime();
    for (const auto& answer : answers) Push(answer);
    timings.Add(ThreadCpuTime() - start);
    panel->Hide();
    // The steps let the hidden window finish closing before the next pass opens one.
    ClientDriver::Step(5);
  }
  timings.Report(state);
}
BENCHMARK(GuildListPages)->Arg(25)->Arg(50)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
