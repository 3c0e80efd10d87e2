#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace entity {
struct ZhenyingBase;
}

/// A camp's description with every hero of that camp.
class ZhenyingTipPanel : public MyPanel2 {
 public:
  ZhenyingTipPanel();

  /// The one instance, beside the tapped mark.
  static Ref<ZhenyingTipPanel> ShowTip(const Weak<SceneObject>& align_go, const Ref<entity::ZhenyingBase>& info);

  Ref<entity::ZhenyingBase> baseinfo;
  Weak<SceneObject> align_go;

 private:
  void OnShow() override;
};

}  // namespace dravik
