#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/role.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_ROLE_TABLES(LISTED, KEYED, LAZY) \
  LAZY(LevelUpgrade) \
  KEYED(HeadPortraitBase) \
  LISTED(HeadFrameBase) \
  LISTED(HeadDrawingPin) \
  LISTED(FriendInvite)
// clang-format on

DRAVIK_DECLARE_TABLES(Role, DRAVIK_ROLE_TABLES);
