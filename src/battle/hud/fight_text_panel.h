#pragma once

#include "battle/hud/fight_anim_type.h"
#include "battle/hud/fight_text.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The numbers and words that rise from the fighters. Positions are from the screen's lower left corner. A panel that
/// is not visible drops what it is asked to play.
class FightTextPanel : public MyPanel2 {
 public:
  FightTextPanel();

  void PlayArtText(float pos_x, float pos_y, FightAnimType anim_type, std::string_view text);
  void PlayText(float pos_x, float pos_y, FightAnimType anim_type, std::string_view text);
  void PlayImage(float pos_x, float pos_y, FightAnimType anim_type);

  /// An inactive copy of that template, new or reused; or null.
  Weak<FightText> AddFightText(float pos_x, float pos_y, std::string_view anim_type);
  void DestroyFightText(const FightText& text);
  /// Takes back every live copy of that template.
  void ClearFightText(std::string_view anim_type);
  void UpdatePos();

  bool DebugMode() const { return _debug_mode; }
  void SetDebugMode(bool debug_mode);
  /// Drops the parked copies and the list of live texts, which outlive the client that showed them.
  static void ForgetAll();

  static inline FightTextBuilder builder{"common"};

 private:
  void OnInit() override;
  void OnHide() override;
  void OnCameraFocus(bool focused);

  OrderedMap<std::string, Weak<SceneObject>> _seeds;
  bool _debug_mode = false;
};

}  // namespace dravik
