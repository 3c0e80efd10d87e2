#pragma once

/// Every configuration table, by subject: the tables whose rows are in data/entity/NAME.h are listed in
/// data/db/tables/NAME.h (those of the heroes and of the campaign in heroes/ and campaign/), and defined in its .cpp. A
/// table's name is that of its row class in `entity` and of its file, Name.csv. A subject's list says for each table
///
///     LISTED(Name)   DB::NameList, the rows in file order
///     KEYED(Name)    DB::NameList, and DB::NameMap with the same rows by `id`
///     LAZY(Name)     DB::NameMap by the first cell; a row is built when it is first asked for
///
/// A file that needs the tables of one subject includes only its header.

#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/db/tables/heroes/summon.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/role.h"
#include "data/db/tables/shop.h"
#include "data/db/tables/task.h"

/// The subjects, in the order in which their files are requested; a new subject also needs its line here.
// clang-format off
#define DRAVIK_TABLE_SUBJECTS(SUBJECT) \
  SUBJECT(Scene) \
  SUBJECT(Hero) \
  SUBJECT(Battle) \
  SUBJECT(Skill) \
  SUBJECT(Equip) \
  SUBJECT(Summon) \
  SUBJECT(Tollgate) \
  SUBJECT(Mode) \
  SUBJECT(Shop) \
  SUBJECT(City) \
  SUBJECT(Role) \
  SUBJECT(Task) \
  SUBJECT(Gang) \
  SUBJECT(Activity) \
  SUBJECT(Gift)
// clang-format on
