/*
 * Turns battle records and table rows into fighters without a view, and holds small helpers for
 * targets, effects and buffer texts. The overload for a battle's set-up works in a fixed order:
 * identity, table row, test art, place, attributes, current values. Later steps read or override
 * what earlier ones set, so they cannot be swapped freely. The two overloads for table monsters
 * start from `AtFullStrength` and add what their source knows.
 */
#include "battle/fighter/fight_utils.h"

#include "battle/board/pluzzles_item.h"
#include "battle/fighter/fighter.h"
#include "battle/protocol/fight_info.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "data/entity/tollgate.h"
#include "features/role/character_control.h"
#include "platform/host/host.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"

namespace dravik::fight::FightUtils {
namespace {

using Pluzzles::kColorCount;

constexpr int32_t kMonsterObject = 3;
constexpr int32_t kBossSort = 2;
constexpr int32_t kFemale = 2;

/// What the rows of heroes and of monsters have in common.
void TakeLooks(Fighter& fighter, const auto& base) {
  fighter.color_type = base.color_sort_id;
  fighter.res_id = base.res_id;
  fighter.title = base.title;
  fighter.title_prefix = base.title_prefix;
}

void TakeMonsterLooks(Fighter& fighter, const entity::MonsterBase& base) {
  TakeLooks(fighter, base);
  fighter.is_monster_boss = base.monster_sort_id == kBossSort;
}

void TakeMonsterRow(Fighter& fighter) {
  const Ref<entity::MonsterBase> base = DB::MonsterBaseMap[fighter.base_id];
  TakeMonsterLooks(fighter, *base);
  // `TakeMonsterLooks` has just set the flag that is tested here. Other monsters keep
  // `boss_hp_num` at 0.
  if (fighter.is_monster_boss) fighter.boss_hp_num = base->boss_hp_num;
  fighter.color_add_hp = base->color_to_add_hp;
}

void TakeHeroRow(Fighter& fighter) {
  TakeLooks(fighter, *DB::HeroBaseMap[fighter.base_id]);
  fighter.is_hero = true;
  // Colours count from 1. One outside the range is logged and replaced by 1, so a bad row does not
  // stop the battle.
  if (fighter.color_type < 1 || fighter.color_type > kColorCount) {
    Log::LogError("英雄颜色属性出错 hero_baseid {0}, color_type {1}", fighter.base_id, fighter.color_type);
    fighter.color_type = 1;
  }
  // Without an earlier hero the `pre_` fields stay 0. `pre_base_id` must therefore be filled in
  // before this runs.
  if (fighter.pre_base_id <= 0) return;
  const Ref<entity::HeroBase> earlier = DB::HeroBaseMap[fighter.pre_base_id];
  fighter.pre_res_id = earlier->res_id;
  fighter.pre_color_type = earlier->color_sort_id;
}

// Has to run before `TakePlace`, which asks `IsHuoPao`, and that goes by `res_id`.
void ApplyTestArt(Fighter& fighter) {
  if (Host::IsEditor() && App::config && App::config->test_hero_res > 0) fighter.res_id = App::config->test_hero_res;
}

void TakePlace(Fighter& fighter, const PackFight::FightObject& obj) {
  fighter.pos = FieldPosition(obj.position);
  fighter.column_offset = obj.column_offset.value_or(0);
  fighter.body_size = obj.body_size;
  fighter.attack_line = obj.attack_line.value_or(0);
  // A cannon starts at 1 whatever its record says; any other fighter needs `c_turn` in the record.
  fighter.left_round = fighter.IsHuoPao() ? 1 : *obj.c_turn;
  // The row it starts in, which `CanAttackByGrid` later compares with `row`. `row` itself is not
  // set here but by `Fighter::Update2DPos`.
  fighter.start_row = Fighter::RowOfRound(obj.c_turn);
  fighter.is_hide_monster = obj.is_hide_monster == 1;
  fighter.showed_c_turns = obj.showed_c_turns;
  fighter.parent_id = obj.parent_id.value_or(0);
  fighter.noumenon_obj_id = obj.noumenon_obj_id.value_or(0);
}

void TakeAttributes(Fighter& fighter, const PackFight::FightEffect& effect) {
  // Overrides the table's colour only when the record carries one, so the table row must have been
  // read first.
  fighter.color_type = effect.color_sort_id.value_or(fighter.color_type);
  fighter.fc = effect.fight_capacity.value_or(0);
  fighter.level = effect.level;
  fighter.skill_id = effect.h_skill_id;
  fighter.sub_skill_levels = effect.skill_levels;
  fighter.normal_id = effect.c_skill_id;
  fighter.max_hp = *effect.max_hp;
  fighter.max_mp = effect.max_mp;
  fighter.attack = effect.attack;
  fighter.defence = effect.defence;
}

// Leaves the id and the place to the caller. It uses `TakeMonsterLooks` and not `TakeMonsterRow`,
// so `boss_hp_num` and `color_add_hp` keep their default of 0, and `level` stays 1 unless the
// caller sets it.
Ref<Fighter> AtFullStrength(const entity::MonsterBase& base) {
  const auto fighter = New<Fighter>();
  TakeMonsterLooks(*fighter, base);
  fighter->base_id = base.id;
  fighter->body_size = base.body_size;
  fighter->skill_id = base.high_skill_id;
  fighter->sub_skill_levels = base.skill_levels;
  fighter->normal_id = base.common_skill_id;
  fighter->ui_hp = fighter->hp = fighter->max_hp = base.max_hp;
  fighter->ui_mp = fighter->mp = fighter->max_mp = base.max_mp;
  fighter->attack = base.attack;
  fighter->defence = base.defence;
  return fighter;
}

void Prepare(int32_t effect_id, int count = 1) {
  for (int i = 0; i < count; ++i) BaseMM::partical->PrepareEffect(effect_id);
}

}  // namespace

Ref<Fighter> FighterFormat(const Ref<PackFight::FightObject>& obj) {
  const auto fighter = New<Fighter>();
  fighter->id = obj->id;
  fighter->base_id = obj->base_id;
  fighter->pre_base_id = obj->pre_base_id.value_or(0);
  fighter->pre_fc = obj->pre_fight_capacity.value_or(0);
  fighter->IsServerBoss = obj->is_boss.value_or(false);
  fighter->third_skill_cnt = obj->third_skill_cnt.value_or(1);
  if (obj->kill_rewards) fighter->DropItems = obj->kill_rewards.Copy();
  // Any type other than `kMonsterObject` is looked up as a hero.
  obj->obj_type == kMonsterObject ? TakeMonsterRow(*fighter) : TakeHeroRow(*fighter);
  ApplyTestArt(*fighter);
  TakePlace(*fighter, *obj);
  TakeAttributes(*fighter, *obj->effect);
  // Shown and reported values start equal, so the bars have nothing to catch up with.
  fighter->ui_hp = fighter->hp = obj->hp;
  fighter->ui_mp = fighter->mp = obj->mp;
  // Comes after the table row, since `IsXueren` goes by `res_id`, and overrides the
  // `third_skill_cnt` taken above.
  if (fighter->IsXueren() && obj->appear == 1) {
    fighter->appear_phrase = 1;
    fighter->third_skill_cnt = 0;
  }
  return fighter;
}

Ref<Fighter> FighterFormat(const Ref<entity::TollgateWaveMonster>& wave_monster) {
  const Ref<Fighter> fighter = AtFullStrength(*DB::MonsterBaseMap[wave_monster->monster_id]);
  fighter->id = wave_monster->id;
  // A wait of 1 gives 1 + 6 - 1 = 6, the front row, and a wait of 3 gives row 8. The 1 is taken
  // off here whatever `BattleTuning::no_move_round_1` says, unlike in `Fighter::RowOfRound`.
  fighter->pos = {wave_monster->scene_wait_round + Fighter::kFrontRow - 1, wave_monster->column};
  fighter->left_round = wave_monster->scene_wait_round;
  // 0 in the wave's row means that the monster's own size holds.
  if (wave_monster->body_size != 0) fighter->body_size = wave_monster->body_size;
  return fighter;
}

Ref<Fighter> FighterFormat(const Ref<entity::MonsterBase>& monster_base) {
  const Ref<Fighter> fighter = AtFullStrength(*monster_base);
  fighter->level = monster_base->level;
  ApplyTestArt(*fighter);
  return fighter;
}

SharedArray<Ref<Fighter>> GetSkillTargets(const Array<Ref<Fighter>>& enemys, int32_t /*skill_id*/) {
  // First in list order, not the nearest by row.
  const Ref<Fighter> first = enemys.Find([](const auto& enemy) { return !enemy->IsDead(); });
  if (!first) return nullptr;
  return Array<Ref<Fighter>>{first};
}

void PrepareFightPartical() {
  static bool prepared = false;
  // The flag is set before the work starts, so a later call returns at once even if the first one
  // threw halfway.
  if (std::exchange(prepared, true)) return;

  using namespace ParticalDef;
  for (int color = 1; color <= kColorCount; ++color) {
    // Goes through the enum's description, so a new member is prepared without a change here,
    // provided `GetTrimatchID` knows it.
    for (const EnumInfo::Member& type : DescribeEnum(TrimatchEffectType{}).Members()) {
      Prepare(GetTrimatchID(color, static_cast<TrimatchEffectType>(type.value)), 10);
    }
    Prepare(GetAddMpEffect(color, false), 3);
    Prepare(GetAddMpEffect(color, true), 3);
    Prepare(GetTrimatchID_Bonus5(color));
    Prepare(GetFullMPEffect(color));
  }
  Prepare(ID_ITEM_MISS_BOOM, 4);
  Prepare(ID_5BOOM_LIGHT_SAME_COLOR, 5);
  for (const int32_t id : {ID_BOUNUS4_ITEM_EFFECT, ID_BOUNUS5_ITEM_EFFECT, ID_TRIMATCH_BONUS4_BOOM,
                           ID_TRIMATCH_BONUS5_BOOM, ID_COMBO_COVER_EFFECT, ID_HERO_PLAY_SKILL_PREPARE, ID_DIE_BOOM,
                           405005, 405006, 405007, 405030, 405031, 405032}) {
    Prepare(id);
  }
}

// Checks no link of the chain, so the character's data must be there before this is called.
bool IsPlayerFemale() { return PluginMM::character->model->Character->gender == kFemale; }

std::string GetBufferTips(const Ref<entity::BufferBase>& bbase, int32_t count) {
  const Value* param = bbase->buffer_params ? bbase->buffer_params->Find("value") : nullptr;
  // Without a "value" parameter the text has no number to fill in and is returned as it stands.
  if (!param) return bbase->intro;
  // A value that is not a number counts as 0 and does not fail.
  const float value = TryParse<float>(param->ToString()).value_or(0);
  const auto stacks = static_cast<float>(count);
  const bool compounds = bbase->buffer_sort_id == ToInt(BufferKind::kCompounding);
  // Plain buffers add up: 0.05 carried 3 times gives 0.15. Compounding ones multiply: -0.1 carried
  // twice gives 1 - 0.9 * 0.9 = 0.19, not 0.2. The sign is dropped in both cases, so the
  // description itself has to say whether it is a gain or a loss.
  const float total = std::abs(compounds ? 1 - std::pow(value + 1, stacks) : value * stacks);
  // `<VAL>` includes its closing bracket, so the first replacement does not touch `<VAL_PERCENT>`.
  // A total of 0.15 fills in 15 there.
  return Replace(Replace(bbase->intro, "<VAL>", ToText(total, "N2")), "<VAL_PERCENT>", ToText(100 * total, "N2"));
}

}  // namespace dravik::fight::FightUtils
