/*
 * Builds here the record tables that the header declares as elsewhere.
 */
#include "features/alchemy/alchemy_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ALCHEMY_MESSAGES_RECORDS);
