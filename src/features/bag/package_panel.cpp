/*
 * Runs the bag window: a tab picks a kind of item, a sub tab narrows it by colour or package type,
 * and a grid shows the sorted cells. Tab changes and the model's news lead to the same steps,
 * rebuilding the cells and setting the buttons and texts. Sell mode is a single flag that the
 * sort, the drawing, the choosing and the taps all read, so it has to be set before a redraw. The
 * exchange tab has no grid and stays out of these redraws. Requests go out through the model, and
 * the window follows the events that come back.
 */
#include "features/bag/package_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_utils.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_exchange.h"
#include "features/equip/equip_upgrade_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/light/light_ui_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using PackChItemPackage::ItemPackage;

namespace {

/// The bag offers no extension beyond this.
constexpr int32_t kMostCapacity = 400;
/// A tab of fewer entries is padded with empty cells up to this.
constexpr int kLeastCells = 5;

// Rule out padding cells before calling this: their id 0 has no row to read.
bool Sells(const PackagePanel::Cell& cell) { return cell.entry->equipbase()->is_recycle == 1 && !cell.worn; }

}  // namespace

PackagePanel::PackagePanel()
    : MyPanel2({.tree = "bag_panel", .mode = ShowMode::Modal}), _model(PluginMM::package->model) {
  // A change of the bag and the reply to a sale share one handler, so either of them ends sell
  // mode and redraws.
  RefreshOn(_model->OnRecvPackageUpdate, &PackagePanel::OnPackageChange);
  RefreshOn(_model->OnRecvPackageSale, &PackagePanel::OnPackageChange);
  RefreshOn(_model->OnRecvPackageExtend, &PackagePanel::OnPackageExtend);
  RefreshOn(PluginMM::zhenrong->model->OnEquipUnbind, &PackagePanel::OnEquipUnbind);
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(static_cast<int32_t>(MoneyMask::Silver) | static_cast<int32_t>(MoneyMask::Iron) |
                       static_cast<int32_t>(MoneyMask::Energy));
  _equip_exchange = AddChild<EquipExchangeLogic>("equip_exchange");
  ClickOn("btn_add", &PackagePanel::Extend);
  ClickOn("btn_sell", &PackagePanel::SwitchSellMode);
  ClickOn("btn_quit", &PackagePanel::QuitSellMode);
  ClickOn("btn_ok", &PackagePanel::Sell);
}

// The window gives its nodes back when it hides, so this runs at every showing.
void PackagePanel::OnInit() {
  for (const auto& entry : _model->GetChItemsBySortType(EquipDefs::EQUIP_BASE_SORT_ID_ZHBEI)) {
    const Ref<entity::ChEquip> piece = entry->ch_equipinfo();
    // `compareItem` sorts by this mark on the entry, while the cell's own `worn` is found anew at
    // every redraw.
    entry->isZhenrongUsed = piece && ZhenrongUtils::isEquipUsed(piece);
  }
  // Several cells can be chosen for one sale, and a chosen one can be dropped again.
  _grid->allowMultiSelect = true;
  _grid->allowSwitchOff = true;
}

// A showing starts on the first tab, out of sell mode; the exchange's tab stands or goes before the tabs choose.
void PackagePanel::OnShow() {
  SetActive("tap_group/tap_list/equip_exchange", IsFuncOpen(OpenFuncDefs::ID_EQUIP_BREAK));
  _tabs->SelectItemByIndex(0);
  LeaveSellMode();
}

void PackagePanel::OnRefresh() {
  UpdateUI();
  // Counted once a showing: the bag's news redraws the grid alone, and the dots stand while the window stays open.
  for (const auto& [tab, kind] : {std::pair{"tag_equip", 1}, {"tag_props", 2}, {"tag_fragment", 3}}) {
    const std::string dot = Format("tap_group/tap_list/{0}/red_dot", tab);
    const int32_t count = _model->GetChItemNoticeCount(kind);
    SetActive(dot, count >= 1);
    if (count >= 1) SetText(dot + "/number", ToText(count));
  }
}

void PackagePanel::OnTerm() {
  // Cleared at the end and not at the showing, or `OnRefresh` would find nothing to count. What
  // came while the window stood open is cleared with the rest.
  _model->ClearNoticeCount();
  BottomLogic::AddRedFlags(BottomMenuType::Bag, false);
  _cells.clear();
}

// The names are those of the toggles in the tab list; a name not listed here gives `TAG_NONE`.
EquipBaseTag PackagePanel::TagOf(std::string_view toggle_name) {
  if (toggle_name == "tag_equip") return EquipBaseTag::TAG_EQUIP;
  if (toggle_name == "tag_props") return EquipBaseTag::TAG_DAOJU;
  if (toggle_name == "tag_fragment") return EquipBaseTag::TAG_FRAGMENT;
  if (toggle_name == "equip_exchange") return EquipBaseTag::TAG_EXCHANGE;
  return EquipBaseTag::TAG_NONE;
}

int32_t PackagePanel::SubTagOf(std::string_view name) {
  if (!name.starts_with("subtag_equip") && !name.starts_with("subtag_daoju")) return 0;
  // Both prefixes are 12 characters long, so "subtag_equip3" gives 3. A name without a number
  // gives 0, which means no filter.
  return TryParse<int32_t>(name.substr(12)).value_or(0);
}

void PackagePanel::UpdateUI() {
  if (!_tabs->AnyTogglesOn()) _tabs->SelectItemByIndex(0);
  // Set before anything else is drawn, since the grid, the capacity and the buttons all depend on
  // it.
  sel_tag = TagOf(_tabs->GetSelectedItemId());
  const bool exchange = sel_tag == EquipBaseTag::TAG_EXCHANGE;
  SetActive("scroll_rect_items", !exchange);
  SetActive("equip_exchange", exchange);
  SetActive("btn_sell", !exchange);
  SetActive("tap_secondary", !exchange);
  SetActive("btn_add", !exchange);
  if (exchange) {
    // The return below skips `UpdateBuyStatus`, so the parts which that would set are hidden here.
    for (const auto* id : {"number", "money_info", "btn_quit", "btn_ok", "btn_add", "no_info"}) SetActive(id, false);
    _equip_exchange->UpdateUI();
    return;
  }
  // Tabs other than these two keep the list empty: they get no sub tabs, and the grid shows
  // everything of their kind.
  Array<int32_t> values;
  if (sel_tag == EquipBaseTag::TAG_EQUIP) values = subtag_equip;
  if (sel_tag == EquipBaseTag::TAG_DAOJU) values = subtag_daoju;
  const std::string sprite = sel_tag == EquipBaseTag::TAG_EQUIP ? "bag/tap2_equip" : "bag/tap2_item";
  const Weak<List> subtabs = FindChild<List>("tap_secondary");
  subtabs->RemoveAllItems();
  subtabs->UpdateItems(values, [sprite](Weak<SceneObject> item, int32_t value) {
    // Both kinds of sub tab take this prefix; `SubTagOf` reads the value back out of the name, so
    // the two must agree.
    item->name = Format("subtag_equip{0}", value);
    mygui_ext::SetSprite(item, "icon1", sprite + ToText(value));
    mygui_ext::SetSprite(item, "icon2", Format("{0}{1}_on", sprite, value));
  });
  // The sub tabs have to stand by now, because the grid reads the chosen one from them.
  UpdateEquipItems();
  UpdateBuyStatus();
}

int32_t PackagePanel::SelectedSubTag() const {
  const Weak<ToggleGroup> group = FindChild<ToggleGroup>("tap_secondary");
  // No sub tabs means no filter. Otherwise one is made sure to be chosen before the pictures are
  // set, so that the lit one matches the answer.
  if (group->ToggleCount() == 0) return 0;
  if (!group->AnyTogglesOn()) group->SelectItemByIndex(0);
  // The chosen one shows its lit picture.
  for (const Weak<Toggle>& toggle : group->GetAllToggles())
    mygui_ext::SetActive(toggle->sceneObject(), "icon2", toggle->isOn());
  return SubTagOf(group->GetSelectedItemId());
}

// Each test decides only where the two differ, and the next one breaks the tie. In sell mode an
// unworn piece with `is_recycle` 1 comes before an unworn one with 0, and both come before any
// worn piece.
bool PackagePanel::compareItem(const Ref<Cell>& a, const Ref<Cell>& b) const {
  const Ref<ItemPackage>& item1 = a->entry;
  const Ref<ItemPackage>& item2 = b->entry;
  if (item1->isZhenrongUsed != item2->isZhenrongUsed) return !item1->isZhenrongUsed;
  if (is_buy) {
    // Reading the rows unchecked relies on the sort running before padding cells are added.
    const int32_t sells1 = item1->equipbase()->is_recycle;
    const int32_t sells2 = item2->equipbase()->is_recycle;
    if (sells1 != sells2) return sells1 > sells2;
  }
  return PackageUtils::compareEquipItem(item1, item2);
}

void PackagePanel::UpdateEquipItems() {
  ++_grid_refreshes;
  // Emptied first, because a tab without entries returns before the grid is filled again and would
  // keep the old cells.
  _grid->RemoveAllItems();
  const int32_t tag = static_cast<int32_t>(sel_tag);
  Array<Ref<ItemPackage>> entries = _model->GetChItemsBySortType(tag);
  sel_sub_tag = SelectedSubTag();
  // Decides both the field that the sub tab filters by and the order: pieces and fragments go by
  // colour and `compareItem`, other items by `package_type` and `compareDJItem`.
  const bool by_colour = sel_tag == EquipBaseTag::TAG_EQUIP || sel_tag == EquipBaseTag::TAG_FRAGMENT;
  if (sel_sub_tag != 0) {
    entries = entries.Where([&](const Ref<ItemPackage>& entry) {
      // An entry without a row is of kind 0, so a tab of a higher kind brings none here.
      const Ref<entity::EquipBase> base = entry->equipbase();
      return (by_colour ? base->color_sort_id : base->package_type) == sel_sub_tag;
    });
  }
  // What the order and the cells read is found once for each entry, before the sort.
  _cells.clear();
  for (const auto& entry : entries) {
    const auto& cell = _cells.emplace_back(New<Cell>());
    cell->entry = entry;
    cell->piece = entry->ch_equipinfo();
    cell->worn = cell->piece && ZhenrongUtils::isEquipUsed(cell->piece);
  }
  if (by_colour) {
    _cells.Sort([this](const Ref<Cell>& a, const Ref<Cell>& b) { return compareItem(a, b); });
  } else {
    _cells.Sort([](const Ref<Cell>& a, const Ref<Cell>& b) { return PackageUtils::compareDJItem(a->entry, b->entry); });
  }
  SetActive("no_info", _cells.empty());
  if (_cells.empty()) {
    SetText("no_info/Text", Lang::GetString(Format("package_empty_{0}", tag)));
    return;
  }
  // Padding comes after the sort and the empty test: 3 entries get 2 empty cells, 5 or more get
  // none, and an empty tab shows its text instead.
  while (_cells.size() < kLeastCells) {
    const auto& filler = _cells.emplace_back(New<Cell>());
    // Id 0 marks a padding cell; drawing, tapping, choosing and selling all test for it before
    // they touch the row.
    filler->entry = Make<ItemPackage>([](auto& e) {
      e.order_by = 0;
      e.equip_id = 0;
      e.ch_equip_id = 0;
      e.stack_num = 0;
    });
  }
  _grid->UpdateItems(_cells, {this, [this](IUIRoot& ui, const Ref<Cell>& cell) { FillCell(ui, cell); }});
}

void PackagePanel::FillCell(IUIRoot& ui, const Ref<Cell>& cell) const {
  // A padding cell keeps its place in the grid but shows nothing.
  if (cell->entry->equip_id == 0) return ui.HideChildren();
  // Copied when the cell is filled, so a change of mode reaches the cells only with a redraw of
  // the grid.
  cell->entry->is_buy = is_buy;
  PackageUtils::UpdatePackageItem(ui, cell->entry, cell->piece, cell->worn);
}

Optional<int32_t> PackagePanel::Capacity() const {
  // No value is not the same as 0: the fill text shows it as 0, and `Extend` lets it pass its
  // limit.
  if (!_model->HasBag()) return {};
  if (sel_tag == EquipBaseTag::TAG_EQUIP) return _model->size_show_zb();
  return _model->size_show();
}

void PackagePanel::UpdateBuyStatus() {
  SetActive("btn_quit", is_buy);
  SetActive("btn_sell", !is_buy);
  SetActive("number", !is_buy);
  SetActive("money_info", is_buy);
  SetActive("btn_ok", is_buy);
  if (is_buy) {
    // The total starts from 0 on entering sell mode, and `ShowSaleTotal` replaces it as cells are
    // tapped.
    SetText("money_info/Text", Lang::GetString("package_sale_price", 0));
    return;
  }
  // Counts the whole tab, whatever the sub tab hides: with 37 entries and room for 100 it reads
  // 37/100 under every sub tab.
  const int count = _model->GetChItemsBySortType(static_cast<int32_t>(sel_tag)).size();
  SetText("number/Text", Format("{0}/{1}", count, Capacity().value_or(0)));
}

// Changes the flag and the buttons only; a caller with cells on screen redraws the grid itself,
// after this.
void PackagePanel::LeaveSellMode() {
  is_buy = false;
  UpdateBuyStatus();
}

void PackagePanel::EnterSellMode() {
  // Looks at the cells now shown, so a sub tab with nothing to sell refuses the mode even if
  // another has something. The id is tested first because padding cells have no row.
  if (!_cells.Find([](const Ref<Cell>& cell) { return cell->entry->equip_id != 0 && Sells(*cell); })) {
    return BaseMM::notice->ShowTip(Lang::GetString("package_item_not_sell"));
  }
  // Set before the redraw, which sorts and draws by it.
  is_buy = true;
  UpdateEquipItems();
  UpdateBuyStatus();
}

// The exchange's tab has no grid, sale or fill state to redraw, and every exchange changes the bag: there the news
// only leaves sell mode, and the exchange keeps the window.
bool PackagePanel::KeepsTheExchange() {
  if (sel_tag != EquipBaseTag::TAG_EXCHANGE) return false;
  is_buy = false;
  return true;
}

void PackagePanel::OnPackageChange() {
  if (KeepsTheExchange()) return;
  LeaveSellMode();
  UpdateEquipItems();
}

void PackagePanel::OnPackageExtend(bool) {
  if (KeepsTheExchange()) return;
  // The cells don't depend on the capacity, so the grid and its choice are left alone.
  UpdateBuyStatus();
}

void PackagePanel::OnEquipUnbind(Array<int32_t> chequips) {
  for (const int32_t id : chequips) {
    const Ref<ItemPackage> entry = _model->GetItemByChEquipid(id);
    if (!entry) continue;
    const Ref<entity::ChEquip> piece = entry->ch_equipinfo();
    // The marks are renewed before the exchange test, so they are right when the player goes back
    // to the grid.
    entry->isZhenrongUsed = piece && ZhenrongUtils::isEquipUsed(piece);
  }
  if (KeepsTheExchange()) return;
  // Unlike a change of the bag, this keeps sell mode and redraws within it.
  UpdateEquipItems();
  UpdateBuyStatus();
}

void PackagePanel::OnChange(const std::string& id) {
  if (id == "tap_list") {
    sel_sub_tag = 1;
    // This still reads the old tab; `UpdateUI` then takes the new one and sets the buttons and the
    // number again.
    LeaveSellMode();
    UpdateUI();
  } else if (id == "tap_secondary") {
    LeaveSellMode();
    UpdateEquipItems();
    UpdateBuyStatus();
  }
}

void PackagePanel::OnPreChange(const std::string& id) {
  if (id != "item_list") return;
  // An event without a usable cell leaves `cell` null and is cancelled below.
  const Weak<LightItem> item = As<LightItem>(_cur_event_data->item);
  const Ref<Cell> cell = item ? item->data().As<Cell>() : nullptr;
  // Outside sell mode cells are tapped, never chosen, and an empty cell is never chosen.
  if (!is_buy || !cell || cell->entry->equip_id == 0) {
    _cur_event_data->canceled = true;
    return;
  }
  // Worn pieces and items whose row bars recycling are refused with a notice.
  if (!Sells(*cell)) {
    BaseMM::notice->ShowTip(Lang::GetString("package_item_not_sale"));
    _cur_event_data->canceled = true;
  }
}

void PackagePanel::OnClick(const std::string& id) {
  if (id.starts_with("item")) {
    const Weak<LightItem> item = As<LightItem>(_cur_sender);
    const Ref<Cell> cell = item ? item->data().As<Cell>() : nullptr;
    if (!cell) return;
    // In sell mode a tap opens nothing and only brings the total up to date.
    if (is_buy) return ShowSaleTotal();
    return TapCell(cell);
  }
}

void PackagePanel::SwitchSellMode() {
  if (!is_buy) return EnterSellMode();
  QuitSellMode();
}

void PackagePanel::QuitSellMode() {
  LeaveSellMode();
  UpdateEquipItems();
}

void PackagePanel::TapCell(const Ref<Cell>& cell) {
  const Ref<ItemPackage>& entry = cell->entry;
  if (entry->equip_id == 0) return;
  // Pieces open the upgrade window, other items their tip.
  if (ItemUtils::isEquip(entry->equipbase())) {
    EquipUpgradePanel::ShowPanel(entry->ch_equipinfo());
  } else {
    PluginMM::package->ShowTip(entry);
  }
}

void PackagePanel::ShowSaleTotal() {
  // Counted afresh from every chosen cell, so dropping a choice needs no subtraction. The sum is
  // 64-bit: 100,000 items at 50,000 each make 5,000,000,000, past 32 bits.
  int64_t total = 0;
  for (const Weak<LightItem>& item : _grid->ItemList()) {
    const Ref<Cell> cell = item->isOn() ? item->data().As<Cell>() : nullptr;
    if (cell && cell->entry->equip_id != 0)
      total += int64_t{cell->entry->equipbase()->sale_price} * cell->entry->stack_num;
  }
  SetText("money_info/Text", Lang::GetString("package_sale_price", total));
}

void PackagePanel::Sell() {
  const auto sale = New<PackChItemPackage::C2M_CHITEM_PACKAGE_EQUIP_SALE>();
  bool valuable = false;
  for (const Weak<LightItem>& item : _grid->ItemList()) {
    const Ref<Cell> cell = item->isOn() ? item->data().As<Cell>() : nullptr;
    if (!cell || cell->entry->equip_id == 0) continue;
    const Ref<ItemPackage>& entry = cell->entry;
    // One chosen entry of quality 4 or more is enough to ask about the whole sale.
    valuable = valuable || entry->equipbase()->quality > 3;
    // The list is made with the first chosen entry, so a missing list below means that nothing was
    // chosen.
    sale->items.Ensure().push_back(Make<PackChItemPackage::EquipSaleParam>([&](auto& param) {
      param.ch_equip_id = entry->ch_equip_id;
      param.equip_id = entry->equip_id;
      // The whole stack, though the request carries no more than a 32-bit count.
      param.stack_num = static_cast<int32_t>(std::min<int64_t>(entry->stack_num, std::numeric_limits<int32_t>::max()));
    }));
  }
  // With nothing chosen no request goes out, and the button works like quitting.
  if (!sale->items || sale->items->empty()) {
    LeaveSellMode();
    return UpdateEquipItems();
  }
  // Sell mode lasts until the server's answer, or a change of the bag.
  const Action<> send = Unowned([sale] { PluginMM::package->model->SendC2M_CHITEM_PACKAGE_EQUIP_SALE(sale); });
  // The request was filled above and is held by `send`, so a later yes sells the entries and
  // counts as they stood when the question opened.
  if (valuable) {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("package_item_valuable"), send);
  } else {
    send();
  }
}

void PackagePanel::Extend() {
  const Optional<int32_t> capacity = Capacity();
  // At 399 the extension is still offered, at 400 it is refused.
  if (capacity && *capacity >= kMostCapacity) return BaseMM::notice->ShowTip(Lang::GetString("package_item_full"));
  const int32_t item_id = EquipDefs::FUNCTION_EQUIP_ID_PACKAGE_EXTEND;
  // The table logs an extension of no row; the question goes without its name.
  const Ref<entity::EquipBase> extension = DB::EquipBaseDic[item_id];
  const std::string title = extension ? extension->title : std::string();
  // With no extension item in the bag the question names a price; with at least one it names the
  // item.
  const std::string text =
      _model->GetItemNum(item_id) < 1
          ? Lang::GetString("package_expand_by_gold", title, PluginMM::equip->model->GetEquipPrice(item_id))
          : Lang::GetString("package_extend_by_item", title);
  // Taken now, so the answer extends the capacity of the tab on which the question was asked.
  const bool pieces = sel_tag == EquipBaseTag::TAG_EQUIP;
  CommonMessagePanel::ShowYesNo(
      "", text, Unowned([pieces] { PluginMM::package->model->SendC2M_CHITEM_PACKAGE_EXTEND(1, pieces); }), {},
      "package_extend");
}

}  // namespace dravik
