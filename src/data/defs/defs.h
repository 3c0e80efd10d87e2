#pragma once

// All constant tables: the codes and limits shared with the server and the configuration files. The names are
// spelled as the server spells them.

#include "data/defs/activity_defs.h"
#include "data/defs/battle_defs.h"
#include "data/defs/character_defs.h"
#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/gang_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/operation_defs.h"
#include "data/defs/protocol_defs.h"
#include "data/defs/server_defs.h"
#include "data/defs/shop_defs.h"
#include "data/defs/skill_defs.h"
#include "data/defs/social_defs.h"
#include "data/defs/task_defs.h"
