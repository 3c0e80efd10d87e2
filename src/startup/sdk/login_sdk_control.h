#pragma once

#include "base/base.h"

namespace dravik {

struct AccountInfoRegion : Object {
  std::string account;
  /// A secret that only the login proxy is given.
  std::string region_token;
  bool isnew = false;
};

/// The logged-in account, and the SDK's table of product areas.
class LoginSdkModel : public Object {
 public:
  /// Another account than the last starts with fresh settings.
  void LoginSdkSuccess(std::string account, std::string token, bool isnew);
  void LoginSdkOut();
  static std::string GetLastAccount();

  static std::string GetAreaNameBySdk();
  static void SetAreaNameToSDk(std::string_view area_id);
  /// By area id, each with "nodecode" and "ext", the platform list's address. Absent until the SDK delivers it.
  ValueTable areaInfoDic();
  bool checkArea(std::string_view area_id);
  // These two answer with their argument when the table has nothing better.
  std::string GetAreaIdByNodecode(const std::string& nodecode);
  std::string GetAreaNodeNameByAreaid(const std::string& area_id);

  Multicast<> LoginSuccessEvent;
  Multicast<> LoginOutEvent;
  bool isSdkLogin = false;
  /// Null while logged out.
  Ref<AccountInfoRegion> account_info;

 private:
  ValueTable _areaInfoDic;
};

/// Logs the account in: through the SDK or, without one, by a user id (`MM::login_sdk`).
class LoginSdkControl : public Object {
 public:
  /// Subscribes to the SDK's answers.
  void init();
  void StartLogin();
  void LoginSdkSuccess(std::string account, std::string token, bool isnew);

  const Ref<LoginSdkModel> model = New<LoginSdkModel>();
  // Where the SDK places the device's IP address.
  std::string country;
  std::string province;
  std::string city;
  std::string ip;
  // From the SDK's account record. The first is a JSON array of area ids.
  std::string sdk_last_areas;
  std::string last_nodelist;
  std::string loginpid;

 private:
  void OnAccountRecord(const std::string& record);
  void SettleWorldArea();
  void LoginSdkErr(const std::string& error);
  void LoginCancel(const std::string& error);
  void LoginOut();
  void IPInfoOk(const std::string& text);
  void IPInfoErr(const std::string& text);
};

}  // namespace dravik
