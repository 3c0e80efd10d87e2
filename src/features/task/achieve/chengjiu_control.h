#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace entity {
struct TollgateBase;
}
namespace PackNormalAchieve {
struct M2C_NORMAL_ACHIEVE_MAIN;
struct M2C_NORMAL_ACHIEVE_REWARD;
struct M2C_NORMAL_ACHIEVE_UPDATE;
}  // namespace PackNormalAchieve

/// The achievements' chains as the server last sent them, and the stages that carry an achievement.
class ChengjiuModel : public Model {
 public:
  void OnAppInit() override;

  void SendC2M_NORMAL_ACHIEVE_MAIN();
  void SendC2M_NORMAL_ACHIEVE_REWARD(int32_t id);
  /// The main campaign's stages with an achievement, by id; the same list at every call.
  const Array<Ref<entity::TollgateBase>>& GetAchieveTollgateList();

  /// The last whole list, patched in place; null until the first.
  Ref<PackNormalAchieve::M2C_NORMAL_ACHIEVE_MAIN> _ACHIEVE_NORMAL;
  MyEvent<> RecvAchieveNormal;
  /// Its `data` is always set: the next stage, or the finished entry at a chain's end.
  MyEvent<Ref<PackNormalAchieve::M2C_NORMAL_ACHIEVE_REWARD>> RecvReward;

 private:
  void OnRecvMain(const Ref<PackNormalAchieve::M2C_NORMAL_ACHIEVE_MAIN>& data);
  void OnRecvReward(const Ref<PackNormalAchieve::M2C_NORMAL_ACHIEVE_REWARD>& data);
  void OnRecvUpdate(const Ref<PackNormalAchieve::M2C_NORMAL_ACHIEVE_UPDATE>& data);

  Array<Ref<entity::TollgateBase>> _achieve_tollgate_list;
  bool _tollgates_listed = false;
};

class ChengjiuControl : public Control {
 public:
  void OnAppInit() override;
  void GetChengjiuInfo();
  /// The role window's "menu_chengjiu" dot: some entry's reward waits.
  void HandleRegDot();

  const Ref<ChengjiuModel> model = NewModel<ChengjiuModel>(this);

 private:
  void HandleRecvReward(const Ref<PackNormalAchieve::M2C_NORMAL_ACHIEVE_REWARD>& data) { HandleRegDot(); }
};

}  // namespace dravik
