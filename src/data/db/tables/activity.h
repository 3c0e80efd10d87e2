#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/activities/activity.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_ACTIVITY_TABLES(LISTED, KEYED, LAZY) \
  KEYED(EventBase) \
  LISTED(EventTollgate) \
  KEYED(ActiveEntraceBase) \
  KEYED(ScoreAward) \
  LISTED(ActivitySign) \
  LISTED(ActiveEntraceFunction) \
  LISTED(PointRank) \
  LISTED(AwardAddition) \
  LISTED(ActivityTollgate) \
  LISTED(ActivityTollgateTopRank) \
  LISTED(Adventure)
// clang-format on

DRAVIK_DECLARE_TABLES(Activity, DRAVIK_ACTIVITY_TABLES);
