#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class List;
class ToggleGroup;
namespace entity {
struct GangBadge;
}

/// The badges to choose from; "btn_ok" hands the choice and the chooser to the caller, who hides it.
class GangFlagSelectPanel : public MyPanel2 {
 public:
  GangFlagSelectPanel(int32_t badge_id, Action<int32_t, Ref<MyPanel2>> callback);
  static Ref<GangFlagSelectPanel> ShowPanel(int32_t badge_id, Action<int32_t, Ref<MyPanel2>> callback) {
    return ShowNew<GangFlagSelectPanel>(badge_id, std::move(callback));
  }

  const Ref<GangModel> _model;
  const Action<int32_t, Ref<MyPanel2>> callback;
  /// Selected when the window opens.
  const int32_t badge_id;

 private:
  void OnRefresh() override { UpdateUI(); }
  void UpdateUI();
  void UpdateBadge(Weak<SceneObject> item, Ref<entity::GangBadge> badge);
  /// The badge of the selected toggle, null for none.
  Ref<entity::GangBadge> Current() const;
  void ScrollTo(int32_t id);
  /// Answers the caller with the badge in view.
  void Choose();
  /// To the next badge or the one before, down to the first.
  void Step(int32_t step);

  Node<List> _list{this, "scroll_rect/rect_list"};
};

}  // namespace dravik
