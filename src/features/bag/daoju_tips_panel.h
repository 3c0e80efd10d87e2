#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
}  // namespace dravik::PackChItemPackage
namespace dravik::entity {
struct EquipBase;
}  // namespace dravik::entity

namespace dravik {

class NumberInput;

/// What the item tip shows of an item, and its action: `DaojuTipsPanel::ShowPanel({.equipbase = row})`.
struct DaojuTipSetup {
  using ButtonAction = Action<Ref<PackChItemPackage::ItemPackage>, Ref<entity::EquipBase>, int32_t>;

  /// Null outside the bag.
  Ref<PackChItemPackage::ItemPackage> iteminfo;
  Ref<entity::EquipBase> equipbase;
  std::string Button_text1;
  ButtonAction Button_callback1;
  /// At most this many may be used; 0, no cap.
  int32_t max_num = 0;
  std::string lock_text;
};

/// The tip of an item that is no piece, fragment or hero card: its box, name, text, validity and level, and one
/// action, which from the bag uses it, one at a time or a chosen number.
class DaojuTipsPanel : public MyPanel2 {
 public:
  explicit DaojuTipsPanel(DaojuTipSetup setup);
  static Ref<DaojuTipsPanel> ShowPanel(DaojuTipSetup setup);
  /// Shares the item to a chat channel.
  void callback(int32_t selindex);

  const DaojuTipSetup setup;

 private:
  /// No event redraws it: the number starts at one with the drawing of the showing.
  void OnRefresh() override;
  void PrepareNumber();
  void UpdateNumber(int32_t num_changed);
  void Act();
  void UseAndHide();
  void Share();
  void AddTen();
  void TakeTen() { UpdateNumber(-10); }
  /// The input's own steps have moved the number.
  void Recount() { UpdateNumber(0); }

  Node<NumberInput> _input{this, "input_bar"};
  Node<SceneObject> _box{this, "topbox/itembox"};
  /// The ten-step button sets the maximum.
  bool _is_max = false;
};

}  // namespace dravik
