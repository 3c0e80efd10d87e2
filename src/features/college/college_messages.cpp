/*
 * Builds the field tables of the college study records.
 */
#include "features/college/college_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_COLLEGE_MESSAGES_RECORDS);
