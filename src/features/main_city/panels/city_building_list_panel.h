#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class MoneyBarLogic;
namespace entity {
struct BuildingsBase;
}

/// One kind that the list offers: held items to build it, or the stage that unlocks it.
struct BuildInfo : Object {
  Ref<entity::BuildingsBase> build_base;
  int64_t equip_num = 0;       ///< 0 for the locked row.
  std::string tollaget_title;  ///< Of the locked row; empty for a row that can be built.
};

/// What can be built on an empty plot.
class CityBuildingListPanel : public MyPanel2 {
 public:
  CityBuildingListPanel();
  /// For the empty plot at that position.
  void OpenWith(int postion_id) { PostionID = postion_id; }

  /// The kinds whose items the player holds, in table order, then the next kind that a stage unlocks.
  static Array<Ref<BuildInfo>> BuildRows();
  /// Builds the kind on the plot, after a yes when diamonds make up a shortfall. False when it is refused.
  static bool Build(int postion_id, const Ref<entity::BuildingsBase>& kind);

 private:
  int PostionID = 0;

  /// A function building's plot builds nothing: the window closes at once.
  void OnShow() override;
  /// The kinds that the bag's items build, and the next one that a stage unlocks.
  void OnRefresh() override;
  /// Builds the tapped kind, unless a stage still locks it, and closes once it is built.
  void Choose(const Ref<BuildInfo>& info);
  void OnInitItem(Weak<SceneObject> item, Ref<BuildInfo> info);

  Node<List> _list{this, "content/building_list"};
  Ref<MoneyBarLogic> _moneybar;
};

}  // namespace dravik
