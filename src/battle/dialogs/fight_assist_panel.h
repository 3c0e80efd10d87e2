#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Introduces the heroes who are lent for a battle, one for each click.
class FightAssistPanel : public MyPanel2 {
 public:
  explicit FightAssistPanel(Array<int32_t> hero_ids)
      : MyPanel2({.tree = "yuanjun_panel", .mode = ShowMode::Modal}), _hero_ids(std::move(hero_ids)) {}

  static Ref<FightAssistPanel> ShowAssistPanel(Array<int32_t> hero_ids) {
    return ShowNew<FightAssistPanel>(std::move(hero_ids));
  }
  bool OnPressBack() override { return true; }

 private:
  void OnShow() override { StartTask("play_start", Introduce()); }
  void OnClick(const std::string& /*id*/) override { _waiting_click = false; }
  Routine Introduce();
  Routine PlayClip(std::string clip);
  void ShowHero(int32_t hero_id) const;

  Array<int32_t> _hero_ids;
  bool _waiting_click = false;
};

}  // namespace dravik
