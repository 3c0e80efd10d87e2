#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ParticalInstance;
class PosShakeAnim;
class Text;

namespace task_guide {

/// A text box with an arrow beside a target: it glides from where the previous tip stood, then wobbles along its
/// arrow. It takes no input. All tips can be switched off together.
class ArrowTipPanel final : public MyPanel2 {
 public:
  /// Where the arrow sits on the box, pointing at the target.
  enum class ArrowType { Left = 0, Right = 1, Up = 2, Down = 3 };

  ArrowTipPanel();

  void SetInfo(Weak<RectTransform> target, ArrowType type, std::string msg, Weak<SceneObject> lock_input, bool bShow,
               bool check_input, bool show_eft, bool show_arrow);
  /// A change asks the guides for a choice at once.
  static void SetShowArrow(bool value);
  static bool ShowsArrows() { return _show_arrow2; }
  /// The next tip starts without a glide.
  static void ResetArrowPos() { _last_arrow_pos = {}; }
  static Vector2 LastArrowPos() { return _last_arrow_pos; }
  /// The tips switched on and no last place, as a new process has them, without asking the guides for a choice.
  static void ForgetAll() {
    _show_arrow2 = true;
    _last_arrow_pos = {};
  }
  /// Takes input, from the next showing.
  void SetAsNormal();
  ShowMode showMode() const override { return _mode; }
  const Weak<RectTransform>& GetTarget() const { return _target; }
  void SetTarget(Weak<RectTransform> target) { _target = std::move(target); }
  void SetMsgContent(const std::string& msg);
  bool IsArrowVisible() const { return _arrow_visible; }

  /// UI units a second.
  static constexpr float kSpeed = 1500;
  static constexpr float kWobble = 10;
  static constexpr int32_t kFollowMs = 100;

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  void UpdatePos(bool force_update);
  Routine MoveArrow(Weak<RectTransform> box, Vector2 destination);

  Weak<RectTransform> _target;
  Weak<SceneObject> _lock_input;
  ArrowType _type = ArrowType::Left;
  std::string _msg;
  bool _check_input = false;
  bool _show_text = false;
  bool _show_eft = false;
  bool _show_arrow = false;
  Weak<SceneObject> _root;
  Node<SceneObject> _box{this, "box"};
  Weak<RectTransform> _box_rt;
  Node<SceneObject> _bg{this, "bg"};
  Weak<PosShakeAnim> _anim;
  Node<SceneObject> _eft_t{this, "effect"};
  Weak<ParticalInstance> _eft;
  Node<SceneObject> _move_rt{this, "thumb"};
  Vector3 _last_pos;
  bool _arrow_visible = false;
  ShowMode _mode = ShowMode::Effect;

  static inline bool _show_arrow2 = true;
  static inline Vector2 _last_arrow_pos;
};

/// A message shown a line at a time beside a character; each press shows the next line, and it closes after the last.
/// Showing it switches every arrow tip off.
class GirlTipPanel final : public MyPanel2 {
 public:
  GirlTipPanel();

  /// Lines separated by '|'; "name:text" shows the name's picture.
  void ShowTip(std::string text);
  void SetAsMainUI();
  /// Takes no input, from the next showing.
  void SetAsEffect();
  ShowMode showMode() const override { return _mode; }

  const Array<std::string>& infos() const { return _infos; }

  static constexpr std::string_view kPicturePrefix = "163039_";

 protected:
  void OnShow() override;
  bool ProcessDefaultClick(const std::string& id) override;

 private:
  void ShowFirstLine();

  std::string _msg;
  Node<Text> _text{this, "content/text"};
  Array<std::string> _infos;
  ShowMode _mode = ShowMode::Modal;
};

}  // namespace task_guide
}  // namespace dravik
