#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(gang): the window's own drawing and its taps.
/// The badges to choose from; "btn_ok" hands the choice and the chooser to the caller, who hides it.
class GangFlagSelectPanel : public MyPanel2 {
 public:
  GangFlagSelectPanel(int32_t badge_id, Action<int32_t, Ref<MyPanel2>> callback)
      : MyPanel2({.tree = "gang_flag_select", .mode = ShowMode::Modal}),
        badge_id(badge_id),
        callback(std::move(callback)) {}
  static Ref<GangFlagSelectPanel> ShowPanel(int32_t badge_id, Action<int32_t, Ref<MyPanel2>> callback) {
    return ShowNew<GangFlagSelectPanel>(badge_id, std::move(callback));
  }

  const int32_t badge_id;
  const Action<int32_t, Ref<MyPanel2>> callback;
};

}  // namespace dravik
