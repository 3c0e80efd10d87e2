// Home as a player finds it: a frame of the town with its buildings, overlays and the main screen, the mouse over the
// bottom bar; and the heaviest windows opened from warm pools, and scrolled. Times are main-thread CPU.

#include <fstream>

#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "bench/support/windows.h"
#include "core/module/plugin_mm.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/bag/package_panel.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/main_city/main_city_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

constexpr int kBagEntries = 400;
constexpr int kRoster = 300;
constexpr int kMapStages = 300;  // 30 chapters of 10.
/// Twice what a channel's history keeps, as the window holds after 400 new messages while it shows.
constexpr int kChatRows = 800;
/// The first id of the bench's own pieces, past the account's.
constexpr int32_t kFirstPiece = 900000;

/// What this process holds, the sandbox's share with it.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

/// Once the activities that start within the next minute and a half have started, and home shows their entrances:
/// the sandbox starts its running activities a minute after the account, and home then asks for the list again and
/// draws each entrance anew, which would fall among the frames measured.
void AfterTheActivitiesStart() {
  constexpr int32_t kSoon = 90;
  const PeriodActivityModel& activities = *PluginMM::period_activity->model;
  ClientDriver::WaitUntil("the activities' start", [&] {
    const int32_t now = TimeUtils::GetServerTimeSec();
    return activities.ActiveList && std::ranges::none_of(activities.ActiveList, [&](const auto& activity) {
      return *activity->start_time >= now && *activity->start_time < now + kSoon;
    });
  }, 2 * kSoon);
  ClientDriver::RunFor(5);
}

/// A frame in which nothing changes but the town's countdowns and idle animations.
void HomeFrame(benchmark::State& state) {
  RestAtHome();
  AfterTheActivitiesStart();
  FrameMeter frames;
  for (auto _ : state) frames.Run();
  frames.Report(state);
  state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK(HomeFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

/// The bag's pieces, each a copy of one of the account's, until it holds `count` entries, and its other items.
void FillBag(int count) {
  static bool filled = false;
  if (std::exchange(filled, true)) return;
  const Ref<PackageModel>& bag = PluginMM::package->model;
  auto& details = PluginMM::equip->model->EquipDic;
  const Array<Ref<PackChItemPackage::ItemPackage>> pieces = bag->Equiplist;
  const auto push = Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
    r.size_show = 1000;
    r.size_show_zb = 1000;
    int16_t slot = 0;
    for (const auto& entry : bag->ItemList) {
      if (!pieces.Contains(entry)) r.items.Ensure().push_back(New<PackChItemPackage::ItemPackage>(*entry));
    }
    for (int i = 0; r.items->size() < static_cast<size_t>(count); ++i) {
      const auto& original = pieces[i % pieces.size()];
      const auto piece = New<PackChItemPackage::ItemPackage>(*original);
      piece->ch_equip_id = kFirstPiece + i;
      const auto detail = New<entity::ChEquip>(*details.at(*original->ch_equip_id));
      detail->id = kFirstPiece + i;
      details[kFirstPiece + i] = detail;
      r.items->push_back(piece);
    }
    for (const auto& entry : *r.items) entry->order_by = ++slot;
  });
  OpcodeMap::DispatchProbuf(ToInt(push->kOpcode), push);
}

Window Bag() {
  FillBag(kBagEntries);
  return {.open = [] { PluginMM::package->ShowPackagePanel(); }, .shown = [] {
    return PluginMM::package->IsPackagePanelVisable();
  }, .list = [] { return ClientDriver::WaitForNode("scroll_rect_items"); }};
}

Window Roster() {
  static const bool given = [] {
    GiveRoster(kRoster);
    return true;
  }();
  (void)given;
  return {.open = [] { PluginMM::hero->ShowMain(); }, .shown = [] {
    return FindOne<HeroPanel>() && FindOne<HeroPanel>()->Visible();
  }, .list = [] { return FindOne<HeroPanel>()->RowListGo()->sceneObject(); }};
}

Window Map() {
  static const bool laid = [] {
    SetUpMapLine(kMapStages);
    return true;
  }();
  (void)laid;
  return {.open = [] { PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true); },
          .shown = [] { return PluginMM::mainCity->IsTollgatePanelVisable(); },
          .list = [] { return PluginMM::mainCity->tollgate_map_panel()->sceneObject(); },
          .close = [] { PluginMM::mainCity->HideTollgatePanel(false); }};
}

/// A message of another player: plain text with faces, or every third a hero share, whose text is a link.
Ref<ChatMessageItem> ChatRow(int i) {
  return Make<ChatMessageItem>([&](auto& message) {
    message.chat_type = 1;
    message.unique_key = "sample-ilse";
    message.nick = "Corsair Ilse";
    message.level = 34;
    message.chat_timestamp = TimeUtils::GetServerTimeSec() - 60 * i;
    if (i % 3 == 0) {
      message.bItemProhibit = true;
      message.langid = "chat_hero_prohibitnew";
      message.langparams = R"(["blue1","hero_share_normal&ch_heroid=1&unique_key=sample-ilse&heroid=11101","Ember"])";
    } else {
      message.chat_content = Format("Message {0} #012 with a few more words #031 to wrap it onto a second line.", i);
    }
  });
}

/// The world channel's history holds the rows, and the window shows until its list has come to its end.
Window Chat() {
  static const bool filled = [] {
    const Ref<ChatHistoryData> world = PluginMM::chat->model->getchatHistory(1);
    world->queue_list->clear();
    for (int i = kChatRows - 1; i >= 0; --i) world->queue_list->push_back(ChatRow(i));
    return true;
  }();
  (void)filled;
  const auto list = [] { return UIManager::FindPanel<ChatPanel>()->FindChild<List>("chat_list"); };
  return {.open = [] { PluginMM::chat->ShowChatPanel("tap_world"); }, .shown = [list] {
    return PluginMM::chat->IsChatPanelVisable() && UIManager::FindPanel<ChatPanel>() &&
           !list()->scrollRect()->IsMoveTo();
  }, .list = [list] { return list()->scrollRect()->sceneObject(); }, .close = [] { PluginMM::chat->HideChatPanel(); }};
}

BENCHMARK_CAPTURE(OpenWindow, bag, Bag)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, roster, Roster)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, map, Map)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, chat, Chat)->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ScrollWindow, bag, Bag)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScrollWindow, roster, Roster)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScrollWindow, map, Map)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScrollWindow, chat, Chat)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
