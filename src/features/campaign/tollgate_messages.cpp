#include "features/campaign/tollgate_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_TOLLGATE_MESSAGES_RECORDS);
