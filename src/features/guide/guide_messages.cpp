/*
 * Builds the record tables that the header declares as living elsewhere.
 */
#include "features/guide/guide_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GUIDE_MESSAGES_RECORDS);
