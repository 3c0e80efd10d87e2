#pragma once

#include "ui/text/text_owner.h"
#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

/// When enabled, counts the number in its object's text up from 0.
class TextValueUpAnim : public UIBehaviour {
 public:
  // These are in templates, but not in UI-tree files.
  RECORD(TextValueUpAnim, UIBehaviour);
  MEMBER(std::string, format, "f0");
  /// In seconds.
  MEMBER(float, duration, 1);

  void PlayAnim();
  /// Shows the final value.
  void StopAnim();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;

  bool _is_play = false;
  Weak<ITextOwner> _text;
  int32_t _final_value = 0;
  float _time_start = 0;
};

}  // namespace dravik
