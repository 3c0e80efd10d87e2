// The new boss's reward boxes by star, and what a box may hold.

#include <algorithm>
#include <map>

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/gang/boss_new/gang_boss_new_box_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_box_tip_panel.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangBossNew;

namespace {

/// The box that stands in when the table has none for a row.
constexpr int32_t kStandInBox = 21010485;
/// Keys below it are groups of items; from it on, items.
constexpr int32_t kFirstItemKey = 10000;
// Used twice by UpdateLine: as the divisor from hundredths of a percent to percent, and as the cap
// on the result.
constexpr float kWhole = 100;

// Reads the number by way of the value's text, so table entries held as strings and as numbers
// take the same path.
int32_t Decimal(const Value& value) { return Value(value.ToString()).To<int32_t>(); }

// May be null: OnInit and UpdateUI test it first, and UpdateRewards counts on UpdateUI having done
// so.
const Ref<B2C_GANG_BOSS_NEW_INFO>& BossInfo() { return PluginMM::gang_bossnew->model->boss_info; }

/// The box icon of a list's item, carrying the item's row.
void DrawIcon(const Weak<SceneObject>& item, int32_t equip_id) {
  mygui_ext::SetRawImage(mygui_ext::FindChild(item, "icon"), AtlasNameUtils::GetEquipIcon(equip_id));
  // The row set here is what the panel's EquipBase click handler receives when the cell is tapped.
  mygui_ext::SetData(item, DB::EquipBaseDic.Find(equip_id));
}

}  // namespace

GangBossNewBoxRewardPanel::GangBossNewBoxRewardPanel()
    : MyPanel2(Dialog("gang_boss_info")), _model(PluginMM::gang->model), _bossmodel(PluginMM::gang_bossnew->model) {
  ClickOn("btn_switch_right", {this, [this] { StepStar(1); }});
  ClickOn("btn_switch_left", {this, [this] { StepStar(-1); }});
  ClickOnData<entity::EquipBase>(&GangBossNewBoxRewardPanel::ShowRewardTip);
}

void GangBossNewBoxRewardPanel::OnInit() {
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = BossInfo();
  // Without boss info nothing is selected, and UpdateUI draws nothing either.
  if (!info) return;
  sel_star = info->boss_base->star;
  color = info->boss_base->color;
  evaluate = info->evaluate.value_or(0);
}

void GangBossNewBoxRewardPanel::OnShow() {
  // The old boss's details share the tree: their toggles and pages stay out of this window.
  SetActive("tags", false);
  SetActive("viewstack/boss_info", false);
  SetActive("reward_info/content2", false);
  SetActive("boss_level", true);
  SetActive("reward_info/ends", true);
}

void GangBossNewBoxRewardPanel::UpdateUI() {
  const Ref<B2C_GANG_BOSS_NEW_INFO>& info = BossInfo();
  if (!info) return;
  const GangBossBase& boss = *info->boss_base;
  // The boss's own star gets the language text; another star, such as 5, reads "5★".
  SetText("boss_level/Text",
          sel_star == boss.star ? Lang::GetString("gangboss_boxreward_star", sel_star) : Format("{0}★", sel_star));
  const int32_t rarity = boss.is_rare.value_or(0);
  int32_t max = 0;
  int32_t min = 0;
  bool any = false;
  Array<Ref<entity::GangBossNewReward>> winners;
  Array<Ref<entity::GangBossNewReward>> losers;
  for (const Ref<entity::GangBossNewReward>& row : DB::GangBossNewRewardList) {
    if (row->is_rare != rarity) continue;
    // `any` makes the first row of this rarity seed both bounds, so the initial zeros never count:
    // stars 3, 5, 4 give max 5 and min 3. The bounds are taken ahead of the star filter below,
    // because they must span the stars that can be stepped to.
    max = any ? std::max(max, row->star) : row->star;
    min = any ? std::min(min, row->star) : row->star;
    any = true;
    if (row->star != sel_star) continue;
    (row->is_win == 1 ? winners : losers).push_back(row);
  }
  // Hiding the arrows at the bounds is what keeps sel_star in range, as StepStar itself checks
  // nothing. With no row of this rarity both are hidden.
  SetActive("boss_level/btn_switch_right", any && sel_star < max);
  SetActive("boss_level/btn_switch_left", any && min < sel_star);
  const Weak<SceneObject>& content = _content.get();
  // Reset before each list, so that both begin with a visible background whatever the number of
  // rows in the list before.
  show_bg = true;
  mygui_ext::FindChild<List>(content, "info1/list")
      ->UpdateItems(winners, {this, &GangBossNewBoxRewardPanel::UpdateRewards});
  show_bg = true;
  mygui_ext::FindChild<List>(content, "info2/list")
      ->UpdateItems(losers, {this, &GangBossNewBoxRewardPanel::UpdateRewards});
}

void GangBossNewBoxRewardPanel::UpdateRewards(Weak<SceneObject> item, Ref<entity::GangBossNewReward> data) {
  if (const auto bg = item->GetComponent<Image>()) bg->set_enabled(show_bg);
  // The stripe depends on the order of calls: each drawn row flips the flag for the next one.
  show_bg = !show_bg;
  mygui_ext::SetText(item, "title", GangBossNewControl::GetEvaluateIcon(data->evaluate) + "\n" + data->title);
  int32_t box_item = 0;
  // The box is found by the row's box_star, which is a separate field from the star the row is
  // listed under, together with the boss's colour. The first match wins.
  for (const Ref<entity::GangBossNewBox>& row : DB::GangBossNewBoxList) {
    if (row->star == data->box_star && row->color_sort_id == color && row->is_rare == data->is_rare) {
      box_item = row->equip_id;
      break;
    }
  }
  // A row that gives no boxes needs no box item, so a missing one is logged only when box_num is
  // above 0.
  if (box_item == 0 && data->box_num > 0) {
    Log::LogError(Format("star {0} color {1} is_rare {2} not get in GangBossNewBox 道具用21010485先替代调试",
                         data->box_star, color, data->is_rare));
    box_item = kStandInBox;
  }
  // The boxes one to a cell, then the other rewards with their counts: an item and how many.
  Array<std::pair<int32_t, int32_t>> cells;
  // Three boxes and one extra pair with a count of 5 make four cells: three without a number, then
  // one showing 5.
  for (int i = 0; i < data->box_num; ++i) cells.push_back({box_item, 1});
  if (data->rewards2) {
    for (const Value& pair : *data->rewards2) {
      // An entry that is no [item id, count] pair is logged and left out, the row's other cells drawn as ever.
      if (!ItemUtils::IsItemPair(pair)) {
        Log::LogError(
            Format("GangBossNewReward {0}: the extra item {1} is no item and count", data->id, pair.ToString()));
        continue;
      }
      cells.push_back({Decimal(pair[0]), Decimal(pair[1])});
    }
  }
  mygui_ext::FindChild<List>(item, "scroll_rect_reward/reward_list")
      ->UpdateItems(cells, [](Weak<SceneObject> cell, const std::pair<int32_t, int32_t>& reward) {
    DrawIcon(cell, reward.first);
    mygui_ext::SetActive(cell, "num", reward.second >= 2);
    if (reward.second >= 2) mygui_ext::SetText(cell, "num", reward.second);
  });
  const GangBossBase& boss = *BossInfo()->boss_base;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Until the end time the boss counts as beaten, and afterwards only if its hit points reached 0.
  // With an end time of 1000, time 900 gives 1, while time 1100 with 5 hit points left gives 0.
  const int32_t outcome = now < boss.end_time || boss.hp == 0 ? 1 : 0;
  mygui_ext::SetActive(item, "location", data->evaluate == evaluate && data->is_win == outcome);
}

void GangBossNewBoxRewardPanel::ShowRewardTip(const Ref<entity::EquipBase>& base) {
  if (base->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_DROP_PACK) {
    GangBossNewBoxTipPanel::ShowPanel(base);
  } else {
    PluginMM::package->ShowTip(base);
  }
}

void GangBossNewBoxRewardPanel::StepStar(int32_t step) {
  // Only the selection moves; the redraw filters the rows anew and sets the arrows for the new
  // star.
  sel_star += step;
  UpdateUI();
}

GangBossNewBoxTipPanel::GangBossNewBoxTipPanel(Ref<entity::EquipBase> equipBase)
    : MyPanel2(Dialog("gang_boss_chest_tips", {.closes_on = {"btn_ok"}})), equipBase(std::move(equipBase)) {}

// Spreads each pack's own probability over its items by their share of the pack's chances, then
// merges the results under one key per item or item group. A pack_proba of 5000 with chances 30
// and 70 gives 1500 and 3500.
Array<Ref<entity::EquipItem>> GangBossNewBoxTipPanel::ContentLines(const entity::EquipBase& box) {
  std::map<int32_t, int32_t> chances;
  const Value table = box.function_value2 ? Value(box.function_value2) : Value();
  // A box without a readable table, or without a drop list, yields no lines.
  const ValueList drops = table.IsTable() ? table["drop_list"].AsList() : nullptr;
  for (const Value& entry : drops ? *drops : Array<Value>{}) {
    // An entry that is no [pack id, number] pair is logged and left out, the other packs counted as ever.
    if (!ItemUtils::IsItemPair(entry)) {
      Log::LogError(Format("box {0}: the drop {1} is no pack and number", box.id, entry.ToString()));
      continue;
    }
    const int32_t pack_id = Decimal(entry[0]);
    Ref<entity::DropPackBase> pack;
    for (const Ref<entity::DropPackBase>& row : DB::DropPackBaseList) {
      if (row->id == pack_id) {
        pack = row;
        break;
      }
    }
    if (!pack) {
      Log::LogError(Format("DropPackBase has no row {0}", pack_id));
      continue;
    }
    if (!pack->equip_ids) continue;
    // The items and their chances go in pairs: a pack whose lists differ in length is logged and read as far as both
    // go.
    const int probas = pack->equip_probas ? pack->equip_probas.size() : 0;
    // Five items against four chances are read as four pairs, and the fifth item gets no line from
    // this pack.
    const int count = std::min<int>(pack->equip_ids.size(), probas);
    if (count != pack->equip_ids.size() || count != probas) {
      Log::LogError(
          Format("DropPackBase {0}: {1} items against {2} chances", pack->id, pack->equip_ids.size(), probas));
    }
    int32_t sum = 0;
    // The sum covers just the pairs that are read, so the shares below stay relative to those.
    for (int i = 0; i < count; ++i) sum += Decimal(pack->equip_probas[i]);
    // A pack whose chances sum to nothing gives nothing.
    if (sum == 0) continue;
    for (int i = 0; i < count; ++i) {
      const int32_t id = Decimal(pack->equip_ids[i]);
      // Multiplying before dividing keeps the precision of whole numbers: 1 * 5000 / 3 is 1666,
      // while 1 / 3 first would give 0.
      const int32_t chance = Decimal(pack->equip_probas[i]) * pack->pack_proba / sum;
      const Ref<entity::EquipBase> base = DB::EquipBaseDic[id];
      const int32_t detail = base ? base->package_type_detail : 0;
      // The detail decides the line: below 0 the item is left out, 0 gives it a line under its own
      // id, and above 0 it joins the group with that key. An item without a table row counts as 0.
      if (detail < 0) continue;
      const int32_t key = detail == 0 ? id : detail;
      const auto [at, added] = chances.try_emplace(key, chance);
      if (added) continue;
      // Chances of 300 and 500 under one key become 500 where the detail is 1, and 800 otherwise.
      at->second = detail == 1 ? std::max(at->second, chance) : at->second + chance;
    }
  }
  Array<Ref<entity::EquipItem>> groups;
  Array<Ref<entity::EquipItem>> items;
  // Groups from the greatest key down.
  for (auto at = chances.rbegin(); at != chances.rend(); ++at) {
    const auto [key, chance] = *at;
    const auto line = New<entity::EquipItem>();
    line->equip_id = key;
    line->stack_num = chance;
    (key < kFirstItemKey ? groups : items).push_back(line);
  }
  const auto weight = [](const Ref<entity::EquipItem>& line) {
    const Ref<entity::EquipBase> base = DB::EquipBaseDic.Find(line->equip_id);
    return base ? base->rank_weight : 0;
  };
  // Only single items are sorted by weight, heaviest first, with 0 for an item the table lacks;
  // the groups keep their key order and stay in front.
  items.Sort([&](const auto& a, const auto& b) { return weight(a) > weight(b); });
  for (const Ref<entity::EquipItem>& line : items) groups.push_back(line);
  return groups;
}

void GangBossNewBoxTipPanel::OnRefresh() {
  SetRawImage("topbox/icon_chest", AtlasNameUtils::GetItemIcon(equipBase));
  SetText("topbox/chest_name", equipBase->title);
  _lines->UpdateItems(ContentLines(*equipBase), {this, &GangBossNewBoxTipPanel::UpdateLine});
}

void GangBossNewBoxTipPanel::UpdateLine(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  std::string name;
  // The same bound that split groups from items in ContentLines, so equip_id here is either an
  // item id or a group key.
  if (data->equip_id >= kFirstItemKey) {
    const Ref<entity::EquipBase> base = DB::EquipBaseDic[data->equip_id];
    name = base ? base->title : "";
  } else {
    // The row found is kept by value, not by the address of the loop's row, which need not outlive the loop.
    Ref<entity::EquipDJtypedetail> found;
    for (const Ref<entity::EquipDJtypedetail>& row : DB::EquipDJtypedetailList) {
      // A group key is matched against the row's rank_weight, since the key came from an item's
      // package_type_detail and is no item id.
      if (row->rank_weight == data->equip_id) {
        found = row;
        break;
      }
    }
    if (found) {
      name = found->title;
    } else {
      // The name stays empty, but the line still shows its chance.
      Log::LogError(Format("EquipDJtypedetailList rank_weight {0} not exist", data->equip_id));
    }
  }
  mygui_ext::SetText(item, "name", name);
  // A stack_num of 1234 shows as 12.34%, and a merged sum of 15000 is held at 100.00%.
  const float value = std::min(static_cast<float>(data->stack_num) / kWhole, kWhole);
  mygui_ext::SetText(item, "value", Format("{0:F2}%", value));
}

}  // namespace dravik
