/*
 * Builds the field tables of the character login and appearance messages.
 */
#include "net/records/character_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CHARACTER_MESSAGES_RECORDS);
