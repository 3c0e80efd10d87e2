/*
 * Builds the questionnaire record's field table, which the header declares as built elsewhere.
 */
#include "startup/survey/questionnaire_messages.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_QUESTIONNAIRE_MESSAGES_RECORDS);
