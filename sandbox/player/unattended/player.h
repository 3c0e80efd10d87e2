#pragma once

#include "sandbox/player/client_driver.h"
#include "sandbox/player/unattended/road.h"

namespace dravik::sandbox {

/// The scene, the connection and the battle, or else the window on top, for a wait that failed: what keeps the board
/// from waiting.
std::string DescribeGame();

/// Plays the client's battles as a person would: it looks at the game, and acts only by drags, taps and the back key.
/// It answers whatever dialog is in its way and taps through the stories and the lessons' pages, so that the game goes
/// on, and walks the road from home to the campaign's next stage whenever no battle waits.
class Player {
 public:
  /// A sensible player weighs its moves (`ChooseMove`) and casts skills; a careless one takes the first move and
  /// forgets them.
  enum class Style { kSensible, kCareless };

  struct Outcome {
    bool is_win = false;
    int rounds = 0;
  };

  explicit Player(Style style = Style::kSensible) : _style(style) {}

  /// Makes one move, casts one skill or answers one dialog; with nothing to do, lets a frame pass.
  void Act();

  // These act until their goal is reached, and throw when the game stops getting anywhere.
  /// Until the board waits for a move.
  void ReachBoard();
  /// Until the board waits for a move, or the battle plays itself: from home, along the road to the next stage.
  void ReachBattle();
  /// Until home shows with the connection standing, or the board of a battle that the game entered by itself.
  void ReachHomeOrBoard();
  /// Until the game has taken a move.
  void PlayMove();
  /// Until the running battle, or else the next, is decided.
  Outcome PlayBattle();
  /// The same, but none when the battle is left before its end, such as for its entry anew by a login.
  Optional<Outcome> PlayBattleUnlessLeft();

  /// The dialogs answered so far, by class.
  std::map<std::string, int> dialogs;
  Road road;

 private:
  void ActUntil(std::string_view what, const std::function<bool()>& goal);
  /// A story that waits for a tap gets one, once its line has been read.
  bool FollowStory();
  /// A lesson's page that waits for a tap gets one on the board, once it has been read.
  bool FollowLesson();
  /// A guide's pointer that is shown gets a tap on what it points at, as a newcomer follows it.
  bool FollowGuide();
  /// One tap along the road, when its window is on top.
  bool FollowRoad();
  bool AnswerDialog();
  bool CastSkill();
  /// Now and then, a scroll that the battle carries, on a target that it may take.
  bool UseScroll();
  void Move();

  Style _style;
  double _next_look = 0;
  /// What covered the screen at the last look.
  Weak<MyPanel2> _cover;
  /// A skill that the game refuses is not asked for again in the same round.
  OrderedMap<int32_t, int> _last_cast_round;
  /// This battle is one in which a scroll is used, and none has been yet.
  bool _scroll_due = false;
  Optional<double> _lesson_read_at;
};

}  // namespace dravik::sandbox
