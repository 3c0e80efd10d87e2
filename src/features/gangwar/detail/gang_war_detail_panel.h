#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroIdLevel;
class List;
class ZhenRongDetail;
namespace PackGangWar {
struct B2C_GANG_WAR_VIEW_OCCUPY;
struct heroHp;
}  // namespace PackGangWar
namespace PackWorldBoss {
struct Heros;
}

/// A stronghold's defender over the war window: head, name, power, online state, the attacks and scores it still
/// gives, and the defence heroes with their hit points. From it the player attacks, with the pre-attack lock held while
/// the line-up editor is open, or views the defender and the heroes. It draws once, from the answer it opened with.
class GangWarDetailPanel : public MyPanel2 {
 public:
  GangWarDetailPanel();
  /// The one panel, kept between openings, given the stronghold's answer.
  static Ref<GangWarDetailPanel> ShowPanel(const Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY>& data);
  void OpenWith(Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY> view) { data = std::move(view); }
  /// Whether the panel is shown.
  static bool IsShown();

  /// One card per hero of `heros`, its hit points matched by the roster id; the finish builds its cards alike.
  static Array<Ref<HeroIdLevel>> HeroCards(const Ref<PackWorldBoss::Heros>& heros,
                                           const SharedArray<Ref<PackGangWar::heroHp>>& hero_hp_list,
                                           const std::string& unique_key);
  /// Fills one hero card; the finish's cards are the same.
  static void UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> data);

  /// The stronghold's answer that the panel opened with.
  Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY> data;

 private:
  void OnRefresh() override;
  void OnHide() override;

  void ShowDefender();
  void Attack();
  void HandleAttack(const Ref<ZhenRongDetail>& zhenrong_data);
  void HandleCloseZhenrong();
  void click_fn(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& event);
  int32_t OccupyId() const;

  Node<SceneObject> _player{this, "player_info"};
  Node<List> _team{this, "team_info"};
};

}  // namespace dravik
