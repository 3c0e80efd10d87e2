#include "features/role/counter_model.h"

namespace dravik {

// TODO(role): the requests, the replies and the refresh rules.
void CounterModel::SendGetCounter() {}
void CounterModel::SendC2M_CHARACTERS_GET_OVERDAY_DATA() {}
void CounterModel::SendC2M_COUNTER_AD_RESET_TIMES(int32_t base_id) {}
void CounterModel::OnAppInit() {}
void CounterModel::OnRestart() {}
Ref<PackCounters::counter> CounterControl::GetCounter(int32_t counter_id) { return nullptr; }
Ref<PackCounters::SubCounter> CounterControl::GetSubCounter(int32_t counter_id, int32_t sub_id) { return nullptr; }
int32_t CounterControl::GetRemainTime(int32_t counter_id) { return 0; }
bool CounterControl::HasRemainTime(int32_t counter_id) { return counter_id == 0; }
void CounterControl::OnAppInit() {}

}  // namespace dravik
