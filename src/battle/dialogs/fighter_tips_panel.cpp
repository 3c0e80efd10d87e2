/*
 * Fills the window that describes one fighter of the battle. Each refresh writes the title,
 * attributes, skill, buffers and followers from `FighterData` and the tables, and switches off the
 * sections that have nothing to show. `FighterData` has to be set before the first refresh, as the
 * sections read it without a test. Buffers are divided by `is_show_on_card`: talents go below the
 * skill, and those with an icon into a list.
 */
#include "battle/dialogs/fighter_tips_panel.h"

#include "battle/director/battle.h"
#include "battle/fighter/fight_utils.h"
#include "battle/fighter/fighter.h"
#include "battle/view/status_icons.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/ui_utils.h"
#include "ui/text/text_style_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using fight::FighterBuffer;

// Values of `BufferBase::is_show_on_card`.
constexpr int32_t kHasIcon = 1;
constexpr int32_t kTalent = 3;
constexpr int32_t kHelpfulSort = 1;
/// More rounds than this mean for ever.
constexpr int kMaxRounds = 100;

Array<Ref<FighterBuffer>> BuffersShownAs(fight::Fighter& fighter, int32_t kind) {
  // The card or the bar may not have drawn the latest change yet.
  const bool undrawn = fighter.IsBuffListDirty;
  const SharedArray<Ref<FighterBuffer>> buffers = fighter.BufferList();
  // Put back after the list is read, since reading it can change the mark. Without this, opening
  // the window could cost the card or the bar its pending redraw.
  fighter.IsBuffListDirty = undrawn;
  return buffers->Where([&](const Ref<FighterBuffer>& buffer) { return buffer->Base()->is_show_on_card == kind; });
}

// Colours the value by its distance from the base: with a base of 100, 100 is white, 120 green and
// 80 red. The comparison is exact, so 100.5 is green already.
void ShowAttrib(const Weak<SceneObject>& label, float value, int32_t base) {
  const auto plain = static_cast<float>(base);
  const TextStyleId style = value == plain  ? TextStyleId::white1
                            : value > plain ? TextStyleId::green1
                                            : TextStyleId::red1;
  mygui_ext::SetTextAndStyle(label, value, ToInt(style));
}

/// A line for each sub-skill, up to the first that cannot be described. Tells whether all could.
bool DescribeSkill(int32_t skill_id, int count, const SharedArray<int32_t>& levels, std::string& text) {
  for (int index = 1; index <= count; ++index) {
    // Sub-skills count from 1 and levels from 0, so sub-skill 2 reads `levels[1]`. With a `count`
    // of 3 and two levels, two lines are written before this returns false, and they stay in
    // `text`.
    if (index > levels.size()) return false;
    const auto upgrade = PluginMM::hero->model->GetSkillUpgradeInfo(skill_id, levels[index - 1], index);
    if (!upgrade) return false;
    text += Format("◆{0}\n", upgrade->desc);
  }
  return true;
}

std::string GetBufferTips(const FighterBuffer& buffer) {
  const Ref<entity::BufferBase> base = buffer.Base();
  std::string tips = fight::FightUtils::GetBufferTips(base, buffer.count);
  if (base->is_can_del == 0) tips += " " + Lang::GetString("fight_not_qusan");
  // Said of helpful buffers only; a harmful one that cannot be stolen gets no remark.
  if (base->is_can_steal == 0 && base->sort_id == kHelpfulSort) tips += " " + Lang::GetString("fight_not_tou");
  if (base->left_round_tips == 0) {
    // 100 rounds are still shown as a number, and 101 as "∞".
    tips += " " + Lang::GetString("figh_left_round", buffer.left_round > kMaxRounds ? "∞" : ToText(buffer.left_round));
  }
  return tips;
}

void FillBuffer(Weak<SceneObject> item, Ref<FighterBuffer> buffer) {
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetBufferIcon(buffer->Base()));
  // A single buffer writes an empty text, which also clears whatever number the label held.
  mygui_ext::SetText(item, "number", buffer->count > 1 ? ToText(buffer->count) : "");
  mygui_ext::SetText(item, "Text", GetBufferTips(*buffer));
}

void FillRetinue(Weak<SceneObject> item, Ref<fight::FighterRetinue> retinue) {
  fight::StatusIcons::FillRetinue(item, retinue);
  // A follower missing from the table has been logged by the icon's filler; its line stays as it was.
  if (!DB::RetinueBaseMap.HasKey(retinue->base_id)) return;
  mygui_ext::SetText(item, "Text",
                     Format("{0}\t {1}/{2} {3}", DB::RetinueBaseMap[retinue->base_id]->title, retinue->hp,
                            retinue->max_hp, Lang::GetString("figh_left_round", retinue->left_round)));
}

}  // namespace

FighterTipsPanel::FighterTipsPanel()
    : MyPanel2(Dialog("role_info_tips", {.effect = ShowEffect::TipsPanel, .closes_on = {CompId::OUTSIDE}})) {}

void FighterTipsPanel::OnShow() { SetActive("btn_exit", false); }

void FighterTipsPanel::OnRefresh() {
  UpdateTitle();
  UpdateAttrib();
  UpdateSkill();
  UpdateBuffer();
  UpdateShiCong();
  // Last, so that the rows just made go over the battle with the rest of the window.
  UIUtils::SetPanelOnUIOverLayer(this);
}

void FighterTipsPanel::UpdateTitle() const {
  // Only fighters with an id above the last hero's show this. The number is written either way.
  SetActive("action_time", FighterData->id > fight::Battle::kLastHeroId);
  SetText("action_time/number", FighterData->left_round);
  SetText("role_name/title/Text", FighterData->title);
  SetText("role_name/title_prefix", FighterData->title_prefix);
  SetSprite("role_name/icon", AtlasNameUtils::GetMonsterIcon(FighterData->color_type));
}

void FighterTipsPanel::UpdateAttrib() const {
  const fight::Fighter& fighter = *FighterData;
  SetText("hp_info/value", Format("{0}/{1}", fighter.hp, fighter.max_hp));
  // Guarded apart from the rest, so that a failure in working out either value does not keep the
  // quality marks below from being set.
  Guarded([&] {
    ShowAttrib(FindChild("act_info/value"), fighter.GetAttackWithBuffer(), fighter.attack);
    ShowAttrib(FindChild("def_info/value"), fighter.GetDefenceWithBuffer(), fighter.defence);
  });
  // The marks are rated from the hero table, so other fighters have them switched off instead.
  if (fighter.is_hero)
    return HeroUtils::updateAttribQuality(FindChild("arrtri_info"), DB::HeroBaseMap[fighter.base_id]);
  for (const char* mark : {"hp_info/quality", "def_info/quality", "act_info/quality"}) SetActive(mark, false);
}

void FighterTipsPanel::UpdateSkill() const {
  const fight::Fighter& fighter = *FighterData;
  // `base_id` is a key of the monster table only for a fighter that is no hero, so `is_hero` has
  // to be tested before the look-up.
  const bool is_normal = !fighter.is_hero && DB::MonsterBaseMap[fighter.base_id]->show_normal_tips == 1;
  // A fighter with energy but no skill of its own has nothing to describe.
  const bool has_skill = is_normal || (fighter.max_mp != 0 && fighter.skill_id > 0);
  SetActive("skill_node", has_skill);
  if (!has_skill) return;

  const Ref<entity::SkillDetail> skill = DB::SkillDetailMap[is_normal ? fighter.normal_id : fighter.skill_id];
  // A normal attack is described as one sub-skill at level 1, whatever levels the fighter carries.
  const SharedArray<int32_t> levels = is_normal ? SharedArray<int32_t>(Array<int32_t>{1}) : fighter.sub_skill_levels;
  // The first sub-skill's level stands for the whole skill; without levels the box shows 1.
  PrefabUtils::UpdateMainSkillbox(FindChild("skill_info/skillbox"), skill, levels.empty() ? 1 : levels[0]);
  SetText("skill_info/skill_name", skill->title);

  std::string tips;
  // A failure is only logged: the lines made so far are still shown. If the table has 3 sub-skills
  // and the fighter 2 levels, the text has two lines and the log both numbers.
  if (!DescribeSkill(skill->id, is_normal ? 1 : skill->sub_skill_num, levels, tips)) {
    is_normal ? Log::LogError("获取普攻的子技能错误")
              : Log::LogError("服务器返回子技能数量为{0}，技能表数量为{1}", levels.size(), skill->sub_skill_num);
  }
  if (fighter.IsRongyan()) tips += Format("◆{0}\n", Lang::GetString("figh_jian_left_round", fighter.third_skill_cnt));
  SetText("skill_info/skill_tips", tips);
  UpdateTalent();
}

void FighterTipsPanel::UpdateTalent() const {
  // Only the first talent is described, and always as a single one, whatever its `count`.
  const Array<Ref<FighterBuffer>> talents = BuffersShownAs(*FighterData, kTalent);
  SetActive("tianfu", !talents.empty());
  if (talents.empty()) return;
  const Ref<entity::BufferBase> base = talents.front()->Base();
  SetSprite("tiaanfu_icon", Format("hero_stat_icon/img_star{0}", base->pic_id));
  SetText("tianfu_name", base->title);
  SetText("tianfu_tips", fight::FightUtils::GetBufferTips(base, 1));
}

void FighterTipsPanel::UpdateBuffer() const {
  Array<Ref<FighterBuffer>> buffers = BuffersShownAs(*FighterData, kHasIcon);
  SetActive("special_effects", !buffers.empty());
  // `BuffersShownAs` returns an array of its own, so sorting it leaves the fighter's order alone.
  // Helpful buffers, of sort 1, come before those of higher sorts.
  buffers.Sort([](const auto& a, const auto& b) { return a->Base()->sort_id < b->Base()->sort_id; });
  // An empty list is not updated, because its section has just been switched off.
  if (!buffers.empty()) FindChild<List>("special_effects/list")->UpdateItems(buffers, &FillBuffer);
}

void FighterTipsPanel::UpdateShiCong() const {
  const Array<Ref<fight::FighterRetinue>> retinues = FighterData->retinue_dict.Values();
  SetActive("summon_unit", !retinues.empty());
  // The line lies inside the buffers' section, so it is seen only when the fighter has both
  // buffers with an icon and followers. This method therefore leaves the section itself to
  // `UpdateBuffer`.
  SetActive("special_effects/line", !retinues.empty());
  if (!retinues.empty()) FindChild<List>("summon_unit/list")->UpdateItems(retinues, &FillRetinue);
}

}  // namespace dravik
