#pragma once

#include "core/task/task.h"
#include "platform/scene/component.h"

namespace dravik {

/// The level and experience of one state of a bar.
struct LevelExpInfo : Object {
  LevelExpInfo(int32_t curvalue, int32_t needvalue, int32_t curlevel, int32_t maxlevel)
      : cur_value(curvalue), need_value(needvalue), cur_level(curlevel), max_level(maxlevel) {}

  /// The cap is not compared.
  bool is_same(const Ref<LevelExpInfo>& info) const {
    return info && info->cur_level == cur_level && info->need_value == need_value && info->cur_value == cur_value;
  }

  int32_t cur_value;
  int32_t need_value;
  int32_t cur_level;
  int32_t max_level;
};

/// Two experience bars, the state now and the state after a planned upgrade, with the current of the needed
/// experience; it jumps to new states, or slides to them level by level.
class ExpChangeEffect final : public Component {
 public:
  RECORD(ExpChangeEffect, Component);

  /// First of all.
  void init();
  /// At once.
  void updateview(const Ref<LevelExpInfo>& beforegoInfo, const Ref<LevelExpInfo>& aftergoInfo);
  void playEffect(const Ref<LevelExpInfo>& beforegoInfo, const Ref<LevelExpInfo>& aftergoInfo);
  /// What the after bar shows, or null.
  Ref<LevelExpInfo> getoldAfterInfo() const;

 private:
  void OnUpdate() override {
    if (m_task) m_task->Update();
  }
  void OnDestroy() override {
    if (m_task) m_task->Stop();
  }
  Routine anieffect();
  void ShowBar(const Weak<SceneObject>& bar, const Ref<LevelExpInfo>& info) const;

  Weak<SceneObject> percentgo;
  Weak<SceneObject> beforeexpgo;
  Weak<SceneObject> afterexpgo;
  Ref<LevelExpInfo> m_beforeInfo;
  Ref<LevelExpInfo> m_afterInfo;
  Ref<Task> m_task;
};

/// A counter that rolls from its old value to a new one in a second, with a marker up or down while it rolls.
class NumChangeEffect final : public Component {
 public:
  RECORD(NumChangeEffect, Component);

  void set_Value(int32_t value);

  /// A roll may start; false while the shown value is settled.
  bool CanChange = false;

 private:
  void OnStart() override { FindParts(); }
  void OnUpdate() override;
  void OnDestroy() override { m_task->Stop(); }
  void FindParts();
  Routine Roll(int32_t target);

  Weak<SceneObject> m_curtext;
  Weak<SceneObject> m_upGo;
  Weak<SceneObject> m_downGO;
  bool m_found = false;
  int32_t m_num = 0;
  int32_t m_before = 0;
  const Ref<Task> m_task = New<Task>(false);
};

/// A counter that shows a gain as the old number and a coloured plus, then drains the gain into the number.
class NumChangeEffect2 final : public Component {
 public:
  RECORD(NumChangeEffect2, Component);
  MEMBER(std::string, colorstr, "green2");
  MEMBER(int32_t, add_change_time, 1000);  ///< Milliseconds.
  MEMBER(int32_t, wait_time, 500);
  MEMBER(int32_t, add_hide_time, 1000);

  int32_t Value() const { return m_num; }
  void set_Value(int32_t value);

  bool CanChange = false;

 private:
  void OnUpdate() override;
  void OnDestroy() override { m_task->Stop(); }
  Routine ShowGain();

  int32_t m_num = 0;
  int32_t m_before = 0;
  const Ref<Task> m_task = New<Task>(false);
};

}  // namespace dravik
