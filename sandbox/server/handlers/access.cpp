// Every feature is unlocked. The file's name puts this before the other answers to the logged-in data, which may ask.

#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackOpenFunc;

HANDLE_JSON(C2M_CHARACTERS_GET_LOGINED_DATA) {
  const auto push = New<M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    const auto feature = New<OpenFuncInfo>();
    feature->open_func_id = id;
    feature->condition = 0;
    push->arr_open_func.Ensure().push_back(feature);
  }
  session.Send(push);
}

}  // namespace dravik::sandbox
