/*
 * Builds the field tables of the records that describe a character.
 */
#include "net/records/character.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CHARACTER_RECORDS);
