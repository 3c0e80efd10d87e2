/*
 * Runs a window where the player fills three slots with items from a gift's list and then pays for
 * the set. The picks sit in the static `selectitems`, which the slots on top, the choices below
 * and the order text all read. Switching a choice goes through OnPreChange, which may cancel it,
 * and then OnChange, which edits the picks and redraws the slots. Tapping a filled slot reaches
 * OnClick, which drops that pick and redraws both halves. Buy turns the picks into the text handed
 * to `ChargeUtils::DoPay`.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/equip.h"
#include "data/entity/store/gift.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/gift/gift_panels.h"
#include "features/shop/charge/charge_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Besides the size of a full set, this fixes which `additem{n}` children updateTop looks up and
// bounds the number of the random `diy_giftdaoju` text, so changing it needs matching slots and
// texts.
constexpr int kPicks = 3;
constexpr Color kBackground{0, 0, 0, 0.9F};

// The info stored on the box is what clicks, holds and toggle changes read back later, so both
// slots and choices must be drawn through here.
void UpdateItemBox(const Weak<SceneObject>& box, const Ref<ItemBoxInfo>& info) {
  ItemUtils::UpdateItemBoxBase(box, info);
  mygui_ext::SetData(box, info);
  if (!info->baseinfo || !ItemUtils::isTupoEquip(info->baseinfo->equip_sort_id)) return;
  mygui_ext::SetActive(box, "bottom2", true);
  // The count owned goes first, then the count needed: 4 pieces of a needed 10 are passed as 4 and
  // 10.
  PrefabUtils::UpdateExp(mygui_ext::FindChild(box, "expbox"),
                         PluginMM::package->model->GetEquipNumberByID(info->baseinfo->id),
                         ItemUtils::GetTupoNeedItemNum(info->baseinfo));
}

// Matches by item id, not by pointer or amount, so two entries of one item with different `num`
// count as the same pick. A box without an item row equals nothing, not even itself.
bool SameItem(const Ref<ItemBoxInfo>& a, const Ref<ItemBoxInfo>& b) {
  return a->baseinfo && b->baseinfo && a->baseinfo->id == b->baseinfo->id;
}

bool Picked(const Ref<ItemBoxInfo>& info) {
  return DiyGiftPanel::selectitems.Any([&](const Ref<ItemBoxInfo>& pick) { return SameItem(pick, info); });
}

}  // namespace

DiyGiftPanel::DiyGiftPanel(Ref<entity::DiyGiftDetail> detail)
    : MyPanel2(Dialog("custom_gift_panel", {.closes_on = {CompId::OUTSIDE}, .background_color = kBackground})),
      giftinfo(std::move(detail)) {
  ClickOn("btn_buy", &DiyGiftPanel::Buy);
  ClickOn("add", &DiyGiftPanel::OpenChoices);
}

Ref<MyPanel2> DiyGiftPanel::ShowPanel(const Ref<entity::DiyGiftDetail>& detail) {
  return ShowNew<DiyGiftPanel>(detail);
}

// Gives the gift id, then id and amount of each pick in the order picked: gift 7 with two of item
// 101 and one of item 205 becomes "7,101,2,205,1".
std::string DiyGiftPanel::OrderTag(int gift_id, const Array<Ref<ItemBoxInfo>>& picks) {
  std::string tag = ToText(gift_id);
  for (const Ref<ItemBoxInfo>& pick : picks) {
    if (!pick->baseinfo) {
      Log::LogError("DiyGiftPanel order of gift {0} leaves out a pick without its item row", gift_id);
      continue;
    }
    tag += Format(",{0},{1}", pick->baseinfo->id, pick->num);
  }
  return tag;
}

// A gift without event info falls back to trigger 0 and so to the text `diy_gifttippre0`.
std::string DiyGiftPanel::FirstTip() const {
  const int trigger = giftinfo->evntinfo() ? giftinfo->evntinfo()->trigger_sort_id : 0;
  return Format("{0}\n{1}", Lang::GetString(Format("diy_gifttippre{0}", trigger)), Lang::GetString("diy_gifttip1"));
}

// The choices open with the window where picks were made before; the guide's words are those of a first showing.
void DiyGiftPanel::OnShow() {
  m_bottomGo->SetActive(!selectitems.empty());
  StartTask("countdown", Countdown::Run(_clock, giftinfo->end_time, &Countdown::WriteClock));
  SetText("dialog/Text", selectitems.size() < kPicks ? FirstTip() : Lang::GetString("diy_gifttip4"));
}

void DiyGiftPanel::OnRefresh() {
  updateTop();
  updateBottom();
  SetText("btn_buy", ChargeUtils::GetPriceStr(giftinfo->chargeinfo()));
}

void DiyGiftPanel::updateBottom() {
  // Folded choices aren't built, so OpenChoices has to activate them before it calls this.
  if (!m_bottomGo->IsActiveSelf()) return;
  selectitem_listGo->RemoveAllItems();
  selectitem_listGo->UpdateItems(giftinfo->itemlist, [](Weak<SceneObject> item, Ref<ItemBoxInfo> info) {
    UpdateItemBox(item, info);
    item->GetComponent<Toggle>()->set_isOn(Picked(info));
  }, 1);
}

void DiyGiftPanel::updateTop() {
  for (int i = 1; i <= kPicks; ++i) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(m_topGo.get(), Format("add_items/additem{0}", i));
    // Slots count from 1 and picks from 0. With two picks, slots 1 and 2 are filled, while slot 3
    // takes the empty branch because 2 < 3.
    if (selectitems.size() < i) {
      // Turning everything off first removes what an earlier item left in the slot; only the
      // background and the plus sign come back.
      mygui_ext::SetChildsActive(slot, false);
      mygui_ext::SetActive(slot, "bg", true);
      mygui_ext::SetSprite(slot, "bg", AtlasNameUtils::GetItemBg(0));
      mygui_ext::SetActive(slot, "add", true);
      // Without this an emptied slot would keep its old item, and a tap on it would ask delOneItem
      // for a pick that is gone.
      mygui_ext::SetData(slot, Value());
      continue;
    }
    UpdateItemBox(slot, selectitems[i - 1]);
    mygui_ext::SetActive(slot, "add", false);
  }
}

// Later picks move up one place after a removal, so the slots must be redrawn; the callers do
// that.
void DiyGiftPanel::delOneItem(const Ref<ItemBoxInfo>& info) {
  const int index = selectitems.FindIndex([&](const Ref<ItemBoxInfo>& pick) { return SameItem(pick, info); });
  if (index < 0) {
    Log::LogError("not find:{0}", info->baseinfo ? info->baseinfo->id : 0);
    return;
  }
  selectitems.RemoveAt(index);
  if (selectitems.empty()) SetText("dialog/Text", FirstTip());
}

void DiyGiftPanel::OnPreChange(const std::string& /*id*/) {
  const Weak<SceneObject> sender = _cur_sender->sceneObject();
  if (!sender->IsChildOf(selectitem_listGo->sceneObject())) return;
  const Weak<Toggle> toggle = sender->GetComponent<Toggle>();
  // The toggle still holds its old state here. One that is on is about to go off, which is allowed
  // at any count of picks.
  if (!toggle || toggle->isOn()) return;
  // An item that the item table lacks has nothing to show in its slot, nor to order.
  const Ref<ItemBoxInfo> info = mygui_ext::FindData<ItemBoxInfo>(sender);
  if (info && !info->baseinfo) {
    Log::LogError("DiyGiftPanel gift {0} offers an item without its item row", giftinfo->id);
    _cur_event_data->canceled = true;
    return;
  }
  // A fourth pick is refused before the toggle switches, so OnChange doesn't see it.
  if (selectitems.size() >= kPicks) {
    BaseMM::notice->ShowTip(Lang::GetString("diy_gifttip2"));
    _cur_event_data->canceled = true;
  }
}

void DiyGiftPanel::OnChange(const std::string& /*id*/) {
  const Weak<SceneObject> sender = _cur_sender->sceneObject();
  if (!sender->IsChildOf(selectitem_listGo->sceneObject())) return;
  const Ref<ItemBoxInfo> info = mygui_ext::FindData<ItemBoxInfo>(sender);
  const Weak<Toggle> toggle = sender->GetComponent<Toggle>();
  if (!info || !toggle) return;
  // By now the toggle holds its new state, unlike in OnPreChange.
  if (toggle->isOn()) {
    // Setting a toggle from the existing picks, as updateBottom does, can't add the same item
    // twice.
    if (Picked(info)) return;
    selectitems.push_back(info);
    // `baseinfo` is read without a check because OnPreChange cancels switching on an item that has
    // no row.
    SetText("dialog/Text", Lang::GetString(Format("diy_giftdaoju{0}", Random::Range(1, kPicks + 1)),
                                           info->baseinfo->title, info->baseinfo->intro));
  } else {
    if (!Picked(info)) return;
    delOneItem(info);
  }
  updateTop();
}

void DiyGiftPanel::Buy() {
  if (selectitems.size() < kPicks) return BaseMM::notice->ShowTip(Lang::GetString("diy_gifttip3"));
  ChargeUtils::DoPay(giftinfo, OrderTag(giftinfo->id, selectitems));
}

void DiyGiftPanel::OpenChoices() {
  if (m_bottomGo->IsActiveSelf()) return;
  m_bottomGo->SetActive(true);
  updateBottom();
}

void DiyGiftPanel::OnClick(const std::string& id) {
  // The prefix takes in `additem1` to `additem3` but not the `add` button, which has its own
  // handler.
  if (!id.starts_with("additem")) return;
  const Weak<Selectable> button = _cur_sender->sceneObject()->GetComponent<Selectable>();
  // A button that reports a hold keeps its pick; OnHold shows the item's tip instead.
  if (button && button->HasHold()) return;
  // By name: the choices below carry their items too, and a tap on one of them gives nothing back.
  const Ref<ItemBoxInfo> info = SenderData<ItemBoxInfo>();
  if (!info) return;
  delOneItem(info);
  updateTop();
  // Rebuilding the choices switches off the toggle of the dropped item.
  updateBottom();
}

void DiyGiftPanel::OnHold(const std::string& /*id*/, bool is_start) {
  if (!is_start) return;
  if (const Ref<ItemBoxInfo> info = SenderData<ItemBoxInfo>()) PluginMM::package->ShowTip(info->baseinfo);
}

}  // namespace dravik
