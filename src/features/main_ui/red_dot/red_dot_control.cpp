/*
 * Keeps the latest list of raised dots from two kinds of push and answers whether an id is in
 * either. A push replaces only its own list and raises the update event afterwards, so listeners
 * that query during the event already see the new ids.
 */
#include "features/main_ui/red_dot/red_dot_control.h"

#include "core/app/base_app.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackRedFlag;

void RedDotModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &RedDotModel::ON_B2C_RED_FLAGS);
  OpcodeMap::AddCallback(this, &RedDotModel::ON_M2C_RED_FLAGS);
}

void RedDotModel::OnRestart() {
  if (BaseApp::restart_type != RestartType::ChangeServer) return;
  _red_flag1 = nullptr;
  _red_flag2 = nullptr;
}

bool RedDotModel::HasRedFlag(int32_t id) const {
  const auto holds = [id](const SharedArray<int32_t>& ids) { return ids && ids->Contains(id); };
  return holds(_red_flag1) || holds(_red_flag2);
}

void RedDotModel::ON_B2C_RED_FLAGS(Ref<B2C_RED_FLAGS> push) {
  // A push without ids stores an empty list, which clears the earlier dots of this kind.
  _red_flag1 = push->redflag_ids ? push->redflag_ids : SharedArray<int32_t>::Make();
  EventRedDotUpdate.Invoke();
}

void RedDotModel::ON_M2C_RED_FLAGS(Ref<M2C_RED_FLAGS> push) {
  _red_flag2 = push->redflag_ids ? push->redflag_ids : SharedArray<int32_t>::Make();
  EventRedDotUpdate.Invoke();
}

}  // namespace dravik
