#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ParticalInstance;
namespace PackIslandExplore {
struct M2C_FINISH_ISLAND_EXPLORE;
struct rewardEquip;
}  // namespace PackIslandExplore

/// A finished expedition: normal or perfect, its rewards, the heroes that went and the lent hero with its like. Its
/// confirm fetches the reward; the control keeps the one window, and a result that comes while it shows is dropped.
class IslandExporeResultPanel : public MyPanel2 {
 public:
  IslandExporeResultPanel();
  void OpenWith(Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE> result) { Result = std::move(result); }

  Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE> Result;

 private:
  void OnRefresh() override;
  void OnHide() override;

  void Like();
  void Collect();
  void UpdateIsLike(bool is_like);
  void OnLike(int32_t team_id);
  void UpdateReward(Weak<SceneObject> item, Ref<PackIslandExplore::rewardEquip> equip);

  Node<SceneObject> _title{this, "title/Text"};
  Node<List> _rewards{this, "equip_list"};
  Node<SceneObject> _like{this, "btn_zan"};
  bool _liked = false;
  Weak<ParticalInstance> _effect;
};

}  // namespace dravik
