#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// Lets lines of text drift across a strip, on the layout part "danmu". Every showing starts empty.
class CommonDanmuLogic : public UILogic {
 public:
  /// The lines that wait: past them, the oldest waiting line gives way. A boss's history brings lines faster than one
  /// in 2 s, so a strip shown for long would otherwise fall ever further behind the fight, and its queue grow.
  static constexpr int kMaxWaiting = 30;

  void AddText(std::string text) {
    if (_record_list.size() >= kMaxWaiting) _record_list.RemoveAt(0);
    _record_list.push_back(std::move(text));
  }

 private:
  struct Line {
    /// Active while it drifts.
    Weak<SceneObject> label;
    int lane = 0;
  };

  void OnShow() override;
  Routine _PlayHistory();
  /// Does nothing unless a label and a lane are free.
  void StartNextLine();
  bool IsLaneFree(int lane) const;
  void Drift() const;
  /// A line's alpha when its right end stands at `right_x`: it fades as its left end nears the strip's left edge and
  /// is gone there, so that the edge never cuts it a letter at a time; a line too long to start clear of the fade
  /// fades by the share of it still inside.
  static float AlphaAt(const SceneObject& label, float right_x);

  Array<std::string> _record_list;
  Array<Line> _lines;
};

}  // namespace dravik
