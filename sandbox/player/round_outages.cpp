#include "sandbox/player/round_outages.h"

#include "base/system/host_log.h"
#include "core/module/plugin_mm.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "net/game/game_socket.h"
#include "net/status/network_status_panel.h"
#include "platform/host/clock.h"
#include "resource/screens/error_msg_panel.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/game/game_server.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {
namespace {

/// Frames of the steps between one outage's end and the next: a few of them a round.
constexpr int kMostFramesBetween = 3000;
/// Beyond the client's time-outs.
constexpr int kMostOutageFrames = 2000;
constexpr double kMostOutageSeconds = kMostOutageFrames * FrameDriver::kStep + 10;
/// For home after the outage, as long as the unattended player waits for any goal.
constexpr double kPatienceSeconds = 180;
/// Panels told, and answered, before the game and the server are in step again.
constexpr int kMostTellings = 3;

/// The window that tells the player that the servers cannot be reached or answered badly, or an empty text.
std::string Teller() {
  const Ref<NetworkStatusPanel> status = UIManager::FindPanel<NetworkStatusPanel>();
  if (status && status->IsShow()) return "NetworkStatusPanel";
  if (ErrorMsgPanel::IsShown()) return "ErrorMsgPanel";
  return {};
}

bool HomeAgain() {
  return Teller().empty() && ClientDriver::IsHome() && Network::IsConnected() &&
         PluginMM::network->GetLoginState() == NetworkControl::LoginState::EnterScene;
}

}  // namespace

RoundOutages::RoundOutages(ClientDriver& client, Mischief& mischief, Player& player, int count)
    : _client(client), _mischief(mischief), _player(player), _count(count) {
  FrameDriver::after_frame.Add(_note);
  ScheduleNext();
}

RoundOutages::~RoundOutages() { FrameDriver::after_frame.Remove(_note); }

void RoundOutages::ScheduleNext() { _frames_to_break = _mischief.Between(1, kMostFramesBetween); }

void RoundOutages::OnFrame() {
  switch (_state) {
    case State::kQuiet:
      if (!_armed || _made == _count || --_frames_to_break > 0) return;
      // The rubbish that it sends may be read and logged at once.
      _errors_before = HostLog::ErrorCount();
      _kind = _mischief.BreakNetwork();
      ++_made;
      ++_kinds[std::string(_kind)];
      HostLog::Info(Format("outage {0}: {1}", _made, _kind));
      _told.clear();
      _mend_at = HostClock::FrameCount() + _mischief.Between(1, kMostOutageFrames);
      _state = State::kBroken;
      return;
    case State::kBroken:
      if (HostClock::FrameCount() >= _mend_at) {
        // Time runs on without the game server until home stands again, as rubbish may have put the two out of step.
        _mischief.MendNetwork();
        _state = State::kMended;
      }
      break;
    case State::kMended: break;
  }
  if (_told.empty()) _told = Teller();
}

void RoundOutages::Recover(std::string_view step, bool failed) {
  ClientDriver::WaitUntil("the outage's end", [&] { return _state == State::kMended; }, kMostOutageSeconds);
  // Rubbish in the stream can put the client and the server out of step without a word, which the game finds out
  // only when a reply is overdue: it must then tell the player as of any other outage.
  const auto in_step = [&] {
    const Ref<Net::GameSocket> socket = Network::GetMainSocket();
    return socket && _client.sandbox.game.IsSettledWith(*socket);
  };
  for (int told = 0;; ++told) {
    // The player answers what tells of the outage, and plays out a battle that it fell on.
    ReachHome(Format("home again after outage {0} ({1}) on the step {2}", _made, _kind, step));
    const bool answers = ClientDriver::RunUntil([&] { return in_step() || !Teller().empty(); }, kPatienceSeconds);
    if (in_step()) break;
    if (!answers || told == kMostTellings)
      throw Error(
          Format("After outage {0} ({1}) on the step {2} the server's replies no longer reach the game, and "
                 "nothing tells the player",
                 _made, _kind, step));
  }
  _client.waits_for_game_server = true;
  const std::string told = _told.empty() ? "nothing" : _told;
  ++_tellers[told];
  if (failed) ++_failed_steps;
  HostLog::Info(Format("outage {0} ({1}) fell on the step {2}, which {3}; told by {4}", _made, _kind, step,
                       failed ? "failed" : "went on", told));
  _errors += HostLog::ErrorCount() - _errors_before;
  _state = State::kQuiet;
  ScheduleNext();
}

void RoundOutages::ReachHome(std::string_view what) {
  double give_up = HostClock::RealTime() + kPatienceSeconds;
  while (!HomeAgain() && HostClock::RealTime() < give_up) {
    _player.Act();
    // Energy comes a point at a time, minutes apart: a fight that waits for it in the energy window is not stuck.
    if (_player.road.waits_for_energy()) give_up = HostClock::RealTime() + kPatienceSeconds;
  }
  const std::string told = Teller();
  ClientDriver::WaitUntil(Format("{0} ({1}{2})", what, DescribeGame(), told.empty() ? "" : "; told by " + told),
                          HomeAgain, 0);
}

void RoundOutages::NotTakenAgain(std::string_view step, std::string_view why) {
  HostLog::Info(Format("the step {0}, met once, was not taken again: {1}", step, why.substr(0, why.find('\n'))));
  _not_taken_again.push_back(std::string(step));
  ReachHome(Format("home again after the second try of the step {0}", step));
}

std::string RoundOutages::Summary() const {
  Array<std::string> kinds;
  for (const auto& [kind, times] : _kinds) kinds.push_back(Format("{0} {1}", times, kind));
  Array<std::string> tellers;
  for (const auto& [teller, times] : _tellers) tellers.push_back(Format("{0} {1}", teller, times));
  Array<std::string> answered;
  for (const auto& [dialog, times] : _player.dialogs) answered.push_back(Format("{0} {1}", times, dialog));
  return Format(
      "{0} outages in the rounds, and the game went on: {1}; {2} steps failed and were taken again; told by "
      "{3}; {4} answered; {5} steps met once not taken again{6}",
      _made, Join(kinds, ", "), _failed_steps, Join(tellers, ", "), Join(answered, ", "), _not_taken_again.size(),
      _not_taken_again.empty() ? "" : ": " + Join(_not_taken_again, ", "));
}

}  // namespace dravik::sandbox
