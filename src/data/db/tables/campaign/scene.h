#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/scene.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_SCENE_TABLES(LISTED, KEYED, LAZY) \
  KEYED(SceneBase) \
  LAZY(NpcBase) \
  LAZY(SceneEnvBase)
// clang-format on

DRAVIK_DECLARE_TABLES(Scene, DRAVIK_SCENE_TABLES);
