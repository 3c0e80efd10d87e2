#pragma once

#include "core/task/task.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
class MyPanel2;
class ScrollRect;
class SceneObject;
namespace entity {
struct HeroPoolHeros;
}

/// The summon screens' carousel of large cards, which moves on by itself every five seconds, turning at both ends, and
/// rests five seconds after every move of the player's.
class SummonCarousel : public Object {
 public:
  /// While it holds, the carousel waits.
  using Paused = std::function<bool()>;

  /// Lets the cards run on past the carousel's frame to the screen's edges: the clip mask of its scroll view is
  /// switched off.
  static void Unmask(const Weak<ScrollRect>& scroll);
  /// Runs while the screen is shown, under the screen's task "AutoSelectNext".
  Routine AutoSelectNext(Weak<List> list, Paused paused);
  /// After a scroll stops: the card nearest the snap position comes to the front, unless the player still drags.
  void OnScrollStop(const Weak<ScrollRect>& scroll);
  /// The cards that the list shows, in order.
  Array<Value> cards;
  int current_select_index = 0;

 private:
  float _next_move_time = 0;
  bool _auto_move_forward = true;
};

/// The summon screens, the heroes' and the equipment's, take one click a second, their close's among them, on the key
/// that every pool screen's draws share: false for a click that comes sooner, which is dropped, so that a close tapped
/// within a second of a draw leaves the screen open. The back key closes them at once, as it does every window.
bool SummonClickTakesTurn();
/// The click's action, once it takes its turn.
Action<> InSummonClickTurn(Object* owner, Action<> click);

/// Fills a pool's hero card: its picture, name, quality, skill, figures, backs, star sign, leader mark and camps.
struct SummonHeroCard {
  bool level_as_displayed = true;  ///< The level as the growth screens show it, else the row's own.
  bool star_sign = true;           ///< The star sign by its feature.
  bool camps_by_feature = true;    ///< The camps only once their feature is open.
  bool bind_picture = true;        ///< "hero_img" carries the row too.

  /// Returns the loop effect that it played under the picture, or null.
  void Fill(const Weak<SceneObject>& item, const Ref<entity::HeroPoolHeros>& hero_data) const;
};

}  // namespace dravik
