/*
 * Holds the single definition of the task records' field tables.
 */
#include "features/task/task_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_TASK_MESSAGES_RECORDS);
