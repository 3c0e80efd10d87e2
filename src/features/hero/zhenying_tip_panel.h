#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace entity {
struct ZhenyingBase;
}

/// A faction's description.
class ZhenyingTipPanel : public MyPanel2 {
 public:
  ZhenyingTipPanel();

  /// The camp's tip beside the tapped mark.
  static void ShowTip(const Ref<entity::ZhenyingBase>& info, const Weak<SceneObject>& align_go);

  Ref<entity::ZhenyingBase> zhenying;
  Weak<SceneObject> align_go;
};

}  // namespace dravik
