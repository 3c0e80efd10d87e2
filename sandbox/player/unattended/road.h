#pragma once

#include "sandbox/player/client_driver.h"

namespace dravik {
class MyPanel2;
class TollgatePVPEnterPanel;
class ZhenrongPanel;
}  // namespace dravik

namespace dravik::sandbox {

/// A window that does not hold the screen, but lies over the one on top, goes by its own close button: true when one
/// was pressed.
bool CloseWindowOver(const Ref<MyPanel2>& top);

/// The taps of a player on the way from home to the campaign's next stage and back: home's "risk", the hub's
/// campaign card, the current stage on the map (the new island first, after a conquest), its entry, the line-up's
/// fight button, with a whole team, then the battle's rating and rewards, which lead home and to the map again. On the
/// way it takes a duel's entry, claims a chest and the journey's timed reward that its guide leads to, leaves the
/// defeat window, and replays the last passed stage while the current one opens nothing, or lies on an island that
/// stays closed, such as one above the player's level. Short of a fight's energy, a stage's or a tower floor's, it
/// drinks a potion from the bag or buys one, and when neither is left it waits for the points that come with time.
class Road {
 public:
  /// One tap on the window on top, when that is one of the road; false when it is none, so that the player closes it.
  bool Act();

  /// The stage that the road has entered last, or 0.
  int32_t stage() const { return _entered; }
  /// The energy window is open with nothing to drink or buy: the game asks the player to wait for the energy.
  bool waits_for_energy() const;

 private:
  /// The window on top is the map.
  bool OnMap();
  /// The window on top came a moment ago, and a guide may yet point into it.
  bool StillLooking() const;
  /// The line-up is on top: its fight button, with a whole team.
  bool InLineUp(const ZhenrongPanel& lineup);
  /// Chooses a whole team on a duel's entry whose chosen team has an empty place; false when there is nothing to do.
  bool ChoseAWholeDuelTeam(const TollgatePVPEnterPanel& duel);
  /// Nothing covers the main screen at home.
  bool AtHome();
  /// A mode's result over the battle that no window covers: its way on, once it takes a press; false when none shows.
  static bool LeaveResult();
  /// Taps the node of that name in the window on top, once it takes a press; true also while it does not yet.
  bool TapInTop(std::string_view name);
  /// The stage to fight: the current one, or the line's last once every one is passed.
  static int32_t NextStage();
  /// In the energy window, opened by the fight button of a stage that takes more energy than the player holds.
  bool TakeEnergy();
  /// The energy of the fight that opened the energy window: the price on the line-up's fight button, else the entered
  /// stage's.
  int32_t EnergyNeeded() const;
  /// The tip of a chest that holds a task: the chest's claim once the task is done, else the task's "go".
  bool OnChestsTask(const Ref<MyPanel2>& tip);
  /// The journey's track over the map: its timed reward's claim, that reward's window, then the track's close.
  bool OnJourney(const Ref<MyPanel2>& journey);
  /// One summon in a hero pool's screen.
  bool SummonOne(const Ref<MyPanel2>& pool);
  /// The next stage is a chest whose task of summons is still open.
  static bool WantsSummons();

  int32_t _tapped_stage = 0;
  /// Taps of the current stage that opened nothing.
  int _fruitless = 0;
  /// Taps of the current stage's island that opened nothing.
  int _closed_island_taps = 0;
  /// The stage to replay while the current one opens nothing.
  int32_t _replay = 0;
  int32_t _entered = 0;
  bool _waits_for_energy = false;
  /// The energy window's purchase asks to be confirmed.
  bool _buys_energy = false;
  /// The window on top, and since when, in the game's unscaled seconds.
  Weak<MyPanel2> _looked_at;
  float _looked_since = 0;
  /// The island open on the map, 0 for the world.
  int32_t _looked_island = 0;
  /// The journey's track whose timed reward the road has asked for, which it then leaves.
  Weak<MyPanel2> _claimed_journey;
};

}  // namespace dravik::sandbox
