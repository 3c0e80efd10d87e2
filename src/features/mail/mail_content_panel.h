#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class Text;
namespace entity {
struct RewardEquipItem;
}

/// One mail or notice: its text and items, the claim or the deletion. One window for the whole run.
class MailContentPanel : public MyPanel2 {
 public:
  using Items = SharedArray<Ref<entity::RewardEquipItem>>;

  MailContentPanel();

  /// `sort_id` 0 for a reward mail, else the notice's look (1 or 2), which sets the window's background and title.
  static Ref<MailContentPanel> ShowContent(std::string title, std::string content, Items reward_list,
                                           Action<> call_back, Action<> del_call_back, bool is_fetched,
                                           uint32_t sort_id);
  /// The arguments of `ShowContent`, for `ShowOne`.
  void OpenWith(std::string title, std::string content, Items reward_list, Action<> call_back, Action<> del_call_back,
                bool is_fetched, uint32_t sort_id);

 private:
  void OnRefresh() override;
  void OnInitItem(Weak<SceneObject> item, Ref<entity::RewardEquipItem> reward);
  void Confirm();
  void Delete();
  void OpenLink();

  uint32_t _sort_id = 0;
  std::string _title;
  std::string _content;
  Items _reward_list;
  Action<> _call_back;
  Action<> _del_call_back;
  bool _is_fetched = false;
  Node<List> _item_list{this, "reward_list"};
  Node<Text> _text{this, "content"};
};

}  // namespace dravik
