#pragma once

#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
}  // namespace dravik::PackChItemPackage

namespace dravik {

class List;

/// The item ids of the three exchanges, which are also their pictures.
enum class EquipExchangeID { EXCHANGE_EQUIP_A = 21010201, EXCHANGE_EQUIP_S = 21010202, EXCHANGE_EQUIP_SS = 21010203 };

/// The exchange tab of the bag: one row for each of the qualities A, S and SS.
class EquipExchangeLogic : public UILogic {
 public:
  /// "A", "S" or "SS" for qualities 3 to 5; any other is logged, and empty.
  static std::string getQualityText(int32_t quality);
  /// The bag's unworn pieces of the quality, in bag order.
  static Array<Ref<PackChItemPackage::ItemPackage>> OfferedPieces(int32_t quality);
  /// The saved settings open it, and three pieces or more are offered.
  static bool CanExchange(int32_t quality);
  /// The saved settings open the quality.
  static bool IsEnabled(int32_t quality);

  EquipExchangeLogic() { ClickOn("btn_exchange", &EquipExchangeLogic::OpenExchange); }

  void UpdateUI();

 private:
  void OnShow() override { UpdateUI(); }
  /// The exchange of the row whose button was tapped, or the tip that says why it cannot open.
  void OpenExchange();
};

/// Gives three unworn pieces of one quality for a new one of that quality: the player picks exactly three and sees
/// what slot the new piece will likely be.
class EquipExchangePanel : public MyPanel2 {
 public:
  explicit EquipExchangePanel(int32_t quality);
  static Ref<EquipExchangePanel> ShowPanel(int32_t quality);

  const int32_t quality;

  void UpdateUI();
  void UpdateItems(Weak<SceneObject> row, Ref<PackChItemPackage::ItemPackage> data);
  /// The three slots picked and the likely result's.
  std::string GetEquipGroupText() const;
  void HandleOnEquipExchange(int32_t ch_equip_id);

 private:
  /// The list allows three picks, none at first: its tree is built anew each showing.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void OnChange(const std::string& id) override;
  void SendExchange();
  Routine _HandleOnEquipExchange(int32_t ch_equip_id);
  /// The entries of the rows turned on, in list order.
  Array<Ref<PackChItemPackage::ItemPackage>> Picked() const;
  void ClearSlot(const Weak<SceneObject>& slot);

  Node<List> _list{this, "scroll_rect_equip/list"};
  Node<List> _slots{this, "top_info/equip_list"};
};

/// The piece that an exchange gave.
class EquipExchangeResultPanel : public MyPanel2 {
 public:
  explicit EquipExchangeResultPanel(int32_t ch_equip_id);
  static Ref<EquipExchangeResultPanel> ShowPanel(int32_t ch_equip_id);

  const int32_t ch_equip_id;

 private:
  void OnShow() override;
  /// Empty until the bag holds the piece.
  void OnRefresh() override;
  void OnClick(const std::string& id) override { PlayHide(); }

  Node<SceneObject> _item{this, "item"};
  Node<SceneObject> _info{this, "text_info/info"};
};

}  // namespace dravik
