/*
 * Builds the field tables of the mailbox records and decides whether a questionnaire is still
 * open.
 */
#include "net/records/reward.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "util/time/time_utils.h"

namespace dravik::PackReward {

bool M2C_SHOW_QUESTION_REWARD::haveQuestiong() const {
  constexpr int32_t kClaimed = 2;
  // The id's presence is tested before its text is read. At `over_time` itself the questionnaire
  // is already closed.
  return question_id.has_value() && !question_id->empty() && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_WENJUAN) &&
         TimeUtils::GetServerTimeSec() < over_time && status != kClaimed;
}

}  // namespace dravik::PackReward

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_REWARD_RECORDS);
