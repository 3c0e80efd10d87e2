#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace entity {
struct SignBase;
struct SignDetail;
}  // namespace entity
namespace PackDailySign {
struct M2C_DAILYSIGN_GET_INFO;
struct M2C_DAILYSIGN_SIGN;
}  // namespace PackDailySign
namespace PackSign {
struct M2C_SIGN_ACT;
struct M2C_SIGN_AWARD;
struct M2C_SIGN_GET_INFO;
struct M2C_SIGN_UPDATE;
}  // namespace PackSign

/// What the client holds of one sign-in activity.
struct SignInfo : Object {
  Ref<PackSign::M2C_SIGN_ACT> act_info;
  Ref<PackSign::M2C_SIGN_GET_INFO> info;
  /// The activity's day rows, whose `status` and `can_sign_time` the model writes.
  Array<Ref<entity::SignDetail>> signlist;
  Ref<entity::SignBase> baseinfo;  ///< Null when the table has no row.
};

/// What the sign-in window is filled with.
struct SignPanelInfo : Object {
  std::string title;
  int32_t unique_id = 0;
  Array<Ref<entity::SignDetail>> signlist;
};

/// The sign-in activities, each a run of days claimed in turn, and the monthly calendar.
class SignModel : public Model {
 public:
  /// The activity of the main screen's "sign" button.
  static constexpr int32_t kMainSignId = 101;

  void OnAppInit() override;
  void OnRestart() override;

  /// Asks for the claims of an activity.
  void GetSignInfo(int32_t actid);
  void GetReward(int32_t act_unique_id, int32_t day);
  void SendGetDaySignInfo();
  void SendDaySign(int32_t signmoth, int32_t day, int32_t usergold);
  const Array<Ref<entity::SignDetail>>& GetSignList(int32_t singbaseid);
  /// Some login day of the month is not signed; needs the calendar.
  bool haveNotSignDay() const;
  /// The activity window's "sign" page: a login day to sign, or the questionnaire not yet opened.
  bool haveRedFlag() const;
  void updateRedFlag() const;
  /// The days' statuses from the claims.
  void updateSignInfo(SignInfo& info);
  /// The main screen's button: shown while a day is unclaimed, dotted while one is claimable.
  void updateSignMainuiIcon(int32_t signid);
  /// The setting that marks the questionnaire at that address as opened.
  static std::string QuestionClickedKey(std::string_view url);

  Weak<class SignControl> control;
  std::map<int32_t, Ref<SignInfo>> signdic;
  /// Null until the calendar arrives, and again from each restart and server day change until the next.
  Ref<PackDailySign::M2C_DAILYSIGN_GET_INFO> daysignInfo;
  MyEvent<int32_t> OnDataUpdate;  ///< The sign id whose claims changed.
  MyEvent<> OnDaySignUpdate;

  /// Each activity's day rows, filtered once until a restart.
  static inline std::map<int32_t, Array<Ref<entity::SignDetail>>> DBSignDic;

 private:
  void RecvSignAct(const Ref<PackSign::M2C_SIGN_ACT>& data);
  void RecvSignInfo(const Ref<PackSign::M2C_SIGN_GET_INFO>& data);
  void RecvSignAward(const Ref<PackSign::M2C_SIGN_AWARD>& data);
  void RecvSignUpdate(const Ref<PackSign::M2C_SIGN_UPDATE>& data);
  void RecvDaySignInfo(const Ref<PackDailySign::M2C_DAILYSIGN_GET_INFO>& data);
  void RecvDaySign(const Ref<PackDailySign::M2C_DAILYSIGN_SIGN>& data) {}
  void OnOnlined() { GetSignInfo(kMainSignId); }
  void OnDayChange();
  void Refresh(int32_t signid);
  SignInfo& Entry(int32_t signid);
};

/// Opens the sign-in window of an activity.
class SignControl : public Control {
 public:
  void ShowSignPanel(int32_t signid);
  void ShowSignPanel(std::function<void(SignPanelInfo&)> fill,
                     std::function<void(const Ref<entity::SignDetail>&)> claim, std::function<void()> time_out);

  const Ref<SignModel> model = NewModel<SignModel>(this);
};

}  // namespace dravik
