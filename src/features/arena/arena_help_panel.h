#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class SceneObject;
class ToggleGroup;
namespace entity {
struct ArenaLevel;
struct EquipItem;
}  // namespace entity

/// The arena's rules and its reward tables by class, on tabs: the introduction, the daily rewards, the season's and
/// the first-reach rewards, each table scrolled to the player's class.
class ArenaHelpPanel : public MyPanel2 {
 public:
  explicit ArenaHelpPanel(int32_t index);
  static Ref<ArenaHelpPanel> ShowPanel(int32_t sel_index);

  /// The tab shown first.
  const int32_t index;

 private:
  void OnInitComp(const std::string& id) override;
  void OnRefresh() override;
  void OnChange(const std::string& id) override;

  void UpdateUI();
  void UpdateIntro();
  void UpdateDailyReward() { UpdateTable("daily_reward", {this, &ArenaHelpPanel::UpdateDailyItem}); }
  void UpdateSeasonReward() { UpdateTable("season_reward", {this, &ArenaHelpPanel::UpdateSeasonItem}); }
  void UpdateFirstReward() { UpdateTable("first_reward", {this, &ArenaHelpPanel::UpdateFirstRewardItem}); }
  /// Only that view shown, its rows the classes from the highest, centred on the player's.
  void UpdateTable(std::string_view view, Action<Weak<SceneObject>, Ref<entity::ArenaLevel>> filler);
  void UpdateDailyItem(Weak<SceneObject> item, Ref<entity::ArenaLevel> data);
  void UpdateSeasonItem(Weak<SceneObject> item, Ref<entity::ArenaLevel> data);
  void UpdateFirstRewardItem(Weak<SceneObject> item, Ref<entity::ArenaLevel> data);
  /// The row's badge and its title under the label of its rank: "name_1st" to "name_3rd", else "name".
  void DrawLevel(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data, bool ranked);
  void MarkOwnLevel(const Weak<SceneObject>& item, const Ref<entity::ArenaLevel>& data);
  void UpdateEquipList(Weak<SceneObject> item, Ref<entity::EquipItem> data);
  void UpdateEquipListForFirstReward(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  Ref<entity::ArenaLevel> _first_reward_row;
  Node<ToggleGroup> _tags{this, "tags"};
};

}  // namespace dravik
