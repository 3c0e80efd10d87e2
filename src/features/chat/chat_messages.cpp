/*
 * Instantiates the field tables that the chat header only declares.
 */
#include "features/chat/chat_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CHAT_MESSAGES_RECORDS);
