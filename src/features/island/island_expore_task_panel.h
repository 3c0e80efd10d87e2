#pragma once

#include "features/island/island_task_tally.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;
class List;
struct ItemBoxInfo;
class ZhenrongSelectHeroLogic;
namespace entity {
struct IslandExploreTask;
}  // namespace entity

/// An island's task: three of the player's heroes and perhaps one lent by another player, how far they meet the
/// task's conditions and the chance of a perfect result, and the start. The heroes are chosen in the line-up's picker.
class IslandExporeTaskPanel : public MyPanel2 {
 public:
  IslandExporeTaskPanel(int32_t island_id, int32_t team_id);

  const int32_t IslandID;
  const int32_t TeamID;

  /// One place of the team: places 1 to 3 the player's own heroes, place 4 the lent one.
  struct SelectHeroInfo {
    int32_t ch_hero_id = 0;
    int32_t level = 0;
    Ref<entity::HeroBase> hbase;
    std::string unqiue_key;
    std::string player_name;
  };

  /// The places and what they count, for the window's tests.
  const std::array<SelectHeroInfo, 4>& Places() const { return _heros; }
  const IslandTally& Tally() const { return _tally; }
  const Ref<ZhenrongSelectHeroLogic>& Picker() const { return _select_hero_logic; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;

  void UpdateSelectedHeroList();
  void UpdateReward(Weak<SceneObject> item, Ref<ItemBoxInfo> box);
  void Expedite();
  void ShowConditionHelp();
  void ShowColourNeeded();
  void ShowCampNeeded();
  void ShowLevelNeeded();
  void DoExpore();
  void OnServerStartExplore(int32_t error_id);
  bool OnSelectHeroChange(const Ref<HeroInfo>& hero);
  void OnUpdateHeroItem(Weak<SceneObject> item, Ref<HeroInfo> hero);
  bool IsHeroSelectedInLogic(const Ref<HeroInfo>& hero);
  int32_t IsSelctHeroLimit(const Ref<HeroInfo>& hero);
  void OnSelectHeroClose();
  bool IsHeroBusy(const Ref<HeroInfo>& hero, int64_t& left_time) const;
  void SetToHeroList(SelectHeroInfo& place, const Ref<HeroInfo>& hero);
  static void RemoveFromHeroList(SelectHeroInfo& place);

  Node<SceneObject> _title{this, "island_title"};
  Node<List> _rewards{this, "reward_list"};
  const Ref<ZhenrongSelectHeroLogic> _select_hero_logic;
  bool _hero_mode = false;
  bool _select_self = true;
  std::array<SelectHeroInfo, 4> _heros;
  Array<Ref<HeroInfo>> _help_heros;
  /// A hero on offer: its instance and owner, for two lenders' heroes may share an instance id.
  struct OfferedHero {
    int32_t ch_hero_id;
    std::string owner;
    bool operator==(const OfferedHero&) const = default;
  };
  struct OfferedHeroHash {
    size_t operator()(const OfferedHero& hero) const {
      return std::hash<std::string>()(hero.owner) * 31 + std::hash<int32_t>()(hero.ch_hero_id);
    }
  };
  /// When each hero on offer is free again, for the picker's cards, which each ask once a redraw.
  std::unordered_map<OfferedHero, int32_t, OfferedHeroHash> _offered_until;
  Ref<entity::IslandExploreTask> _task;
  bool _init_reward = false;
  IslandTally _tally;
  /// Every condition of the task is met; the start asks first while it is not.
  bool _achive_conditon = true;
};

}  // namespace dravik
