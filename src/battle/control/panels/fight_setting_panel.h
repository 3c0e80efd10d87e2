#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Slider;
class Toggle;

/// What the battle shows, and how loud the game is.
class FightSettingPanel : public MyPanel2 {
 public:
  FightSettingPanel();

 private:
  void OnShow() override;
  void OnChange(const std::string& id) override;

  Weak<Toggle> _yuansu_toggle;
  Weak<Toggle> _grid_toggle;
  Weak<Toggle> _cutin_toggle;
  Weak<Toggle> _juqing_toggle;
  Weak<Slider> _music;
  Weak<Slider> _effect;
};

}  // namespace dravik
