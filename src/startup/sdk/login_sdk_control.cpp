/*
 * Carries a login from the request to the model. StartLogin either takes a user id directly or
 * asks the SDK, whose answers come back through the callbacks that init subscribes, so init has to
 * run first. A readable account record fills the login fields, settles the area in a world build
 * and ends in LoginSdkSuccess, which the user id panel calls as well. The model raises its success
 * event inside that call, so whatever a listener may read has to be set before it.
 */
#include "startup/sdk/login_sdk_control.h"

#include "core/app/app.h"
#include "core/app/base_app.h"
#include "core/config/builder_config.h"
#include "core/config/save_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/report/report_manager.h"
#include "platform/json/json.h"
#include "platform/sdk/analytics.h"
#include "startup/loader/game_loader_control.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_panel.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

void LoginSdkControl::init() {
  App::sdk->LoginCallback.Add(this, &LoginSdkControl::OnAccountRecord);
  App::sdk->LoginCancelCallback.Add(this, &LoginSdkControl::LoginCancel);
  App::sdk->LoginErrCallback.Add(this, &LoginSdkControl::LoginSdkErr);
  App::sdk->LoginoutCallback.Add(this, &LoginSdkControl::LoginOut);
  App::sdk->GetIpInoErrCallback.Add(this, &LoginSdkControl::IPInfoErr);
  App::sdk->GetIpInoOkCallback.Add(this, &LoginSdkControl::IPInfoOk);
}

void LoginSdkControl::StartLogin() {
  App::sdk->AppsflyerEvent("startlogin");
  if (App::save_config->dont_need_sdk_login()) {
    // An id that is already entered logs in at once, with an empty token and not as a new account.
    // The panel appears only when there is none.
    if (!App::save_config->enter_userid.empty()) return LoginSdkSuccess(App::save_config->enter_userid, "", false);
    ReportManager::Instance()->ReportPhase_Info("login_local");
    ShowNew<LoginSdkPanel>();
    return;
  }
  if (BaseApp::restart_type == RestartType::ChangeAccount) {
    ReportManager::Instance()->ReportPhase_Info(model->account_info ? "relogin" : "login");
    // After a log-out account_info is null, so a change of account then falls through to the plain
    // Login below.
    if (model->account_info) return App::sdk->Call("ShowReLogin");
  }
  App::sdk->Login();
}

void LoginSdkControl::OnAccountRecord(const std::string& text) {
  // The reader's own error would quote the record, and with it the token.
  const Value record = Json::TryRead(text);
  if (!record.IsTable()) return MM::game_loader->OnLoginSDKError(": unreadable account record");

  App::sdk->AppsflyerEvent("loginok");
  ReportManager::Instance()->ReportPhase_Info("login_succ");
  loginpid = record["userid"].ToString();
  last_nodelist = record["last_areas"].ToString();
  const Value last_areas = record["last_gamearea"];
  // The SDK may send a list or a string that holds one. The list is written back to JSON, so
  // ["3","5"] in either form leaves text that SettleWorldArea can parse.
  sdk_last_areas = last_areas.IsList() ? Json::Write(last_areas) : last_areas.ToString();
  Log::LogInfo("login last nodelist:{0}  mobile nodename:{1} last_area:{2}", last_nodelist,
               LoginSdkModel::GetAreaNameBySdk(), sdk_last_areas);
  // Needs sdk_last_areas filled, and has to come before LoginSdkSuccess so that listeners find
  // area_id settled.
  if (BuilderConfig::IsWorld() && DefaultSdk::IsSupported()) SettleWorldArea();
  LoginSdkSuccess(record["username"].ToString(), record["qvsso"].ToString(), record["isnew"].To<bool>());
}

void LoginSdkControl::SettleWorldArea() {
  const std::string stored = App::LoadAreaConfig();
  const ValueList played = Json::TryRead(sdk_last_areas).AsList();
  // The stored area wins while the SDK's table lists it, then the first one played; with neither,
  // the SDK keeps its own. If "7" is stored but not listed and the list is ["3","5"], area 3 is
  // set.
  if (!stored.empty() && model->checkArea(stored)) {
    Log::LogInfo("set area to lastarea :{0}", stored);
    LoginSdkModel::SetAreaNameToSDk(stored);
    App::sdk->AppsflyerEventData("gotolastarea", "area", stored);
  } else if (!played.empty()) {
    const std::string area_id = played[0].ToString();
    Log::LogInfo("set area to last area :{0}", area_id);
    LoginSdkModel::SetAreaNameToSDk(area_id);
    App::sdk->AppsflyerEventData("gotolastloginarea", "area", area_id);
  }
  // Read back from the SDK rather than copied from a branch, so it also holds when neither branch
  // ran.
  BuilderConfig::area_id = LoginSdkModel::GetAreaNameBySdk();
  App::sdk->AppsflyerEventData("nowsdkarea", "area", BuilderConfig::area_id);
  Log::LogInfo("afterset :{0}", BuilderConfig::area_id);
  App::SaveAreaConfig(BuilderConfig::area_id);
}

void LoginSdkControl::LoginSdkSuccess(std::string account, std::string token, bool isnew) {
  ReportManager::Instance()->ReportPhase_Info("login_succ");
  Log::LogInfo("LoginSdkSuccess account:{0},  isnew:{1}", account, isnew);
  // Set ahead of the model's event, so that listeners already see it. A login by user id sets it
  // too.
  model->isSdkLogin = true;
  model->LoginSdkSuccess(std::move(account), std::move(token), isnew);
}

void LoginSdkControl::LoginSdkErr(const std::string& error) {
  App::sdk->AppsflyerEventData("loginsdkfail", "msg", error);
  ReportManager::Instance()->ReportPhase_Error("login sdk failed：" + error);
}

void LoginSdkControl::LoginCancel(const std::string& error) {
  App::sdk->AppsflyerEventData("LoginCancel", "msg", error);
  // A cancel is passed to the loader as a login error, whereas LoginSdkErr only reports.
  MM::game_loader->OnLoginSDKError(error);
}

void LoginSdkControl::LoginOut() {
  ReportManager::Instance()->ReportPhase_Info("login_out");
  model->isSdkLogin = false;
  model->LoginSdkOut();
  if (App::sdk->td_instance) App::sdk->td_instance->Logout();
}

void LoginSdkControl::IPInfoOk(const std::string& text) {
  Log::LogInfo("get ip info:{0}", text);
  try {
    // Read throws on text it cannot parse. Since that happens before the assignments, such text
    // leaves all four fields as they were.
    const Value info = Json::Read(text);
    ip = info["ip"].ToString();
    country = info["country"].ToString();
    province = info["province"].ToString();
    city = info["city"].ToString();
  } catch (const std::exception& error) {
    Log::LogError("prase IPInfo err:{0}", error.what());
  }
}

void LoginSdkControl::IPInfoErr(const std::string& text) { Log::LogInfo("get ip err:{0}", text); }

}  // namespace dravik
