#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ParticalInstance;
class ScrollRect;
namespace entity {
struct RewardConf;
}
namespace PackToplist {
struct ToplistAward;
}

/// A board's threshold rewards, each with the first player who reached it, claimed by row or all at once; it scrolls
/// to the next one to claim. The game keeps one, shown on a kind by `OpenWith`.
class ToplistRewardPanel : public MyPanel2 {
 public:
  /// A row: the reward's row of the table and what the server says of it.
  struct RewardItem : Object {
    Ref<entity::RewardConf> base_reward;
    Ref<PackToplist::ToplistAward> server_data;
    int32_t Status() const;
  };

  ToplistRewardPanel();
  void OpenWith(int32_t sort_id) { SortID = sort_id; }

  int32_t SortID = 0;
  const Array<Ref<RewardItem>>& Rewards() const { return _rewards; }
  /// The row that the list scrolls to; null without rows.
  Ref<RewardItem> ScrollTarget() const { return _target; }

 private:
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  /// A tapped row claims its reward once it may.
  void Claim(const Ref<RewardItem>& item);

  void OnRewardUpdate(int32_t sort_id);
  void UpdateUI();
  void OnInitItem(Weak<SceneObject> row, Ref<RewardItem> item);
  void ClearEffect();
  void FetchAll();
  Routine _MoveToSelection(Weak<SceneObject> go);

  Node<SceneObject> _title{this, "titlebox/Text"};
  Node<SceneObject> _bottom{this, "bottom"};
  Node<List> _list{this, "content"};
  Node<ScrollRect> _scroll{this, "scroll_rect_info"};
  Array<Weak<ParticalInstance>> _effects;
  /// The rows of this showing are built, and later events refill them in place.
  bool _init_item = false;
  Ref<RewardItem> _next_fecth;
  Ref<RewardItem> _target;
  Array<Ref<RewardItem>> _rewards;
};

}  // namespace dravik
