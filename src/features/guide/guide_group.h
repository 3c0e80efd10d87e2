#pragma once

#include "features/guide/guide_base.h"

namespace dravik::task_guide {

/// A top-level guide whose steps run in order, from the first that is valid. It stays valid while its running step
/// does, and completes itself when its last step has run.
class GuideGroup final : public GuideBase {
 public:
  /// Given the group's own run flag.
  using CheckHandler = Callback<bool(bool is_runing)>;

  GuideGroup() = default;

  /// Takes a step that is still top-level: it leaves `all_list` and takes the group's id. Any other changes nothing.
  void AddGuide(const Ref<GuideBase>& guide);
  const Array<Ref<GuideBase>>& GetSubGuideBases() const { return _children; }
  /// The step being waited for or run; null outside a run.
  GuideBase* current_step() const { return _current.get(); }
  std::string ToString() const override;

  int32_t level_min = 0;
  CheckHandler check_handler;

  /// How long a group waits for its next step to become valid, and how often it looks.
  static constexpr int32_t kStepWaitMs = 2000;
  static constexpr int32_t kStepRetryMs = 200;

 protected:
  bool OnCheck() override;
  Routine OnRun() override;
  std::string_view KindName() const override { return "GuideGroup"; }

 private:
  int FirstValidIndex();
  void OnLeave();

  Array<Ref<GuideBase>> _children;
  Ref<GuideBase> _current;
  bool _current_ready = false;
};

}  // namespace dravik::task_guide
