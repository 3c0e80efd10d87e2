#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class PeriodActivityControl;
namespace PackActive {
struct ActiveChange;
struct ActiveList;
struct M2C_GET_ACTIVE_ENTRACE_CHANGE;
struct M2C_GET_ACTIVE_ENTRACE_INFO;
struct M2C_GET_ACTIVE_SEND_ACTIVE_AWARD;
}  // namespace PackActive
namespace PackTollgate {
struct M2C_TOLLGATE_ACTIVE_INFO;
}

/// The period activities that the server lists, the player's score in each, and the stages played in each.
class PeriodActivityModel : public Model {
 public:
  void OnAppInit() override;
  /// The list, the stage records and `activity_get` go; the scores stay until new ones come.
  void OnRestart() override;

  /// Asks for the list, then for the scores.
  void RequestActivityInfo();
  /// Asks for the stages that the player has played in the activity.
  void GetTollgateInfo(int act_id);
  /// 0 without the scores or an entry of the activity.
  int GetTotalScore(int act_id) const;
  /// Asks the server to put the activity rewards among the other rewards; the answer asks the mailbox for them.
  void SendC2M_GET_ACTIVE_SEND_ACTIVE_AWARD();

  Weak<PeriodActivityControl> control;
  /// Null until the first list, and after a restart.
  SharedArray<Ref<PackActive::ActiveList>> ActiveList;
  /// Null until the first scores.
  SharedArray<Ref<PackActive::ActiveChange>> SelfActiveData;
  /// Set by a list and cleared by a restart: home's first entry waits for it.
  bool activity_get = false;
  /// The last stage records by activity.
  std::map<int, Ref<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>> Act_Tollgate_Map;

  MyEvent<> EventActivityUpdate;
  MyEvent<> EventSelfDataUpdate;
  MyEvent<int> EventTollgateUpdate;  ///< The activity whose stage records came.

 private:
  void ON_M2C_GET_ACTIVE_ENTRACE_INFO(const Ref<PackActive::M2C_GET_ACTIVE_ENTRACE_INFO>& reply);
  void ON_M2C_GET_ACTIVE_ENTRACE_CHANGE(const Ref<PackActive::M2C_GET_ACTIVE_ENTRACE_CHANGE>& reply);
  void ON_M2C_TOLLGATE_ACTIVE_INFO(const Ref<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>& reply);
  void RecvM2C_GET_ACTIVE_SEND_ACTIVE_AWARD(const Ref<PackActive::M2C_GET_ACTIVE_SEND_ACTIVE_AWARD>& reply);
};

}  // namespace dravik
