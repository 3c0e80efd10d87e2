/*
 * Shows one point of the adventure map and leads the player from it into the fight. OpenWith sets
 * three ids; a refresh then runs UpdateUI, which finds the point's table row, follows it to the
 * stage and draws the rest from those two. Model events for the line-up and the board later redraw
 * just their own parts. The fight button runs OpenLineup, whose editor calls back EnterTollgate;
 * DoEnter then checks period, energy and condition before SendEnter asks for the stage. The row in
 * _csv_data is shared by these steps: UpdateUI fills it and OnHide drops it.
 */
#include "features/activity/adventure/adventure_enter_panel.h"

#include "battle/fighter/fight_utils.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/activity_defs.h"
#include "data/defs/battle_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/hero_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/skill.h"
#include "data/entity/tollgate.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_utils.h"
#include "features/boss/boss_lines.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "features/shop/shop_utils.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace AdventureDefs;
using ActiveDefs::ACTiVE_SORT_ID_FOR_ADVENTURE;
using WanFaDefs::WANFA_SORT_ID_ADVENTURE;

namespace {

// Side length of a colour icon that stands for a boss; the other icons use kElement.
// UpdateElements sets it as both width and height.
constexpr float kBossElement = 84;
constexpr float kElement = 56;
// Must match the slot nodes item_1 to item_5 under "elements"; colours beyond the fifth are not
// drawn.
constexpr int kElementSlots = 5;

void Tip(const std::string& key) { BaseMM::notice->ShowTip(Lang::GetString(key), false, false, 0); }

// The line-up stored for attacking in the adventure's mode. It can be null, so OpenLineup then
// selects team 0 and CountCondition counts no hero.
Ref<ZhenRongDetail> AdventureLineup() {
  return PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WANFA_SORT_ID_ADVENTURE);
}

/// A table's id, written as a number or as its text; none for anything else.
Optional<int32_t> IdOf(const Value& id) {
  if (id.IsText()) return TryParse<int32_t>(id.Text());
  if (id.IsNumber()) return id.To<int32_t>();
  return std::nullopt;
}

/// The drop pack of a stage's `drop_packs` entry, a list whose first value is the pack id; none for anything else.
Optional<int32_t> PackOf(const Value& entry) {
  // An entry [301, 1] gives pack 301, while a bare 301 is no list and gives none, which UpdateUI
  // logs and skips.
  if (!entry.IsList() || entry.AsList()->empty()) return std::nullopt;
  return IdOf(entry[0]);
}

/// The [id, count] of a condition, both read as numbers; a value of another shape is logged and no condition.
bool ReadCondition(const entity::Adventure& adata, std::string_view kind, const Value& value, int& id, int& count) {
  // On a bad shape id and count stay untouched. CountCondition relies on this: it ignores the
  // result, and a condition that could not be read simply keeps its zeros.
  if (!value.IsList() || value.AsList()->size() < 2) {
    Log::LogError("adventure point {0}/{1}: the {2} condition {3} is no [id, count]", adata.parent_sort_id,
                  adata.point_id, kind, value.ToString());
    return false;
  }
  id = ConvertUtils::ToInt(value[0].ToString());
  count = ConvertUtils::ToInt(value[1].ToString());
  return true;
}

}  // namespace

// Kept between showings: the map opens it on one point after another.
AdventureEnterPanel::AdventureEnterPanel()
    : MyPanel2({.tree = "period_act_4_stage", .background = BackgroundMode::SolidColor}) {
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(static_cast<int32_t>(MoneyMask::Energy));
  RefreshOn(PluginMM::zhenrong->model->OnZhenrongUpdate, &AdventureEnterPanel::OnZhenrongUpdate);
  RefreshOn(PluginMM::adventure->model->EventToplistUpdate, &AdventureEnterPanel::OnToplistUpdate);
  // Bound to a method that reads _csv_data at the moment of the tap, so the tip belongs to the
  // point shown now and not to the one shown when the panel was built.
  ClickOn("buff_info", &AdventureEnterPanel::ShowOwnBuffTips);
  ClickOn("btn_next", &AdventureEnterPanel::OpenLineup);
  // A hero's head lies in its player's row: the head is tried first.
  ClickOnData<HeroIdLevel>([](const Ref<HeroIdLevel>& hero) {
    // The board's heroes carry no instance id: they are built from their rows, at the board's level.
    PluginMM::hero->ShowBoardHero(*hero);
  });
  // The person is the one that OnInitToplistItem attached to the row. The mode and the attack
  // line-up go along, so that the other player's panel is asked for the adventure team.
  ClickOnData<PackActivityTollgate::TollgatePerson>([](const Ref<PackActivityTollgate::TollgatePerson>& person) {
    PluginMM::other->ShowOtherPlayerPanel(*person->unique_key, WANFA_SORT_ID_ADVENTURE, ZhenrongUtils::ZHENRONG_ATTACK);
  });
}

void AdventureEnterPanel::ShowOwnBuffTips() { ShowBuffTips(_csv_data); }

// Only stores the ids and draws nothing. Call it before the panel refreshes, because UpdateUI, the
// board filter and the entry checks all read these fields.
void AdventureEnterPanel::OpenWith(int parent_sort_id, int activity_id, int point_id) {
  ParentSortID = parent_sort_id;
  ActivityID = activity_id;
  PointID = point_id;
}

void AdventureEnterPanel::OnRefresh() { UpdateUI(); }

// A line-up event that comes while the panel is hidden finds no row and draws nothing, and
// EnterTollgate stops without a fight.
void AdventureEnterPanel::OnHide() { _csv_data = nullptr; }

// Drawing.

void AdventureEnterPanel::UpdateUI() {
  // Map and point are matched together, so two maps may use the same point id. With no such row,
  // or a row whose stage is missing, the window hides instead of showing the previous point's
  // content.
  _csv_data = DB::AdventureList.Find([&](const Ref<entity::Adventure>& row) {
    return row->parent_sort_id == ParentSortID && row->point_id == PointID;
  });
  if (!_csv_data) return Hide();
  // Kept apart from the row because DoEnter and SendEnter need the stage id later, after the
  // line-up editor has called back.
  _tollgate_id = _csv_data->tollgate_id;
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[_tollgate_id];
  if (!stage) return Hide();
  SetText("btn_next/price", Format("#577{0}", stage->vit));
  SetText("stage_title/Text", stage->title);

  Array<Ref<entity::EquipItem>> rewards;
  // Each entry leads to a drop pack and each pack to its equipment ids. A bad entry or id is
  // logged and skipped, so the remaining rewards still appear.
  for (const Value& entry : stage->drop_packs) {
    const Optional<int32_t> pack_of = PackOf(entry);
    if (!pack_of) {
      Log::LogError("stage {0}: the drop entry {1} names no drop pack", stage->id, entry.ToString());
      continue;
    }
    const int pack_id = *pack_of;
    const Ref<entity::DropPackBase> pack =
        DB::DropPackBaseList.Find([&](const auto& row) { return row->id == pack_id; });
    if (!pack || !pack->equip_ids) continue;
    for (const Value& id : *pack->equip_ids) {
      const Optional<int32_t> equip_of = IdOf(id);
      if (!equip_of) {
        Log::LogError("drop pack {0}: the equipment {1} is no id", pack_id, id.ToString());
        continue;
      }
      const int equip_id = *equip_of;
      // Packs may share items: packs with 5, 6 and 6, 7 give the cells 5, 6, 7. The first
      // occurrence is kept.
      if (rewards.Any([&](const auto& item) { return item->equip_id == equip_id; })) continue;
      const auto& item = rewards.emplace_back(New<entity::EquipItem>());
      item->equip_id = equip_id;
      // The list tells which items can drop and not how many, so the count is a fixed 1.
      item->stack_num = 1;
      item->isfirst = false;
    }
  }
  rewards.Sort(&AdventureEnterPanel::compEquip);
  _rewardlist->UpdateItems(rewards, Unowned(&AdventureEnterPanel::OnInitEquipItem));
  UpdateMonsterInfo(*stage);
  // Called directly because the line-up event fires on changes only; a newly opened point needs
  // its condition drawn at once.
  OnZhenrongUpdate();
  UpdateToplist();
}

int AdventureEnterPanel::compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b) {
  const Ref<entity::EquipBase> first = a->baseinfo();
  const Ref<entity::EquipBase> second = b->baseinfo();
  if (ItemUtils::isEquip(first)) return -1;
  if (ItemUtils::isEquip(second)) return 1;
  if (ItemUtils::isEquipChip(first)) return -1;
  if (ItemUtils::isEquipChip(second)) return 1;
  if (!first || !second) return 0;
  // Asked both ways round, since the helper answers only whether its first argument goes ahead. If
  // neither goes ahead, the two rank as equal.
  if (PackageUtils::compareDJItem(first, second)) return -1;
  return PackageUtils::compareDJItem(second, first) ? 1 : 0;
}

void AdventureEnterPanel::OnInitEquipItem(Weak<SceneObject> item, Ref<entity::EquipItem> equip) {
  mygui_ext::SetData(item, equip);
  const Ref<entity::EquipBase> base = equip->baseinfo();
  if (!base) return;
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox3x");
  const auto info = New<ItemBoxInfo>();
  info->baseinfo = base;
  info->num = 1;
  ItemUtils::UpdateItemBoxBase(box, info);
  mygui_ext::SetSprite(item, "bg", AtlasNameUtils::GetItemBg2(base->color_sort_id));
  mygui_ext::SetSprite(item, "shadow", "common/bg_item2");
  mygui_ext::SetActive(item, "full", false);
}

// Gathers one (colour, kind) pair for each enemy colour by joining the stage's waves with the
// monsters of those waves. The pairs then go to UpdateElements for drawing.
void AdventureEnterPanel::UpdateMonsterInfo(const entity::TollgateBase& stage) {
  Array<std::pair<int, int>> elements;
  try {
    for (const auto& wave : DB::TollgateWaveBaseList) {
      if (wave->tollgate_id != stage.id) continue;
      for (const auto& monster : DB::TollgateWaveMonsterList) {
        if (monster->wave_id != wave->id) continue;
        const Ref<entity::MonsterBase> base = DB::MonsterBaseMap[monster->monster_id];
        const int color = base->color_sort_id;
        const int kind = base->monster_sort_id;
        const int index = elements.FindIndex([&](const auto& pair) { return pair.first == color; });
        if (index < 0) {
          elements.push_back({color, kind});
        } else if (elements[index].second == MonsterDefs::MONSTER_SORT_ID_FOR_NORMAL &&
                   kind == MonsterDefs::MONSTER_SORT_ID_FOR_BOSS) {
          elements.RemoveAt(index);
          elements.push_back({color, kind});
        }
      }
    }
  } catch (const std::exception& error) {
    // The array lives outside the try block, so the colours gathered before an error are still
    // drawn.
    Log::LogError(std::string("get monster list data error ") + error.what());
  }
  UpdateElements(std::move(elements));
}

// Takes the array by value because it sorts it in place; the caller moves its own in.
void AdventureEnterPanel::UpdateElements(Array<std::pair<int, int>> elements) {
  // The larger kind value comes first, so when there are more colours than slots, those with the
  // smallest kind value are the ones left out.
  elements.Sort([](const auto& a, const auto& b) { return a.second > b.second; });
  const Weak<SceneObject> root = FindChild("elements");
  for (int i = 1; i <= kElementSlots; ++i) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(root, Format("item_{0}", i));
    // Slots count from 1 and the array from 0. With two colours, slots 1 and 2 take elements 0 and
    // 1, and slots 3 to 5 are hidden.
    if (i > elements.size()) {
      slot->SetActive(false);
      continue;
    }
    const auto [color, kind] = elements[i - 1];
    // Switched on explicitly, as the panel is reused and an earlier point with fewer colours may
    // have hidden this slot.
    slot->SetActive(true);
    mygui_ext::SetSprite(slot, AtlasNameUtils::GetMonsterIcon(color));
    const float size = kind == MonsterDefs::MONSTER_SORT_ID_FOR_BOSS ? kBossElement : kElement;
    slot->rectTransform()->SetSizeDelta({size, size});
  }
}

void AdventureEnterPanel::OnZhenrongUpdate() {
  // The event may arrive before a point has been drawn or after the panel was hidden; there is no
  // row to count against then.
  if (_csv_data) UpdateCondition(FindChild("buff_info"), _csv_data, AdventureLineup(), false);
}

// Draws what the model holds now and sends no request. A board that arrives later comes back here
// through OnToplistUpdate.
void AdventureEnterPanel::UpdateToplist() {
  const AdventureModel::Board board = PluginMM::adventure->model->GetToplistData(ParentSortID, PointID);
  // A null board, meaning none is stored for the point, and an empty one look the same to the
  // player: the "nolog" node appears.
  const bool shown = board && !board->empty();
  SetActive("nolog", !shown);
  if (shown) {
    _toplist->UpdateItems(*board, Unowned(&AdventureEnterPanel::OnInitToplistItem));
  } else {
    // The rows of the point shown before would otherwise stay in the reused list.
    _toplist->RemoveAllItems();
  }
}

void AdventureEnterPanel::OnToplistUpdate(int parent_id, int point_id) {
  // The event is raised for whichever board was answered, so a late reply for another point must
  // not redraw this one.
  if (parent_id == ParentSortID && point_id == PointID) UpdateToplist();
}

void AdventureEnterPanel::OnInitToplistItem(Weak<SceneObject> item, Ref<PackActivityTollgate::TollgatePerson> person) {
  // An exception while one row is filled is logged here and does not leave the list's callback.
  try {
    mygui_ext::SetData(item, person);
    mygui_ext::SetText(item, "ranking_info/Text", person->rank);
    mygui_ext::SetText(item, "player_name", *person->nick);
    PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(item, "player_head"), person->appear);
    mygui_ext::SetText(item, "times", Lang::GetString("adventure_time", LangUtils::GetTimeStr(person->score)));
    // Heroes only with their levels, as on the activity's other boards.
    mygui_ext::FindChild<List>(item, "hero_list")
        ->UpdateItems(BossLines::LeveledHeroCards(person->heros, *person->unique_key),
                      Unowned(&AdventureEnterPanel::UpdateHeros));
  } catch (const std::exception& error) {
    Log::LogError(error.what());
  }
}

void AdventureEnterPanel::UpdateHeros(Weak<SceneObject> item, Ref<HeroIdLevel> data) {
  mygui_ext::SetData(item, data);
  // A hero that the tables lack is logged by the look-up, and its cell hidden.
  const Ref<entity::HeroBase>& base = DB::HeroBaseMap[data->hero_id];
  // Set in both directions, because a cell hidden for an unknown hero may be used again for a
  // known one.
  mygui_ext::SetActive(item, base != nullptr);
  if (!base) return;
  BossLines::DrawHead(item, *base);
  mygui_ext::SetText(item, "level", data->level);
}

// The condition.

AdventureEnterPanel::Condition AdventureEnterPanel::CountCondition(const entity::Adventure& adata,
                                                                   const Ref<ZhenRongDetail>& zhenrong) {
  Condition condition;
  int color_need = 0;
  int camp_need = 0;
  if (adata.cond_param) {
    // Several tables may each add a part. Where two of them carry the same key, the later readable
    // value replaces the earlier one.
    for (const Value& table : *adata.cond_param) {
      if (!table.IsTable()) {
        Log::LogError("adventure point {0}/{1}: the condition {2} is no table", adata.parent_sort_id, adata.point_id,
                      table.ToString());
        continue;
      }
      if (const Value color = table["color"]; !color.IsNone()) {
        ReadCondition(adata, "color", color, condition.color, color_need);
      }
      if (const Value camp = table["camp"]; !camp.IsNone()) {
        ReadCondition(adata, "camp", camp, condition.camp, camp_need);
      }
    }
  }
  // A colour wins over a camp. Clearing the camp lets callers test one field after the other
  // without seeing both. For example, color [4, 3] with camp [2, 5] becomes colour 4, need 3, camp
  // 0.
  if (condition.color > 0) {
    condition.camp = 0;
    condition.need = color_need;
  } else if (condition.camp > 0) {
    condition.need = camp_need;
  }
  // A condition of a colour or a camp counts its heroes even where it asks for none.
  if (!zhenrong || !zhenrong->heroList || (condition.color == 0 && condition.camp == 0)) return condition;
  for (const Ref<ZhenRongHeroInfo>& place : *zhenrong->heroList) {
    // The conditional yields a new reference object, and binding it to a const reference keeps it
    // alive for the whole pass of the loop. Empty places in the line-up give null and are skipped
    // below.
    const Ref<HeroInfo>& hero = place ? place->ch_hero : nullptr;
    if (!hero || !hero->ch_info || hero->heroid() < 1) continue;
    const Ref<entity::HeroBase> base = DB::HeroBaseMap.Find(hero->heroid());
    if (!base) continue;
    const bool meets =
        condition.color > 0 ? base->color_sort_id == condition.color : base->zhenyings.Contains(condition.camp);
    if (meets) ++condition.count;
  }
  return condition;
}

std::string AdventureEnterPanel::GetBufferTips(const Ref<entity::Adventure>& adata) {
  // A null row is accepted, so a tap on the buff while no point is loaded gives an empty tip
  // instead of a failure.
  if (!adata || adata->buff.empty()) return {};
  // A buff that the tables lack is logged by the look-up, and has no tip.
  const Ref<entity::BufferBase> buff = DB::BufferBaseMap[adata->buff[0]];
  return buff ? fight::FightUtils::GetBufferTips(buff, 1) : std::string();
}

void AdventureEnterPanel::ShowBuffTips(const Ref<entity::Adventure>& adata) {
  BaseMM::notice->ShowTip(GetBufferTips(adata), false, false, 0);
}

// Works from its arguments alone, so the line-up editor can pass the team being edited instead of
// the stored one. The row must not be null, and the texts and the icon are looked for below the
// "info" child of go.
void AdventureEnterPanel::UpdateCondition(const Weak<SceneObject>& go, const Ref<entity::Adventure>& adata,
                                          const Ref<ZhenRongDetail>& cur_zhenrong, bool /*zhenrong_panel*/) {
  const Weak<SceneObject> info = mygui_ext::FindChild(go, "info");
  const Condition condition = CountCondition(*adata, cur_zhenrong);
  if (condition.color > 0) {
    mygui_ext::SetSprite(info, "icon", Format("gang_expedition/jtts_color{0}", condition.color));
  } else if (condition.camp > 0) {
    mygui_ext::SetSprite(info, "icon", Format("gang_expedition/jtts_camp{0}", condition.camp));
  } else {
    Log::LogError("条件错误");
  }
  std::string text = Lang::GetString("adventure_condition_tips");
  if (!adata->buff.empty()) text += "\n" + GetBufferTips(adata);
  mygui_ext::SetText(info, "Text", text);
  // A need of 0 is never short, so a point without a readable condition is drawn as met. With 2
  // heroes of 3 the widget turns grey and takes the "adventure_condition2" text; with 3 of 3 it
  // returns to normal.
  const bool short_of = condition.count < condition.need;
  if (const Weak<Graphic> image = go->GetComponent<Graphic>()) {
    image->set_show_type(short_of ? GraphicShowType::Gray : GraphicShowType::Default);
  }
  mygui_ext::SetText(
      info, "number",
      Lang::GetString(short_of ? "adventure_condition2" : "adventure_condition", condition.count, condition.need));
}

// Needs a loaded row: it is reached through EnterTollgate, which returns early without one. The
// tips text is written only when the result is false, so read it only then.
bool AdventureEnterPanel::HasCondition(const Ref<ZhenRongDetail>& zhenrong, std::string& tips) const {
  const Condition condition = CountCondition(*_csv_data, zhenrong);
  if (condition.count >= condition.need) return true;
  std::string name;
  if (condition.color > 0) {
    name = Lang::GetString(Format("adventure_color_{0}", condition.color));
  } else if (condition.camp > 0) {
    // A camp that the tables lack is logged by the look-up, and the box names none.
    const Ref<entity::ZhenyingBase> camp = DB::ZhenyingBaseMap[condition.camp];
    name = Lang::GetString("adventure_camp", camp ? camp->title : "");
  }
  tips = Lang::GetString("adventure_no_buff2", condition.need, name, GetBufferTips(_csv_data));
  return false;
}

// The way into the stage.

int AdventureEnterPanel::StatusOfPoint() const {
  const auto point = PluginMM::adventure->model->GetPointData(ParentSortID, PointID);
  // A point that the server has not sent counts as locked.
  return point ? static_cast<int>(point->status) : POINT_STATUS_DISABLE;
}

// Tells the player the reason itself, so callers add no message. It is asked again at each later
// step, because the activity can end while the line-up editor or the question box is open.
bool AdventureEnterPanel::IsCanEnter() const {
  const PeriodActivityControl& activities = *PluginMM::period_activity;
  // The end is tested first, so a finished activity is reported as over and not as one that has
  // yet to start.
  if (activities.IsActiveFuncEnd(ActivityID, ACTiVE_SORT_ID_FOR_ADVENTURE)) {
    Tip("period_act_hdgq");
    return false;
  }
  if (activities.IsActiveFuncStart(ActivityID, ACTiVE_SORT_ID_FOR_ADVENTURE)) return true;
  Tip("period_act_swks");
  return false;
}

void AdventureEnterPanel::OpenLineup() {
  if (!IsCanEnter()) return;
  if (StatusOfPoint() == POINT_STATUS_DISABLE) {
    Tip("adventure_invalid");
    // The window closes along with the tip, since a locked point offers no fight.
    return Hide();
  }
  const Ref<ZhenRongDetail> lineup = AdventureLineup();
  // The row travels as param for the editor's condition widget, and the button's callback hands
  // the chosen line-up to EnterTollgate.
  PluginMM::zhenrong->ShowMain({
      .SelectTeamId = lineup ? lineup->id : 0,
      .Wanfaid = WANFA_SORT_ID_ADVENTURE,
      .tollgateid = 0,
      .param = _csv_data,
      .Btn1_text = Lang::GetString("adventure_btn_enter"),
      .Btn1_callback = {this, &AdventureEnterPanel::EnterTollgate},
  });
}

void AdventureEnterPanel::EnterTollgate(const Ref<ZhenRongDetail>& zhenrong) {
  // The state may have changed while the line-up was edited. Only an open or cleared point is fought; a locked
  // one is told, and any state the servers send beyond those closes the window without a fight.
  const int status = StatusOfPoint();
  if (status == POINT_STATUS_DISABLE) {
    Tip("adventure_invalid");
  } else if (status == POINT_STATUS_ENABLE || status == POINT_STATUS_DONE) {
    if (!_csv_data) return;
    const int type = _csv_data->point_type;
    if (type == POINT_TYPE_SMALL_BOX || type == POINT_TYPE_BIG_BOX) {
      // Box points hold a reward and no fight. The mistake is logged, and the window then closes
      // below as it does after an entry.
      Log::LogError("error tollgate");
    } else if (!DoEnter(zhenrong)) {
      // A false result means that a purchase panel or a question is now open, so this window stays
      // behind it.
      return;
    }
  }
  PluginMM::adventure->CloseEnterPanel();
}

// The result tells whether the enter panel may close, not whether the fight began: an activity
// outside its period also gives true. The checks run from period through energy to condition, so
// the question about the buff comes only when entry is otherwise possible.
bool AdventureEnterPanel::DoEnter(const Ref<ZhenRongDetail>& zhenrong) {
  if (!IsCanEnter()) return true;
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[_tollgate_id];
  // Energy equal to the cost is enough. With a cost of 12, 11 opens the purchase panel and 12 goes
  // on.
  if (PluginMM::character->model->Character->vit < stage->vit) {
    ShopUtils::ShowBuyVitEnterPanel();
    return false;
  }
  std::string tips;
  // An unmet condition does not bar the way; it costs the buff, so the player is asked first.
  if (HasCondition(zhenrong, tips)) {
    SendEnter();
    return true;
  }
  // The first button only closes; the second enters without the buff.
  CommonMessagePanel::ShowYesNo3("", tips, {},
                                 {this,
                                  [this] {
    // The box may have stood open past the activity's end, so the period is checked again before
    // the request goes out.
    if (IsCanEnter()) SendEnter();
  }},
                                 {}, Lang::GetString("btn_cancel"), Lang::GetString("fruit_extent_tip9"));
  return false;
}

void AdventureEnterPanel::SendEnter() {
  // Copied into locals so that the callback holds plain values and not the panel. Even if it runs
  // later, after the panel has moved to another point, it enters the stage chosen here.
  const int tollgate_id = _tollgate_id;
  const int activity_id = ActivityID;
  HeroUtils::CheckShowResTipByWanfa(WANFA_SORT_ID_ADVENTURE, Unowned([tollgate_id, activity_id] {
    PluginMM::tollgate->model->EnterStage(tollgate_id, ZhenRongDefs::ZHENRONG_ID_ADVENTURE, activity_id);
  }));
}

}  // namespace dravik
