/*
 * Builds the record tables that the guide messages' list describes.
 */
#include "features/task/guide/guide_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_GUIDE_MESSAGES_RECORDS);
