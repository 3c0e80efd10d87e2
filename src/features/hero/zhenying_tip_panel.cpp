#include "features/hero/zhenying_tip_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
ZhenyingTipPanel::ZhenyingTipPanel() : MyPanel2({}) {}

void ZhenyingTipPanel::ShowTip(const Ref<entity::ZhenyingBase>& info, const Weak<SceneObject>& align_go) {
  const auto panel = ShowNew<ZhenyingTipPanel>();
  panel->zhenying = info;
  panel->align_go = align_go;
}

}  // namespace dravik
