#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace entity {
struct HeroBase;
struct HeroTagBase;
}  // namespace entity

// TODO(gang): the window's own drawing and its taps.
/// The heroes of a colour, or of a hero tag, that counter the boss.
class GangBossNewKezhiPanel : public MyPanel2 {
 public:
  GangBossNewKezhiPanel(Array<Ref<entity::HeroBase>> herolist, Ref<entity::HeroTagBase> tag_info, int32_t color)
      : MyPanel2({.tree = "element_restrain_tips",
                  .mode = ShowMode::Modal,
                  .background = BackgroundMode::SolidColor,
                  .closes_on = {CompId::OUTSIDE}}),
        herolist(std::move(herolist)),
        tag_info(std::move(tag_info)),
        color(color) {}
  static Ref<GangBossNewKezhiPanel> ShowPanel(Array<Ref<entity::HeroBase>> herolist, Ref<entity::HeroTagBase> tag_info,
                                              int32_t color) {
    return ShowNew<GangBossNewKezhiPanel>(std::move(herolist), std::move(tag_info), color);
  }

  const Array<Ref<entity::HeroBase>> herolist;
  const Ref<entity::HeroTagBase> tag_info;
  const int32_t color;
};

}  // namespace dravik
