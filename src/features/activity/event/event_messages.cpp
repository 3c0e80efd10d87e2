/*
 * Turns the header's list of event records into their field tables.
 */
#include "features/activity/event/event_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_EVENT_MESSAGES_RECORDS);
