#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class IconFlyEffectPanel;
class Task;
namespace PackLantu {
struct M2C_LANTU_INFO;
struct M2C_LANTU_MAIDUAN;
struct M2C_LANTU_REWARD;
struct M2C_LANTU_STAR_REWARD;
struct M2C_LANTU_UPDATE;
struct M2C_LANTU_VISION_DAILY_STAR_REWARD;
}  // namespace PackLantu

/// The season as the server last sent it, and its requests.
class LantuModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override { lantu_info = nullptr; }

  void SendC2M_LANTU_INFO();
  void SendC2M_LANTU_REWARD(int32_t id);
  void SendC2M_LANTU_STAR_REWARD(int32_t level, bool is_vision);
  void SendC2M_LANTU_VISION_DAILY_STAR_REWARD();
  void SendC2M_LANTU_MAIDUAN(int32_t star);

  MyEvent<> OnRecvLantuInfo;
  MyEvent<Ref<PackLantu::M2C_LANTU_UPDATE>> OnRecvLantuUpdate;
  MyEvent<int32_t> OnRecvReward;  ///< The card's id.
  MyEvent<Ref<PackLantu::M2C_LANTU_STAR_REWARD>> OnRecvStarReward;
  MyEvent<> OnRecvDailyVision;
  MyEvent<> OnRecvMaidun;

  /// Null until the first whole season; the partial replies patch this one record.
  Ref<PackLantu::M2C_LANTU_INFO> lantu_info;

 private:
  void RecvInfo(const Ref<PackLantu::M2C_LANTU_INFO>& data);
  void RecvUpdate(const Ref<PackLantu::M2C_LANTU_UPDATE>& data);
  void RecvReward(const Ref<PackLantu::M2C_LANTU_REWARD>& data);
  void RecvStarReward(const Ref<PackLantu::M2C_LANTU_STAR_REWARD>& data);
  void RecvDailyVision(const Ref<PackLantu::M2C_LANTU_VISION_DAILY_STAR_REWARD>& data);
  void RecvMaidun(const Ref<PackLantu::M2C_LANTU_MAIDUAN>& data);
};

/// The season track: its queries, its red dots and the stars' flights.
class LantuControl : public Control {
 public:
  void OnAppInit() override;
  void OnRestart() override { _check_daily_task = true; }

  bool IsVisionBuy() const;
  /// One for each claimable common and bought reward below the first level not reached; one pass over the levels.
  int GetRewardRedflagCount() const;
  /// (completed cards, daily cards to point at); none after the challenges' end.
  std::pair<int, int> GetTiaozhanCount() const;
  /// (stars into the current level, stars that it spans).
  std::pair<int, int> GetLantuVisionStar() const;
  int GetStarCanGet() const;
  int GetStarWillGet() const;
  bool IsVisionRewardCanGet() const;
  bool IsVisionTiaozhanCanGet() const;
  /// The reward tab's count when `check_panel` and the window is shown, and the home icon's count or dot.
  void UpdateRedFlag(bool check_panel);
  void StopTask();
  /// The stars counted up on the wish card fly on to the reward tab; run by the challenge tab.
  Routine _UpdateStarFly(int32_t add_star);

  const Ref<LantuModel> model = NewModel<LantuModel>(this);
  /// Daily cards in progress count for the home dot until the season window is first shown.
  bool checkDailyTask() const { return _check_daily_task; }
  /// The season window has been drawn: daily cards in progress count no more.
  void DailyTasksSeen() { _check_daily_task = false; }

 private:
  void HandleRecvLantuInfo();
  void HandleRecvLantuUpdate(const Ref<PackLantu::M2C_LANTU_UPDATE>& data) { UpdateRedFlag(false); }
  void HandleRecvStarReward(const Ref<PackLantu::M2C_LANTU_STAR_REWARD>& data) { UpdateRedFlag(true); }
  void HandleRecvReward(int32_t id);
  void HandleRecvVision();
  /// Runs the flight on `_task`, stopping the one that runs.
  void StartFlight(Routine routine);
  /// The opening that the flights share; false when there is no season window to fly in.
  bool PrepareFlyPanel();
  Routine _HandleRecvReward(int32_t id);
  Routine _UpdateVision();
  /// The stars of the wish card fly to the reward tab; the day's gift of the bought track then redraws the card.
  Routine _FlyToRewardTab(int32_t stars, bool daily_gift);

  /// Kept, not by `ShowOne`: a second fly layer, set just over the season window, beside the town's own one.
  Ref<IconFlyEffectPanel> _icon_fly_panel;
  Ref<Task> _task;
  bool _check_daily_task = true;
};

}  // namespace dravik
