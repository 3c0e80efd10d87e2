#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class KeptItems;
class List;
class ParticalInstance;
class ToggleGroup;
namespace PackToplist {
struct ToplistGang;
struct ToplistMember;
}  // namespace PackToplist

/// The leaderboards: a tab for each board open to the player, the ranked players or guilds of the one shown, the
/// player's own place and the way to the board's rewards. The game keeps one, shown on a kind by `OpenWith`.
class ToplistDetailPanel : public MyPanel2 {
 public:
  ToplistDetailPanel();
  void OpenWith(int32_t sort_id) { SortID = sort_id; }

  /// The layer of the tower's floor that a tower board's value names; 1 for a floor that the table lacks.
  static int32_t GetBabelLayer(std::string_view desc);
  /// The title of a board's kind: the campaign's, the arena's, the tower's or an element's; empty for the guilds'.
  static std::string RowTitleOf(int32_t sort_id);

  int32_t SortID = 0;
  /// The kinds of the tabs, in their order: 201, 202, 203, 209, then 204 to 208, each while open.
  const Array<int32_t>& SortIds() const { return _sort_id_list; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  void OnChange(const std::string& id) override;

  void InitToggleSort();
  void OnInitSort(Weak<SceneObject> tab, int32_t sort_id);
  void OnToplistUpdate(int32_t sort_id);
  void UpdateUI();
  void UpdateMyInfo(const std::string& my_desc, int32_t my_rank);
  void UpdateRedDot(int32_t no_use = 0);
  void OnInitItem(Weak<SceneObject> row, Ref<PackToplist::ToplistMember> member);
  void OnInitItemGang(Weak<SceneObject> row, Ref<PackToplist::ToplistGang> gang);
  void FillKindInfo(const Weak<SceneObject>& row, const PackToplist::ToplistMember& member);
  void ShowGang();
  void ShowRewards();

  Node<List> _member_list{this, "content"};
  Node<List> _sort_list{this, "tap_bar"};
  Node<ToggleGroup> _sort_toggle{this, "tap_bar"};
  Node<SceneObject> _no_info{this, "no_info"};
  Node<SceneObject> _my_info{this, "my_info/text"};
  Node<SceneObject> _reward_button{this, "btn_reward_detail"};
  Array<int32_t> _sort_id_list;
  /// On the rewards' button while one of the shown kind waits.
  Weak<ParticalInstance> _effect;
  /// The list builds only the rows in view; they outlive the tree, so that a new board, a tab's switch and the next
  /// showing draw on the rows built once.
  const Ref<KeptItems> _kept_rows;
};

}  // namespace dravik
