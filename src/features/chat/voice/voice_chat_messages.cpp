/*
 * Gives the voice message records their one definition of field tables.
 */
#include "features/chat/voice/voice_chat_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_VOICE_CHAT_MESSAGES_RECORDS);
