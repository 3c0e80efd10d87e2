/*
 * Runs the item slots and the choice of a target for an item. UpdateEquipItems fills the slots and
 * stores each item as its slot's data; UseEquip reads it back, shows the item's tips and marks the
 * fighters its skill can be used on. Heroes are marked on their cards, enemies by a fixed set of
 * marker nodes that carry the fighter as data. _waiting_choose_equip_id holds the item while a
 * target is chosen, and ClearUseEquipChooseEffect undoes the marks, the id and the shade.
 */
#include "battle/director/battle.h"
#include "battle/hud/fight_sprite.h"
#include "battle/screen/bars/highlight.h"
#include "battle/screen/bars/item_targets.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/fighter_appear.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/battle_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/skill.h"
#include "platform/animation/clip_player.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/partical_def.h"

namespace dravik {
namespace {

constexpr int kSlotCount = 4;
constexpr int kMarkerCount = 5;
/// Up to this percentage, a card shows how weak the item would be on it.
constexpr int kWeakenedPercent = 50;
constexpr float kShadeAlpha = 0.5F;
constexpr float kShadeTime = 0.2F;

std::string SlotName(int slot) { return Format("item{0}", slot); }
std::string MarkerName(int marker) { return Format("targte_choose_{0}", marker); }

// A null item, an id below 1 or a count of 0 each make the slot an empty one.
bool IsUsable(const Ref<PackFight::equip_info>& item) { return item && item->equip_id >= 1 && item->equip_num >= 1; }

void FillSlot(const Weak<SceneObject>& slot, const Ref<PackFight::equip_info>& item) {
  const bool usable = IsUsable(item);
  // Stored even when the item is not usable, so whoever reads it back has to test it again, as
  // UseEquip does.
  mygui_ext::SetData(slot, item);
  mygui_ext::SetRawImageAndActive(mygui_ext::FindChild(slot, "icon"),
                                  usable ? AtlasNameUtils::GetEquipIcon(item->equip_id) : "");
  mygui_ext::SetText(slot, "number", usable ? Format("X{0}", *item->equip_num) : "");
  mygui_ext::SetSprite(slot, FightSprite(usable ? "bg_item_border" : "bg_item_empty2"));
}

}  // namespace

void FightPanel::InitEquipSceneObject() { SetActive("use_item_tips", false); }

void FightPanel::InitEquipItems(const Repeated<PackFight::equip_info>& equip_items) {
  // A list that fills no slot must not leave the last battle's items in them, to be tapped.
  for (int slot = 1; slot <= kSlotCount; ++slot) FillSlot(FindChild(SlotName(slot)), nullptr);
  UpdateEquipItems(equip_items);
  SetActive("target_choose_effect", true);
  ClearEquipTargets();
}

void FightPanel::UpdateEquipItems(const Repeated<PackFight::equip_info>& equip_items) {
  bool holds_item = false;
  // The size is part of the loop's condition: unless exactly four entries come, no slot is touched
  // and holds_item stays false.
  for (int i = 0; equip_items.size() == kSlotCount && i < kSlotCount; ++i) {
    FillSlot(FindChild(SlotName(i + 1)), equip_items[i]);
    holds_item |= IsUsable(equip_items[i]);
  }
  // Empty slots are shown too when the feature is open, but not in PVP, where at least one usable
  // item is needed.
  const bool show_slots = holds_item || (!_is_pvp && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_JUANZHOU));
  SetActive("item_group", show_slots);
  SetActive("bg_item_empty", !show_slots);
}

void FightPanel::UseEquip(const std::string& equip_item_name) {
  // A call during the choice cancels it, whichever slot was named.
  if (IsWaitingUseEquipChoose()) return ClearUseEquipChooseEffect();
  WaitingStudyUseEquip = false;
  const auto item = mygui_ext::GetData(FindChild(equip_item_name)).Cast<PackFight::equip_info>();
  if (!IsUsable(item)) return;
  const Ref<entity::EquipBase> base = DB::EquipBaseDic[item->equip_id];
  const entity::SkillDetail& skill = *DB::SkillDetailMap[base->function_value1];

  SetHighLightItem(equip_item_name, true);
  // A hide left over from the last choice would otherwise switch off the box being opened here.
  StopTask("delay_close_use_equip");
  const Weak<SceneObject> box = FindChild("use_item_tips");
  box->SetActive(true);
  box->GetComponent<ClipPlayer>()->Play("common_ui_show");
  mygui_ext::SetRawImage(box, "icon", AtlasNameUtils::GetEquipIcon(base->id));
  mygui_ext::SetText(box, "title", base->title);
  mygui_ext::SetText(box, "tips", base->intro);
  // The skill's side decides who is searched: its own side means the heroes, anything else the
  // enemies.
  const bool found =
      skill.target_zhenying == FightDefs::ZHENYING_SELF ? MarkHeroTargets(base->id, skill) : MarkEnemyTargets(skill);
  mygui_ext::SetActive(box, "no_target", !found);

  _waiting_choose_equip_id = item->equip_id;
  StartTask("use_equip_fadein", _battle->PlayStudyFadeIn(true, 0, kShadeAlpha, kShadeTime));
}

bool FightPanel::MarkHeroTargets(int32_t equip_id, const entity::SkillDetail& skill) {
  bool found = false;
  for (const auto& [aoi_id, card] : _hero_obj_dict) {
    const Optional<int> percent = CanUseEquipSkill(*_battle->GetFighter(aoi_id), skill);
    if (!percent) continue;
    found = true;
    SetHighLightHero(aoi_id, true);
    // At 50 the card shows the item with 50%; at 51 it gets the choose effect instead. An empty
    // result, unlike a low one, leaves the card unmarked.
    if (*percent <= kWeakenedPercent) {
      SetHeadDescPercent(aoi_id, true, equip_id, *percent);
    } else {
      _choose_target_partical.emplace_back().Play(ParticalDef::ID_ITEM_USE_CHOOSE_TARGET, card);
    }
  }
  return found;
}

bool FightPanel::MarkEnemyTargets(const entity::SkillDetail& skill) {
  int marked = 0;
  for (const Ref<fight::Fighter> enemy : _battle->GetEnemyList()) {
    // The panel's markers are numbered up to kMarkerCount, so further enemies go unmarked.
    if (marked == kMarkerCount) break;
    if (!enemy->ColumnInFight() || enemy->IsDead() || !CanUseEquipSkill(*enemy, skill)) continue;
    // Counted up before use, so the first enemy found gets marker 1, the one
    // GetTempUseEquipGameObject returns.
    const Weak<SceneObject> marker = FindChild(MarkerName(++marked));
    marker->SetActive(true);
    mygui_ext::SetData(marker, enemy);
    marker->rectTransform()->SetAnchoredPosition(enemy->appear->GetCenterUIPostion(false));
    _choose_target_partical.emplace_back().Play(ParticalDef::ID_ITEM_USE_CHOOSE_TARGET, marker);
  }
  return marked > 0;
}

void FightPanel::ClearUseEquipChooseEffect() {
  if (const Weak<SceneObject> box = FindChild("use_item_tips"); box->IsActiveSelf()) {
    StartTask("delay_close_use_equip", HideAfterClip(box, "common_ui_hide"));
  }
  // Goes over the whole map, since no record is kept of which cards were marked.
  for (const int32_t aoi_id : _hero_obj_dict.Keys()) {
    SetHighLightHero(aoi_id, false);
    SetHeadDescPercent(aoi_id, false, 0, 0);
  }
  _waiting_choose_equip_id = 0;
  StopTask("use_equip_fadein");
  _battle->StopStudyFadeIn();
  ClearEquipTargets();
}

// Hides the box at once, with no closing clip.
void FightPanel::ClearUseEquipData() {
  ClearEquipTargets();
  SetActive("use_item_tips", false);
}

void FightPanel::ClearEquipTargets() {
  for (HeldEffect& effect : _choose_target_partical) effect.Release();
  _choose_target_partical.clear();
  for (int slot = 1; slot <= kSlotCount; ++slot) SetHighLightEquipItem(slot, false);
  for (int i = 1; i <= kMarkerCount; ++i) {
    const Weak<SceneObject> marker = FindChild(MarkerName(i));
    marker->SetActive(false);
    // The enemy is dropped so that a hidden marker does not keep a fighter from an earlier choice.
    mygui_ext::SetData(marker, {});
  }
}

void FightPanel::SetHighLightItem(std::string_view item_name, bool highlight) {
  Highlight::MoveTo(FindChild(item_name), highlight ? _hero_highlight_parent : FindChild("item_group"));
}

Weak<SceneObject> FightPanel::SetHighLightEquipItem(int index, bool highlight) {
  SetHighLightItem(SlotName(index), highlight);
  return FindChild(SlotName(index));
}

Weak<SceneObject> FightPanel::GetTempUseEquipGameObject() const { return FindChild(MarkerName(1)); }

}  // namespace dravik
