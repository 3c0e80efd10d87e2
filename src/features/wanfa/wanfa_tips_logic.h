#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
class ScrollRect;

/// The hub's strip of tips that fit the player's progress: one at a time, the next every `time_span` seconds, a long
/// one sliding left until its end shows, and swipes by hand.
class WanfaTipsLogic : public UILogic {
 public:
  /// The tips of the current showing, in the order shown.
  const Array<std::string>& shown_tips() const { return tips; }
  int32_t shown_index() const { return index; }
  /// Server seconds after which the strip moves on.
  int64_t next_move() const { return next_time; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnScrollStart(const std::string& id) override;
  void OnScrollStop(const std::string& id) override;

  void UpdateUI();
  Routine _StartLunbo();
  /// The tip nearest the snap point, by its text.
  int32_t NearestIndex() const;
  /// The scroll's start or stop is of the player's swipe.
  bool Swiped() const;
  Weak<RectTransform> TextOf(int32_t item) const;

  int32_t index = 0;
  int64_t next_time = 0;  ///< Server seconds after which the strip moves on.
  Weak<List> go_list;
  int32_t time_span = 15;
  Array<std::string> tips;
};

}  // namespace dravik
