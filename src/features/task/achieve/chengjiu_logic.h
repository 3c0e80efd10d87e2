#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class ChengjiuModel;
class ToggleGroup;
namespace entity {
struct TollgateBase;
}
namespace PackNormalAchieve {
struct AchieveDetail;
struct M2C_NORMAL_ACHIEVE_REWARD;
}  // namespace PackNormalAchieve

/// The role window's achievements tab "menu_chengjiu": the normal achievements, claimable ones first, each claimed or
/// opening its feature; and the campaign's stage achievements, each opening its stage once the stage is reached.
class ChengjiuLogic : public UILogic {
 public:
  ChengjiuLogic();

  /// Claimable first, then those in progress, then the finished chains, each by id.
  static bool compAchieve(const Ref<PackNormalAchieve::AchieveDetail>& a,
                          const Ref<PackNormalAchieve::AchieveDetail>& b);

 private:
  void OnInit() override;
  void OnInitComp(const std::string& id) override;
  void OnShow() override;
  void OnRefresh() override;
  void OnChange(const std::string& id) override;

  bool NormalSelected() const;
  void ShowPages();
  void UpdateNormalAchieve();
  /// The entries that have a row, in the model's order.
  void BindNormal();
  void UpdateNormalReward(const Ref<PackNormalAchieve::M2C_NORMAL_ACHIEVE_REWARD>& reply);
  void UpdateTollgateAchieve();
  void OnInitNormal(Weak<SceneObject> item, Ref<PackNormalAchieve::AchieveDetail> entry);
  void OnInitTollgate(Weak<SceneObject> item, Ref<entity::TollgateBase> stage);
  void ClickNormal(const PackNormalAchieve::AchieveDetail& entry);
  void ClickTollgate(const entity::TollgateBase& stage);

  Weak<ToggleGroup> _tapbar;
  Weak<SceneObject> _normalachieve;
  Weak<SceneObject> _tollgateachieve;
  Ref<ChengjiuModel> _model;
};

}  // namespace dravik
