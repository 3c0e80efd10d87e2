/*
 * Builds the field tables for the battle's requests and replies.
 */
#include "battle/protocol/fight_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_MESSAGES_RECORDS);
