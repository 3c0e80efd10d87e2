/*
 * Builds the field tables of the guild messages, with the character records they nest.
 */
#include "features/gang/gang_messages.h"

#include "net/records/character.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GANG_MESSAGES_RECORDS);
