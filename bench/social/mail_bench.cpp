/*
 * Times how long a logged-in client takes to handle a pushed list of mails while the mailbox
 * window is open. One generated list is dispatched again and again through the opcode map, as a
 * server push would be. The read ids are written back before each dispatch, so that every arrival
 * starts from the same read list. A first arrival outside the timed loop fills the rows.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/module/plugin_mm.h"
#include "features/mail/mail_box_control.h"
#include "features/mail/mail_box_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/reward.h"
#include "sandbox/player/client_driver.h"
#include "sandbox/temporary_folder.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackReward;
using sandbox::ClientDriver;

/// Mails with items on every third, every fifth claimed, each older than the last.
Ref<M2C_REWARD_GET> Mails(int count) {
  const auto now = static_cast<uint32_t>(TimeUtils::GetServerTimeSec());
  return Make<M2C_REWARD_GET>([&](auto& r) {
    r.sort_id = 1U;
    r.reward = Array<Ref<Reward>>();
    for (int i = 1; i <= count; ++i) {
      r.reward->push_back(Make<Reward>([&](auto& mail) {
        mail.sort_id = 1U;
        mail.id = static_cast<uint32_t>(i);
        mail.title_id = 7101U;
        mail.intro_id = 7102U;
        mail.module_id = 0U;
        // Mails 15 and 30 are both claimed and carry items, so a list of 30 has ten with items and
        // six claimed.
        mail.status = i % 5 == 0 ? 1U : 0U;
        // Mails lie a minute apart: mail 300 is 18,000 seconds old.
        mail.timestamp = now - static_cast<uint32_t>(i) * 60;
        mail.expire = now + 86400;
        if (i % 3 == 0) {
          mail.incomes = Make<RewardContent>([](auto& c) {
            c.equips = Array{Make<RewardEquipItem>([](auto& e) {
              e.equip_id = 21010107U;
              e.num = 1U;
            })};
          });
        }
      }));
    }
  });
}

/// A list of mails arriving while the mailbox shows, in a logged-in client: the model's sort, the tab's display sort,
/// its rows and the read lists' trim, and the red dots' `HasUnReadMail`; with `mails` mails and `read` of them read.
void MailboxRefresh(benchmark::State& state) {
  // Shared by the runs of both sizes. The folder is declared first so that it is destroyed after
  // the client that keeps its data there.
  [[clang::always_destroy]] static const sandbox::TemporaryFolder folder;
  [[clang::always_destroy]] static sandbox::ClientDriver client(folder.path / "data", HostOptions::Display::kNone);
  client.ReachHome();
  const int mails = static_cast<int>(state.range(0));
  const int read = static_cast<int>(state.range(1));
  Array<int32_t> read_ids;
  // Mail ids start at 1 too, so with 30 mails and 30 read the whole list is read.
  for (int id = 1; id <= read; ++id) read_ids.push_back(id);
  const Ref<MailBoxControl>& box = PluginMM::mailbox;
  PluginMM::mailbox->ShowPanel();
  const Ref<MailBoxPanel> panel = ClientDriver::WaitForPanel<MailBoxPanel>();
  const Ref<M2C_REWARD_GET> list = Mails(mails);
  const auto arrive = [&] {
    // Set back before the clock starts, since handling the list trims the read ids.
    MyPlayerPrefs::SetString("ReadMailList", Join(read_ids, ","));
    box->LoadReadFlag();
    const auto start = std::chrono::steady_clock::now();
    OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
    benchmark::DoNotOptimize(box->HasUnReadMail());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  const Weak<List> rows = panel->FindChild<List>("mail_list");
  ClientDriver::WaitUntil("the mailbox", [&] { return panel->Visible(); });
  arrive();
  ClientDriver::WaitUntil("the rows", [&] { return rows->ItemCount() >= mails; });
  constexpr int kArrivals = 20;
  for (auto _ : state) {
    double total = 0;
    for (int i = 0; i < kArrivals; ++i) total += arrive();
    // The benchmark's own time also holds the resets of the read list; this mean over the 20
    // arrivals leaves them out.
    state.counters["arrival_ms"] = total / kArrivals;
    state.counters["rows"] = rows->ItemCount();
  }
}
BENCHMARK(MailboxRefresh)->Args({30, 30})->Args({300, 300})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
