#pragma once

#include "features/bag/package_model.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik::entity {
struct ChEquip;
}

namespace dravik {

class EquipExchangeLogic;
class LightList;
class MoneyBarLogic;
class ToggleGroup;
struct IUIRoot;

/// The bag window's main tabs; the first three are the items' base kinds.
enum class EquipBaseTag { TAG_NONE = 0, TAG_EQUIP = 1, TAG_DAOJU = 2, TAG_FRAGMENT = 3, TAG_EXCHANGE = 4 };

/// The bag: pieces, other items and fragments as a grid of cells under sub-tabs that filter them, and the exchange of
/// pieces in a fourth tab. It shows how full a tab is and extends it, sells the entries picked in sell mode, and opens
/// a piece's upgrade or another item's tip.
class PackagePanel : public MyPanel2 {
 public:
  PackagePanel();

  /// One cell of the grid, with what its order and its drawing read, found once per refresh.
  struct Cell : Object {
    Ref<PackChItemPackage::ItemPackage> entry;  ///< The entry of item id 0 for a filler.
    Ref<entity::ChEquip> piece;                 ///< For a piece.
    bool worn = false;                          ///< Worn in a line-up now.
  };

  EquipBaseTag sel_tag = EquipBaseTag::TAG_NONE;
  /// The sub-tab's value; 0, no filter.
  int32_t sel_sub_tag = 0;
  /// Sell mode.
  bool is_buy = false;
  /// The sub-tabs of the pieces' tab, the items' colours, and of the items' tab, their bag kinds, in display order.
  const Array<int32_t> subtag_equip{1, 2, 3, 4, 5};
  const Array<int32_t> subtag_daoju{4, 1, 2, 3, 5};

  void UpdateUI();
  void UpdateEquipItems();
  void UpdateBuyStatus();
  /// How many times the grid was filled, which a test of a bag change reads.
  int grid_refreshes() const { return _grid_refreshes; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnTerm() override;
  void OnClick(const std::string& id) override;
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;

  void OnPackageChange();
  void OnPackageExtend(bool is_zb);
  void OnEquipUnbind(Array<int32_t> chequips);
  /// On the exchange's tab: leaves sell mode, and tells that the news draws nothing more.
  bool KeepsTheExchange();
  void LeaveSellMode();
  void SwitchSellMode();
  void QuitSellMode();
  void EnterSellMode();
  void Sell();
  void Extend();
  void ShowSaleTotal();
  void TapCell(const Ref<Cell>& cell);
  /// The tab's capacity: the pieces' for the pieces' tab, which may be absent, else the others'.
  Optional<int32_t> Capacity() const;
  void FillCell(IUIRoot& ui, const Ref<Cell>& cell) const;
  /// Worn pieces last; in sell mode what sells first; then the bag's order of pieces.
  bool compareItem(const Ref<Cell>& a, const Ref<Cell>& b) const;
  /// The sub-tab chosen, 0 when there is none.
  int32_t SelectedSubTag() const;
  static EquipBaseTag TagOf(std::string_view toggle_name);
  static int32_t SubTagOf(std::string_view name);

  Ref<PackageModel> _model;
  Ref<MoneyBarLogic> _money_bar;
  Ref<EquipExchangeLogic> _equip_exchange;
  Array<Ref<Cell>> _cells;
  int _grid_refreshes = 0;
  Node<ToggleGroup> _tabs{this, "tap_group/tap_list"};
  Node<LightList> _grid{this, "scroll_rect_items/item_list"};
};

}  // namespace dravik
