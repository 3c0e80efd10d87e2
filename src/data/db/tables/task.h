#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/activities/task.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_TASK_TABLES(LISTED, KEYED, LAZY) \
  KEYED(TaskBase) \
  LISTED(PeerageBase) \
  KEYED(SignBase) \
  LISTED(SignDetail) \
  LISTED(DailySign) \
  KEYED(NormalAchieve) \
  LISTED(LantuBase) \
  LISTED(LantuVisionBase) \
  LISTED(DailyTaskReward)
// clang-format on

DRAVIK_DECLARE_TABLES(Task, DRAVIK_TASK_TABLES);
