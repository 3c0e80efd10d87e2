/*
 * Trades three unworn pieces of one quality for a new one, from the tab's rows through the picking
 * panel to the result. The tab finds the exchange of the tapped row in kExchanges and opens the
 * panel for its quality. There the toggles of the list are the truth about what is picked; the
 * three slots above only mirror them, brought up to date on each change. Sending reads the toggles
 * again, and the answer's event opens the result panel and then redraws the picking panel.
 */
#include "features/equip/equip_exchange.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_utils.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/system_model.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using PackChItemPackage::ItemPackage;

namespace {

/// The quality that each exchange takes, and the key of the saved settings that opens it.
struct Exchange {
  int32_t id;
  int32_t quality;
  // Only the presence of this key in the settings counts, not the value under it.
  int32_t key;
};
// The tab shows its rows in this order. The S exchange, for example, is item 21010202, takes
// quality 4 and opens with key 2.
constexpr std::array<Exchange, 3> kExchanges{{{static_cast<int32_t>(EquipExchangeID::EXCHANGE_EQUIP_A), 3, 1},
                                              {static_cast<int32_t>(EquipExchangeID::EXCHANGE_EQUIP_S), 4, 2},
                                              {static_cast<int32_t>(EquipExchangeID::EXCHANGE_EQUIP_SS), 5, 3}}};
constexpr int kPieces = 3;
constexpr float kEffectSeconds = 3;
constexpr int kRedrawDelayMs = 500;

// Searches the table by whichever field the caller names, so quality 4 and id 21010202 both lead
// to the S exchange. The result points into the constant table and stays valid; it is null when
// nothing matches.
const Exchange* ExchangeOf(int32_t value, int32_t Exchange::* field) {
  const auto found = std::ranges::find(kExchanges, value, field);
  return found == kExchanges.end() ? nullptr : &*found;
}

/// The slot name of an entry's piece.
std::string SlotName(const Ref<ItemPackage>& entry) {
  return LangUtils::GetEquipBuwei(entry->equipbase()->equip_sort_id);
}

/// The name and the attributes of an entry's piece, into a node's "Text1" and "value_list".
void ShowInfo(const Weak<SceneObject>& info, const Ref<ItemPackage>& entry) {
  mygui_ext::SetText(info, "Text1", entry->equipbase()->title);
  const Ref<entity::ChEquip> piece = entry->ch_equipinfo();
  // Without the piece's details only the title is written, and the attribute list stays as it was.
  if (piece) EquipUtils::updateEquipExtAttrib(mygui_ext::FindChild(info, "value_list"), piece);
}

}  // namespace

std::string EquipExchangeLogic::getQualityText(int32_t quality) {
  switch (quality) {
    case 3: return "A";
    case 4: return "S";
    case 5: return "SS";
    default: Log::LogError("quanlity {0} not allowed", quality); return "";
  }
}

Array<Ref<ItemPackage>> EquipExchangeLogic::OfferedPieces(int32_t quality) {
  return PluginMM::package->model->GetChItemsBySortType(EquipDefs::EQUIP_BASE_SORT_ID_ZHBEI)
      .Where([&](const Ref<ItemPackage>& entry) {
    if (entry->equipbase()->quality != quality) return false;
    const Ref<entity::ChEquip> piece = entry->ch_equipinfo();
    // An entry whose details are not at hand cannot be tested for wear, and counts as unworn.
    return !piece || !ZhenrongUtils::isEquipUsed(piece);
  });
}

bool EquipExchangeLogic::IsEnabled(int32_t quality) {
  const Exchange* exchange = ExchangeOf(quality, &Exchange::quality);
  // The settings or their map may still be null, in which case every exchange counts as closed.
  const Ref<PackCommon::sys_config>& config = PluginMM::system->model->sys_config;
  return exchange && config && config->kv && config->kv->Contains(exchange->key);
}

bool EquipExchangeLogic::CanExchange(int32_t quality) {
  return IsEnabled(quality) && OfferedPieces(quality).size() >= kPieces;
}

void EquipExchangeLogic::UpdateUI() {
  // Also drawn by the panel's redraw after an exchange, a delayed call that may outlive the showing.
  if (!Visible()) return;
  const bool open = IsFuncOpen(OpenFuncDefs::ID_EQUIP_BREAK);
  SetActive("scroll_rect", open);
  SetActive("no_info", !open);
  // While the function is locked the rows are neither built nor refreshed.
  if (!open) return;
  const Weak<List> rows = FindChild<List>("scroll_rect/content");
  rows->RemoveAllItems();
  Array<int32_t> ids;
  for (const auto& exchange : kExchanges) ids.push_back(exchange.id);
  rows->UpdateItems(ids, [](Weak<SceneObject> row, int32_t id) {
    // The dereference relies on the ids coming from kExchanges itself, just above.
    const Exchange& exchange = *ExchangeOf(id, &Exchange::id);
    // OpenExchange reads the id back out of this name, so the prefix must stay the same in both
    // places.
    row->name = Format("exchange{0}", id);
    mygui_ext::SetRawImage(row, "icon", AtlasNameUtils::GetItemIcon(id));
    mygui_ext::SetSprite(row, "quality", AtlasNameUtils::GetEquipQualityIcon(exchange.quality));
    mygui_ext::SetText(row, "grade", getQualityText(exchange.quality));
    // A grey button still answers, to say why it cannot be used.
    rect_ext::SetGrayAll(mygui_ext::FindChild(row, "btn_exchange"), !CanExchange(exchange.quality));
  });
}

void EquipExchangeLogic::OpenExchange() {
  // The row that holds the button names its exchange.
  Weak<SceneObject> row = _cur_sender->sceneObject();
  while (row && !row->name.starts_with("exchange")) row = row->Parent();
  // The prefix "exchange" is 8 characters long, so "exchange21010202" leaves 21010202, the S
  // exchange. A tail that is no number becomes 0, which matches no exchange, and the tap does
  // nothing.
  const Exchange* exchange =
      row ? ExchangeOf(TryParse<int32_t>(std::string_view(row->name).substr(8)).value_or(0), &Exchange::id) : nullptr;
  if (!exchange) return;
  // The two halves of CanExchange are tested one by one, so that each refusal has its own tip; a
  // closed exchange is reported before a lack of pieces.
  if (!IsEnabled(exchange->quality)) {
    return BaseMM::notice->ShowTip(Lang::GetString("equip_exchange_no_enter", getQualityText(exchange->quality)));
  }
  if (OfferedPieces(exchange->quality).size() < kPieces) {
    return BaseMM::notice->ShowTip(Lang::GetString("equip_exchange_tip_limit"));
  }
  EquipExchangePanel::ShowPanel(exchange->quality);
}

EquipExchangePanel::EquipExchangePanel(int32_t quality) : MyPanel2(Dialog("equip_exchange_panel")), quality(quality) {
  RefreshOn(PluginMM::equip->model->OnEquipExchange, &EquipExchangePanel::HandleOnEquipExchange);
  // An empty slot's button only shows a tip, since pieces are picked in the list.
  ClickOn("btn_add", [] { BaseMM::notice->ShowTip(Lang::GetString("equip_exchange_tip_down")); });
  ClickOn("btn_exchange", &EquipExchangePanel::SendExchange);
}

Ref<EquipExchangePanel> EquipExchangePanel::ShowPanel(int32_t quality) { return ShowNew<EquipExchangePanel>(quality); }

void EquipExchangePanel::OnShow() {
  const Weak<ToggleGroup> group = _list->GetComponent<ToggleGroup>();
  // The group lets any number of toggles be on; the limit of three is kept by OnChange.
  group->allowMultiSelect = true;
  group->allowSwitchOff = true;
  group->selectDefault = false;
}

// Starts the picking over: the rows are rebuilt from the bag, the toggles turned off and the slots
// emptied. The text comes last because it is worked out from the toggles.
void EquipExchangePanel::UpdateUI() {
  SetText("title/Text", Lang::GetString("equip_exchange_title", EquipExchangeLogic::getQualityText(quality)));
  _list->RemoveAllItems();
  _list->UpdateItems(EquipExchangeLogic::OfferedPieces(quality), {this, &EquipExchangePanel::UpdateItems});
  _list->GetComponent<ToggleGroup>()->SetAllTogglesOff();
  _slots->UpdateCount(kPieces, {this, &EquipExchangePanel::ClearSlot});
  SetText("top_info/equip_name/Text", GetEquipGroupText());
}

void EquipExchangePanel::UpdateItems(Weak<SceneObject> row, Ref<ItemPackage> data) {
  row->name = Format("item{0}", data->ch_equip_id);
  // Picked gets the entry back from the row through this data.
  mygui_ext::SetData(row, data);
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = data->equipbase();
  box->equipinfo = data->ch_equipinfo();
  box->num = data->stack_num;
  ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(row, "itembox"), box);
  ShowInfo(mygui_ext::FindChild(row, "info"), data);
}

// Empty data is what marks a slot as free for OnChange. The loop hides the add button along with
// the rest, so it is shown again at the end.
void EquipExchangePanel::ClearSlot(const Weak<SceneObject>& slot) {
  for (int i = 0; i < slot->ChildCount(); ++i) slot->Child(i)->SetActive(false);
  mygui_ext::SetData(slot, {});
  mygui_ext::SetActive(slot, "btn_add", true);
}

// Reads the toggles afresh on each call, so there is no separate list of picks to keep in step.
// The order is that of the list, not of the taps.
Array<Ref<ItemPackage>> EquipExchangePanel::Picked() const {
  Array<Ref<ItemPackage>> picked;
  for (int i = 0; i < _list->ItemCount(); ++i) {
    const Weak<SceneObject> row = _list->GetItem(i);
    if (row->GetComponent<Toggle>()->isOn()) picked.push_back(mygui_ext::FindData<ItemPackage>(row));
  }
  return picked;
}

std::string EquipExchangePanel::GetEquipGroupText() const {
  const Array<Ref<ItemPackage>> picked = Picked();
  if (picked.size() != kPieces) return "？+？+？=？";
  const std::string a = SlotName(picked[0]);
  const std::string b = SlotName(picked[1]);
  const std::string c = SlotName(picked[2]);
  if (a == b && b == c) return Format("{0} + {1} + {2} = {3}", a, b, c, a);
  if (a == b || a == c || b == c) {
    // When the first piece shares its slot with either other one, that slot is the likely result;
    // otherwise the pair is the second and third. Ring, Helmet, Ring gives Ring through a == c,
    // and Ring, Helmet, Helmet gives Helmet.
    const std::string& shared = a == b || a == c ? a : b;
    return Format("{0} + {1} + {2} = {3} {4}", a, b, c, Lang::GetString("equip_exchange_probable"), shared);
  }
  return Format("{0} + {1} + {2} = ?", a, b, c);
}

// Compares the toggles with what the slots hold, and fills or empties at most one slot for each
// change.
void EquipExchangePanel::OnChange(const std::string& id) {
  if (id != "list") return;
  const Weak<Toggle> toggled = _cur_event_data ? As<Toggle>(_cur_event_data->item) : nullptr;
  Array<Ref<ItemPackage>> picked = Picked();
  // A fourth pick is taken back at once.
  if (picked.size() > kPieces && toggled) {
    toggled->SetDirect(false, false);
    BaseMM::notice->ShowTip(Lang::GetString("equip_exchange_numlimit"));
    // Read again now that the toggle is off: four picks are back to three, which equals the filled
    // slots, so neither branch below touches them.
    picked = Picked();
  }
  Array<Weak<SceneObject>> slots;
  Array<Ref<ItemPackage>> held;
  for (int i = 0; i < _slots->ItemCount(); ++i) {
    slots.push_back(_slots->GetItem(i));
    // The two arrays share their indices, and a null entry in held means that the slot is free.
    held.push_back(mygui_ext::FindData<ItemPackage>(slots.back()));
  }
  // Entries match by the piece's instance id, so two objects for the same piece are equal, and an
  // empty slot matches nothing.
  const auto same = [](const Ref<ItemPackage>& a, const Ref<ItemPackage>& b) {
    return a && b && a->ch_equip_id == b->ch_equip_id;
  };
  const int filled = held.Where([](const Ref<ItemPackage>& entry) { return entry != nullptr; }).size();
  if (picked.size() < filled) {
    for (int i = 0; i < slots.size(); ++i) {
      // Skips free slots and those still picked. With X, Y and Z held and Y turned off, only the
      // middle slot is cleared; X and Z keep their places.
      if (!held[i] || picked.Find([&](const Ref<ItemPackage>& entry) { return same(entry, held[i]); })) continue;
      ClearSlot(slots[i]);
      break;
    }
  } else if (picked.size() > filled) {
    // The new pick is the one that no slot holds yet.
    const Ref<ItemPackage> added = picked.Find(
        [&](const Ref<ItemPackage>& entry) { return !held.Find([&](const auto& h) { return same(h, entry); }); });
    // The first free slot is taken, so a gap left by an earlier removal is filled before the slots
    // after it.
    const int free = held.FindIndex([](const Ref<ItemPackage>& entry) { return entry == nullptr; });
    if (added && free >= 0) {
      const Weak<SceneObject>& slot = slots[free];
      // The reverse of ClearSlot: everything is shown, and then the add button is hidden.
      for (int i = 0; i < slot->ChildCount(); ++i) slot->Child(i)->SetActive(true);
      mygui_ext::SetData(slot, added);
      const Ref<entity::EquipBase> base = added->equipbase();
      mygui_ext::SetSprite(slot, "quality", Format("common/icon_quaility2_{0}", base->quality));
      mygui_ext::SetRawImage(slot, "icon", AtlasNameUtils::GetItemIcon(base->pic_id));
      mygui_ext::SetActive(slot, "btn_add", false);
    }
  }
  // Follows the list's order, so it may name the pieces in another order than the slots show them.
  SetText("top_info/equip_name/Text", GetEquipGroupText());
}

void EquipExchangePanel::SendExchange() {
  Array<int32_t> ids;
  for (const auto& entry : Picked()) ids.push_back(entry->ch_equip_id);
  // Sends nothing unless exactly three are picked. The picks stay as they are until the answer
  // comes.
  if (ids.size() != kPieces) return BaseMM::notice->ShowTip(Lang::GetString("equip_exchange_tips"));
  PluginMM::equip->model->SendC2M_CH_EQUIP_EXCHANGE(ids);
}

void EquipExchangePanel::HandleOnEquipExchange(int32_t ch_equip_id) {
  StartTask("_HandleOnEquipExchange", _HandleOnEquipExchange(ch_equip_id));
}

Routine EquipExchangePanel::_HandleOnEquipExchange(int32_t ch_equip_id) {
  EquipExchangeResultPanel::ShowPanel(ch_equip_id);
  // Waits half a second after the result opens, then draws the list from the bag as it stands by
  // then, with no picks left.
  co_yield kRedrawDelayMs;
  UpdateUI();
}

EquipExchangeResultPanel::EquipExchangeResultPanel(int32_t ch_equip_id)
    : MyPanel2(Dialog("equip_exchange_success")), ch_equip_id(ch_equip_id) {
  // The panel is opened with an id alone, so it looks the piece up again at each bag update, in
  // case the entry comes after the panel.
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate);
}

Ref<EquipExchangeResultPanel> EquipExchangeResultPanel::ShowPanel(int32_t ch_equip_id) {
  return ShowNew<EquipExchangeResultPanel>(ch_equip_id);
}

void EquipExchangeResultPanel::OnShow() {
  // Played on showing and not in OnRefresh, so that bag updates while the panel is open do not
  // start it again.
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_ALCHEMY_COMPLETE, _item->transform(), {}, kEffectSeconds);
}

void EquipExchangeResultPanel::OnRefresh() {
  const Ref<ItemPackage> entry = PluginMM::package->model->GetItemByChEquipid(ch_equip_id);
  SetActive("item/icon", entry != nullptr);
  _info->SetActive(entry != nullptr);
  if (!entry) return;
  SetRawImage("item/icon", AtlasNameUtils::GetItemIcon(entry->equipbase()->pic_id));
  ShowInfo(_info.get(), entry);
}

}  // namespace dravik
