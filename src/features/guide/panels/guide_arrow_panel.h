#pragma once

#include "platform/scene/spatial.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ParticalInstance;
class SpriteRenderer;

namespace task_guide {

enum class GuideId : int32_t;
struct RegisterClickInfo;

/// The pointer of a guide step: an effect on the control, an optional dialog beside it, and for the modal kinds a copy
/// of the control to press and a darkened screen. It lies just above the control's panel and follows the control.
class GuideArrowPanel final : public MyPanel2 {
 public:
  /// Modal when `is_lock`, else it takes no input.
  GuideArrowPanel(bool is_lock, int32_t depth);

  void SetInfo(Weak<SceneObject> target, Ref<RegisterClickInfo> info, Ref<IPanel> panel, int32_t height,
               GuideId guideid);
  /// Closes, after the dialog's hide when it shows.
  void PlayHideAnim();
  /// Releases the effects under "effect" when none of its own plays.
  void HideEffect();

  const Weak<SceneObject>& target() const { return _target; }
  const Ref<RegisterClickInfo>& register_info() const { return _register_info; }

  /// From `SetInfo` until the pointer starts to close.
  bool IsPlay = false;
  /// The copy of the control was pressed, which is the press of the control itself.
  bool copy_pressed = false;
  GuideId guideid{};
  int32_t eft_id = 0;

  /// The darkened screen's hole: from this radius to the last, in a second of real time.
  static constexpr float kHoleStartRadius = 0.4F;
  static constexpr float kHoleEndRadius = 0.05F;
  static constexpr int32_t kTypeADelayMs = 6000;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  bool OnPressBack() override { return true; }

 private:
  /// The copy of the pointed button: the guide's step goes on.
  void PressTarget();
  void TapDialog();
  void UpdateUI();
  void ChangeNode(bool show);
  void PlayPointerEffect();
  void HandleHide(const Ref<MyPanel2>& panel);
  void PlaceOnTarget(const Weak<SceneObject>& node) const;
  /// A dialog that its height puts over the control or the buttons beside it goes beside them, so that the control it
  /// asks for and its neighbours stay in view; a dialog on the control (no height) and the dialog of a pointer that any
  /// press ends stay where they are.
  bool KeepsDialogOffTarget() const;
  void KeepDialogOffTarget();
  /// What the dialog keeps off: the control (its box in the panel's space) and the buttons of its window within
  /// `reach` above or below it.
  Array<Bounds> DialogObstacles(const Bounds& control, float reach) const;
  /// The pointer comes down on the control (box, in the panel's space), or up from below where it would rise off the
  /// screen's top, as at a window's back button.
  void KeepPointerOnScreen(const Bounds& box);
  void MakeCopyOfTarget();
  void SetTargetAlpha(float alpha) const;
  Routine _StartShowTypeA();
  Routine _StartShowTypeC();
  Routine PlayEndAnimation();

  Weak<SceneObject> _target;
  Ref<RegisterClickInfo> _register_info;
  Node<SceneObject> _bg{this, "bg"};
  Node<SceneObject> _effect{this, "effect"};
  Node<SceneObject> _select_area{this, "select_area"};
  Node<SceneObject> _dialog1{this, "dialog1"};
  Node<SceneObject> _dialog2{this, "dialog2"};
  Weak<ParticalInstance> _eft;
  Weak<SceneObject> _root;
  Ref<IPanel> _target_panel;
  int32_t _height = 0;
  /// Where the height puts the dialog.
  Vector2 _dialog_home{};
  /// How far the pointer's look has reached from the control's middle.
  float _pointer_reach = 0;
  Array<Weak<SpriteRenderer>> _pointer_looks;
  /// What the dialog keeps off, found for the control at that box at that time.
  Array<Bounds> _obstacles;
  Bounds _obstacles_box{};
  float _obstacles_time = 0;
};

/// A guide dialog without a target, which the town steps show while they point at a building.
class GuideTipPanel final : public MyPanel2 {
 public:
  GuideTipPanel(std::string langid, std::string res_id, float height, int32_t dialog_type);
  static Ref<GuideTipPanel> ShowPanel(std::string langid, std::string res_id, float height, int32_t dialog_type);

  /// The dialog's hide, when the first dialog shows.
  void PlayAnimation();

  const std::string langid;
  const std::string res_id;
  /// 1 the first dialog, any other the second.
  const int32_t dialog_type;

 protected:
  void OnShow() override;

 private:
  const float _height;
  Node<SceneObject> _dialog1{this, "dialog1"};
  Node<SceneObject> _dialog2{this, "dialog2"};
};

}  // namespace task_guide
}  // namespace dravik
