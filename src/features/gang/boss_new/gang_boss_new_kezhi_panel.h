#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangBossNewModel;
class List;
class GangModel;
namespace entity {
struct HeroBase;
struct HeroTagBase;
}  // namespace entity

/// The heroes of a colour, or of a hero tag, that counter the boss, grey where the player lacks them.
class GangBossNewKezhiPanel : public MyPanel2 {
 public:
  GangBossNewKezhiPanel(Array<Ref<entity::HeroBase>> herolist, Ref<entity::HeroTagBase> tag_info, int32_t color);
  static Ref<GangBossNewKezhiPanel> ShowPanel(Array<Ref<entity::HeroBase>> herolist, Ref<entity::HeroTagBase> tag_info,
                                              int32_t color) {
    return ShowNew<GangBossNewKezhiPanel>(std::move(herolist), std::move(tag_info), color);
  }

  const Array<Ref<entity::HeroBase>> herolist;
  /// Null for a colour.
  const Ref<entity::HeroTagBase> tag_info;
  const int32_t color;

 private:
  void OnRefresh() override;

  Ref<GangModel> _model;
  Ref<GangBossNewModel> _bossmodel;
  Node<List> _heroes{this, "herolist"};
};

}  // namespace dravik
