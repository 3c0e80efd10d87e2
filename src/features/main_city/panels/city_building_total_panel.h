#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class BuilddingTeamStatus;
class List;
class MoneyBarLogic;
class ParticalInstance;
class Text;
class ToggleGroup;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// Every building of the town with its work, the two teams, and collecting everything at once.
class CityBuildingTotalPanel : public MyPanel2 {
 public:
  enum class BuildInfoType : int32_t { exist = 0, to_build = 1, next = 2 };

  /// One row of the list.
  struct BuildingInfo : Object {
    Ref<PackBuildings::BuildingsPositionDetail> info;  ///< Null for a preview row.
    BuildInfoType type = BuildInfoType::exist;
    int bbase_id = 0;
    int next_tollgate_id = 0;  ///< Of a preview row: the stage that unlocks the kind.
    Weak<SceneObject> go;
    Weak<Text> add_res_time;
    Weak<SceneObject> progress_item;
    bool progress_full_pic = false;
  };

  CityBuildingTotalPanel();

  /// The kinds that each tab lists, in the order that they take the free plots.
  static const Array<int>& TabKinds(int tab);
  /// The rows of the tab's kinds, in display order: the plots to build, the buildings, one preview.
  static Array<Ref<BuildingInfo>> CreateBuildingList(const Array<int>& bbase_ids);

  void CollectAll();
  int selected_index() const { return _selected_index; }
  const Array<Ref<BuildingInfo>>& building_list() const { return _building_list; }

 private:
  /// Opens on the tab shown last.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void OnHide() override;
  void OnChange(const std::string& id) override;
  /// A team's card: a free or busy team closes the window on its way to the building, a locked one explains.
  void TapTeam();
  /// Of the buildings' tab, to the tapped building; of the others, to the next stage.
  void Go();

  void OnBuildingUpdate(Ref<PackBuildings::BuildingsPositionDetail> b) { UpdateUI(); }
  Ref<BuildingInfo> GetClickInfo() const;
  /// The building of the row whose button was tapped; null for a preview row.
  Ref<PackBuildings::BuildingsPositionDetail> ClickedBuilding() const;
  void UpdateUI();
  void OnInitItem(Weak<SceneObject> item, Ref<BuildingInfo> info);
  void UpdateTeamInfo();
  Weak<ParticalInstance> UpdateTeamItem(const Weak<SceneObject>& go, const Ref<BuilddingTeamStatus>& info);
  void ClearTeamPartical();
  Routine _UpdateItemTime();
  static Routine _UpdateTeamExipre(Weak<SceneObject> text, int expire);
  /// Sets a row's bar to `current` of `cap`, and swaps its sprite when the full state changes.
  static void UpdateProgress(BuildingInfo& row, int current, int cap);

  Ref<MoneyBarLogic> _moneybar;
  int _selected_index = 0;
  Node<ToggleGroup> _toggle_group{this, "menulist"};
  Node<List> _list{this, "content"};
  Node<SceneObject> _team1{this, "building_team/item1"};
  Node<SceneObject> _team2{this, "building_team/item2"};
  Array<Ref<BuildingInfo>> _building_list;
  Weak<ParticalInstance> _team1_partical;
  Weak<ParticalInstance> _team2_partical;
};

}  // namespace dravik
