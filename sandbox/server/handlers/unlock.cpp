// Every feature is unlocked for the sample player. A newcomer begins with four locked behind campaign stages: the
// line-up editor, which opens once the tutorial's chest stage is passed (until then a stage's entry takes the three
// heroes that the newcomer has into battle as they stand), and with it fighting a won stage again, which the opening
// battle's victory would otherwise offer; the championship, which opens with the first island's
// first stage and whose introduction the campaign's return then shows, and the advert's summon, which opens with the
// same stage: open, it would stand in place of the one-summon button that the chest's summon guide points at. The
// server tells the client of each as its stage is first passed.

#include "sandbox/server/unlock.h"

#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackOpenFunc;

namespace {

/// A feature's condition above 9999 is the stage whose passing opens it, which the client compares with the furthest
/// stage passed.
struct StageLock {
  int32_t feature;
  int32_t stage;
};
constexpr StageLock kNewcomersLocks[] = {
    {OpenFuncDefs::ID_ZHENRONG, 101021},
    {OpenFuncDefs::ID_REPLAY_FIGHT, 101021},
    {OpenFuncDefs::ID_RACE_JINBIAO, 111010},
    {OpenFuncDefs::ID_AD_ACTIVITY_SUMMON, 111010},
};

int32_t ConditionOf(Session& session, int32_t feature) {
  if (!IsNewcomer(session)) return 0;
  for (const StageLock& lock : kNewcomersLocks) {
    if (lock.feature == feature) return lock.stage;
  }
  return 0;
}

}  // namespace

void TellFeaturesOpened(Session& session, int32_t tollgate_id) {
  if (!IsNewcomer(session)) return;
  const auto push = New<M2C_OPENFUNC_CHARACTER_UPDATE>();
  for (const StageLock& lock : kNewcomersLocks) {
    if (lock.stage != tollgate_id) continue;
    push->character_open_func.Ensure().push_back(Make<CharacterOpenFunc>([&](auto& feature) {
      feature.open_func_id = lock.feature;
      feature.is_open = 1;
    }));
  }
  if (push->character_open_func) session.Send(push);
}

LOGIN_STEP(OpenFeatures) {
  const auto push = New<M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    push->arr_open_func.Ensure().push_back(Make<OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = ConditionOf(session, id);
    }));
  }
  session.Send(push);
}

}  // namespace dravik::sandbox
