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

 protected:
  void OnInit() override;

 private:
  void DelayUpdateBottom(bool is_init) {}

  Weak<ToggleGroup> _tgp;
  Weak<List> _career_lt;
  Weak<ToggleGroup> _carerr_tgp;
  Weak<Image> _img1;
  Weak<Image> _img2;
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
