/*
 * Sends the award request with no field set, so it names no particular activity.
 */
#include "features/activity/period_activity_model.h"

#include "net/dispatch/network.h"
#include "net/records/active.h"

namespace dravik {

void PeriodActivityModel::SendC2M_GET_ACTIVE_SEND_ACTIVE_AWARD() {
  Network::SendProbuf<PackActive::C2M_GET_ACTIVE_SEND_ACTIVE_AWARD>();
}

}  // namespace dravik
