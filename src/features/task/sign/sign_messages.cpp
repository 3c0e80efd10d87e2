/*
 * Builds the sign messages' field tables, with GetOneHero's full type included.
 */
#include "features/task/sign/sign_messages.h"

#include "features/summon/summon_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SIGN_MESSAGES_RECORDS);
