#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;
class List;
class ParticalInstance;
class ZhenrongSelectHeroLogic;
namespace PackIslandExplore {
struct HelpLog;
}  // namespace PackIslandExplore

/// The heroes that the player lends, five at most, with their uses and likes, and the log of their uses whose rewards
/// it collects; its edit view chooses them in the line-up's picker. The edits are made on a copy, which the picker's
/// confirm sends: the model's list changes only with the server's answer.
class IslandExporeHelpPanel : public MyPanel2 {
 public:
  IslandExporeHelpPanel();

  /// The lent heroes as edited, for the window's tests.
  const Array<int32_t>& EditedList() const { return _self_hero_list; }
  const Ref<ZhenrongSelectHeroLogic>& Picker() const { return _select_hero_logic; }

 private:
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override { UpdateUI(); }
  void OnClick(const std::string& id) override;

  void UpdateUI();
  /// From the log back to the lent heroes.
  void ShowLentHeroes();
  void UpdateHeroHelpInfo();
  void UpdateSelfHelpLog();
  void UpdateLogItem(Weak<SceneObject> item, Ref<PackIslandExplore::HelpLog> entry);
  void ReleaseEffects();
  bool OnSelectHeroChange(const Ref<HeroInfo>& hero);
  bool IsHeroSelectedInLogic(const Ref<HeroInfo>& hero);
  void OnSelectHeroClose();

  Node<SceneObject> _record{this, "record_info"};
  const Ref<ZhenrongSelectHeroLogic> _select_hero_logic;
  bool _show_log = true;
  /// A copy of the model's lent heroes, which the edit view changes.
  Array<int32_t> _self_hero_list;
  bool _has_list = false;
  Array<Weak<ParticalInstance>> _effects;
  bool _has_reward = false;
  /// The item of each use's reward.
  const int32_t EQUIP_ID;
};

}  // namespace dravik
