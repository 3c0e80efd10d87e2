// The chat window: opening it on a long history, a new message, a scroll frame on a long list, an idle second, and the
// history's save.

#include <benchmark/benchmark.h>

#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "features/role/character_control.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

constexpr double kIdleSeconds = 1;

void LogIn() { HomeClient(); }

Ref<ChatMessageItem> Message(int i) {
  const auto item = New<ChatMessageItem>();
  item->chat_type = 1;
  // A player's world message comes in the language of the channel shown; one of no language is a system broadcast,
  // which the open list takes at its next refresh.
  item->lang_chat_id = PluginMM::chat->model->curlang();
  item->unique_key = "sample-ilse";
  item->nick = "Corsair Ilse";
  item->level = 34;
  item->chat_timestamp = TimeUtils::GetServerTimeSec() - 60;
  item->chat_content = Format("Message number {0}, with a face #012 and a few more words to wrap the line.", i);
  return item;
}

/// The world channel holding that many messages, and the chat window closed.
ChatModel& WorldOf(int count) {
  ChatModel& chat = *PluginMM::chat->model;
  const Ref<ChatHistoryData> world = chat.getchatHistory(1);
  world->queue_list->clear();
  for (int i = 0; i < count; ++i) world->AddOneMsg(Message(i));
  return chat;
}

Weak<List> ListOf(const Ref<ChatPanel>& panel) { return panel->FindChild<List>("chat_list"); }

/// Until the list has come to its end: the rows that come into view there are measured on the way.
void SettleAtTheEnd(const Ref<ChatPanel>& panel) {
  ClientDriver::Step();
  ClientDriver::WaitUntil("the chat list at its end", [&] { return !ListOf(panel)->scrollRect()->IsMoveTo(); });
}

Ref<ChatPanel> Open() {
  PluginMM::chat->ShowChatPanel("tap_world");
  Ref<ChatPanel> shown;
  ClientDriver::WaitUntil("the chat window", [&] {
    shown = UIManager::FindPanel<ChatPanel>();
    return shown && shown->Visible();
  });
  SettleAtTheEnd(shown);
  return shown;
}

void Close() {
  PluginMM::chat->HideChatPanel();
  ClientDriver::WaitUntil("the chat window closed", [] { return !PluginMM::chat->IsChatPanelVisable(); });
}

/// Opened on 100 or 400 messages until the window stands: the list builds only the rows in view.
void ChatWindowOpen(benchmark::State& state) {
  LogIn();
  WorldOf(static_cast<int>(state.range(0)));
  int64_t drawn = 0;
  for (auto _ : state) {
    const int64_t before = ChatItemComp::draws;
    Open();
    drawn = ChatItemComp::draws - before;
    state.PauseTiming();
    Close();
    state.ResumeTiming();
  }
  state.counters["rows_drawn"] = static_cast<double>(drawn);
}
BENCHMARK(ChatWindowOpen)->Arg(100)->Arg(400)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A message of another player while the window shows the end of 400: it draws its own row, and the list follows it.
void ChatNewMessage(benchmark::State& state) {
  LogIn();
  ChatModel& chat = WorldOf(400);
  const Ref<ChatPanel> panel = Open();
  int64_t most_drawn = 0;
  int i = 0;
  for (auto _ : state) {
    const int64_t before = ChatItemComp::draws;
    const Ref<ChatMessageItem> message = Message(++i);
    chat.AddOneMsg(message);
    SettleAtTheEnd(panel);
    most_drawn = std::max(most_drawn, ChatItemComp::draws - before);
    if (!ListOf(panel)->IsDataVisible(Value(message), 0)) state.SkipWithError("the list did not follow the message");
  }
  state.counters["rows_drawn"] = static_cast<double>(most_drawn);
  Close();
}
BENCHMARK(ChatNewMessage)->Iterations(50)->Unit(benchmark::kMillisecond);

/// One frame of a wheel turn over a list of 100 or 800 rows.
void ChatScrollFrame(benchmark::State& state) {
  LogIn();
  ChatModel& chat = WorldOf(0);
  const Ref<ChatPanel> panel = Open();
  for (int i = 0; i < state.range(0); ++i) chat.AddOneMsg(Message(i));
  ClientDriver::Step(3);
  const Vector2 middle = ClientDriver::CenterOf(panel->FindChild("chat_list_scroll"));
  float notches = 1;
  for (auto _ : state) {
    ClientDriver::TurnWheel(middle, notches = -notches);
    ClientDriver::Step();
  }
  Close();
}
BENCHMARK(ChatScrollFrame)->Arg(100)->Arg(800)->Iterations(40)->Unit(benchmark::kMillisecond);

/// A second with the window open and nothing arriving redraws no row.
void ChatIdleSecond(benchmark::State& state) {
  LogIn();
  WorldOf(400);
  Open();
  ClientDriver::RunFor(kIdleSeconds);
  int64_t drawn = 0;
  for (auto _ : state) {
    const int64_t before = ChatItemComp::draws;
    ClientDriver::RunFor(kIdleSeconds);
    drawn = ChatItemComp::draws - before;
  }
  state.counters["rows_drawn"] = static_cast<double>(drawn);
  Close();
}
BENCHMARK(ChatIdleSecond)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Writing a changed history of 40 or 400 lines; an unchanged one writes nothing.
void ChatHistorySave(benchmark::State& state) {
  LogIn();
  const Ref<ChatHistoryData> world = WorldOf(static_cast<int>(state.range(0))).getchatHistory(1);
  for (auto _ : state) {
    world->m_NeedSave = true;
    world->SaveToFile();
  }
}
BENCHMARK(ChatHistorySave)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

void ChatHistoryUnchanged(benchmark::State& state) {
  LogIn();
  const Ref<ChatHistoryData> world = WorldOf(400).getchatHistory(1);
  world->SaveToFile();
  for (auto _ : state) world->SaveToFile();
}
BENCHMARK(ChatHistoryUnchanged)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace dravik
