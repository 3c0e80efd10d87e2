#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/skill.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_SKILL_TABLES(LISTED, KEYED, LAZY) \
  KEYED(SkillDetail) \
  KEYED(BufferBase) \
  LISTED(SkillUpgrade)
// clang-format on

DRAVIK_DECLARE_TABLES(Skill, DRAVIK_SKILL_TABLES);
