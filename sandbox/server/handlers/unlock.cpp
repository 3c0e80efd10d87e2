// Every feature is unlocked.

#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackOpenFunc;

LOGIN_STEP(OpenFeatures) {
  const auto push = New<M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    push->arr_open_func.Ensure().push_back(Make<OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = 0;
    }));
  }
  session.Send(push);
}

}  // namespace dravik::sandbox
