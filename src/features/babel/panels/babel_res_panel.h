#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
namespace entity {
struct EquipItem;
}

/// The result of a won floor: its items revealed one by one, and the ways on to the next floor or back to the tower.
class BabelResPanel : public MyPanel2 {
 public:
  BabelResPanel(std::string title, std::string tip, int32_t wanfaid, SharedArray<Ref<entity::EquipItem>> itemlist);

  /// A new panel each time.
  static Ref<BabelResPanel> ShowPanel(std::string title, std::string tip, int32_t wanfaid,
                                      SharedArray<Ref<entity::EquipItem>> itemlist) {
    return ShowNew<BabelResPanel>(std::move(title), std::move(tip), wanfaid, std::move(itemlist));
  }

  const std::string title;
  const std::string tip;
  const int32_t wanfaid;  ///< Of the mode that opened it; only the tower's offers the next floor.

 private:
  void OnRefresh() override;
  /// A reward's tip, of the piece itself where the reward is one.
  void ShowRewardTip(const Ref<entity::EquipItem>& item);
  bool OnPressBack() override;
  void Leave();
  void Next();
  Routine _UpdatePanel();

  Node<List> _rewards{this, "content/list"};
  SharedArray<Ref<entity::EquipItem>> equipItems;
};

}  // namespace dravik
