/*
 * Defines the scene tables: one keyed, two lazy, no plain list.
 */
#include "data/db/tables/campaign/scene.h"

#include "data/db/table_define.h"
#include "data/entity/scene.h"

DRAVIK_DEFINE_TABLES(Scene, DRAVIK_SCENE_TABLES);
