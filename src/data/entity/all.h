#pragma once

// Every row class, for the few files that handle all tables. Others include the subject they need.

#include "data/entity/activities/activity.h"
#include "data/entity/activities/task.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "data/entity/role.h"
#include "data/entity/scene.h"
#include "data/entity/skill.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "data/entity/store/summon.h"
#include "data/entity/tollgate.h"
