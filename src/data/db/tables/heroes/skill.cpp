/*
 * Defines the skill tables; SkillUpgrade alone has no map by id.
 */
#include "data/db/tables/heroes/skill.h"

#include "data/db/table_define.h"
#include "data/entity/skill.h"

DRAVIK_DEFINE_TABLES(Skill, DRAVIK_SKILL_TABLES);
