/*
 * Emits the one definition of the tables that the header only declares.
 */
#include "core/scene/scene_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SCENE_MESSAGES_RECORDS);
