/*
 * Builds the field tables of the friend invitation's message records.
 */
#include "features/friend/friend_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FRIEND_MESSAGES_RECORDS);
