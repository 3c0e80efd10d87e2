/*
 * Builds the sign-in records' field tables from the header's macro list.
 */
#include "features/activity/activity_sign_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ACTIVITY_SIGN_MESSAGES_RECORDS);
