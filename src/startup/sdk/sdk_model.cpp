/*
 * Keeps the client's copy of what the server says about its common switches, the push settings and
 * the questionnaire offer. Requests go out without waiting; each answer arrives later through the
 * callback registered for its record type in OnAppInit, which fills the public fields and, for two
 * of the answers, raises an event. The Facebook flag is instead computed locally from the open
 * functions.
 */
#include "startup/sdk/sdk_model.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/common.h"
#include "startup/sdk/push_messages.h"
#include "startup/sdk/sdk_control.h"
#include "startup/survey/questionnaire_messages.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackCommon;
using namespace PackPushMessage;

void SdkModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &SdkModel::RecvGetQuestionInfo);
  OpcodeMap::AddCallback(this, &SdkModel::ON_B2C_COMMON_SERVER_INFO_GET);
  OpcodeMap::AddCallback(this, &SdkModel::getPushinfo);
  OpcodeMap::AddCallback<M2C_SET_PUSH_MESSAGE_INFO>([] {});  // The edited list stands.
  // Both events can change whether the function counts as open, so the flag is recomputed on
  // either.
  PluginMM::character->model->EventOnlined.AddLisenter(this, &SdkModel::updateFacebookIcon);
  PluginMM::funopen->model->OpenChangeEvent.AddLisenter(this, &SdkModel::updateFacebookIcon);
}

void SdkModel::GetCommonServerInfo() { Network::SendProbuf<C2B_COMMON_SERVER_INFO_GET>(); }

void SdkModel::ON_B2C_COMMON_SERVER_INFO_GET(Ref<B2C_COMMON_SERVER_INFO_GET> reply) {
  // Set before the event is raised, so that listeners already see the new reporting state.
  ReportManager::Instance()->IsReportAction = reply->is_open_report;
  EventCommonServerInfo.Invoke(reply);
}

void SdkModel::OpenFacebook() {
  control->OpenFacebook();
  updateFacebookIcon();
}

void SdkModel::updateFacebookIcon() { showFacebook = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_FACE_BOOK); }

void SdkModel::sendGetPushInfo() { Network::SendProbuf<C2M_GET_PUSH_MESSAGE_INFO>(); }

void SdkModel::getPushinfo(Ref<M2C_GET_PUSH_MESSAGE_INFO> reply) {
  // An answer without entries has no payload, and so no record.
  pushsetlist = reply ? reply->set_list.Copy() : Array<Ref<SETList>>();
  // Raised after the list is replaced, and for an empty answer too, so listeners don't go on
  // showing the previous settings.
  OnPushSetUpdate.Invoke();
}

void SdkModel::sendSetPushInfo() {
  Network::SendProbuf(Make<C2M_SET_PUSH_MESSAGE_INFO>([&](auto& r) { r.set_list = pushsetlist; }));
}

void SdkModel::RecvGetQuestionInfo(Ref<PackQuestionnaire::B2C_QUESTIONNAIRE_ACT> offer) {
  // Reset before any check, so an offer that is refused below also withdraws the one that applied
  // before.
  showQuestioncode = false;
  questioncode = offer->survey;
  if (offer->has_join) return Log::LogError("问卷已经参加过");

  const int32_t level = PluginMM::character->model->Character->level;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // With limits 10 and 20, levels 10 and 20 fit and 21 does not.
  const bool level_fits = level >= offer->character_level_min && level <= offer->character_level_max;
  const bool time_fits = now >= offer->begin_time && now <= offer->end_time;
  // When both conditions fail, nothing is logged: each message below names the one condition that
  // stood in the way.
  if (level_fits && time_fits) showQuestioncode = true;
  else if (time_fits) Log::LogError("问卷等级不对:{0} {1}", offer->character_level_min, offer->character_level_max);
  else if (level_fits) Log::LogError("时间不对:{0} {1}", offer->begin_time, offer->end_time);
}

}  // namespace dravik
