#pragma once

#include "sandbox/player/mischief.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {

class Player;

/// A soak's rounds with the network breaking so many times, at random moments of their steps: each outage lasts up to
/// 40 s, beyond the client's time-outs; once it is mended the player answers what the game told, by the dialogs' own
/// buttons, until home shows again, and the step that it fell on is taken again.
class RoundOutages : public Tour::SoakTrouble {
 public:
  RoundOutages(ClientDriver& client, Mischief& mischief, Player& player, int count);
  ~RoundOutages() override;

  void Arm(bool armed) override { _armed = armed; }
  bool Fell() const override { return _state != State::kQuiet; }
  void Recover(std::string_view step, bool failed) override;
  void NotTakenAgain(std::string_view step, std::string_view why) override;
  bool Done() const override { return _made == _count; }

  /// The errors logged from each outage until home showed again, which it explains.
  int Errors() const { return _errors; }
  /// "50 outages in the rounds, and the game went on: 12 cut, ...; told by NetworkStatusPanel 20, ...; 31 ...
  /// answered; 2 steps met once not taken again: StageWon, ...".
  std::string Summary() const;

 private:
  enum class State { kQuiet, kBroken, kMended };

  /// Once a frame: breaks and mends the network when their frames come, and notes what tells the player.
  void OnFrame();
  void ScheduleNext();
  /// The player answers what stands over home and plays out a battle, until home stands with the connection.
  void ReachHome(std::string_view what);

  ClientDriver& _client;
  Mischief& _mischief;
  Player& _player;
  const int _count;
  int _made = 0;
  bool _armed = false;
  State _state = State::kQuiet;
  /// Frames of the steps left before the next outage.
  int _frames_to_break = 0;
  int _mend_at = 0;
  int _errors_before = 0;
  int _errors = 0;
  /// The outage under way: its kind, and the window that told the player of it, if any did.
  std::string_view _kind;
  std::string _told;
  std::map<std::string, int> _kinds;
  std::map<std::string, int> _tellers;
  int _failed_steps = 0;
  /// Steps met once whose second try found what they show used up.
  Array<std::string> _not_taken_again;
  const Ref<Object> _owner = New<Object>();
  const Action<> _note{_owner, [this] { OnFrame(); }};
};

}  // namespace dravik::sandbox
