/*
 * Lays out the data of a skill, of one level of one sub-skill, and of a buffer, as records without
 * methods. Several integers get their sense only from the constants in `SkillDefs`, `FightDefs`
 * and `BufferDefs`, so renumbering a constant changes how existing rows read. Nothing here checks
 * a range or resolves an id; that falls to the code that reads the records.
 */
#pragma once

#include "base/base.h"

/// Skills and the lasting effects they leave.
namespace dravik::entity {

/// A skill.
struct SkillDetail : Record {
  RECORD(SkillDetail);
  MEMBER(std::string, title);
  MEMBER(Array<int32_t>, target_conds);
  MEMBER(ValueTable, extra_attrib);
  MEMBER(std::string, pic_id);
  MEMBER(int32_t, id);
  MEMBER(int32_t, parent_sort_id);  ///< `SkillDefs::PARENT_SORT_ID_*`
  MEMBER(int32_t, sub_skill_num);   ///< Sub-skills are numbered from 1.
  MEMBER(int32_t, sort_id);         ///< `SkillDefs::SKILL_SORT_ID_*`; gives `might` and the values their meaning.
  MEMBER(int32_t, level);
  // A 32-bit float holds whole numbers exactly only up to 16,777,216, so larger values would be
  // rounded.
  MEMBER(float, might);
  MEMBER(int32_t, lianji);
  MEMBER(int32_t, target_zhenying);
  MEMBER(int32_t, is_choose_target);
  MEMBER(int32_t, target_rand_type);  ///< `FightDefs::TARGET_RAND_TYPE_*`
  MEMBER(int32_t, target_num);
  MEMBER(float, secondary_might_perc);
  // There are seven value slots here but five in `SkillUpgrade`, so `value6` and `value7` have no
  // counterpart for a single level.
  MEMBER(float, value1);
  MEMBER(float, value2);
  MEMBER(float, value3);
  MEMBER(float, value4);
  MEMBER(float, value5);
  MEMBER(float, value6);
  MEMBER(float, value7);
  MEMBER(int32_t, client_effect_index);
  MEMBER(int32_t, client_is_serial);
};

/// One level of one sub-skill.
struct SkillUpgrade : Record {
  RECORD(SkillUpgrade);
  MEMBER(int32_t, id);
  MEMBER(int32_t, skill_id);
  MEMBER(int32_t, is_zhenying_skill);  ///< 1 for the camp leader's sub-skill.
  MEMBER(std::string, title);
  MEMBER(int32_t, index);
  MEMBER(int32_t, level);
  MEMBER(float, might);
  MEMBER(float, value1);
  MEMBER(float, value2);
  MEMBER(float, value3);
  MEMBER(float, value4);
  MEMBER(float, value5);
  MEMBER(std::string, desc);
};

/// A buffer.
struct BufferBase : Record {
  RECORD(BufferBase);
  MEMBER(std::string, title);
  MEMBER(ValueTable, buffer_params);
  // A real bool, unlike the `is_` fields below, which are integers.
  MEMBER(bool, param1);
  MEMBER(std::string, intro);
  MEMBER(std::string, client_effect_on_add);
  MEMBER(int32_t, id);
  // This and `buffer_sort_id` take constants of different families, yet both are plain integers,
  // so the compiler will not notice a mix-up.
  MEMBER(int32_t, sort_id);         ///< Good or bad: `BufferDefs::SORT_ID_FOR_*`
  MEMBER(int32_t, buffer_sort_id);  ///< What it does: `BufferDefs::BUFFER_SORT_ID_FOR_*`
  MEMBER(int32_t, pic_id);
  MEMBER(int32_t, resis_buffer_sort_id);
  MEMBER(int32_t, change_my_value_buffer_id);
  MEMBER(int32_t, change_my_prob_buffer_id);
  MEMBER(int32_t, is_can_steal);
  MEMBER(int32_t, is_can_del);
  MEMBER(int32_t, is_bc_client);
  MEMBER(int32_t, is_show_on_card);
  MEMBER(int32_t, layer_num);
  MEMBER(int32_t, is_replace);
  MEMBER(int32_t, trigger_sort_id);  ///< When it acts: `BufferDefs::TRIGGER_SORT_ID_FOR_*`
  MEMBER(int32_t, life);
  MEMBER(int32_t, no_avail_life);
  MEMBER(int32_t, is_dead_update);
  MEMBER(int32_t, effect_prob);
  MEMBER(int32_t, left_round_tips);
  MEMBER(int32_t, damnation_buffer_sort_id);
  MEMBER(int32_t, finish_add_buffer_id);
  MEMBER(int32_t, client_effect);
  MEMBER(int32_t, del_when_trigger);
};

}  // namespace dravik::entity
