/*
 * Binds the window's switches and sliders to their nodes by path, fills them on refresh and takes
 * every change in one handler.
 */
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
  void OnRefresh() override;
  void OnChange(const std::string& id) override;

  // The last part of each path is the id by which `OnChange` knows the control, so the two must be
  // renamed together.
  Node<Toggle> _yuansu_toggle{this, "display_setup/setting_yuansu/side_yuansu"};
  Node<Toggle> _grid_toggle{this, "display_setup/setting_grid/side_grid"};
  Node<Toggle> _cutin_toggle{this, "display_setup/cutin/side_cuttin"};
  Node<Toggle> _juqing_toggle{this, "display_setup/juqing/side_juqing"};
  Node<Slider> _music{this, "audio_setup/setting_bgm/slider_bgm"};
  Node<Slider> _effect{this, "audio_setup/setting_se/slider_se"};
};

}  // namespace dravik
