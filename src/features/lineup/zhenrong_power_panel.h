#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ZhenRongDetail;

/// A line-up's power in all, and its attack by colour.
class ZhenrongPowerPanel : public MyPanel2 {
 public:
  explicit ZhenrongPowerPanel(Ref<ZhenRongDetail> info);

  static Ref<ZhenrongPowerPanel> ShowZhanliPanel(const Ref<ZhenRongDetail>& info);

  const Ref<ZhenRongDetail> zhenronginfo;

 private:
  void OnRefresh() override;

  Node<SceneObject> _total{this, "total_power/value1"};
};

}  // namespace dravik
