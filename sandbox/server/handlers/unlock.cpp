// Every feature is unlocked, but for a newcomer's line-up editor, which opens once the tutorial's chest stage is
// passed: until then a stage's entry takes the three heroes that the newcomer has into battle as they stand.

#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackOpenFunc;

namespace {

/// A feature's condition above 9999 is the stage whose passing opens it, which the client compares with the furthest
/// stage passed.
constexpr int32_t kNewcomersLineUpStage = 101021;

}  // namespace

LOGIN_STEP(OpenFeatures) {
  const auto push = New<M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    push->arr_open_func.Ensure().push_back(Make<OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = id == OpenFuncDefs::ID_ZHENRONG && IsNewcomer(session) ? kNewcomersLineUpStage : 0;
    }));
  }
  session.Send(push);
}

}  // namespace dravik::sandbox
