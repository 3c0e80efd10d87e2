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

/// The tip of an item that is no piece, fragment or hero card: its box, name, text, validity and level, and one
/// action, which from the bag uses it, one at a time or a chosen number.
class DaojuTipsPanel : public MyPanel2 {
 public:
  using ButtonAction = Action<Ref<PackChItemPackage::ItemPackage>, Ref<entity::EquipBase>, int32_t>;

  DaojuTipsPanel();
  static Ref<DaojuTipsPanel> ShowPanel(const Ref<PackChItemPackage::ItemPackage>& iteminfo,
                                       const Ref<entity::EquipBase>& baseinfo);
  /// Shares the item to a chat channel.
  void callback(int32_t selindex);

  /// Null outside the bag.
  Ref<PackChItemPackage::ItemPackage> iteminfo;
  Ref<entity::EquipBase> equipbase;
  std::string Button_text1;
  ButtonAction Button_callback1;
  /// The ten-step button sets the maximum.
  bool is_max = false;
  /// At most this many may be used; 0, no cap.
  int32_t max_num = 0;
  std::string lock_text;

 private:
  void OnShow() override;
  void OnClick(const std::string& id) override;
  void PrepareNumber();
  void UpdateNumber(int32_t num_changed);
  void Act();

  Node<NumberInput> _input{this, "input_bar"};
};

}  // namespace dravik
