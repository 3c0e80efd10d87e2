/*
 * Holds the state of the sign-in activities, keyed by id, and of the monthly calendar, and sends
 * their requests. Claims only go out; the stored state changes when the server's messages arrive.
 * For an activity, each info or update message leads through Refresh, which works out every day's
 * status, then the main icon, then tells the listeners. The calendar is replaced whole and
 * announced by its own event.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/timer_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/task.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/task.h"
#include "features/activity/period/activity_panel.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/task/sign/sign_messages.h"
#include "features/task/sign/sign_panel_new.h"
#include "features/task/sign_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "startup/login/login_control.h"
#include "startup/login/server_info.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackSign;
using namespace PackDailySign;

namespace {

constexpr int32_t kDaySeconds = 86400;

}  // namespace

void SignModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &SignModel::RecvSignAct);
  OpcodeMap::AddCallback(this, &SignModel::RecvSignInfo);
  OpcodeMap::AddCallback(this, &SignModel::RecvSignAward);
  OpcodeMap::AddCallback(this, &SignModel::RecvSignUpdate);
  OpcodeMap::AddCallback(this, &SignModel::RecvDaySignInfo);
  OpcodeMap::AddCallback(this, &SignModel::RecvDaySign);
  PluginMM::character->model->EventOnlined.AddLisenter(this, &SignModel::OnOnlined);
  PluginMM::funopen->model->OpenChangeEvent.AddLisenter(this, &SignModel::updateRedFlag);
  PluginMM::timer->DayZeroChangeEvent.Add(this, &SignModel::OnDayChange);
}

void SignModel::OnRestart() {
  signdic.clear();
  DBSignDic.clear();
  daysignInfo = nullptr;
  SendGetDaySignInfo();
}

// The calendar is dropped rather than kept stale: until the answer arrives the page neither
// redraws nor takes taps, and haveRedFlag leaves the sign days out.
void SignModel::OnDayChange() {
  daysignInfo = nullptr;
  SendGetDaySignInfo();
}

void SignModel::GetSignInfo(int32_t actid) {
  Network::SendProbuf(Make<C2M_SIGN_GET_INFO>([&](auto& r) { r.unique_id = actid; }));
}

void SignModel::GetReward(int32_t act_unique_id, int32_t day) {
  Network::SendProbuf(Make<C2M_SIGN_AWARD>([&](auto& r) {
    r.unique_id = act_unique_id;
    r.day_num = day;
  }));
}

void SignModel::SendGetDaySignInfo() { Network::SendProbuf<C2M_DAILYSIGN_GET_INFO>(); }

void SignModel::SendDaySign(int32_t signmoth, int32_t day, int32_t usergold) {
  Network::SendProbuf(Make<C2M_DAILYSIGN_SIGN>([&](auto& r) {
    r.sign_month = signmoth;
    r.sign_day = day;
    r.is_use_gold = usergold;
  }));
}

// The table is filtered once per id and the result kept, an empty one too, until a restart. The
// rows' order is the order in which updateSignInfo counts the days.
const Array<Ref<entity::SignDetail>>& SignModel::GetSignList(int32_t singbaseid) {
  auto found = DBSignDic.find(singbaseid);
  if (found == DBSignDic.end()) {
    found = DBSignDic
                .emplace(singbaseid, DB::SignDetailList.Where([&](const auto& row) {
      return row->base_id == singbaseid;
    })).first;
  }
  return found->second;
}

// Only login days are looked at, not the missed ones that could be made up; a signed list that was
// not sent counts as empty.
bool SignModel::haveNotSignDay() const {
  for (const int32_t day : daysignInfo->login_day) {
    if (!daysignInfo->signed_day || !daysignInfo->signed_day->Contains(day)) return true;
  }
  return false;
}

std::string SignModel::QuestionClickedKey(std::string_view url) {
  // The settings file is key=value lines: the address must not end the key or the line.
  std::string key = "wenjuanclick_";
  for (const char c : url) {
    switch (c) {
      // The escape sign is escaped as well, or an address holding "%3D" and one holding "=" could
      // share a key. So "a=b" ends as "a%3Db", and "a%3Db" as "a%253Db".
      case '%': key += "%25"; break;
      case '=': key += "%3D"; break;
      case '\r': key += "%0D"; break;
      case '\n': key += "%0A"; break;
      default: key += c;
    }
  }
  return key;
}

// Either an unsigned login day or an unopened questionnaire lights the dot, each only while its
// function is open. haveNotSignDay reads daysignInfo, so the null test stands before it.
bool SignModel::haveRedFlag() const {
  // The functions last, so that no question is asked of one that does not matter yet.
  const auto& funopen = PluginMM::funopen;
  if (daysignInfo && haveNotSignDay() && funopen->IsFuncOpen(OpenFuncDefs::ID_DAILY_SIGN)) return true;
  const std::string& url = BaseMM::login->model->ServerConfigInfo->google_question_url;
  return !url.empty() && !MyPlayerPrefs::GetBoolean(QuestionClickedKey(url)) &&
         funopen->IsFuncOpen(OpenFuncDefs::ID_WENJUAN);
}

void SignModel::updateRedFlag() const { ActivityPanel::AddLeftFlags("sign", haveRedFlag()); }

// Makes the entry on first use, so the announcement and the info can come in either order.
SignInfo& SignModel::Entry(int32_t signid) {
  Ref<SignInfo>& entry = signdic[signid];
  if (!entry) entry = New<SignInfo>();
  return *entry;
}

void SignModel::RecvSignAct(const Ref<M2C_SIGN_ACT>& data) {
  SignInfo& entry = Entry(data->unique_id);
  // A known activity is changed in place, so whoever holds act_info sees the new fields. The info
  // asked for next comes back through RecvSignInfo, which works out the days.
  if (entry.act_info) {
    ConvertUtils::CopyProbufFields(*data, *entry.act_info);
  } else {
    entry.act_info = data;
  }
  GetSignInfo(data->unique_id);
}

void SignModel::RecvSignInfo(const Ref<M2C_SIGN_GET_INFO>& data) {
  SignInfo& entry = Entry(data->unique_id);
  if (entry.info) {
    ConvertUtils::CopyProbufFields(*data, *entry.info);
  } else {
    entry.info = data;
  }
  Refresh(data->unique_id);
}

void SignModel::RecvSignUpdate(const Ref<M2C_SIGN_UPDATE>& data) {
  const auto found = signdic.find(data->unique_id);
  if (found == signdic.end()) {
    Log::LogError("活动不存在:{0}", data->unique_id);
    return;
  }
  const Ref<M2C_SIGN_GET_INFO>& info = found->second->info;
  // The activity is announced but its info has not come yet: RecvSignAct has asked for it, and the
  // answer carries both counts itself.
  if (!info) return;
  info->last_signed_day_time = data->last_signed_day_time;
  info->signed_days_num = data->signed_days_num;
  Refresh(data->unique_id);
}

void SignModel::RecvSignAward(const Ref<M2C_SIGN_AWARD>& data) {
  // The days change with the update that follows the claim.
  if (data->hero_data) PluginMM::hero_summon->PlayGetHeroEffect(data->hero_data);
}

// The entry must have its info by now, as updateSignInfo reads through it. The days are worked out
// before the icon and the listeners, which go by the statuses.
void SignModel::Refresh(int32_t signid) {
  updateSignInfo(*signdic.at(signid));
  if (signid == kMainSignId) updateSignMainuiIcon(signid);
  OnDataUpdate.Invoke(signid);
}

void SignModel::updateSignInfo(SignInfo& info) {
  const int32_t signid = info.info->unique_id;
  info.signlist = GetSignList(signid);
  info.baseinfo = DB::SignBaseMap.Find(signid);
  const int64_t now = TimeUtils::GetServerTimeSec();
  const int32_t last = info.info->last_signed_day_time;
  const int32_t claimed = info.info->signed_days_num;
  // A claim on the server's today shuts the next day until midnight, however late in the day it was made; the
  // server counts by its own days too. This departs on purpose from counting 24 hours from the claim: the next
  // day's countdown runs to midnight, and by 24 hours a claim at ten one evening would keep that day shut until ten
  // the next evening, long after its countdown had reached zero.
  const bool claimed_today = last > 0 && TimeUtils::CheckTwoTimeStampOneDay(last, now);
  const int64_t today = TimeUtils::GetServerTimeSecByDateTime(TimeUtils::GetStartTime(now));
  // With 3 days claimed, the last one yesterday, rows 0 to 2 are taken, row 3 can be claimed and
  // row 4 opens at today + (4 - 3) * 86400, the coming midnight. With the third claimed today, row
  // 3 waits too and opens at today + (3 - 3 + 1) * 86400, that same midnight, and row 4 a day
  // later.
  for (int i = 0; i < info.signlist.size(); ++i) {
    entity::SignDetail& row = *info.signlist[i];
    if (i < claimed) {
      row.status = entity::SignDetail::HAVE_GET_REWARD;
    } else if (i == claimed && !claimed_today) {
      row.status = entity::SignDetail::CAN_GET_REWARD;
    } else {
      row.status = entity::SignDetail::CANNOT_GET_REWARD;
      // Set for waiting days only, so the time has a meaning only together with this status.
      row.can_sign_time = today + (i - claimed + (claimed_today ? 1 : 0)) * kDaySeconds;
    }
  }
}

void SignModel::updateSignMainuiIcon(int32_t signid) {
  const Ref<TopRightLogic> bar = PluginMM::mainUI ? PluginMM::mainUI->topright : nullptr;
  if (!bar || !signdic.contains(signid)) return;
  const SignInfo& info = *signdic.at(signid);
  // A button outside its activity's time is hidden, its dot left as it is.
  if (const Ref<M2C_SIGN_ACT>& act = info.act_info) {
    const int64_t now = TimeUtils::GetServerTimeSec();
    if (now < act->act_begin_time || now > act->act_end_time) return bar->SetLogicOpen(TopRightMenuType::Sign, false);
  }
  // Days open in order, so the first unclaimed one decides: the dot is lit only if it can be
  // claimed, and with none left the button is closed.
  const Ref<entity::SignDetail> first_open =
      info.signlist.Find([](const auto& row) { return row->status != entity::SignDetail::HAVE_GET_REWARD; });
  TopRightLogic::AddRedFlags(TopRightMenuType::Sign,
                             first_open && first_open->status == entity::SignDetail::CAN_GET_REWARD);
  bar->SetLogicOpen(TopRightMenuType::Sign, static_cast<bool>(first_open));
}

void SignModel::RecvDaySignInfo(const Ref<M2C_DAILYSIGN_GET_INFO>& data) {
  daysignInfo = data;
  updateRedFlag();
  OnDaySignUpdate.Invoke();
}

void SignControl::ShowSignPanel(int32_t signid) {
  const Weak<SignModel> sign = model;
  // The panel calls the first function at every refresh and so reads the entry as it is then. A
  // claim and a countdown that has run out only send; the answers reach the panel through
  // OnDataUpdate.
  ShowSignPanel([sign, signid](SignPanelInfo& panelinfo) {
    const auto found = sign->signdic.find(signid);
    // An unknown activity leaves the panel's info as it was.
    if (found == sign->signdic.end()) return;
    const SignInfo& info = *found->second;
    panelinfo.title = info.baseinfo ? info.baseinfo->desc : "";
    panelinfo.signlist = info.signlist;
    panelinfo.unique_id = signid;
  }, [sign, signid](const Ref<entity::SignDetail>& row) { sign->GetReward(signid, row->sign_days); }, [sign, signid] {
    sign->GetSignInfo(signid);
  });
}

void SignControl::ShowSignPanel(std::function<void(SignPanelInfo&)> fill,
                                std::function<void(const Ref<entity::SignDetail>&)> claim,
                                std::function<void()> time_out) {
  ShowNew<SignPanelNew>(std::move(fill), std::move(claim), std::move(time_out));
}

}  // namespace dravik
