/*
 * Defines the field tables that the header only declares for its records.
 */
#include "features/campaign/riskway/riskway_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RISKWAY_MESSAGES_RECORDS);
