/*
 * Turns the header's record list into the field tables that it only declares.
 */
#include "features/gift/gift_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GIFT_MESSAGES_RECORDS);
