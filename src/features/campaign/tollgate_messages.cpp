/*
 * Builds the campaign records' field tables where their forward-declared nested types are
 * included.
 */
#include "features/campaign/tollgate_messages.h"

#include "battle/protocol/fight_info.h"
#include "features/bag/package_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_TOLLGATE_MESSAGES_RECORDS);
