#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/activities/task.h; see data/db/tables.h. NormalAchieve is keyed too,
/// beside its list, for the achievements' page, which looks up the row of each of its entries.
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
