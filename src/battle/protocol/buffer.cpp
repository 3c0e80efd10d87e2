/*
 * Builds the field tables for the records that DRAVIK_BUFFER_RECORDS names.
 */
#include "battle/protocol/buffer.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_BUFFER_RECORDS);
