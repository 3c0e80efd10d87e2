/*
 * Shows the stamp cards of a summon pool and, after a draw, the stamp just won landing on its
 * card. The browser joins the table's cards with the stamps kept in the hero summon model, picks a
 * card to start on and then follows the player's scrolling. The result panel reuses the browser's
 * reward drawing, leaves the newest slot unmarked and lets a routine play the stamp there, after
 * which the reward is used or shown. A flag set when that routine ends decides whether a tap may
 * close the panel, and closing may lead to the rating prompt.
 */
#include "features/summon/screens/summon_stamp_panels.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/hero_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/store/summon.h"
#include "features/bag/gift_panels.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/role/system_model.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "platform/animation/clip_player.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr int32_t kStampEffect = 404263;

/// The cards of a pool in their order.
Array<Ref<entity::HeroPoolStamp>> CardsOf(int32_t pool_id, int32_t type) {
  // Rows must match both the id and the type, because a hero pool and an equipment pool may carry
  // the same id. Sorting by the order column fixes the positions that the selection index refers
  // to.
  Array<Ref<entity::HeroPoolStamp>> cards;
  for (const auto& row : DB::HeroPoolStampList) {
    if (row->pool_id == pool_id && row->pool_type == type) cards.push_back(row);
  }
  cards.Sort([](const auto& a, const auto& b) { return a->stamp_order_by < b->stamp_order_by; });
  return cards;
}

/// The reward's item id at 0 and its count at 1; 0 for an entry that is not a list, a short one or a cell that is no
/// number.
int32_t CellNumber(const Value& reward, int index) {
  if (!reward.IsList() || reward.AsList().size() <= index) return 0;
  const Value& cell = reward[index];
  return cell.IsNumber() ? cell.To<int32_t>() : 0;
}

/// Opens the tip of the reward that the tapped slot carries.
template <class Entry>
void TipOfReward(const Ref<Entry>& entry) {
  PluginMM::package->ShowTip(entry->equip_id);
}

}  // namespace

// With `got` at 2, the entries at 0 and 1 are marked and the rest are not; 0 or less marks none.
// An unreadable reward still yields an entry with zeros, so positions keep matching the card's
// slots.
template <class Entry>
Array<Ref<Entry>> HeroSummonStampPanel::Rewards(const entity::HeroPoolStamp& card, int32_t got) {
  Array<Ref<Entry>> entries;
  for (int i = 0; i < card.rewards.size(); ++i) {
    const auto entry = New<Entry>();
    entry->equip_id = CellNumber(card.rewards[i], 0);
    entry->num = CellNumber(card.rewards[i], 1);
    entry->got = i < got;
    entries.push_back(entry);
  }
  return entries;
}

// Takes either panel's entry type, as both have the same three fields. A node without a "signlist"
// is left alone.
template <class Entry>
void HeroSummonStampPanel::FillSignList(const Weak<SceneObject>& node, const Array<Ref<Entry>>& entries) {
  const auto list = mygui_ext::FindChild<List>(node, "signlist");
  if (!list) return;
  list->UpdateItems(entries, [](Weak<SceneObject> item, Ref<Entry> entry) {
    mygui_ext::SetActive(item, "days", false);
    mygui_ext::SetActive(item, "icon_get", entry->got);
    const auto box = New<ItemBoxInfo>();
    // An entry that names no item (0) draws an empty slot; an item that the table lacks does too, and is logged.
    box->baseinfo = entry->equip_id == 0 ? nullptr : DB::EquipBaseDic[entry->equip_id];
    box->num = entry->num;
    const Weak<SceneObject> itembox = mygui_ext::FindChild(item, "itembox");
    ItemUtils::UpdateItemBoxBase(itembox, box);
    mygui_ext::SetActive(itembox, "bg", false);
    // The slot carries its entry, which is what the tap handler registered with ClickOnData reads
    // to show the tip.
    mygui_ext::SetData(item, entry);
  });
}

// The card browser.

HeroSummonStampPanel::HeroSummonStampPanel(int32_t pool_id, int32_t type)
    : MyPanel2(Dialog(type == HeroPoolStampDefs::POOL_TYPE_EQUIP ? "equip_stamp_panel" : "summon_stamp_panel")),
      PoolID(pool_id),
      TypeID(type) {
  ClickOnData<EquipItem>(&TipOfReward<EquipItem>);
}

// The number of stamps held on a card, matched by the card's id; a card that the stored stamps do
// not mention has 0.
int32_t HeroSummonStampPanel::StampsOn(const entity::HeroPoolStamp& card) const {
  const auto held = _server_stamps.Copy().Find([&](const auto& c) { return c->stamp_suite_id == card.id; });
  return held ? static_cast<int32_t>(held->stamp_suite_index) : 0;
}

void HeroSummonStampPanel::OnHide() { ReleaseEffect(); }

// Used both when the panel hides and before another card's effect starts, so that one loop at most
// belongs to the panel.
void HeroSummonStampPanel::ReleaseEffect() { BaseMM::partical->ReleaseAndForget(_effect); }

void HeroSummonStampPanel::OnRefresh() {
  const bool equip = TypeID == HeroPoolStampDefs::POOL_TYPE_EQUIP;
  // A generic lambda, because hero and equipment pool rows are different types. A missing row
  // gives 0, which hides the panel just as a pool without stamps does.
  const auto stamp_of = [](const auto& pool) { return pool ? pool->is_has_stamp : 0; };
  const int32_t has_stamp = equip ? stamp_of(DB::EquipPoolMap.Find(PoolID)) : stamp_of(DB::HeroPoolMap.Find(PoolID));
  if (has_stamp == 0) return Hide();
  _stamp_info = CardsOf(PoolID, TypeID);
  if (_stamp_info.empty()) return;
  const auto& model = PluginMM::hero_summon->model;
  // Stamps of both pool types are kept in the hero summon model; only the end time of an equipment
  // pool comes from the equipment summon's model further down.
  const auto& kept = equip ? model->EquipPoolStampDict : model->HeroPoolStampDict;
  const auto found = kept.find(PoolID);
  _server_stamps = found == kept.end() ? nullptr : found->second->cards;
  // The stored stamps have to be set before this call, since drawing an item counts its stamps
  // from them.
  _cards->UpdateItems(_stamp_info, {this, &HeroSummonStampPanel::OnInitItem});
  // The first card that is not full, or the last.
  int complete = 0;
  for (const auto& card : _stamp_info) {
    // Being held is checked apart from the count: a card without rewards that the player does not
    // hold would otherwise compare 0 with 0 and pass as full.
    const bool has_card = _server_stamps.Copy().Any([&](const auto& c) { return c->stamp_suite_id == card->id; });
    if (!has_card || StampsOn(*card) != card->rewards.size()) break;
    ++complete;
  }
  // Three cards of five slots with 5, 5 and 2 stamps give 2 full cards, so index 2 is selected. If
  // all three are full the count is 3, and the minimum brings it back to the last index, 2.
  _select_index = std::min(complete, static_cast<int>(_stamp_info.size()) - 1);
  UpdateSelectItem();

  int32_t end_time = 0;
  if (equip) {
    if (const auto pool = PluginMM::equip_summon->model->GetSummonPool(PoolID)) end_time = pool->end_time.value_or(0);
  } else if (const auto pool = model->GetSummonPool(PoolID)) {
    end_time = pool->end_time.value_or(0);
  }
  // An end time that is absent, 0 or already past hides the countdown instead of starting it.
  if (end_time > 0 && end_time > TimeUtils::GetServerTimeSec()) {
    SetActive("times", true);
    StartTask("update_item_time", UpdateItemTime(end_time));
  } else {
    SetActive("times", false);
  }
  // The scroll comes last, once the items exist and the selected card's large picture is drawn.
  _cards->MoveToItem(Value(_stamp_info[_select_index]), true, false);
}

Routine HeroSummonStampPanel::UpdateItemTime(int32_t end_time) {
  // The routine waits here until the countdown returns, and only then takes the time display away.
  co_yield Task::Call(Countdown::Run(FindChild("times/Text"), end_time));
  SetActive("times", false);
}

void HeroSummonStampPanel::UpdateSelectItem() {
  // Keeps the index inside the card array before it is used to read from it.
  if (_select_index < 0 || _select_index >= _stamp_info.size()) return;
  const Ref<entity::HeroPoolStamp>& card = _stamp_info[_select_index];
  Weak<SceneObject> picture;
  // The two trees hold their large picture at different paths, and a hero's picture is found
  // through the hero's row while an equipment icon is built straight from the id.
  if (TypeID == HeroPoolStampDefs::POOL_TYPE_HERO) {
    picture = FindChild("bg/img", false, false);
    // A hero that the table lacks (its look-up logs it) leaves the picture empty, not showing the card drawn before.
    if (picture) {
      const Ref<entity::HeroBase> hero = DB::HeroBaseMap[card->img_hero_id];
      mygui_ext::SetRawImage(picture, hero ? AtlasNameUtils::GetHeadCardImage(hero->res_id) : std::string());
    }
  } else {
    picture = FindChild("equip_icon/icon", false, false);
    mygui_ext::SetRawImage(picture, AtlasNameUtils::GetEquipIcon(card->img_equip_id));
  }
  SetText("desc_text", card->desc);
  // The former card's effect is released even when the new card has none, so it does not go on
  // looping over the wrong picture.
  ReleaseEffect();
  if (picture && card->hero_effect_id > 0) {
    _effect = BaseMM::partical->PlayLoopEffect(card->hero_effect_id, picture->transform());
  }
}

void HeroSummonStampPanel::OnInitItem(const Weak<SceneObject>& item, const Ref<entity::HeroPoolStamp>& card) {
  // The item carries its card so that OnScrollStop can tell from the nearest item which card was
  // reached.
  mygui_ext::SetData(item, card);
  const int32_t stamps = StampsOn(*card);
  mygui_ext::SetText(item, "page_info/number", Format("{0}/{1}", stamps, card->rewards.size()));
  FillSignList(item, Rewards<EquipItem>(*card, stamps));
}

void HeroSummonStampPanel::OnScrollStop(const std::string& id) {
  // While the player still drags, the position is not final, so the selection waits for a later
  // stop.
  if (!_scroll_rect || _scroll_rect->IsDraging()) return;
  const auto nearest = _scroll_rect->GetNearestSnapItem();
  if (!nearest) return;
  const auto card = mygui_ext::FindData<entity::HeroPoolStamp>(nearest->sceneObject());
  const int index = card ? _stamp_info.IndexOf(card) : -1;
  // A stop on the card already selected changes nothing, which spares a redraw and a restart of
  // its looping effect.
  if (index >= 0 && index != _select_index) {
    _select_index = index;
    UpdateSelectItem();
  }
}

// The stamp won.

HeroSummonStampResultPanel::HeroSummonStampResultPanel(bool equip, int32_t stamp_id, int32_t stamp_index,
                                                       int32_t ping_fen)
    : MyPanel2(Dialog(equip ? "equip_stamp_get_panel" : "summon_stamp_get_panel")),
      StampId(stamp_id),
      StampIndex(stamp_index),
      PingFen(ping_fen) {
  ClickOnData<EquipItem2>(&TipOfReward<EquipItem2>);
}

Ref<HeroSummonStampResultPanel> HeroSummonStampResultPanel::ShowPanel(bool equip, int32_t stamp_id, int32_t stamp_index,
                                                                      int32_t ping_fen) {
  return ShowNew<HeroSummonStampResultPanel>(equip, stamp_id, stamp_index, ping_fen);
}

// Draws the card as it stood before this stamp, then starts the routine that adds the new one. A
// card id that the table lacks hides the panel.
void HeroSummonStampResultPanel::OnRefresh() {
  const auto card = DB::HeroPoolStampList.Find([&](const auto& row) { return row->id == StampId; });
  if (!card) return Hide();
  // One less than the place won: for stamp 3 the slots at 0 and 1 are marked, and the slot at 2 is
  // left for the routine to mark.
  const auto entries = HeroSummonStampPanel::Rewards<EquipItem2>(*card, StampIndex - 1);
  HeroSummonStampPanel::FillSignList(sceneObject(), entries);
  // A place outside the card finds no slot: the routine ends at once, and the panel can close.
  const bool inside = StampIndex >= 1 && StampIndex <= entries.size();
  const Weak<SceneObject> item = inside && _slots ? _slots->GetItem(StampIndex - 1) : nullptr;
  const int32_t won_id = inside ? entries[StampIndex - 1]->equip_id : 0;
  const int32_t won_num = inside ? entries[StampIndex - 1]->num : 0;
  // The stamp plays over the slots just drawn, which no event draws again: so it starts here, once a showing.
  StartTask("effect", _Effect(item, won_id, won_num));
}

// Marks the slot, plays the stamp and waits for its clip, then opens the reward. The item, the
// clip and the reward can each be missing, and the routine then ends early.
Routine HeroSummonStampResultPanel::_Effect(Weak<SceneObject> item, int32_t equip_id, int32_t num) {
  // Registered before the first yield, so that the early exits below also unlock closing. The
  // panel is held weakly because it may be gone by the time the routine is left.
  Task::SetLeave([panel = Weak<HeroSummonStampResultPanel>(this)] {
    if (const auto self = panel.Lock()) self->_can_close = true;
  });
  co_yield 200;
  if (!item) co_return;
  const Weak<SceneObject> got = mygui_ext::FindChild(item, "icon_get");
  mygui_ext::SetActive(got, true);
  // Fetched only if the icon exists; without a clip there is nothing to wait for, and the routine
  // ends without opening the reward.
  const Weak<ClipPlayer> clip = got ? got->GetComponent<ClipPlayer>() : nullptr;
  if (!clip) co_return;
  clip->Play("stamp_show");
  BaseMM::partical->PlayOnceEffect(kStampEffect, got->transform(), {}, 3.0F);
  while (clip && clip->IsPlaying()) co_yield 0;
  // An entry that names no item has no reward to open.
  if (equip_id <= 0) co_return;
  // Looked up by equipment id only after the animation; if the bag holds no such item, nothing
  // opens.
  const auto bag_item = PluginMM::package->model->GetItemByEquipid(equip_id);
  if (!bag_item) co_return;
  const Ref<entity::EquipBase> row = DB::EquipBaseDic.Find(equip_id);
  // An item without a table row gets kind 0 and so falls to the last branch, which just lists the
  // reward.
  const int32_t kind = row ? row->function_type : 0;
  if (kind == 8) {
    // Uses the whole stack that the bag holds, not just the number won: with 3 held before and 2
    // won, the count sent is 5 if they share the stack.
    PluginMM::equip->model->SendUse(bag_item, static_cast<int32_t>(bag_item->stack_num), 0);
  } else if (kind == 9) {
    GiftEquipSelectPanel::ShowPanel(bag_item);
  } else {
    const auto entry = New<entity::EquipItem>();
    entry->equip_id = equip_id;
    // Here the count is the number won, since the list shows the reward and not the bag's stack.
    entry->stack_num = num;
    GiftEquipListPanel::ShowPanel({entry});
  }
}

// Any tap but a slot's closes, once the stamp has landed.
void HeroSummonStampResultPanel::OnClick(const std::string& /*id*/) {
  // Taps during the stamp's animation are dropped, so the reward step is not cut off by closing
  // early.
  if (!_can_close) return;
  PlayHide();
  if (PingFen > 0) {
    Log2::Empty().LogInfo("summon: the store rating is offered for sort {0}", PingFen);
    PluginMM::system->CheckShowRatePanel(PingFen);
  }
}

}  // namespace dravik
