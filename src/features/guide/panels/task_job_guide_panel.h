#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Image;
class List;
class ToggleGroup;

namespace task_guide {

/// The careers' guide: a list of careers, a skill group and the chosen career's two weapon pictures.
class TaskJobGuidePanel final : public MyPanel2 {
 public:
  TaskJobGuidePanel();

  /// The selected career's weapons, hidden past the fourth career.
  void UpdateWeapondIcons();
  void UpdateBottom(bool is_init);
  Routine UpdateModel();

  /// By career key, the chosen weapon variant (0 the first).
  std::map<int32_t, int32_t> _select_weapond_type;

  static constexpr int32_t kLastCareerWithWeapons = 4;

 private:
  void DelayUpdateBottom(bool is_init) {}

  Node<ToggleGroup> _tgp{this, "info_panel/weapon_select_panel/scroll_rect/rect_list"};
  Node<List> _career_lt{this, "info_panel/weapon_select_panel/scroll_rect/rect_list"};
  Node<ToggleGroup> _carerr_tgp{this, "info_panel/info_panel/skill_group"};
  Node<Image> _img1{this, "info_panel/equips/item1"};
  Node<Image> _img2{this, "info_panel/equips/item2"};
};

/// The careers' modal tip, which any press closes.
class TaskJobGuideTipPanel final : public MyPanel2 {
 public:
  TaskJobGuideTipPanel();

 protected:
  void OnClick(const std::string& id) override { PlayHide(); }
};

}  // namespace task_guide
}  // namespace dravik
