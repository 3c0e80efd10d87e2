#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class LightList;

/// Celebrates a new level: its rewards, and what the level adds to arena tickets, guild-boss fights and energy.
class RoleLevelUpPanel : public MyPanel2 {
 public:
  RoleLevelUpPanel();
  void OpenWith(int32_t before, int32_t after) {
    level_before = before;
    level_after = after;
  }
  int32_t before() const { return level_before; }
  int32_t after() const { return level_after; }

 private:
  int32_t level_before = 0;
  int32_t level_after = 0;

  void OnShow() override;
  void OnRefresh() override;
  void ShowGain(std::string_view row, bool applies, int32_t after, int32_t gain);
  void OnClick(const std::string& id) override;

  Node<SceneObject> _burst{this, "title1"};
  Node<LightList> _rewards{this, "list/itemlist"};
};

/// Tells that a chapter needs a higher level, and the ways to gain one.
class RoleUpgradeTipPanel : public MyPanel2 {
 public:
  /// For a chapter that needs that level.
  explicit RoleUpgradeTipPanel(int32_t level) : RoleUpgradeTipPanel() { need_level = level; }

 private:
  RoleUpgradeTipPanel();

  int32_t need_level = 0;

  void OnRefresh() override { updateview(); }
  void updateview();
  void OnClick(const std::string& id) override;

  Node<SceneObject> _head{this, "head"};
};

}  // namespace dravik
