#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
namespace entity {
struct FundBase;
struct FundTask;
}  // namespace entity

/// A growth fund's page of the shop window: its price or "bought", and its goals from the highest, each claimed once
/// the fund is bought.
class FundLogic : public UILogic {
 public:
  FundLogic();

  /// The fund shown: the shop window sets 1 and 2.
  int funid = 1;
  Ref<entity::FundBase> m_baseinfo;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void updateFunditem(Weak<SceneObject> item, Ref<entity::FundTask> goal);

  Weak<List> m_list;
  bool _to_ready = false;
};

}  // namespace dravik
