/*
 * Keeps the row of hero cards in step with the battle. InitHeroSceneObject must run first, as it
 * gathers the card nodes by slot; InitHerosData then fills them and maps each real hero's id to
 * its card in _hero_obj_dict. The methods that take an aoi_id find the card through that map, so
 * they cannot reach an empty slot. A separate queue holds the heroes waiting to use a skill, and
 * the changes made to it here are passed on to the battle.
 */
#include "battle/director/battle.h"
#include "battle/screen/bars/highlight.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/module/base_mm.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"

namespace dravik {
namespace {

constexpr int kCardCount = fight::Battle::kLastHeroId;
constexpr int kShortTeam = 3;
constexpr float kEffectTime = 3;

}  // namespace

void FightPanel::InitHeroSceneObject() {
  _hero_highlight_parent = FindChild("heros_hightlight");
  _heros_obj_list.clear();
  for (int slot = 1; slot <= kCardCount; ++slot) _heros_obj_list.push_back(FindChild(Format("heros_item_{0}", slot)));
}

// A team of A, B, C becomes empty, A, B, C, empty and takes slots 2 to 4. A list that still has
// the wrong size is logged and leaves the cards and the map as they were.
void FightPanel::InitHerosData(const Array<Ref<fight::Fighter>>& data_heros) {
  Array<Ref<fight::Fighter>> heroes = data_heros;
  if (heroes.size() == kShortTeam) {
    // A team of three stands in the middle: an empty fighter, no record to fill, on either side.
    heroes.Insert(0, New<fight::Fighter>());
    heroes.push_back(New<fight::Fighter>());
  }
  if (heroes.size() != kCardCount) return Log.LogError("不支持非5个英雄出站（三英雄是通过前后补了两个空英雄实现）");

  _hero_obj_dict.clear();
  for (int i = 0; i < kCardCount; ++i) {
    const Weak<SceneObject> card = _heros_obj_list[i];
    const Ref<fight::Fighter> hero = heroes[i];
    if (hero->base_id < 1) {
      fight::HeroFighterAppear::InitHeroItem(card, hero);
      continue;
    }
    _hero_obj_dict.Set(hero->id, card);
    mygui_ext::SetData(card, hero);
    hero->HeroAppear()->InitHeroAppear(card);
    hero->HeroAppear()->UpdateUIPostion();
  }
  // Empty fighters were skipped above, so a padded team of three counts 3.
  _hero_num = _hero_obj_dict.size();
}

void FightPanel::ClearHeroData() {
  ClearAllHeroHighlight();
  // An empty slot of the next battle must not answer for this one's hero.
  for (const Weak<SceneObject> card : _heros_obj_list) {
    mygui_ext::SetData(card, {});
    mygui_ext::SetActive(card, "item_effect", false);
  }
  _hero_obj_dict.clear();
}

void FightPanel::SetHighLightHero(int32_t aoi_id, bool highlight) {
  const Weak<SceneObject> card = _hero_obj_dict.Get(aoi_id);
  // An id without a card is ignored, with no log.
  if (card) Highlight::MoveTo(card, highlight ? _hero_highlight_parent : FindChild("heros"));
}

void FightPanel::ClearAllHeroHighlight() {
  for (const Weak<SceneObject> card : _heros_obj_list) Highlight::MoveTo(card, FindChild("heros"));
}

// When show is false, equip_id and percent are not read, so a caller may pass 0 for both.
void FightPanel::SetHeadDescPercent(int32_t aoi_id, bool show, int32_t equip_id, int percent) {
  const Weak<SceneObject> card = _hero_obj_dict.Get(aoi_id);
  if (!card) return;
  const Weak<SceneObject> mark = mygui_ext::FindChild(card, "item_effect");
  mark->SetActive(show);
  if (!show) return;
  mygui_ext::SetRawImage(mark, "icon", AtlasNameUtils::GetEquipIcon(equip_id));
  mygui_ext::SetText(mark, "Text", Format("{0}%", percent));
}

void FightPanel::PlayEffectOnHeroHead(int32_t effect_id, int32_t aoi_id) {
  if (effect_id <= 0) return;
  const Weak<SceneObject> card = _hero_obj_dict.Get(aoi_id);
  if (!card) return Log.LogError("头像特效，错误的aoi id {0}", aoi_id);
  BaseMM::partical->PlayOnceEffect(effect_id, card->transform(), {}, kEffectTime);
}

void FightPanel::PlayHeroHeadAnim(int32_t aoi_id, std::string_view anim_name) {
  const Weak<SceneObject> card = _hero_obj_dict.Get(aoi_id);
  if (!card) return Log.LogError("头像动画，错误的aoi id {0}", aoi_id);
  fight::Battle::PlayAnimClip(mygui_ext::FindChild(card, "anim_node"), anim_name);
}

void FightPanel::ClearWaitSkillHeros() {
  _waiting_skill_heros.clear();
  UpdateWaitingSkillHeros();
}

void FightPanel::UpdateWaitingSkillHeros() {
  if (_battle) _battle->UpdateWaitingSkillHero(_waiting_skill_heros);
}

// With 3 and 1 waiting it returns 3 and leaves 1. A result of 0 means that nobody waits.
int32_t FightPanel::GetNextAutoSkillHero() {
  if (_waiting_skill_heros.empty()) return 0;
  const int32_t aoi_id = _waiting_skill_heros.RemoveAt(0);
  UpdateWaitingSkillHeros();
  return aoi_id;
}

}  // namespace dravik
